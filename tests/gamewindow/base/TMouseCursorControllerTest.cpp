/*
 * Checks how the mouse cursor is chosen and put up as Qt's application-wide override cursor. Most
 * tests enter and leave screen regions or switch override states on a controller, call
 * updateCursor() where the shown cursor matters, and compare the region, the cursor type or the
 * override cursor with the controller's own cursors. The override cursors belong to the
 * application and outlive a controller, so the fixture clears them after each test. The frame
 * arithmetic of an animation and the mapping from game actions to cursor types are tested without
 * a controller.
 */
#include <QGuiApplication>
#include <QPixmap>
#include <gtest/gtest.h>
#include "support/TLogCapture.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSmartClick.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TMouseCursorControllerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The controller goes first, so nothing it does while being destroyed can put a cursor
        // back after the loop has run.
        m_pController.reset();
        // Override cursors form a stack and each restore pops one entry; a single restore could
        // leave deeper ones to the next test.
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
        }
    }
    // Changes the two flags on a copy of the current general options and sets the copy as a whole,
    // so the other general options keep their values. The controller already exists by then and
    // has to follow the change.
    void setOptions(bool animated, bool system)
    {
        config::TGeneralOptions general;
        general.assign(*m_pOptions->getGeneralOptions());
        general.setAnimatedMouseCursor(animated);
        general.setSystemCursor(system);
        m_pOptions->setGeneralOptions(general);
    }
    /// The override cursor is the first frame of that cursor type (use still cursors).
    static void expectOverrideCursorIs(const TCursorAnimation &expected)
    {
        const QCursor *shown = QGuiApplication::overrideCursor();
        // A failed ASSERT returns from this helper only, before the null pointer is used; the
        // calling test carries on.
        ASSERT_NE(shown, nullptr);
        ASSERT_FALSE(expected.m_Frames.empty());
        const QCursor &frame = expected.m_Frames.front();
        EXPECT_EQ(shown->shape(), frame.shape());
        // Two pixmap cursors both report Qt::BitmapCursor as their shape, so the shape cannot tell
        // them apart. The cache key is shared by copies of one pixmap and differs between
        // separately made ones.
        EXPECT_EQ(shown->pixmap().cacheKey(), frame.pixmap().cacheKey());
    }

    // Must stay declared before m_pController: members are initialised in declaration order, and
    // the controller is built from these options.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::unique_ptr<TMouseCursorController> m_pController =
        std::make_unique<TMouseCursorController>(nullptr, m_pOptions);
};

TEST_F(TMouseCursorControllerTest, leavingTheLatestRegionShouldBringBackTheCursorOfTheRegionBelow)
{
    // Still cursors, so that the frame shown does not depend on the clock.
    m_pController->setCursorForRegion(MouseCursorRegionMapWindow, MouseCursorCrosshairReject);
    m_pController->setCursorForRegion(MouseCursorRegionBattleList, MouseCursorReject);
    m_pController->onMapWindowEntered();
    m_pController->onBattleListEntered();
    m_pController->updateCursor();
    expectOverrideCursorIs(*m_pController->cursor(MouseCursorReject));
    // The battle list was entered last and so lies on top. Leaving it uncovers the map window,
    // which must still have the cursor set for it before it was entered.
    m_pController->onBattleListExited();
    m_pController->updateCursor();
    EXPECT_EQ(m_pController->currentRegion(), MouseCursorRegionMapWindow);
    expectOverrideCursorIs(*m_pController->cursor(MouseCursorCrosshairReject));
    m_pController->onMapWindowExited();
    EXPECT_EQ(m_pController->currentRegion(), MouseCursorRegionNone);
    EXPECT_EQ(m_pController->currentCursorType(), MouseCursorDefault);
}

TEST_F(TMouseCursorControllerTest, aRegionEnteredTwiceShouldBeKeptOnceOnTop)
{
    m_pController->onMapWindowEntered();
    m_pController->onMinimapEntered();
    // Moves the map window above the minimap instead of adding a second entry. A duplicate would
    // survive the single exit below and show up in the last check, where no region may be left.
    m_pController->onMapWindowEntered();
    EXPECT_EQ(m_pController->currentRegion(), MouseCursorRegionMapWindow);
    m_pController->onMapWindowExited();
    EXPECT_EQ(m_pController->currentRegion(), MouseCursorRegionMinimap);
    m_pController->onMinimapExited();
    EXPECT_EQ(m_pController->currentRegion(), MouseCursorRegionNone);
}

TEST_F(TMouseCursorControllerTest, theOverrideStatesShouldTakePrecedenceInTheirOrder)
{
    m_pController->setCursorForRegion(MouseCursorRegionContainer, MouseCursorUse);
    m_pController->onContainerEntered();
    // The states are switched on from the weakest to the strongest and none is switched off in
    // between, so each check has the new state competing with all the earlier ones and the
    // container's cursor.
    m_pController->setPointingHand(true);
    EXPECT_EQ(m_pController->currentCursorType(), MouseCursorPointingHand);
    m_pController->setResizeVertical(true);
    EXPECT_EQ(m_pController->currentCursorType(), MouseCursorResizeVertical);
    m_pController->setLenshelpActive(true);
    EXPECT_EQ(m_pController->currentCursorType(), MouseCursorLenshelp);
    m_pController->setTargetSelectionActive(true);
    EXPECT_EQ(m_pController->currentCursorType(), MouseCursorCrosshair);
    // No updateCursor() came before this, so switching the state must itself put up the cursor.
    expectOverrideCursorIs(*m_pController->cursor(MouseCursorCrosshair));
    m_pController->setTargetSelectionActive(false);
    m_pController->setLenshelpActive(false);
    m_pController->setResizeVertical(false);
    m_pController->setPointingHand(false);
    // The container was never left, so its own cursor returns once the last state is off.
    EXPECT_EQ(m_pController->currentCursorType(), MouseCursorUse);
}

TEST_F(TMouseCursorControllerTest, theProjectsCursorsShouldLoadWithTheirFrames)
{
    const TCursorAnimation *attack = m_pController->cursor(MouseCursorAttack);
    ASSERT_NE(attack, nullptr);
    EXPECT_EQ(attack->m_FramesPerSecond, 10);
    EXPECT_EQ(attack->m_Frames.size(), 4u);
    EXPECT_EQ(attack->m_Frames.front().pixmap().size(), QSize(32, 32));
    const TCursorAnimation *crosshair = m_pController->cursor(MouseCursorCrosshair);
    ASSERT_NE(crosshair, nullptr);
    ASSERT_EQ(crosshair->m_Frames.size(), 1u);
    EXPECT_EQ(crosshair->m_Frames.front().hotSpot(), QPoint(9, 9));
}

TEST_F(TMouseCursorControllerTest, withoutAnimatedCursorsAMonsterShouldShowTheDefaultCursor)
{
    setOptions(false, false);
    m_pController->setCursorForRegion(MouseCursorRegionMapWindow, MouseCursorAttack);
    m_pController->onMapWindowEntered();
    m_pController->updateCursor();
    expectOverrideCursorIs(*m_pController->cursor(MouseCursorDefault));
    EXPECT_EQ(m_pController->cursor(MouseCursorAttack)->m_FramesPerSecond, 0);
}

TEST_F(TMouseCursorControllerTest, systemCursorsShouldUseThePlatformShapes)
{
    // Both flags are on: the platform shapes are expected even while animated cursors are allowed.
    setOptions(true, true);
    const std::pair<int, Qt::CursorShape> expected[] = {
        {MouseCursorLook, Qt::WhatsThisCursor},   {MouseCursorCrosshair, Qt::CrossCursor},
        {MouseCursorReject, Qt::ForbiddenCursor}, {MouseCursorUse, Qt::OpenHandCursor},
        {MouseCursorAttack, Qt::ArrowCursor},     {MouseCursorPointingHand, Qt::PointingHandCursor},
    };
    for (const auto &[type, shape] : expected) {
        ASSERT_NE(m_pController->cursor(type), nullptr) << type;
        EXPECT_EQ(m_pController->cursor(type)->m_Frames.front().shape(), shape) << type;
    }
    m_pController->setCursorForRegion(MouseCursorRegionMapWindow, MouseCursorLook);
    m_pController->onMapWindowEntered();
    m_pController->updateCursor();
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WhatsThisCursor);
}

TEST(TCursorAnimationTest, aStripShouldStepWithTheClockAtItsFrameRate)
{
    TCursorAnimation strip;
    strip.m_FramesPerSecond = 10;
    strip.m_Frames.resize(4);
    // floor(10 * t / 1000) mod 4, in 64 bits for epoch times.
    const std::pair<qint64, int> cases[] = {{0, 0},         {99, 0},   {100, 1},    {250, 2},
                                            {399, 3},       {400, 0},  {1'700'000'000'250, 2}};
    // At 250 ms, 10 * 250 / 1000 gives 2. At 400 ms it gives 4, which wraps to 0. The epoch time
    // gives 17'000'000'002, and that mod 4 is 2.
    for (const auto &[time, frame] : cases) {
        EXPECT_EQ(strip.frameIndexAt(time), frame) << time;
    }
    strip.m_FramesPerSecond = 0;
    EXPECT_EQ(strip.frameIndexAt(250), 0);
    // The rate is still 0 here, so having no frames must win over the still cursor's index 0.
    strip.m_Frames.clear();
    EXPECT_EQ(strip.frameIndexAt(250), -1);
}

TEST_F(TMouseCursorControllerTest, aCursorWithoutFramesShouldFallBackToTheDefaultLoggedOnce)
{
    testsupport::TLogCapture log;
    // No image loads from this path, which leaves the talk cursor without frames.
    m_pController->loadCursor(MouseCursorTalk, QStringLiteral(":/cursors/no-such-cursor.png"), 0, 0, 6);
    m_pController->setCursorForRegion(MouseCursorRegionMapWindow, MouseCursorTalk);
    m_pController->onMapWindowEntered();
    m_pController->updateCursor();
    // Switching the hand on and off makes the controller turn to the empty talk cursor a second
    // time, yet the warning count below must stay at one.
    m_pController->setPointingHand(true);
    m_pController->setPointingHand(false);
    expectOverrideCursorIs(*m_pController->cursor(MouseCursorDefault));
    EXPECT_EQ(log.warnings().filter(QStringLiteral("has no frames")).size(), 1);
}

TEST_F(TMouseCursorControllerTest, anUnchangedStillCursorShouldCostNoOverrideCursorCall)
{
    m_pController->setCursorForRegion(MouseCursorRegionMapWindow, MouseCursorCrosshairReject);
    m_pController->onMapWindowEntered();
    m_pController->updateCursor();
    const quint64 afterFirst = m_pController->overrideCursorChangeCount();
    for (int frame = 0; frame < 100; ++frame) {
        m_pController->updateCursor();
    }
    EXPECT_EQ(m_pController->overrideCursorChangeCount(), afterFirst);
    // Whoever pops the override cursor gets it set again on the next frame.
    QGuiApplication::restoreOverrideCursor();
    m_pController->updateCursor();
    // The controller's own choice has not changed, so it must notice that the application's
    // override cursor is gone, and set it just once.
    EXPECT_EQ(m_pController->overrideCursorChangeCount(), afterFirst + 1);
    expectOverrideCursorIs(*m_pController->cursor(MouseCursorCrosshairReject));
}

TEST(TMouseCursorControllerStaticTest, eachActionShouldShowTheCursorOfItsKind)
{
    using namespace input;
    const std::pair<int, int> cases[] = {
        {GameActionTypeUse, MouseCursorUse},          {GameActionTypeTryToEquip, MouseCursorUse},
        {GameActionTypeWrap, MouseCursorUse},         {GameActionTypeUnwrap, MouseCursorUse},
        {GameActionTypeLook, MouseCursorLook},        {GameActionTypeLookAtCreature, MouseCursorLook},
        {GameActionTypeOpen, MouseCursorOpen},        {GameActionTypeOpenInNewWindow, MouseCursorOpen},
        {GameActionTypeAttack, MouseCursorAttack},    {GameActionTypeStopAttacking, MouseCursorAttack},
        {GameActionTypeMoveObject, MouseCursorCrosshair}, {GameActionTypeTargetSelectionFinished, MouseCursorCrosshair},
        {GameActionTypePlayerMovementIntent, MouseCursorWalk}, {139, MouseCursorWalk},
        {GameActionTypeStartTalkingToNPC, MouseCursorTalk}, {GameActionTypeFollow, MouseCursorDefault},
        {GameActionTypeContextMenu, MouseCursorDefault},
    };
    for (const auto &[type, cursor] : cases) {
        EXPECT_EQ(TMouseCursorController::cursorTypeForGameAction(std::make_shared<TGameActionSimple>(type)), cursor)
            << type;
    }
    // A smart click wraps another action, and the cursor is that of the wrapped one.
    const auto smartLook = std::make_shared<TGameActionSmartClick>(std::make_shared<TGameActionSimple>(GameActionTypeLook));
    EXPECT_EQ(TMouseCursorController::cursorTypeForGameAction(smartLook), MouseCursorLook);
    EXPECT_EQ(TMouseCursorController::cursorTypeForGameAction(nullptr), MouseCursorDefault);
}

} // namespace
