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

    /// Return on Newcomer in the character list, and Escape a moment later in the "connecting"
    /// box, which stays up behind the started replay only until the replay's first step brings
    /// the player: a moment that keys sent from outside the program hit only now and then. An
    /// Escape before the replay has started leads back to the login form, one after its first
    /// step lets it play on (the program is started again then); each try waits another moment.
    /// True once an Escape has ended a started replay.
    bool cancelTheTutorialAsItStarts()
    {
        const QString started = QStringLiteral("Start playing sessiondump");
        const QString ended = QStringLiteral("sessiondump game session terminated");
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QString before = m_Client.readLog();
            if (!endtoend::openCharacterList(m_Client) || !m_Client.keyClick(QStringLiteral("n")) ||
                !m_Client.keyClicks({QStringLiteral("Return"), QStringLiteral("Escape")}, 10 + attempt * 15 % 90)) {
                return false;
            }
            testsupport::processEventsFor(1500);
            const QString after = m_Client.readLog();
            if (after.count(started) == before.count(started)) {
                continue;
            }
            if (after.count(ended) > before.count(ended)) {
                std::cout << "[ tutorial cancel ] an Escape ended the replay on try " << attempt + 1 << std::endl;
                return true;
            }
            m_Client.stop();
            if (!m_Client.start(m_World.configIni()) || !m_Client.waitForWindow(StartUpMs)) {
                return false;
            }
        }
        return false;
    }

    TLocalWorld m_World;
    endtoend::TClientProcess m_Client;
};

TEST_F(TTutorialCancelEndToEndTest, AfterATutorialCancelledAsItStartsTheWorldHasTheOptionsKeyAndTheContextMenu)
{
    m_World.setAmbientActivity(false);
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    ASSERT_TRUE(cancelTheTutorialAsItStarts()) << "no Escape ended a started tutorial";
    // Nothing connects after the Cancel.
    EXPECT_FALSE(m_World.gameServer().hasLogin());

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
