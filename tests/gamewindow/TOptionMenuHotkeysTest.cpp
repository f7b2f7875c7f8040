/*
 * Tests the hotkeys page of the options dialog through its controller, with a stub page in place
 * of the real QML. SetUp() stores two presets in the client options, and openPage() shows the
 * dialog and waits for the page. The tests then emit the page's signals by name, and read the
 * outcome from the properties the controller wrote to the page, from its sub dialogs or from the
 * stored options. Edits stay with the dialog until Apply, so the stored options are looked at only
 * after Apply or Cancel.
 */
#include <QJSValue>
#include <QQuickWindow>
#include <QTest>
#include "HotkeyTestSettings.h"
#include "THotkeysPageStub.h"
#include "TOptionMenuTestFixture.h"
#include "support/TEventLoop.h"
#include "chat/TChatModeManager.h"
#include "gamewindow/TGenericEnterTextDialogController.h"
#include "gamewindow/TRecordKeyboardShortcutDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;
using config::THotkeyActionSetting;
using testsupport::hotkeyAction;
using testsupport::hotkeyChat;
using testsupport::keys;

namespace {

/// The options dialog opened on its hotkeys page, whose signals the tests emit as the page's
/// controls would.
class TOptionMenuHotkeysTest : public testsupport::TOptionMenuTestFixture
{
protected:
    // The interceptor goes in before the base fixture is set up, so that QML loaded from there on
    // already passes through it.
    void SetUp() override
    {
        m_Engine.setUrlInterceptor(&m_HotkeysStub);
        TOptionMenuTestFixture::SetUp();
        // The two named actions are given out of alphabetical order, yet the tests find GoNorth in
        // row 0 and Logout in row 1.
        m_pController->setHotkeyServices(m_pChatModeManager, {QStringLiteral("Logout"), QStringLiteral("GoNorth")},
                                        m_pEventFilterManager, nullptr);
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.resize(800, 600);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));

        // Bravo binds F1 to a different text for chat off and chat on, so the text of a row tells
        // which table is shown. Alpha has one binding, for chat off, and shares no text with
        // Bravo, so a selected Bravo text cannot be found again after a switch to Alpha.
        config::THotkeyOptions options;
        options.setHotkey(QStringLiteral("Bravo"), false, keys("F1"), hotkeyChat("bravo off"));
        options.setHotkey(QStringLiteral("Bravo"), true, keys("F1"), hotkeyChat("bravo on"));
        options.setHotkey(QStringLiteral("Alpha"), false, keys("F2"), hotkeyChat("alpha off"));
        options.setCurrentHotkeySetName(QStringLiteral("Bravo"));
        m_pOptions->setHotkeyOptions(options);
    }
    // The window and the stub are members of this class and are destroyed before the inherited
    // root item and engine. The root sits in the window's content item and the engine points to
    // the stub, so both ties are cut here while everything still exists.
    void TearDown() override
    {
        TOptionMenuTestFixture::TearDown();
        m_pRoot.reset();
        m_Engine.setUrlInterceptor(nullptr);
    }
    // Returns null when the page does not come up in time, so callers check the result before
    // using it. The wait is needed because the page may not exist yet when showDialog() returns.
    QQuickItem *openPage()
    {
        m_pController->showDialog(TOptionMenuController::TabHotkeys);
        EXPECT_TRUE(testsupport::waitUntil([this] { return m_pController->getHotkeyTab() != nullptr; }));
        return m_pController->getHotkeyTab();
    }
    // Reads back the row objects the controller put into the page's "var" property. Such a
    // property can hand its value over in different wrappings, so they are peeled off one after
    // the other.
    QList<QObject *> shownRows(QQuickItem *Page) const
    {
        QVariant model = Page->property("hotkeyActionsModel");
        // A value held by the QML engine arrives as a QJSValue and has to become a plain variant
        // before the list checks below can work on it.
        if (model.userType() == qMetaTypeId<QJSValue>()) {
            model = model.value<QJSValue>().toVariant();
        }
        if (model.canConvert<QList<QObject *>>()) {
            return model.value<QList<QObject *>>();
        }
        // What is left is a list of variants, with one object pointer in each. An entry that holds
        // no QObject becomes a null row, so the row count stays right.
        QList<QObject *> rows;
        for (const QVariant &row : model.toList()) {
            rows.append(row.value<QObject *>());
        }
        return rows;
    }
    // Index has to be an existing row: value() gives null past the end, and the result is
    // dereferenced at once.
    QString shownRowText(QQuickItem *Page, int Index) const
    {
        return shownRows(Page).value(Index)->property("descriptionText").toString();
    }
    // Invoking a signal by name emits it, and arguments left at their default are not passed. The
    // call fails when no signal has this name and these argument types. The assertion then leaves
    // this helper but not the calling test, which runs on.
    void emitFromPage(QQuickItem *Page, const char *Signal, QGenericArgument First = QGenericArgument(),
                      QGenericArgument Second = QGenericArgument())
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(Page, Signal, First, Second)) << Signal;
    }

    testsupport::THotkeysPageStub m_HotkeysStub;
    QQuickWindow m_Window;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
};

// Temporary chat mode has to count as chat on. The preset names are shown sorted, Alpha then
// Bravo, so the current preset Bravo has index 1. Two named actions, one chat text and the empty
// row make four rows, which puts the chat text in row 2.
TEST_F(TOptionMenuHotkeysTest, ThePageOpensOnTheTableOfTheCurrentChatMode)
{
    m_pChatModeManager->setChatMode(chat::TChatModeManager::ChatModeTemporarilyOn);
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->property("currentChatModeIsOn").toBool());
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), (QStringList{"Alpha", "Bravo"}));
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 1);
    EXPECT_TRUE(page->property("autoSwitchHotkeyPreset").toBool());
    EXPECT_FALSE(page->property("showDynamicHotkeysFirst").toBool());
    // The named actions, the chat text of the chat-on table, the empty row.
    ASSERT_EQ(shownRows(page).size(), 4);
    EXPECT_EQ(shownRowText(page, 2), QStringLiteral("bravo on"));

    page->setProperty("currentChatModeIsOn", false);
    // The stub ties no handler to its property, so the signal is emitted as well to report the
    // switch to the controller.
    emitFromPage(page, "onHotkeysChatModeChanged", Q_ARG(bool, false));
    EXPECT_EQ(shownRowText(page, 2), QStringLiteral("bravo off"));
}

// Follows one selected row through a rebuild, a cleared selection and a change of preset,
// comparing the controller's selection with the page's own property after each step.
TEST_F(TOptionMenuHotkeysTest, TheSelectionFollowsItsRowThroughARefreshAndNeverDangles)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 2));
    QObject *selected = m_pController->getSelectedHotkeyAction();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), selected);

    // Reordering rebuilds the rows: the selection moves to the new row doing the same.
    page->setProperty("showDynamicHotkeysFirst", true);
    emitFromPage(page, "onShowDynamicHotkeysFirstChanged", Q_ARG(bool, true));
    QObject *followed = m_pController->getSelectedHotkeyAction();
    ASSERT_NE(followed, nullptr);
    // The old pointer is used from here on for its address alone, since the rebuild has replaced
    // the row behind it.
    EXPECT_NE(followed, selected);
    EXPECT_EQ(followed->property("descriptionText").toString(), QStringLiteral("bravo off"));
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), followed);

    // Clearing the selection keeps the page on its row.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, -1));
    EXPECT_EQ(m_pController->getSelectedHotkeyAction(), nullptr);
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), followed);

    // A row whose action is gone from the new table leaves nothing selected.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 0));
    // With the dynamic rows first, row 0 is no longer a named action. That matters here: a named
    // action is also in Alpha's table, and the selection would have followed it there.
    emitFromPage(page, "onSelectHotkeyPreset", Q_ARG(QString, QStringLiteral("Alpha")));
    EXPECT_EQ(m_pController->getSelectedHotkeyAction(), nullptr);
    // Runs pending deleteLater() calls now instead of on a later pass of the event loop. A QML
    // object property turns null when its object is destroyed, so the page must read null
    // afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), nullptr);
}

// Runs the presets from two to three and down to one. The clone Charlie sorts last and becomes
// current at index 2; removing it leaves Alpha and Bravo with index 1 selected, and removing Bravo
// leaves Alpha alone.
TEST_F(TOptionMenuHotkeysTest, PresetsAreNamedAndRemovedThroughTheirDialogs)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "onCloneCurrentHotkeyPreset");
    auto *nameDialog = qobject_cast<TGenericEnterTextDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(nameDialog, nullptr);
    EXPECT_EQ(nameDialog->getCaption(), qtTrId("copy_hokey_preset_caption"));
    nameDialog->onOkClicked(QStringLiteral("Charlie"));
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 2);
    // The clone has to bring the bindings of Bravo with it, so its chat text appears in the same
    // row.
    EXPECT_EQ(shownRowText(page, 2), QStringLiteral("bravo off"));

    // Cancel keeps the preset; OK removes it and the last name left is selected.
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    auto *confirmation = qobject_cast<TMessageDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(confirmation, nullptr);
    confirmation->onDialogEscapeKeyPressed();
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList().size(), 3);
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    // The dialog is fetched again because the cancelled one is no longer the controller's sub
    // dialog.
    confirmation = qobject_cast<TMessageDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(confirmation, nullptr);
    confirmation->onDialogReturnKeyPressed();
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), (QStringList{"Alpha", "Bravo"}));
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 1);

    // The only preset left cannot be removed: no question is asked.
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    qobject_cast<TMessageDialogController *>(m_pController->getSubDialog())->onDialogReturnKeyPressed();
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), QStringList{"Alpha"});
}

// First adds a preset and cancels, then edits a text and both switches and applies, checking the
// stored options after each.
TEST_F(TOptionMenuHotkeysTest, ApplyWritesTheRowsAndSwitchesAndCancelDropsThem)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "onAddHotkeyPreset");
    qobject_cast<TGenericEnterTextDialogController *>(m_pController->getSubDialog())
        ->onOkClicked(QStringLiteral("Delta"));
    m_pController->onCancelClicked();
    EXPECT_FALSE(m_pOptions->getHotkeyOptions().hasHotkeySet(QStringLiteral("Delta")));

    page = openPage();
    ASSERT_NE(page, nullptr);
    // Delta went with the cancel, so Bravo is current again and row 2 is its chat-off text on F1.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 2));
    m_pController->getSelectedHotkeyAction()->setChatText(QStringLiteral("edited"));
    // The switches are set without emitting their "on" signals, so Apply has to take their values
    // from the page itself.
    page->setProperty("autoSwitchHotkeyPreset", false);
    page->setProperty("showDynamicHotkeysFirst", true);
    m_pController->onApplyClicked();
    const config::THotkeyOptions &applied = m_pOptions->getHotkeyOptions();
    EXPECT_FALSE(applied.getAutoSwitchHotkeyPreset());
    // The page and the options hold this switch in opposite senses: dynamic first set to true is
    // stored as static first set to false.
    EXPECT_FALSE(applied.getShowStaticHotkeysFirst());
    // A null result means that F1 has no binding, so this is asserted before the next line
    // dereferences it. The edit changed the text and must leave the key as it was.
    ASSERT_NE(applied.getHotkeySet(QStringLiteral("Bravo")).findBinding(false, keys("F1")), nullptr);
    EXPECT_EQ(*applied.getHotkeySet(QStringLiteral("Bravo")).findBinding(false, keys("F1")), hotkeyChat("edited"));
}

// Records a key for a walking action and then for another one, with the event filter's signal
// emitted by hand in place of a real key press.
TEST_F(TOptionMenuHotkeysTest, AKeyCellRecordsAKeyThatMovesFromItsOldRow)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    // Rows: GoNorth, Logout, "bravo off" on F1, the empty row.
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 0), Q_ARG(int, 0));
    EXPECT_EQ(page->property("hotkeyTableViewCurrentRow").toInt(), 0);
    auto *recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(recording, nullptr);
    EXPECT_TRUE(m_pEventFilterManager->isRecordingShortcut());
    EXPECT_TRUE(recording->isOnlySingleKey()); // walking takes single keys
    EXPECT_EQ(recording->getActionDescription(), QStringLiteral("GoNorth"));
    // A single-key action drops the modifier: Shift+F1 becomes F1, which the chat text in row 2
    // already holds. The dialog therefore reports it as occupied, and OK moves F1 to row 0 and
    // leaves row 2 without a key.
    Q_EMIT m_pEventFilterManager->keyboardShortcutRecorded(keys("Shift+F1"));
    EXPECT_TRUE(recording->isKeySequenceOccupied());
    recording->onOkButtonClicked();
    EXPECT_FALSE(m_pEventFilterManager->isRecordingShortcut());
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(shownRows(page).value(0)->property("firstHotkeyText").toString(), QStringLiteral("F1"));
    EXPECT_EQ(shownRows(page).value(2)->property("firstHotkeyText").toString(), QString());

    // The second cell of a row; a third index opens nothing.
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 1), Q_ARG(int, 2));
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 1), Q_ARG(int, 1));
    recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(recording, nullptr);
    EXPECT_FALSE(recording->isOnlySingleKey());
    // Logout is not limited to single keys, so Ctrl stays part of the recorded key. The cell shows
    // the platform's own spelling of it, which is why the expected text is made with NativeText.
    Q_EMIT m_pEventFilterManager->keyboardShortcutRecorded(keys("Ctrl+F1"));
    recording->onOkButtonClicked();
    // The row has no key yet: the recorded one fills its first slot.
    EXPECT_EQ(shownRows(page).value(1)->property("firstHotkeyText").toString(),
              keys("Ctrl+F1").toString(QKeySequence::NativeText));
}

} // namespace
