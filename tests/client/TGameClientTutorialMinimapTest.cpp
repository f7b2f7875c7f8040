#include <gtest/gtest.h>
#include <QTest>
#include "TGameClientTutorialTest.h"
#include "creatures/TCreature.h"
#include "worldmap/TWorldMapStorage.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "minimap/TMinimapVisibleArea.h"

// The tutorial's minimap shows the player's surroundings with the crosshair on the player's
// field from its start, however the tutorial is entered: its first start on a fresh base folder,
// from a character standing on another field (Ctrl+G), or after a logout (Ctrl+L). The tutorial
// waits for the player before its first step, so nothing but its start can centre the view.

using namespace velmo;
using testsupport::waitUntil;
using worldmap::TWorldMapCoordinate;

namespace {

constexpr quint32 TesterId = 0x10000001;
constexpr int QuitGameType = 20;
constexpr int MoveCreatureType = 109;
const TWorldMapCoordinate TesterField(103, 98, 7);

enum class ETutorialStart
{
    FreshBaseFolder,
    CtrlGFromAnotherField,
    AfterCtrlL,
};

void PrintTo(ETutorialStart Start, std::ostream *out)
{
    static const char *const names[] = {"the first start on a fresh base folder",
                                        "Ctrl+G from a character on another field", "after a logout by Ctrl+L"};
    *out << names[static_cast<int>(Start)];
}

class TGameClientTutorialMinimapTest : public clienttest::TGameClientTutorialTest,
                                       public ::testing::WithParamInterface<ETutorialStart>
{
protected:
    TGameClientTutorialMinimapTest() : TGameClientTutorialTest(clienttest::FastTutorialIni) {}

    gamewindow::TMinimapController &minimap() { return *m_pClient->getSidebarPanelsManager()->getMinimapController(); }
    minimap::TMinimapVisibleArea &area() { return *minimap().getVisibleArea(); }
    TWorldMapCoordinate centre()
    {
        return area().topLeft() + worldmap::TWorldMapExtent(area().extent().getX() / 2, area().extent().getY() / 2, 0);
    }
    QQuickItem *minimapItem() { return minimap().getPanelQuickItem()->findChild<QQuickItem *>(QStringLiteral("minimap")); }

    /// Tester in the world, a few fields from where the tutorial's player starts, the minimap on
    /// him.
    void playTester()
    {
        m_LoginService.setDefaultResponse({200, answerWithNewcomer()});
        ASSERT_NO_FATAL_FAILURE(enterWorldWithMap(100));
        ASSERT_TRUE(waitUntil([&] {
            const auto pSession = m_pClient->getCurrentGameSession();
            return pSession && pSession->getWorldMapStorage()->hasField({100, 101, 7});
        }));
        placePlayerOnGround(TesterId);
        m_Server.sendMessages(testsupport::TWire{MoveCreatureType}.u16(0xFFFF).u32(TesterId).coord(103, 98, 7));
        ASSERT_TRUE(waitUntil([&] { return centre() == TesterField; }));
    }

    /// The world logs Tester out when it reads the quit.
    void worldLogsOutAtTheQuit()
    {
        ASSERT_TRUE(waitUntil([&] { return m_Server.clientMessageTypes().contains(QuitGameType); }));
        m_Server.closeClient();
    }

    std::shared_ptr<creatures::TCreature> tutorialPlayer() const
    {
        const auto pSession = m_pClient->getCurrentGameSession();
        return tutorialRuns() && pSession ? pSession->getPlayerCreature().lock() : nullptr;
    }
};

TEST_P(TGameClientTutorialMinimapTest, theCrosshairShouldBeOnThePlayerFromTheTutorialsStart)
{
    // The smallest window: the sidebar lays its panels out anew as the tutorial's widgets come.
    window().resize(800, 600);
    switch (GetParam()) {
    case ETutorialStart::FreshBaseFolder:
        ASSERT_NO_FATAL_FAILURE(openCharacterList(answerWithNewcomer()));
        break;
    case ETutorialStart::CtrlGFromAnotherField:
        ASSERT_NO_FATAL_FAILURE(playTester());
        QTest::keyClick(&window(), Qt::Key_G, Qt::ControlModifier);
        ASSERT_TRUE(waitUntil([&] { return isShown(m_pClient->getCharacterSelection()); }));
        // Choosing another character logs Tester out first.
        break;
    case ETutorialStart::AfterCtrlL:
        ASSERT_NO_FATAL_FAILURE(playTester());
        QTest::keyClick(&window(), Qt::Key_L, Qt::ControlModifier);
        ASSERT_NO_FATAL_FAILURE(worldLogsOutAtTheQuit());
        ASSERT_TRUE(waitUntil([&] { return isShown(m_pClient->getCharacterSelection()); }));
        break;
    }
    ASSERT_NO_FATAL_FAILURE(chooseNewcomer());
    if (GetParam() == ETutorialStart::CtrlGFromAnotherField) {
        ASSERT_NO_FATAL_FAILURE(worldLogsOutAtTheQuit());
    }
    ASSERT_TRUE(waitUntil([&] { return tutorialPlayer() && tutorialPlayer()->isOnMap(); })) << "no tutorial player";

    const TWorldMapCoordinate field = tutorialPlayer()->getPosition();
    ASSERT_NE(field, TesterField);
    EXPECT_TRUE(waitUntil([&] { return centre() == field && minimapItem()->property("crosshairVisible").toBool(); }))
        << "the view stays around " << centre().getX() << ", " << centre().getY() << ", not " << field.getX() << ", "
        << field.getY();
    const QPoint pixel = area().pixelOfField(field.getX(), field.getY());
    EXPECT_EQ(minimapItem()->property("crosshairX").toInt(), pixel.x());
    EXPECT_EQ(minimapItem()->property("crosshairY").toInt(), pixel.y());
    EXPECT_EQ(tutorialPlayer()->getPosition(), field) << "the player stepped: the step, not the start, centred";
}

INSTANTIATE_TEST_SUITE_P(Starts, TGameClientTutorialMinimapTest,
                         ::testing::Values(ETutorialStart::FreshBaseFolder, ETutorialStart::CtrlGFromAnotherField,
                                           ETutorialStart::AfterCtrlL));

} // namespace
