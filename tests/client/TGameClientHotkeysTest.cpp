/*
 * Drives a running client through its real window and checks the hotkey path from key press to
 * published action. The fixture starts the client, shows the window and collects the type of each
 * action that the internal router publishes, so the tests judge a key press by what lands in that
 * shared list. Game input is switched on by the tests themselves through the event filter manager,
 * because a key press does nothing before that. The later tests go through the options dialog: one
 * records a key, applies it and reads it back from storage, the other picks an object with the
 * crosshair.
 */
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "TClientInWindowTest.h"
#include <QTest>
#include "game/TGameActionRouter.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TLocationUnknownContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"
#include "support/TEventLoop.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
#include "support/LoopbackConfig.h"

using namespace velmo;

namespace {

// The client in a shown window, with every action on its router collected.
class TGameClientHotkeysTest : public clienttest::TClientInWindowTest
{
protected:
    void SetUp() override
    {
        // The client has to be started first, since the connection below needs its router. The
        // window must be exposed before a test sends key clicks to it.
        startClient(testsupport::loopbackConfigIni());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // Only the type is kept, so the tests can compare which actions came and in what order,
        // but not their contents. Passing the client as context object ends the connection when
        // the client is destroyed.
        QObject::connect(
            m_pClient->getGameActionRouter()->getInternalRouter().get(),
            &game::TInternalGameActionRouter::publishGameActionInternal, m_pClient.get(),
            [this](const std::shared_ptr<input::IGameAction> &action) { m_Published.push_back(action->getType()); });
    }

    // Grows over the whole test unless the test clears it, so the expected sizes are running
    // totals.
    std::vector<int> m_Published;
};

TEST_F(TGameClientHotkeysTest, BoundKeyInGamePublishesItsActionOnTheClientsRouter)
{
    input::TEventFilterManager &filters = *m_pClient->getEventFilterManager();
    // The action expected from F1 below depends on the active preset, so this pins the starting
    // point.
    EXPECT_EQ(m_pOptions->getHotkeyOptions().getCurrentHotkeySetName(), "Knight");

    QTest::keyClick(&m_Window, Qt::Key_F1);
    EXPECT_TRUE(m_Published.empty()) << "not in game yet";

    filters.setGameInputEnabled(true); // as the game window does when the player enters the world
    filters.setKeyTrackingEnabled(true);
    ASSERT_FALSE(filters.isDialogOpen());
    QTest::keyClick(&m_Window, Qt::Key_F1);
    // Comparing the whole list also proves that this press published one action and nothing
    // besides.
    EXPECT_EQ(m_Published, std::vector<int>{input::GameActionTypeUseOnYourself});

    // The total staying at 1 is what shows that the press was swallowed.
    filters.setDialogOpen(true);
    QTest::keyClick(&m_Window, Qt::Key_F1);
    EXPECT_EQ(m_Published.size(), 1u) << "no hotkeys while a dialog is open";
    filters.setDialogOpen(false);

    bool menuClosed = false;
    // The callback is how the filter asks the menu to close. It has to report back with
    // contextMenuClosed itself, which is what lets hotkeys through again after Escape.
    filters.contextMenuOpened(m_pClient.get(), [&] {
        menuClosed = true;
        filters.contextMenuClosed();
    });
    QTest::keyClick(&m_Window, Qt::Key_F1);
    EXPECT_EQ(m_Published.size(), 1u) << "no hotkeys under a context menu";
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    EXPECT_TRUE(menuClosed);
    QTest::keyClick(&m_Window, Qt::Key_F1);
    // One action from the first press in game plus one from this press; the two blocked presses
    // added none.
    EXPECT_EQ(m_Published.size(), 2u) << "hotkeys work again once the menu closed";
}

TEST_F(TGameClientHotkeysTest, PresetSwitchesOnTheRouterChangeThePresetAndTellThePlayer)
{
    Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionTryToSwitchHotkeySet>("Sorcerer", true));
    EXPECT_EQ(m_pOptions->getHotkeyOptions().getCurrentHotkeySetName(), "Sorcerer");
    // The announcements go out while the router still delivers the switch.
    std::sort(m_Published.begin(), m_Published.end());
    // Because the collected types were sorted, the expected ones must be listed in ascending order
    // of their enum values.
    EXPECT_EQ(m_Published,
              (std::vector<int>{input::GameActionTypeSetStatusLine, input::GameActionTypeAddTextMessageToChat,
                                input::GameActionTypeTryToSwitchHotkeySet}));

    // Drops the three entries of the first switch, so that the size checked below counts the
    // second switch alone.
    m_Published.clear();
    Q_EMIT m_pClient->publishGameAction(
        std::make_shared<input::TGameActionSimple>(input::GameActionTypeNextHotkeyPreset));
    // The presets in name order are Druid, Knight, Paladin, Sorcerer; the step after the last one
    // leads to the first.
    EXPECT_EQ(m_pOptions->getHotkeyOptions().getCurrentHotkeySetName(), "Druid") << "wraps around in name order";
    EXPECT_EQ(m_Published.size(), 3u);
}

TEST_F(TGameClientHotkeysTest, AKeyRecordedInTheOptionsAndAppliedWorksInTheGameAtOnce)
{
    input::TEventFilterManager &filters = *m_pClient->getEventFilterManager();
    gamewindow::TOptionMenuController &options = *m_pClient->getOptionMenuController();
    options.showDialog(gamewindow::TOptionMenuController::TabHotkeys);
    // The tab may not exist yet when showDialog returns, and the lines below dereference it, so a
    // timeout must stop the test.
    ASSERT_TRUE(testsupport::waitUntil([&] { return options.getHotkeyTab() != nullptr; }));
    // A first start, without an options file: the page offers the built-in presets with the
    // current one chosen, so that there is a preset for the recorded key to go into.
    const QStringList presets = options.getHotkeyTab()->property("hotkeySetNamesModel").toStringList();
    EXPECT_EQ(presets, (QStringList{"Druid", "Knight", "Paladin", "Sorcerer"}));
    EXPECT_EQ(presets.value(options.getHotkeyTab()->property("currentHotkeySetIndex").toInt()), "Knight");
    const QList<QObject *> &rows = options.getHotkeyEditor().getRows();
    int attackRow = -1;
    for (int i = 0; i < rows.size(); ++i) {
        // The cast is unchecked and relies on every row of the hotkey editor being this wrapper
        // type.
        const auto *row = static_cast<gamewindow::TVelmoHotkeyActionSettingQmlWrapper *>(rows.at(i));
        if (row->getSetting().getActionName() == QLatin1String("AttackNextTarget")) {
            attackRow = i;
        }
    }
    // Still -1 if no row carries the action, and the index is passed on below.
    ASSERT_GE(attackRow, 0);

    // The key cell opens the popup, which records through the client's recording handler.
    options.onEnterNewHotkeyForAction(attackRow, 1);
    auto *recording = qobject_cast<gamewindow::TRecordKeyboardShortcutDialogController *>(options.getSubDialog());
    // The cast also gives null when a different sub dialog is open.
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(filters.isRecordShortcutHandlerInstalled());
    QTest::keyClick(&m_Window, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(recording->keySequenceText(), QStringLiteral("Ctrl+Shift+F12"));
    EXPECT_TRUE(m_Published.empty()) << "a recorded key does nothing else";
    // Kept only to be compared by address. Confirming the key replaces the row objects, so this
    // pointer must not be dereferenced afterwards.
    const QObject *firstRow = rows.value(0);
    recording->onOkButtonClicked();
    EXPECT_FALSE(filters.isRecordShortcutHandlerInstalled());
    ASSERT_TRUE(testsupport::waitUntil([&] { return options.getHotkeyEditor().getRows().value(0) != firstRow; }));
    options.onOkClicked();

    filters.setGameInputEnabled(true);
    filters.setKeyTrackingEnabled(true);
    QTest::keyClick(&m_Window, Qt::Key_F12, Qt::ControlModifier | Qt::ShiftModifier);
    // Exactly one entry also shows that confirming the key and closing the options published
    // nothing.
    EXPECT_EQ(m_Published, std::vector<int>{input::GameActionTypeAttackNextTarget});

    // Closing saved it: the next start reads it back.
    config::TClientOptions nextStart(m_pFiles);
    nextStart.loadFromJsonFile();
    const config::THotkeyOptions &hotkeys = nextStart.getHotkeyOptions();
    // A binding is looked up by chat mode as well as by key, so the mode is taken from the editor
    // in which the key was recorded.
    const config::THotkeyActionSetting *saved = hotkeys.getHotkeySet(hotkeys.getCurrentHotkeySetName())
                                                     .findBinding(options.getHotkeyEditor().isChatModeOn(),
                                                                  QKeySequence(QStringLiteral("Ctrl+Shift+F12")));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->getActionName(), QStringLiteral("AttackNextTarget"));
}

TEST_F(TGameClientHotkeysTest, AHotkeyObjectIsPickedWithTheGamesCrosshairWhileTheOptionsWait)
{
    ASSERT_TRUE(testsupport::waitUntil(
        [this] { return m_pClient->getAssetManager()->getState() == assets::TAssetManager::COMPLETE; }));
    gamewindow::TOptionMenuController &options = *m_pClient->getOptionMenuController();
    options.showDialog(gamewindow::TOptionMenuController::TabHotkeys);
    ASSERT_TRUE(testsupport::waitUntil([&] { return options.getHotkeyTab() != nullptr; }));
    // The last row is the empty one, as the assertion on the selected row confirms.
    const int emptyRow = options.getHotkeyEditor().getRows().size() - 1;
    options.onHotkeyActionSelected(emptyRow);
    gamewindow::TVelmoHotkeyActionSettingQmlWrapper *row = options.getSelectedHotkeyAction();
    ASSERT_TRUE(row && row->isEmpty());

    options.onStartTargetSelection();
    auto *crosshair = gamewindow::TTargetSelectionController::targetSelectionControllerFromContext(m_Engine.rootContext());
    ASSERT_NE(crosshair, nullptr);
    EXPECT_TRUE(crosshair->isTargetSelectionActive());
    // The dialog is hidden but not closed, so its selected row survives until the crosshair is
    // done.
    EXPECT_FALSE(options.getDialogItem()->isVisible());

    // What a click on a map object offers, then the end of the selection as the crosshair ends.
    Q_EMIT m_pClient->publishGameAction(std::make_shared<input::TGameActionTargetSelected>(
        std::make_shared<input::TLocationUnknownContext>(),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(tools::TSyntheticAppearanceCatalogue::MultiUseObject)));
    QTest::keyClick(&m_Window, Qt::Key_Escape);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !crosshair->isTargetSelectionActive(); }));
    ASSERT_TRUE(testsupport::waitUntil([&] { return options.getDialogItem()->isVisible(); }));
    // The same row object must still be selected, since the picked object is expected in it.
    EXPECT_EQ(options.getSelectedHotkeyAction(), row);
    EXPECT_EQ(row->getSetting().getUseObject(), tools::TSyntheticAppearanceCatalogue::MultiUseObject);
    EXPECT_EQ(row->useObjectType(), 1) << "used with something: on oneself first";
    EXPECT_TRUE(row->appearanceInstanceSpriteInfo().isValid());
}

} // namespace
