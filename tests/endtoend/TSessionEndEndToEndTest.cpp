#include "TEndToEndTest.h"
#include "localworld/TLocalWorldMap.h"
#include "support/TWire.h"

// A game with much of the world held open (two trades, two containers, the battle and VIP
// lists) ends in each way a player ends one, and the program then exits: every object shown
// goes before what it is drawn from. A client built with the sanitizers (scripts/sanitize runs
// these against one) ends at once, with a report, on a read of freed memory.

namespace velmo::endtoend {
namespace {

using testsupport::TWire;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

constexpr int ContainerMessage = 110;
constexpr int NpcTradeOffer = 122;
constexpr int OwnTradeOffer = 125;
constexpr int CounterTradeOffer = 126;

/// A container window of the given id showing the pot's knife, book and flask.
QByteArray containerOpened(quint8 id)
{
    TWire message{ContainerMessage};
    message.u8(id);
    tools::TLocalWorldMap::writeObject(message, Catalogue::ContainerObject);
    message.str("bag").u8(8).u8(0).u8(1).u8(0); // no parent, updatable, without pages
    const QVector<quint16> contents = tools::TLocalWorldContainers::startingPotContents();
    message.u16(contents.size()).u16(0).u8(contents.size());
    for (const quint16 typeId : contents) {
        tools::TLocalWorldMap::writeObject(message, typeId);
    }
    return message;
}

/// Gorm offers three goods at once.
QByteArray npcTradeOpened()
{
    TWire offer{NpcTradeOffer};
    offer.str("Gorm").u16(3);
    for (const char *name : {"coin", "stone", "feather"}) {
        offer.u16(Catalogue::StackableObject).u8(1).str(name).u32(10).u32(2).u32(1);
    }
    return offer;
}

/// The Wanderer offers a stack, Mirela two bags.
QByteArray playerTradeOpened()
{
    TWire own{OwnTradeOffer};
    own.str(tools::TLocalWorld::Character).u8(1).u16(Catalogue::StackableObject).u8(0xFF).u8(25);
    TWire counter{CounterTradeOffer};
    counter.str("Mirela").u8(2).u16(Catalogue::ContainerObject).u8(0xFF).u16(Catalogue::ContainerObject).u8(0xFF);
    return QByteArray(own) + QByteArray(counter);
}

/// How the game with much open ends before the program exits.
enum class EGameEnd
{
    Exit,           ///< the exit question's Exit, the game still on
    LogoutThenExit, ///< Ctrl+L, another game with much open, then the question's Exit
    ClosedWindow,   ///< the exit question's Logout, then the window closed at the character list
    WorldEnds,      ///< the world drops the player, the box answered, the window closed
};

class TSessionEndEndToEndTest : public TEndToEndTest, public ::testing::WithParamInterface<EGameEnd>
{
protected:
    /// Two trades, two containers with the knife among their objects, and the battle and VIP
    /// lists, all in the sidebar before the game goes on. The lists stay open from one game to
    /// the next: only the first game toggles them.
    void openMuch(bool toggleLists = true)
    {
        // Room in the sidebar for all of it: a small window closes widgets to make room.
        ASSERT_TRUE(m_Client.resize(QSize(1200, 1100)));
        // In one frame: the trades are read in the same turn as the containers that show.
        m_World.gameServer().sendMessages(containerOpened(2) + containerOpened(3) + npcTradeOpened() +
                                          playerTradeOpened());
        if (toggleLists) {
            ASSERT_TRUE(m_Client.keyClick(QStringLiteral("ctrl+b")));
            ASSERT_TRUE(m_Client.keyClick(QStringLiteral("ctrl+p")));
        }
        ASSERT_TRUE(waitForFrame(
            [](const TScreenAnalysis &screen) { return knifePixels(screen, sidebarSide(screen.image())) > 0; }))
            << "no container shows the knife";
        ASSERT_TRUE(waitForSettledFrame(nullptr, StepMs, &TEndToEndTest::sidebarSide));
        m_Client.saveScreenshot(QStringLiteral("much-open-%1-%2").arg(static_cast<int>(GetParam())).arg(++m_Games));
    }

    /// The exit question, then its Exit: the program ends with the game still on.
    void exitFromTheQuestion()
    {
        const QImage game = m_Client.grab();
        ASSERT_TRUE(m_Client.requestClose());
        ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, game)) << "no exit question";
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("e")));
    }

    /// With no game on, closing the window ends the program at once. The character list may
    /// show before the client has taken the end of the connection in; until then the window's
    /// close still asks about the game.
    void closeAtTheCharacterList()
    {
        ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list";
        const auto disconnected = [&] {
            return m_Client.readLog().contains(QLatin1String("Disconnected from Gameserver"));
        };
        ASSERT_TRUE(waitUntil(disconnected, StepMs)) << "the client holds on to the connection";
        ASSERT_TRUE(m_Client.requestClose());
    }

    /// The program ended of itself, cleanly, and nothing was counted or read amiss on the way.
    void expectCleanExit()
    {
        if (!m_Client.waitForExit(StartUpMs)) {
            m_Client.saveScreenshot(QStringLiteral("not-exited-%1").arg(static_cast<int>(GetParam())));
            FAIL() << "the client does not exit";
        }
        const QString output = m_Client.readLog();
        EXPECT_EQ(m_Client.exitCode(), 0) << output.toStdString();
        for (const char *fault : {"below zero", "AddressSanitizer", "runtime error:", "UndefinedBehaviorSanitizer"}) {
            EXPECT_FALSE(output.contains(QLatin1String(fault))) << fault << " in\n" << output.toStdString();
        }
    }

    int m_Games = 0;
};

TEST_P(TSessionEndEndToEndTest, TheProgramExitsCleanlyAfterTheGameEnds)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    ASSERT_NO_FATAL_FAILURE(openMuch());
    switch (GetParam()) {
    case EGameEnd::Exit:
        ASSERT_NO_FATAL_FAILURE(exitFromTheQuestion());
        break;
    case EGameEnd::LogoutThenExit:
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("ctrl+l")));
        ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list after the logout";
        ASSERT_NO_FATAL_FAILURE(enterAgainAsWanderer());
        ASSERT_NO_FATAL_FAILURE(openMuch(false));
        ASSERT_NO_FATAL_FAILURE(exitFromTheQuestion());
        break;
    case EGameEnd::ClosedWindow: {
        const QImage game = m_Client.grab();
        ASSERT_TRUE(m_Client.requestClose());
        ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, game)) << "no exit question";
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
        ASSERT_NO_FATAL_FAILURE(closeAtTheCharacterList());
        break;
    }
    case EGameEnd::WorldEnds: {
        const QImage game = m_Client.grab();
        m_World.dropPlayer();
        ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, game)) << "no box about the lost connection";
        ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
        ASSERT_NO_FATAL_FAILURE(closeAtTheCharacterList());
        break;
    }
    }
    expectCleanExit();
}

std::string nameOf(const ::testing::TestParamInfo<EGameEnd> &info)
{
    static const char *const Names[] = {"Exit", "LogoutThenExit", "ClosedWindow", "WorldEnds"};
    return Names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(EveryWay, TSessionEndEndToEndTest,
                         ::testing::Values(EGameEnd::Exit, EGameEnd::LogoutThenExit, EGameEnd::ClosedWindow,
                                           EGameEnd::WorldEnds),
                         nameOf);

} // namespace
} // namespace velmo::endtoend
