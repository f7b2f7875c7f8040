#include <iostream>
#include <optional>
#include <gtest/gtest.h>
#include <QImage>
#include "LocalWorldPlayer.h"
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "assetgenerator/TSyntheticSpriteArt.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"

using namespace velmo;
using endtoend::StartUpMs;
using endtoend::StepMs;
using endtoend::TMapOnScreen;
using endtoend::TScreenAnalysis;
using testsupport::waitUntil;
using tools::TLocalWorld;

namespace {

const int GroundHue = tools::TSyntheticSpriteArt::grassColour().hsvHue();
constexpr int FieldsAcross = 15;
constexpr int FieldsDown = 11;

/// How much of the area the warm grey of a dialog or a menu covers, in percent.
int dialogGroundPercent(const QImage &window, const QRect &area)
{
    return TScreenAnalysis(window).count(area, &TScreenAnalysis::isDialogGround) * 100 / (area.width() * area.height());
}

/// A band across the middle of the window, where the options open with the rows of their
/// hotkeys table, drawn in the views' table grey.
QRect middleBand(const QImage &window)
{
    return {window.width() / 2 - 150, window.height() / 2 - 10, 300, 20};
}

/// The real client program against the local world: a newcomer who cancels the tutorial as it
/// starts and then plays the world with another character.
class TTutorialCancelEndToEndTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (HasFailure()) {
            m_Client.saveScreenshot(QStringLiteral("tutorial-cancel-failure"));
            std::cerr << "client output:\n" << m_Client.readLog().toStdString() << std::endl;
        }
    }

    bool optionsShown() const
    {
        const QImage window = m_Client.grab();
        if (window.isNull()) {
            return false;
        }
        const QRect band = middleBand(window);
        const int tableGrey = TScreenAnalysis(window).count(band, [](QRgb pixel) { return pixel == 0xff404040; });
        return tableGrey > band.width() * band.height() / 2;
    }

    /// Return on Newcomer in the character list, then Escape in the "connecting" box once the
    /// client says the replay has started. The box stays up until the replay's first step brings
    /// the player, and the world's game server answers ServerLagMs late, the replay's messages
    /// too: an Escape sent as the replay starts lands while the box is still up. Whether it did
    /// is told by the client, not by a clock: only an Escape in the box ends the replay, one
    /// after its first step lets it play on. True once the Escape has ended the replay.
    bool cancelTheTutorialAsItStarts()
    {
        const QString started = QStringLiteral("Start playing sessiondump");
        const QString ended = QStringLiteral("sessiondump game session terminated");
        if (!endtoend::openCharacterList(m_Client) || !m_Client.keyClick(QStringLiteral("n")) ||
            !m_Client.keyClick(QStringLiteral("Return"))) {
            return false;
        }
        if (!waitUntil([&] { return m_Client.readLog().contains(started); }, StartUpMs)) {
            ADD_FAILURE() << "the tutorial replay did not start";
            return false;
        }
        if (!m_Client.keyClick(QStringLiteral("Escape"))) {
            return false;
        }
        if (!waitUntil([&] { return m_Client.readLog().contains(ended); }, StartUpMs)) {
            ADD_FAILURE() << "the replay played on after the Escape";
            return false;
        }
        return true;
    }

    /// How late the world's game server answers; also what holds the replay's first step. Room
    /// for an Escape on a loaded machine, and short of the client's ping time-out (15 s), which
    /// the live game after the cancel answers with this lag as well.
    static constexpr int ServerLagMs = 6000;
    static QByteArray laggingConfigIni(const TLocalWorld &world)
    {
        return world.configIni() + "[DEBUG]\nsimulatedGameserverLag=" + QByteArray::number(ServerLagMs) + "\n";
    }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
};

TEST_F(TTutorialCancelEndToEndTest, AfterATutorialCancelledAsItStartsTheWorldHasTheOptionsKeyAndTheContextMenu)
{
    m_World.setAmbientActivity(false);
    ASSERT_TRUE(m_Client.start(laggingConfigIni(m_World)));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(cancelTheTutorialAsItStarts()) << "the Escape did not end the started tutorial";
    // Nothing connects after the Cancel: the live session queued behind the replay went with it.
    testsupport::processEventsFor(1000);
    EXPECT_EQ(m_World.gameServer().connectionCount(), 0);

    // Logged in again, Wanderer enters the world.
    ASSERT_TRUE(endtoend::logInAsWanderer(m_Client, m_World)) << "no login as Wanderer";
    std::optional<TMapOnScreen> map;
    ASSERT_TRUE(waitUntil(
        [&] {
            map.emplace(TScreenAnalysis(m_Client.grab()), GroundHue, FieldsAcross, FieldsDown);
            return map->isValid();
        },
        StartUpMs))
        << "the world is not drawn";
    ASSERT_TRUE(m_Client.settledScreen(StartUpMs, [](const QImage &window) {
        return QRect(0, window.height() * 3 / 4, window.width(), window.height() / 4);
    }).has_value()) << "the console is not drawn";
    map.emplace(TScreenAnalysis(m_Client.grab()), GroundHue, FieldsAcross, FieldsDown);
    ASSERT_TRUE(map->isValid());

    // Ctrl+K opens the options; Escape closes them.
    ASSERT_FALSE(optionsShown());
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("ctrl+k")));
    EXPECT_TRUE(waitUntil([&] { return optionsShown(); }, StepMs)) << "Ctrl+K opens no options";
    m_Client.saveScreenshot(QStringLiteral("tutorial-cancelled-options"));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Escape")));
    ASSERT_TRUE(waitUntil([&] { return !optionsShown(); }, StepMs)) << "the options do not close";

    // A right-click on the grass west of the player opens the context menu below and right of
    // the pointer.
    const QPoint grass = map->field(-3, 1).center();
    const QRect menu(grass + QPoint(8, 8), QSize(90, 40));
    ASSERT_LT(dialogGroundPercent(m_Client.grab(), menu), 10);
    ASSERT_TRUE(m_Client.click(grass, 3));
    EXPECT_TRUE(waitUntil([&] { return dialogGroundPercent(m_Client.grab(), menu) > 60; }, StepMs))
        << "a right-click on the map opens no context menu";
    m_Client.saveScreenshot(QStringLiteral("tutorial-cancelled-context-menu"));
}

} // namespace
