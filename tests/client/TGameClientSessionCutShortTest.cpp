#include <sstream>
#include <gtest/gtest.h>
#include <QTest>
#include "TGameClientTutorialTest.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TLootChannelIdentifier.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "game/TInternalGameActionRouter.h"
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "support/TLogCapture.h"
#include "support/TWire.h"

// Sessions that end before the world has answered: by a lost line, the player's logout or exit,
// or a live login after the tutorial that never gets in. What the player keeps (the open
// channels) comes through each as it was, and a logout asked for while the client still
// connects ends the session there.

using namespace velmo;
using testsupport::waitUntil;

namespace {

/// Each way of the world, as over a real line.
constexpr int LineDelayMs = 150;
constexpr int JoinChannelType = 152;
constexpr int QuitGameType = 20;
constexpr int OpenChannelType = 172;

class TGameClientSessionCutShortTest : public clienttest::TGameClientTutorialTest
{
protected:
    TGameClientSessionCutShortTest() : TGameClientTutorialTest(clienttest::FastTutorialIni)
    {
        m_Server.setDelays(LineDelayMs, LineDelayMs);
    }

    /// Tester's login goes out over the slow line; the world will let him in.
    void loginAsTester()
    {
        openCharacterList(loginAnswer());
        m_pClient->getCharacterSelection()->loginCharacterByName("Tester");
    }

    /// In the game, the world has heard the kept channels asked for, and answered none yet.
    void enterAsTester()
    {
        loginAsTester();
        ASSERT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().count(JoinChannelType) == 2; }))
            << "the kept channels are asked for";
    }

    void openChannel(quint16 Id, const char *Name)
    {
        m_Server.sendMessages(testsupport::TWire{OpenChannelType}.u16(Id).str(Name).u16(0).u16(0));
        ASSERT_TRUE(waitUntil([&] {
            const auto pSession = m_pClient->getCurrentGameSession();
            return pSession && pSession->getChatChannelStorage()->findOpenChannelById(Id);
        }));
    }

    /// As the console's menus publish it for the player.
    void publish(int Type, std::shared_ptr<chat::TChatChannelIdentifierBase> pChannel)
    {
        m_pClient->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(
            std::make_shared<input::TGameActionChatChannel>(Type, std::move(pChannel)));
    }

    void chooseInTheExitWarning(gamewindow::EMessageDialogButtonIdentifier Button)
    {
        m_pClient->onExitClientRequested();
        ASSERT_TRUE(waitUntil([&] { return isShown(m_pClient->getExitDialog()); }));
        m_pClient->getExitDialog()->onDialogButtonClicked(static_cast<int>(Button));
    }

    bool sessionEnded() const { return m_pClient->getCurrentGameSession() == nullptr; }
};

// ---------------------------------------------------------------------------------------------

class TGameClientKeptChannelsTest;

/// One way a session ends before the world answered the kept channels, and what is kept after it.
struct TEarlyEnd
{
    const char *m_Name;
    void (*m_End)(TGameClientKeptChannelsTest &);
    std::vector<quint16> m_KeptChannels;
    bool m_KeptLoot;
};

std::ostream &operator<<(std::ostream &stream, const TEarlyEnd &end) { return stream << end.m_Name; }

/// The player keeps World Chat (3), Trade (5) and the loot channel.
class TGameClientKeptChannelsTest : public TGameClientSessionCutShortTest,
                                    public ::testing::WithParamInterface<TEarlyEnd>
{
public:
    void SetUp() override
    {
        config::TChatOptions chat = m_pOptions->getChatOptions();
        chat.m_OpenChannels = {3, 5};
        chat.m_LootChannelOpen = true;
        m_pOptions->setChatOptions(chat);
    }

    void aLostLine()
    {
        ASSERT_NO_FATAL_FAILURE(enterAsTester());
        m_Server.closeClient();
        ASSERT_TRUE(waitUntil([&] { return sessionEnded(); }));
    }

    void aWorldThatOpensOneOfThem()
    {
        ASSERT_NO_FATAL_FAILURE(enterAsTester());
        ASSERT_NO_FATAL_FAILURE(openChannel(3, "World Chat"));
        m_Server.closeClient();
        ASSERT_TRUE(waitUntil([&] { return sessionEnded(); }));
    }

    void thePlayersChangesMeanwhile()
    {
        ASSERT_NO_FATAL_FAILURE(enterAsTester());
        publish(input::GameActionTypeCloseChatChannel, std::make_shared<chat::TLootChannelIdentifier>());
        publish(input::GameActionTypeOpenChatChannel,
                std::make_shared<chat::TChannelIDChatChannelIdentifier>(7, QStringLiteral("Help")));
        ASSERT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().count(JoinChannelType) == 3; }));
        ASSERT_NO_FATAL_FAILURE(openChannel(7, "Help"));
        m_Server.closeClient();
        ASSERT_TRUE(waitUntil([&] { return sessionEnded(); }));
    }

    void aLogoutWhileConnecting()
    {
        ASSERT_NO_FATAL_FAILURE(loginAsTester());
        ASSERT_TRUE(m_Server.waitForLogin());
        ASSERT_TRUE(isShown(m_pClient->getConnectingDialog()));
        ASSERT_NO_FATAL_FAILURE(chooseInTheExitWarning(gamewindow::MessageDialogButtonAdditional));
        // The world logs the character out when it reads the quit.
        ASSERT_TRUE(waitUntil([&] {
            if (m_Server.clientMessageTypes().contains(QuitGameType) && m_Server.isClientConnected()) {
                m_Server.closeClient();
            }
            return sessionEnded();
        }));
    }

    void anExit()
    {
        ASSERT_NO_FATAL_FAILURE(enterAsTester());
        ASSERT_NO_FATAL_FAILURE(chooseInTheExitWarning(gamewindow::MessageDialogButtonOk));
        m_pClient.reset();
    }

    void theTutorialThenALiveLoginThatFails()
    {
        ASSERT_NO_FATAL_FAILURE(openCharacterList(answerWithNewcomer(9))); // nothing listens on port 9
        testsupport::TLogCapture log;
        ASSERT_NO_FATAL_FAILURE(chooseNewcomer());
        ASSERT_TRUE(waitUntil([&] { return tutorialRuns(); }));
        ASSERT_TRUE(playTheTutorialToTheLiveTry(log)) << "the tutorial does not end";
        ASSERT_NO_FATAL_FAILURE(giveUpTheLiveSession());
        ASSERT_TRUE(waitUntil([&] { return sessionEnded(); }));
    }
};

TEST_P(TGameClientKeptChannelsTest, ASessionEndedBeforeTheWorldAnsweredKeepsWhatThePlayerKept)
{
    ASSERT_NO_FATAL_FAILURE(GetParam().m_End(*this));
    const config::TChatOptions kept = m_pOptions->getChatOptions();
    EXPECT_EQ(kept.m_OpenChannels, GetParam().m_KeptChannels);
    EXPECT_EQ(kept.m_LootChannelOpen, GetParam().m_KeptLoot);
}

INSTANTIATE_TEST_SUITE_P(
    EarlyEnds, TGameClientKeptChannelsTest,
    ::testing::Values(
        TEarlyEnd{"ALostLine", [](TGameClientKeptChannelsTest &t) { t.aLostLine(); }, {3, 5}, true},
        TEarlyEnd{"AWorldThatOpensOneOfThem", [](TGameClientKeptChannelsTest &t) { t.aWorldThatOpensOneOfThem(); },
                  {3, 5}, true},
        TEarlyEnd{"ThePlayersChangesMeanwhile",
                  [](TGameClientKeptChannelsTest &t) { t.thePlayersChangesMeanwhile(); }, {3, 5, 7}, false},
        TEarlyEnd{"ALogoutWhileConnecting", [](TGameClientKeptChannelsTest &t) { t.aLogoutWhileConnecting(); },
                  {3, 5}, true},
        TEarlyEnd{"AnExit", [](TGameClientKeptChannelsTest &t) { t.anExit(); }, {3, 5}, true},
        TEarlyEnd{"TheTutorialThenALiveLoginThatFails",
                  [](TGameClientKeptChannelsTest &t) { t.theTutorialThenALiveLoginThatFails(); }, {3, 5}, true}),
    [](const ::testing::TestParamInfo<TEarlyEnd> &info) { return std::string(info.param.m_Name); });

// ---------------------------------------------------------------------------------------------

/// When the player chooses Logout in the exit warning while "Connecting" still shows.
struct TLogoutMoment
{
    const char *m_Name;
    bool m_AfterTheLogin; ///< The login is out (the world has read it); else not even challenged.
};

std::ostream &operator<<(std::ostream &stream, const TLogoutMoment &moment) { return stream << moment.m_Name; }

class TGameClientLogoutWhileConnectingTest : public TGameClientSessionCutShortTest,
                                             public ::testing::WithParamInterface<TLogoutMoment>
{
};

TEST_P(TGameClientLogoutWhileConnectingTest, LogsOutAndTheCharacterNeverEnters)
{
    ASSERT_NO_FATAL_FAILURE(loginAsTester());
    if (GetParam().m_AfterTheLogin) {
        ASSERT_TRUE(m_Server.waitForLogin());
    } else {
        ASSERT_TRUE(waitUntil([&] { return m_Server.connectionCount() == 1; }));
    }
    ASSERT_TRUE(isShown(m_pClient->getConnectingDialog()));
    ASSERT_NO_FATAL_FAILURE(chooseInTheExitWarning(gamewindow::MessageDialogButtonAdditional));

    // The world says nothing more of itself: the client ends the session.
    ASSERT_TRUE(waitUntil([&] { return sessionEnded(); })) << "the logout was not taken";
    EXPECT_TRUE(waitUntil([&] { return isShown(m_pClient->getCharacterSelection()); }))
        << "the character list comes back, as after a logout in the game";
    EXPECT_FALSE(isShown(m_pClient->getConnectingDialog()));
    EXPECT_TRUE(waitUntil([&] { return !m_Server.isClientConnected(); }));
    if (GetParam().m_AfterTheLogin) {
        // Right behind the login, so that a world that lets him in logs him out.
        EXPECT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().contains(QuitGameType); }));
    } else {
        EXPECT_FALSE(m_Server.hasLogin());
    }
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join('\n').toStdString();
    EXPECT_EQ(window().title(), "Velmo") << "the character entered the game";
}

INSTANTIATE_TEST_SUITE_P(Moments, TGameClientLogoutWhileConnectingTest,
                         ::testing::Values(TLogoutMoment{"BeforeTheWorldsChallenge", false},
                                           TLogoutMoment{"AfterTheLoginWentOut", true}),
                         [](const ::testing::TestParamInfo<TLogoutMoment> &info) {
                             return std::string(info.param.m_Name);
                         });

// ---------------------------------------------------------------------------------------------

/// When the player cancels the "Connecting" box.
enum class ECancelMoment
{
    /// Connected, the world's challenge still on its way.
    BeforeTheWorldsChallenge,
    /// The world has read the login; its answer is on its way.
    AfterTheLoginWentOut,
    /// The client has heard the world let the character in; the map is still to come.
    AfterTheWorldLetHimIn,
};

std::ostream &operator<<(std::ostream &stream, ECancelMoment moment)
{
    static const char *const names[] = {"BeforeTheWorldsChallenge", "AfterTheLoginWentOut", "AfterTheWorldLetHimIn"};
    return stream << names[static_cast<int>(moment)];
}

class TGameClientCancelWhileConnectingTest : public TGameClientSessionCutShortTest,
                                             public ::testing::WithParamInterface<ECancelMoment>
{
};

// Whenever the box's Cancel comes, the session ends there, nothing enters the world again, and
// the login process begins afresh from the login form.
TEST_P(TGameClientCancelWhileConnectingTest, EndsTheSessionAndStartsTheLoginAfresh)
{
    ASSERT_NO_FATAL_FAILURE(loginAsTester());
    const auto connecting = m_pClient->getConnectingDialog();
    switch (GetParam()) {
    case ECancelMoment::BeforeTheWorldsChallenge:
        ASSERT_TRUE(waitUntil([&] { return m_Server.connectionCount() == 1; }));
        break;
    case ECancelMoment::AfterTheLoginWentOut:
        ASSERT_TRUE(m_Server.waitForLogin());
        break;
    case ECancelMoment::AfterTheWorldLetHimIn:
        ASSERT_TRUE(waitUntil([&] { return window().title() != QStringLiteral("Velmo"); }))
            << "the client did not hear the world let him in";
        break;
    }
    ASSERT_TRUE(isShown(connecting));
    const int requests = m_LoginService.requests().size();
    QTest::keyClick(&window(), Qt::Key_Escape);

    ASSERT_TRUE(waitUntil([&] { return sessionEnded(); })) << "the session goes on";
    EXPECT_TRUE(waitUntil([&] { return !m_Server.isClientConnected(); })) << "the world's line stays open";
    // Longer than any wait after which the client would try again.
    testsupport::processEventsFor(3000);
    EXPECT_TRUE(sessionEnded()) << "a session began again";
    EXPECT_EQ(m_Server.connectionCount(), 1) << "the client connected again";
    EXPECT_FALSE(isShown(m_pClient->getCharacterSelection())) << "the character list came instead of the login form";
    EXPECT_FALSE(isShown(connecting));
    EXPECT_FALSE(m_pClient->getGameWindowController()->isAuthenticated()) << "Cancel leads back to the login form";
    EXPECT_EQ(window().title(), "Velmo");

    // The login process starts from its beginning: the account is asked for again.
    m_pClient->getGameWindowController()->loginPressed("tester", "secret");
    EXPECT_TRUE(waitUntil([&] { return isShown(m_pClient->getCharacterSelection()); }))
        << "a new login does not lead to the character list";
    EXPECT_EQ(m_LoginService.requests().size(), requests + 1) << "the new login did not ask the login service";
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join('\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Moments, TGameClientCancelWhileConnectingTest,
                         ::testing::Values(ECancelMoment::BeforeTheWorldsChallenge, ECancelMoment::AfterTheLoginWentOut,
                                           ECancelMoment::AfterTheWorldLetHimIn),
                         [](const ::testing::TestParamInfo<ECancelMoment> &info) {
                             std::ostringstream name;
                             name << info.param;
                             return name.str();
                         });

} // namespace
