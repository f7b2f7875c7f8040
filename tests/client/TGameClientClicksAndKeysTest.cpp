#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "TGameClientClicksAndKeysTest.h"
#include <QCursor>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "client/TGameClient.h"
#include "config/OptionValueNames.h"
#include "game/IGameSession.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "gamewindow/sidebar/TSidebarWidgetsManager.h"
#include "gamewindow/sidebar/TSkillsWidgetController.h"
#include "gamewindow/sidebar/TVipWidgetController.h"
#include "game/TGameActionRouter.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionStartTargetSelection.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "worldmap/TWorldMapStorage.h"
#include "support/DoubleClick.h"
#include "support/TEventLoop.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "support/TWindowActivation.h"
#include "support/TWire.h"
#include "support/TypeText.h"

using namespace velmo;
using namespace velmo::clienttest;
using testsupport::TTestGameServer;
using testsupport::waitUntil;
/// A key pressed with modifiers; let go of after them, or (LetGoOfModifiersFirst) before them.
struct TStroke
{
    Qt::Key m_Key;
    Qt::KeyboardModifiers m_Modifiers;
    bool m_LetGoOfModifiersFirst = false;
};

namespace {

TEST_F(TGameClientClicksAndKeysTest, CtrlGPressedAgainAsTheCharacterListOpensKeepsTheCharacterPlayedLast)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    auto *characterList = m_pClient->getCharacterSelection().get();
    QTest::keyClick(&window(), Qt::Key_G, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return isShown(characterList); }));
    QQuickItem *dialog = characterList->getDialogItem();
    const auto highlighted = [dialog] { return dialog->property("selectedCharacterRowIndex").toInt(); };
    ASSERT_TRUE(waitUntil([&] { return highlighted() == 1; })) << "the list opens on the character played";

    // The second press, as a player makes it who is not sure the first one took, and a letter
    // with Alt: hotkeys, not typing.
    ASSERT_TRUE(testsupport::activateWindow(window()));
    QTest::keyClick(&window(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(highlighted(), 1) << "Ctrl+G moved the list";
    QTest::keyClick(&window(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(highlighted(), 1) << "Alt+M moved the list";
    // A letter alone still finds the character.
    QTest::keyClick(&window(), Qt::Key_M);
    EXPECT_EQ(highlighted(), 0);
    m_Server.closeClient();
}

TEST_F(TGameClientClicksAndKeysTest, AContextMenuEntryDoubleClickedOverTheMapDoesNotWalkThere)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    gamewindow::TContextMenuController &menu = *gamewindow::instances::ContextMenu;
    // The menu opens at the mouse, over the map, on the field north of the player; its rows
    // reach over the ground further east.
    const QPoint field = fieldOnScreen(0, -1);
    QCursor::setPos(window().mapToGlobal(field));
    QTest::mouseClick(&window(), Qt::RightButton, Qt::NoModifier, field);
    ASSERT_TRUE(waitUntil([&] { return menu.isMouseShieldVisible(); }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    QQuickItem *entry = testsupport::visualDescendant(menu.menuItem(), QStringLiteral("entryRow"));
    ASSERT_NE(entry, nullptr);
    const QPoint onEntry = centreOf(entry);
    QQuickItem *map = gameItem("mapWindow");
    const QPointF onMap = map->mapFromScene(onEntry);
    const qreal fieldSize = map->width() / 15;
    const int groundColumnsEast = LastGroundX - 100;
    ASSERT_TRUE(map->contains(onMap) && onMap.x() < map->width() / 2 + (groundColumnsEast + 0.5) * fieldSize)
        << "the entry is not over the ground on the map";

    const int before = m_Server.clientMessages().size();
    testsupport::doubleClick(window(), onEntry);
    EXPECT_FALSE(menu.isMouseShieldVisible());
    runFramesForAWhile();
    EXPECT_FALSE(walkedSince(before)) << "the second click walked to the field under the entry";

    // A single click later walks as ever.
    const int beforeClick = m_Server.clientMessages().size();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, onEntry);
    EXPECT_TRUE(waitUntil([&] {
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return walkedSince(beforeClick);
    }));
    m_Server.closeClient();
}

/// A box whose Cancel the player clicks in a burst, and what lies under that Cancel.
enum class EBoxOverTheGame
{
    /// The options, dragged until their Cancel lies over the Slime's row of the battle list.
    OptionsOverTheBattleList,
    /// The exit warning, its Cancel over the ground east of the player.
    ExitWarningOverTheMap,
};

struct TBoxBurstCase
{
    const char *m_Name;
    EBoxOverTheGame m_Box;
    int m_Clicks;
    int m_GapMs;
};

void PrintTo(const TBoxBurstCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

class TGameClientBoxBurstTest : public TGameClientClicksAndKeysTest, public ::testing::WithParamInterface<TBoxBurstCase>
{
protected:
    /// The middle of the Slime's row in the battle list, which is opened for it.
    QPoint slimeRowOnScreen()
    {
        gamewindow::TSidebarWidgetsManager &widgets = *m_pClient->getSidebarWidgetsManager();
        if (!widgets.getBattleListController()) {
            Q_EMIT m_pClient->publishGameAction(
                std::make_shared<input::TGameActionToggleWidget>(config::WidgetTypeBattleList, 0));
        }
        QQuickItem *slimeRow = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            QQuickItem *list = gameItem("creaturesList");
            if (!list) {
                return false;
            }
            for (QQuickItem *row : list->property("contentItem").value<QQuickItem *>()->childItems()) {
                if (row->property("creatureID").toUInt() == SlimeId && row->height() > 0) {
                    slimeRow = row;
                }
            }
            return slimeRow != nullptr;
        }));
        EXPECT_TRUE(testsupport::waitForLayout(window()));
        return slimeRow ? centreOf(slimeRow) : QPoint();
    }
    /// What a click at the point does to the game: the Slime attacked, or a walk to the ground.
    bool actedSince(int first) const
    {
        return GetParam().m_Box == EBoxOverTheGame::OptionsOverTheBattleList ? typesSince(first).contains(Attack)
                                                                             : walkedSince(first);
    }
};

// A burst of clicks on a box's Cancel closes the box, and the clicks after the first belong to
// it: the game under the Cancel takes none of them. A single click later acts as ever.
TEST_P(TGameClientBoxBurstTest, theClicksAfterTheFirstShouldNotReachTheGameUnderTheCancel)
{
    const TBoxBurstCase &Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    gamewindow::TDialogControllerBase *box = nullptr;
    QPoint target;
    QQuickItem *cancel = nullptr;
    if (Case.m_Box == EBoxOverTheGame::OptionsOverTheBattleList) {
        target = slimeRowOnScreen();
        box = m_pClient->getOptionMenuController().get();
        m_pClient->getGameWindowController()->optionsPressed();
        ASSERT_TRUE(waitUntil([&] { return isShown(box); }));
        cancel = box->getDialogItem()->findChild<QQuickItem *>(QStringLiteral("cancelButton"));
    } else {
        target = fieldOnScreen(3, 0);
        box = m_pClient->getExitDialog().get();
        m_pClient->onExitClientRequested();
        ASSERT_TRUE(waitUntil([&] { return isShown(box); }));
        for (QQuickItem *button :
             testsupport::visualDescendants(box->getDialogItem(), QStringLiteral("messageDialogButton"))) {
            if (button->property("text").toString() == qtTrId("cancel")) {
                cancel = button;
            }
        }
    }
    ASSERT_NE(cancel, nullptr);
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    // Dragged by its caption until the Cancel lies over the target.
    QQuickItem *dialog = box->getDialogItem();
    dialog->setPosition(dialog->position() + QPointF(target - centreOf(cancel)));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    ASSERT_EQ(centreOf(cancel), target);

    const int before = m_Server.clientMessages().size();
    testsupport::clickBurst(window(), target, Case.m_Clicks, Case.m_GapMs,
                            [this] { ASSERT_TRUE(testsupport::waitForLayout(window())); });
    EXPECT_FALSE(isShown(box));
    runFramesForAWhile();
    EXPECT_FALSE(actedSince(before)) << "a click after the first reached the game under the Cancel";

    const int beforeClick = m_Server.clientMessages().size();
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, target);
    EXPECT_TRUE(waitUntil([&] {
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return actedSince(beforeClick);
    }));
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(Boxes, TGameClientBoxBurstTest,
                         ::testing::Values(TBoxBurstCase{"the options' Cancel double-clicked over the battle list",
                                                         EBoxOverTheGame::OptionsOverTheBattleList, 2, 200},
                                           TBoxBurstCase{"the options' Cancel clicked three times over the battle list",
                                                         EBoxOverTheGame::OptionsOverTheBattleList, 3, 60},
                                           TBoxBurstCase{"the exit warning's Cancel clicked three times over the map",
                                                         EBoxOverTheGame::ExitWarningOverTheMap, 3, 60}));

TEST_F(TGameClientClicksAndKeysTest, AWidgetsCloseDoubleClickedClosesThatWidgetOnly)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    gamewindow::TSidebarWidgetsManager &widgets = *m_pClient->getSidebarWidgetsManager();
    for (const config::EWidgetType widget : {config::WidgetTypeVip, config::WidgetTypeSkills}) {
        Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionToggleWidget>(widget, 0));
    }
    ASSERT_TRUE(widgets.getVipWidgetController() && widgets.getSkillsWidgetController());
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    QQuickItem *vip = widgets.getVipWidgetController()->getWidgetQuickItem();
    QQuickItem *skills = widgets.getSkillsWidgetController()->getWidgetQuickItem();
    const bool vipAbove = vip->mapToScene(QPointF()).y() < skills->mapToScene(QPointF()).y();
    QQuickItem *close = testsupport::visualDescendant(vipAbove ? vip : skills, QStringLiteral("closeButton"));
    ASSERT_TRUE(close && close->isVisible());

    // 60 ms apart, with the frames between: the closed widget goes, the one below moves up.
    testsupport::doubleClick(window(), centreOf(close), 60, [this] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(testsupport::waitForLayout(window()));
    });
    EXPECT_NE(widgets.getVipWidgetController() != nullptr, vipAbove) << "the widget above stayed open";
    EXPECT_EQ(widgets.getSkillsWidgetController() != nullptr, vipAbove)
        << "the widget that moved up under the pointer closed too";
    m_Server.closeClient();
}

/// A button of a sidebar widget's caption bar whose click changes what lies under the pointer.
enum class ECaptionButton
{
    /// A container's arrow to its parent, which the parent's answer, between the clicks, takes
    /// away with the last level.
    LevelUp,
    /// The same arrow, with the parent's answer after the burst: the arrow is still there.
    LevelUpAnsweredLate,
    /// The VIP list's minimise: its maximise comes to the same place.
    Minimise,
    /// The minimised VIP list's maximise: its minimise comes to the same place.
    Maximise,
    /// The close of the topmost list: the list below moves up.
    Close,
    /// The battle list's sort menu, which opens at the pointer.
    SortMenu,
};

struct TCaptionCase
{
    const char *m_Name;
    ECaptionButton m_Button;
    int m_Clicks;
};

void PrintTo(const TCaptionCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// The VIP list, the skills and the battle list in the column, and a bag in another bag.
class TGameClientCaptionButtonsTest : public TGameClientClicksAndKeysTest,
                                      public ::testing::WithParamInterface<TCaptionCase>
{
protected:
    static constexpr int UpContainer = 136;

    /// The server's answer showing container 0: the inner bag, or the bag holding it.
    static QByteArray bagShown(bool HasParent)
    {
        return testsupport::TWire{110}
            .u8(0)
            .u16(tools::TSyntheticAppearanceCatalogue::ContainerObject)
            .u8(0xFF)
            .str(HasParent ? "inner bag" : "bag")
            .u8(8)
            .u8(HasParent ? 1 : 0)
            .u8(1)
            .u8(0)
            .u16(0)
            .u16(0)
            .u8(0);
    }
    QQuickItem *bagWidget() const
    {
        for (QQuickItem *pane : testsupport::visualDescendants(
                 m_pClient->getGameWindowController()->getGameWindowItem(), QStringLiteral("sidebarLowerPane"))) {
            for (QQuickItem *pWidget : pane->childItems()) {
                if (pWidget->isVisible() &&
                    testsupport::visualDescendant(pWidget, QStringLiteral("containerScrollView"))) {
                    return pWidget;
                }
            }
        }
        return nullptr;
    }
    std::vector<QQuickItem *> openLists() const
    {
        gamewindow::TSidebarWidgetsManager &widgets = *m_pClient->getSidebarWidgetsManager();
        std::vector<QQuickItem *> lists;
        for (gamewindow::TSidebarWidgetControllerBase *list :
             std::initializer_list<gamewindow::TSidebarWidgetControllerBase *>{widgets.getVipWidgetController(),
                                                                               widgets.getSkillsWidgetController(),
                                                                               widgets.getBattleListController()}) {
            if (list) {
                lists.push_back(list->getWidgetQuickItem());
            }
        }
        return lists;
    }
};

// A click on such a button acts once however many clicks the player's burst holds: the clicks
// after it would land on what the first put under the pointer (the caption line, whose double
// click folds the widget; the other of minimise and maximise; the next widget's close; the
// menu).
TEST_P(TGameClientCaptionButtonsTest, aBurstOfClicksOnTheButtonShouldActOnce)
{
    const TCaptionCase &Case = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    gamewindow::TSidebarWidgetsManager &widgets = *m_pClient->getSidebarWidgetsManager();
    const auto open = [this](config::EWidgetType Widget, bool IsOpen) {
        if (!IsOpen) {
            Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionToggleWidget>(Widget, 0));
        }
    };
    open(config::WidgetTypeVip, widgets.getVipWidgetController());
    open(config::WidgetTypeSkills, widgets.getSkillsWidgetController());
    open(config::WidgetTypeBattleList, widgets.getBattleListController());
    ASSERT_EQ(openLists().size(), 3u);
    QQuickItem *vip = widgets.getVipWidgetController()->getWidgetQuickItem();
    QQuickItem *widget = vip;
    const char *buttonName = "minButton";
    switch (Case.m_Button) {
    case ECaptionButton::LevelUp:
    case ECaptionButton::LevelUpAnsweredLate:
        m_Server.sendMessages(bagShown(true));
        ASSERT_TRUE(waitUntil([&] { return (widget = bagWidget()) != nullptr; }));
        buttonName = "levelUpButton";
        break;
    case ECaptionButton::Maximise:
        vip->setProperty("maximized", false);
        buttonName = "maxButton";
        break;
    case ECaptionButton::Close: {
        std::vector<QQuickItem *> lists = openLists();
        widget = *std::min_element(lists.begin(), lists.end(), [](QQuickItem *A, QQuickItem *B) {
            return A->mapToScene(QPointF()).y() < B->mapToScene(QPointF()).y();
        });
        buttonName = "closeButton";
        break;
    }
    case ECaptionButton::SortMenu:
        widget = widgets.getBattleListController()->getWidgetQuickItem();
        buttonName = "contextMenuButton";
        break;
    case ECaptionButton::Minimise:
        break;
    }
    QQuickItem *button = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        button = testsupport::visualDescendant(widget, QString::fromLatin1(buttonName));
        return button && button->isVisible() && button->width() > 0;
    }));
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    const QPoint onButton = centreOf(button);
    // The menu opens where the pointer is.
    QCursor::setPos(window().mapToGlobal(onButton));

    const int before = m_Server.clientMessages().size();
    testsupport::clickBurst(window(), onButton, Case.m_Clicks, 60, [&] {
        if (Case.m_Button == ECaptionButton::LevelUp) {
            // The server answers between the clicks: the bag that held it has no parent.
            ASSERT_TRUE(waitUntil([&] { return typesSince(before).contains(UpContainer); }));
            m_Server.sendMessages(bagShown(false));
            ASSERT_TRUE(waitUntil([&] { return !button->isVisible(); }));
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(testsupport::waitForLayout(window()));
    });
    if (Case.m_Button == ECaptionButton::LevelUpAnsweredLate) {
        ASSERT_TRUE(waitUntil([&] { return typesSince(before).contains(UpContainer); }));
        m_Server.sendMessages(bagShown(false));
        ASSERT_TRUE(waitUntil([&] { return !button->isVisible(); }));
    }
    runFramesForAWhile();
    switch (Case.m_Button) {
    case ECaptionButton::LevelUp:
    case ECaptionButton::LevelUpAnsweredLate:
        EXPECT_EQ(typesSince(before).count(UpContainer), 1);
        EXPECT_TRUE(widget->property("maximized").toBool()) << "the bag folded";
        break;
    case ECaptionButton::Minimise:
        EXPECT_FALSE(vip->property("maximized").toBool()) << "the VIP list is maximised again";
        break;
    case ECaptionButton::Maximise:
        EXPECT_TRUE(vip->property("maximized").toBool()) << "the VIP list is minimised again";
        break;
    case ECaptionButton::Close:
        EXPECT_EQ(openLists().size(), 2u) << "the list that moved up under the pointer closed too";
        break;
    case ECaptionButton::SortMenu:
        EXPECT_TRUE(gamewindow::instances::ContextMenu->isMouseShieldVisible()) << "the sort menu closed again";
        break;
    }
    m_Server.closeClient();
}

INSTANTIATE_TEST_SUITE_P(
    CaptionButtons, TGameClientCaptionButtonsTest,
    ::testing::Values(TCaptionCase{"a container's level-up arrow double-clicked", ECaptionButton::LevelUp, 2},
                      TCaptionCase{"a container's level-up arrow clicked three times", ECaptionButton::LevelUp, 3},
                      TCaptionCase{"a container's level-up arrow double-clicked, answered after the clicks",
                                   ECaptionButton::LevelUpAnsweredLate, 2},
                      TCaptionCase{"minimise clicked three times", ECaptionButton::Minimise, 3},
                      TCaptionCase{"maximise clicked three times", ECaptionButton::Maximise, 3},
                      TCaptionCase{"a widget's close clicked three times", ECaptionButton::Close, 3},
                      TCaptionCase{"the battle list's sort menu double-clicked", ECaptionButton::SortMenu, 2},
                      TCaptionCase{"the battle list's sort menu clicked three times", ECaptionButton::SortMenu, 3}));

TEST_F(TGameClientClicksAndKeysTest, ACrosshairWaitingAsTheConnectionIsLostEndsAndTheBoxTakesTheFirstClick)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    gamewindow::TTargetSelectionController &targetSelection =
        *m_pClient->getGameWindowController()->getTargetSelectionController();
    // What "Use with" publishes for an object that waits for its target.
    Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
    ASSERT_TRUE(targetSelection.isTargetSelectionActive());

    m_Server.closeClient();
    gamewindow::TMessageDialogController *box = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        const auto &open = gamewindow::instances::DialogStack->getDialogs();
        box = open.empty() ? nullptr : dynamic_cast<gamewindow::TMessageDialogController *>(open.back());
        return isShown(box) && m_pClient->getCurrentGameSession() == nullptr;
    }));
    EXPECT_FALSE(targetSelection.isTargetSelectionActive());
    EXPECT_NE(gamewindow::instances::MouseCursor->currentCursorType(), gamewindow::MouseCursorCrosshair);

    QQuickItem *ok = testsupport::visualDescendant(box->getDialogItem(), QStringLiteral("messageDialogButton"));
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(testsupport::waitForLayout(window()));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(ok));
    EXPECT_FALSE(isShown(box)) << "the first click on the box was swallowed";
}

// One key press does one thing, through the whole way a key goes: the hotkey filter, the
// movement keys' record, the input line. Each row chooses the turn keys (Options, General) and
// the chat mode, types into the input line while the chat is on, presses keys and reads what the
// line shows and what the client did: steps, turns and hotkey actions.
TEST_F(TGameClientClicksAndKeysTest, AKeyPressInTheInputLineOrTheGameDoesOneThing)
{
    struct TRow
    {
        const char *m_Description;
        bool m_TurnWithCtrl;
        bool m_TurnWithShift;
        bool m_TurnWithAlt;
        bool m_ChatOn;
        const char *m_Typed;
        std::vector<TStroke> m_Keys;
        const char *m_Line; ///< The input line's text, "|" where the cursor stands.
        std::vector<std::string> m_Done;
    };
    constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
    constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;
    constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
    const std::vector<TRow> rows{
        {"Shift turns, the chat on: Shift with Left and Right moves the cursor, nothing turns", false, true, false,
         true, "hello", {{Qt::Key_Left, Shift}, {Qt::Key_Left, Shift}, {Qt::Key_Right, Shift}}, "hell|o", {}},
        {"Shift turns, the chat on: Shift with Up and Down walks the lines sent, nothing turns", false, true, false,
         true, "hello", {{Qt::Key_Return, None}, {Qt::Key_Up, Shift}, {Qt::Key_Down, Shift}, {Qt::Key_Up, Shift}},
         "hello|", {}},
        {"Ctrl and Shift turn, the chat on: Ctrl+Shift+Up is the line's, Ctrl+Left turns", true, true, false, true,
         "hello", {{Qt::Key_Return, None}, {Qt::Key_Up, Ctrl | Shift}, {Qt::Key_Left, Ctrl}}, "hello|", {"turn 3"}},
        {"the chat on: the number pad's 7 and 1 (NumLock off) walk, the cursor stays", true, false, false, true,
         "hello", {{Qt::Key_Left, Shift}, {Qt::Key_Left, Shift}, {Qt::Key_Home, Keypad}, {Qt::Key_End, Keypad}},
         "hel|lo", {"walk 7", "walk 5"}},
        {"Alt turns, the chat on: Alt+Left scrolls the minimap only", true, false, true, true, "", {{Qt::Key_Left, Alt}},
         "|", {"action 81"}},
        {"Alt and Shift turn, the chat off: Alt+Left scrolls the minimap only, Shift+Up turns", false, true, true, false,
         "", {{Qt::Key_Left, Alt}, {Qt::Key_Up, Shift}}, "|", {"action 81", "turn 0"}},
        {"Shift turns, the chat on: Shift let go a moment before Left moves the cursor, no step follows", false, true,
         false, true, "hello", {{Qt::Key_Left, Shift, true}}, "hell|o", {}},
        {"Ctrl turns, the chat off: Ctrl let go a moment before Left turns, no step follows", true, false, false, false,
         "", {{Qt::Key_Left, Ctrl, true}}, "|", {"turn 3"}},
    };

    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    std::vector<std::string> done;
    QObject::connect(m_pClient->getGameActionRouter()->getInternalRouter().get(),
                     &game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
                     [&done](const std::shared_ptr<input::IGameAction> &pAction) {
                         const int type = pAction->getType();
                         if (type >= input::GameActionTypeMinimapScrollNorth &&
                             type <= input::GameActionTypeMinimapScrollWest) {
                             done.push_back("action " + std::to_string(type));
                         }
                         const auto pMove = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(pAction);
                         const auto pIntent = pMove ? pMove->getMovementIntent() : nullptr;
                         if (const auto pWalk = std::dynamic_pointer_cast<input::TMovementIntentDirection>(pIntent)) {
                             done.push_back("walk " + std::to_string(pWalk->getDirection()));
                         } else if (const auto pTurn = std::dynamic_pointer_cast<input::TMovementIntentRotate>(pIntent)) {
                             done.push_back("turn " + std::to_string(pTurn->getDirection()));
                         }
                     });
    QQuickItem *chat = gameItem("chat");
    ASSERT_NE(chat, nullptr);
    QQuickItem *line = chat->findChild<QQuickItem *>(QStringLiteral("chatInput"));
    QQuickItem *chatButton = chat->findChild<QQuickItem *>(QStringLiteral("chatEnabledButton"));
    ASSERT_TRUE(line && chatButton);
    const auto lineShown = [line] {
        QString shown = line->property("text").toString();
        return shown.insert(line->property("cursorPosition").toInt(), QLatin1Char('|')).toStdString();
    };

    for (const TRow &row : rows) {
        SCOPED_TRACE(row.m_Description);
        config::TGeneralOptions *pGeneral = m_pOptions->getGeneralOptions();
        pGeneral->setRotateWithCtrl(row.m_TurnWithCtrl);
        pGeneral->setRotateWithShift(row.m_TurnWithShift);
        pGeneral->setRotateWithAlt(row.m_TurnWithAlt);
        ASSERT_TRUE(testsupport::activateWindow(window()));
        if (line->hasActiveFocus() != row.m_ChatOn) {
            QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centreOf(chatButton));
        }
        ASSERT_TRUE(waitUntil([&] { return line->hasActiveFocus() == row.m_ChatOn; }));
        testsupport::typeText(&window(), QString::fromLatin1(row.m_Typed));
        done.clear();
        for (const TStroke &stroke : row.m_Keys) {
            if (!stroke.m_LetGoOfModifiersFirst) {
                QTest::keyClick(&window(), stroke.m_Key, stroke.m_Modifiers);
                continue;
            }
            QTest::keyPress(&window(), stroke.m_Key, stroke.m_Modifiers);
            for (const auto &[modifierKey, modifier] : {std::pair{Qt::Key_Shift, Shift}, std::pair{Qt::Key_Control, Ctrl},
                                                        std::pair{Qt::Key_Alt, Alt}}) {
                if (stroke.m_Modifiers & modifier) {
                    QTest::keyRelease(&window(), modifierKey, Qt::NoModifier);
                }
            }
            QTest::keyRelease(&window(), stroke.m_Key, Qt::NoModifier);
        }
        EXPECT_TRUE(waitUntil([&] { return lineShown() == row.m_Line; })) << lineShown();
        QCoreApplication::processEvents();
        EXPECT_EQ(done, row.m_Done);
        // The line is sent, so the next row starts with an empty one.
        if (row.m_ChatOn && !line->property("text").toString().isEmpty()) {
            QTest::keyClick(&window(), Qt::Key_Return);
            ASSERT_TRUE(waitUntil([&] { return line->property("text").toString().isEmpty(); }));
        }
    }
    m_Server.closeClient();
}

// Ctrl with an arrow turns the character; Ctrl let go while the arrow stays held, the character
// walks on that way, as the player holds it.
TEST_F(TGameClientClicksAndKeysTest, CtrlLetGoWhileTheArrowStaysHeldWalksOnAfterTheTurn)
{
    ASSERT_NO_FATAL_FAILURE(enterWorldWithSlime());
    const int first = m_Server.clientMessageTypes().size();
    QTest::keyPress(&window(), Qt::Key_Control, Qt::ControlModifier);
    QTest::keyPress(&window(), Qt::Key_Up, Qt::ControlModifier);
    ASSERT_TRUE(waitUntil([&] { return typesSince(first).contains(RotateNorth); })) << "no turn";
    QTest::keyRelease(&window(), Qt::Key_Control, Qt::NoModifier);
    EXPECT_TRUE(waitUntil([&] { return typesSince(first).contains(GoNorth); }))
        << "the world was sent " << ::testing::PrintToString(typesSince(first).toVector().toStdVector());
    QTest::keyRelease(&window(), Qt::Key_Up, Qt::NoModifier);
    const QList<int> sent = typesSince(first);
    EXPECT_LT(sent.indexOf(RotateNorth), sent.indexOf(GoNorth)) << "the turn comes first";
    m_Server.closeClient();
}

} // namespace
