/*
 * Exercises the hotkeys page of the options dialog, from its table rows to the popups and object
 * picks that edit them. A test opens the page, emits the page's signals or sends real mouse
 * clicks, and then reads the rows, the sub-dialogs and, after Apply, the stored hotkey presets.
 * Many changes rebuild the table with new row objects, so row pointers are compared to tell an old
 * table from a new one, and some rebuilds have to be waited for. The last tests send bursts of
 * clicks at boxes lying over the table, with the closing-click guard installed.
 */
#include <set>
#include <QDir>
#include <QJSValue>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QQuickWindow>
#include <QTest>
#include "HotkeyTestSettings.h"
#include "TOptionMenuTestFixture.h"
#include "support/DoubleClick.h"
#include "support/TEventLoop.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "support/TGeneratedAppearances.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assets/TContentCatalog.h"
#include "chat/TChatModeManager.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "config/OptionValueNames.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationUnknownContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
using namespace velmo;
using namespace velmo::gamewindow;
using config::THotkeyActionSetting;
using testsupport::hotkeyAction;
using testsupport::hotkeyChat;
using testsupport::keys;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

namespace {

// The knife is borrowed for this because none of the tests here needs it as an ordinary object.
constexpr quint16 s_WearableObject = Catalogue::TutorialKnifeObject;

/// The generated catalogue with one object that can be worn, which the generated one lacks.
std::shared_ptr<appearances::TAppearanceInstanceFactory> factoryWithAWearableObject()
{
    // A local copy of the catalogue, so the added flag is seen only by the factory built here.
    protobuf::appearances::Appearances catalogue = Catalogue::standardCatalogue();
    for (protobuf::appearances::Appearance &object : *catalogue.mutable_object()) {
        if (object.id() == s_WearableObject) {
            // The mutable accessors create the missing sub-message and mark it as present, which
            // is what turns the object into a wearable one.
            object.mutable_flags()->mutable_clothes()->set_slot(6);
        }
    }
    QFile catalogFile(QDir(testsupport::generatedAssetsFolder()).filePath(QStringLiteral("catalog-content.json")));
    // Throws instead of asserting, because GoogleTest's fatal assertions work only in functions
    // that return void.
    if (!catalogFile.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("no generated asset catalog");
    }
    assets::TContentCatalog assets;
    assets.parse(QJsonDocument::fromJson(catalogFile.readAll()));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    // The changed catalogue is combined with the sprite sheets of the generated assets;
    // completeLoading() then finishes the set before a factory is made from it.
    pAppearances->loadAppearances(Catalogue::serialise(catalogue), assets.spritesheetsMetadataManager());
    pAppearances->completeLoading(assets.spritesheetsMetadataManager().get());
    return testsupport::generatedAppearanceInstanceFactory(pAppearances);
}

std::shared_ptr<input::IGameAction> targetSelected(std::shared_ptr<input::IGameActionContext> pObject)
{
    // The location is left unknown, since these tests are about the picked object only.
    return std::make_shared<input::TGameActionTargetSelected>(std::make_shared<input::TLocationUnknownContext>(),
                                                              std::move(pObject));
}

std::shared_ptr<input::IGameAction> objectSelected(quint16 TypeId)
{
    return targetSelected(std::make_shared<input::TObjectApperanceTypeGameActionContext>(TypeId));
}

/// The options dialog opened on its hotkeys page, whose signals the tests emit as the page's
/// controls would.
class TOptionMenuHotkeysTest : public testsupport::TOptionMenuTestFixture
{
protected:
    // Brings the dialog into a real, exposed window and stores two presets whose texts reveal
    // which preset and which chat mode a row comes from.
    void SetUp() override
    {
        // Has to come first: the lines below use the controller and the root item made there.
        TOptionMenuTestFixture::SetUp();
        // Two named actions that appear in the table whether or not they have a key. GoNorth is
        // listed second but takes row 0, so the table does not keep this order. No appearance
        // factory is given yet; useAppearances() adds one.
        m_pController->setHotkeyServices(m_pChatModeManager, {QStringLiteral("Logout"), QStringLiteral("GoNorth")},
                                        m_pEventFilterManager, nullptr);
        // Puts the dialogs into the window's scene, without which they would get neither layout
        // nor mouse events.
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.resize(800, 600);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));

        config::THotkeyOptions options;
        // F1 is bound in both chat modes of Bravo with different texts, so the text of row 2 tells
        // which of the two tables is shown.
        options.setHotkey(QStringLiteral("Bravo"), false, keys("F1"), hotkeyChat("bravo off"));
        options.setHotkey(QStringLiteral("Bravo"), true, keys("F1"), hotkeyChat("bravo on"));
        options.setHotkey(QStringLiteral("Alpha"), false, keys("F2"), hotkeyChat("alpha off"));
        // Bravo is current, so a test that switches to Alpha can tell the preset shown from the
        // one stored.
        options.setCurrentHotkeySetName(QStringLiteral("Bravo"));
        m_pOptions->setHotkeyOptions(options);
    }
    // The window belongs to this class and is destroyed before the members of the base fixture.
    // Dropping the root item here takes it out of the window while the window's content item still
    // exists.
    void TearDown() override
    {
        TOptionMenuTestFixture::TearDown();
        m_pRoot.reset();
    }
    // Opens the dialog on the hotkeys tab and waits until the tab is there. The expectation is not
    // fatal, as the function returns a value; on a timeout the result is null, so callers assert
    // on it.
    QQuickItem *openPage()
    {
        m_pController->showDialog(TOptionMenuController::TabHotkeys);
        EXPECT_TRUE(testsupport::waitUntil([this] { return m_pController->getHotkeyTab() != nullptr; }));
        return m_pController->getHotkeyTab();
    }
    // Returns the row objects in the order shown. The QML property may hold a JavaScript value, a
    // list of objects or a list of variants, and each form is brought to the same list.
    QList<QObject *> shownRows(QQuickItem *Page) const
    {
        QVariant model = Page->property("hotkeyActionsModel");
        // Unwrapped first, because the checks below look at the type inside.
        if (model.userType() == qMetaTypeId<QJSValue>()) {
            model = model.value<QJSValue>().toVariant();
        }
        if (model.canConvert<QList<QObject *>>()) {
            return model.value<QList<QObject *>>();
        }
        // The last form: a list of variants, each of which holds one row object.
        QList<QObject *> rows;
        for (const QVariant &row : model.toList()) {
            rows.append(row.value<QObject *>());
        }
        return rows;
    }
    // Index must be a row that exists, because the row is used without a check.
    QString shownRowText(QQuickItem *Page, int Index) const
    {
        return shownRows(Page).value(Index)->property("descriptionText").toString();
    }
    // Calls a signal of the page by name, as its QML controls would. The argument types have to
    // match the signal's declaration, otherwise the call fails and the name is reported. Arguments
    // left out stay empty and are ignored.
    void emitFromPage(QQuickItem *Page, const char *Signal, QGenericArgument First = QGenericArgument(),
                      QGenericArgument Second = QGenericArgument())
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(Page, Signal, First, Second)) << Signal;
    }

    // Gives null for an index past the end as well as for a row of another class.
    TVelmoHotkeyActionSettingQmlWrapper *shownRow(QQuickItem *Page, int Index) const
    {
        return qobject_cast<TVelmoHotkeyActionSettingQmlWrapper *>(shownRows(Page).value(Index));
    }
    // After OK the table is rebuilt with a delay, so the old first row is remembered and the wait
    // ends when another object stands in its place. Reading the rows straight after the click
    // would still show the old keys.
    void pressOkAndWaitForTheNewRows(TRecordKeyboardShortcutDialogController *Recording, QQuickItem *Page)
    {
        const QObject *firstRow = shownRows(Page).value(0);
        Recording->onOkButtonClicked();
        ASSERT_TRUE(testsupport::waitUntil([&] { return shownRows(Page).value(0) != firstRow; }));
    }
    // Repeats the services of SetUp() with a factory added, so the names here have to stay the
    // same as there. Call it before opening the page, so that the rows are built with pictures.
    void useAppearances(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory)
    {
        m_pController->setHotkeyServices(m_pChatModeManager, {QStringLiteral("Logout"), QStringLiteral("GoNorth")},
                                        m_pEventFilterManager, std::move(pFactory));
    }

    QQuickWindow m_Window;
    // Shared with the controller, so a test can set the chat mode before the page opens.
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager = std::make_shared<chat::TChatModeManager>();
};

// The temporary chat mode counts as on, and the page opens on the table for it. The preset names
// come sorted, although Bravo was stored first.
TEST_F(TOptionMenuHotkeysTest, ThePageOpensOnTheTableOfTheCurrentChatMode)
{
    // Set before the page opens, since the test is about the table chosen at opening.
    m_pChatModeManager->setChatMode(chat::TChatModeManager::ChatModeTemporarilyOn);
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->property("currentChatModeIsOn").toBool());
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), (QStringList{"Alpha", "Bravo"}));
    // Position of Bravo in the list Alpha, Bravo.
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 1);
    EXPECT_TRUE(page->property("autoSwitchHotkeyPreset").toBool());
    EXPECT_FALSE(page->property("showDynamicHotkeysFirst").toBool());
    // The named actions, the chat text of the chat-on table, the empty row.
    ASSERT_EQ(shownRows(page).size(), 4);
    EXPECT_EQ(shownRowText(page, 2), QStringLiteral("bravo on"));

    // A click on the switch changes the property and emits the signal, so the test does both.
    page->setProperty("currentChatModeIsOn", false);
    emitFromPage(page, "onHotkeysChatModeChanged", Q_ARG(bool, false));
    EXPECT_EQ(shownRowText(page, 2), QStringLiteral("bravo off"));
}

// Row objects do not outlive a refresh, so the selection is carried over by what a row does and
// not by its address or index.
TEST_F(TOptionMenuHotkeysTest, TheSelectionFollowsItsRowThroughARefreshAndNeverDangles)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    // Row 2 is "bravo off", after the two named actions.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 2));
    QObject *selected = m_pController->getSelectedHotkeyAction();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), selected);

    // Reordering rebuilds the rows: the selection moves to the new row doing the same.
    page->setProperty("showDynamicHotkeysFirst", true);
    // With the chat texts first the row gets another index; it is found again by its action, as
    // the text check below shows.
    emitFromPage(page, "onShowDynamicHotkeysFirstChanged", Q_ARG(bool, true));
    QObject *followed = m_pController->getSelectedHotkeyAction();
    ASSERT_NE(followed, nullptr);
    EXPECT_NE(followed, selected);
    EXPECT_EQ(followed->property("descriptionText").toString(), QStringLiteral("bravo off"));
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), followed);

    // Clearing the selection keeps the page on its row.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, -1));
    // The controller has no selection now while the page keeps its row: the two are separate and
    // not simply mirrored.
    EXPECT_EQ(m_pController->getSelectedHotkeyAction(), nullptr);
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), followed);

    // A row whose action is gone from the new table leaves nothing selected.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 0));
    emitFromPage(page, "onSelectHotkeyPreset", Q_ARG(QString, QStringLiteral("Alpha")));
    EXPECT_EQ(m_pController->getSelectedHotkeyAction(), nullptr);
    // Delivers the deletions that were posted for the old rows. Only then are the objects gone and
    // can the page's reference to one turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->property("currentHotkeyAction").value<QObject *>(), nullptr);
}

// Follows the list through cloning, a cancelled removal and real removals: Alpha and Bravo, then
// Charlie added, then Charlie and Bravo removed again.
TEST_F(TOptionMenuHotkeysTest, PresetsAreNamedAndRemovedThroughTheirDialogs)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "onCloneCurrentHotkeyPreset");
    auto *nameDialog = qobject_cast<TGenericEnterTextDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(nameDialog, nullptr);
    EXPECT_EQ(nameDialog->getCaption(), qtTrId("copy_hokey_preset_caption"));
    // The entered name becomes the new preset, which is selected at once: index 2 in the sorted
    // list.
    nameDialog->onOkClicked(QStringLiteral("Charlie"));
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), (QStringList{"Alpha", "Bravo", "Charlie"}));
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 2);
    // The clone brings along the bindings of Bravo, the preset it was made from.
    EXPECT_EQ(shownRowText(page, 2), QStringLiteral("bravo off"));

    // Cancel keeps the preset; OK removes it and the last name left is selected.
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    auto *confirmation = qobject_cast<TMessageDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(confirmation, nullptr);
    // Escape answers the question with no, so all three presets stay.
    confirmation->onDialogEscapeKeyPressed();
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList().size(), 3);
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    // Every request opens a box of its own, so the pointer has to be fetched again after the first
    // one has closed.
    confirmation = qobject_cast<TMessageDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(confirmation, nullptr);
    confirmation->onDialogReturnKeyPressed();
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), (QStringList{"Alpha", "Bravo"}));
    // Charlie was last. After its removal the selection moves to the new last entry, Bravo at
    // index 1.
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 1);

    // The only preset left cannot be removed: no question is asked.
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    // Removes Bravo, which leaves Alpha alone for the request that must not ask.
    qobject_cast<TMessageDialogController *>(m_pController->getSubDialog())->onDialogReturnKeyPressed();
    emitFromPage(page, "onRemoveCurrentHotkeyPreset");
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), QStringList{"Alpha"});
}

// Presets and rows are edited in a working copy: Cancel throws it away, Apply writes it to the
// stored options.
TEST_F(TOptionMenuHotkeysTest, ApplyWritesTheRowsAndSwitchesAndCancelDropsThem)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "onAddHotkeyPreset");
    qobject_cast<TGenericEnterTextDialogController *>(m_pController->getSubDialog())
        ->onOkClicked(QStringLiteral("Delta"));
    m_pController->onCancelClicked();
    // The preset Delta existed only in the cancelled copy.
    EXPECT_FALSE(m_pOptions->getHotkeyOptions().hasHotkeySet(QStringLiteral("Delta")));

    // The page went away with the cancelled dialog, so it is opened and fetched anew.
    page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 2));
    m_pController->getSelectedHotkeyAction()->setChatText(QStringLiteral("edited"));
    // Only the properties are set and no signal is emitted, so Apply itself has to read both
    // switches from the page.
    page->setProperty("autoSwitchHotkeyPreset", false);
    page->setProperty("showDynamicHotkeysFirst", true);
    m_pController->onApplyClicked();
    const config::THotkeyOptions &applied = m_pOptions->getHotkeyOptions();
    EXPECT_FALSE(applied.getAutoSwitchHotkeyPreset());
    // The stored switch has the opposite sense: dynamic hotkeys first on the page means static
    // first is false here.
    EXPECT_FALSE(applied.getShowStaticHotkeysFirst());
    // findBinding() returns a pointer, which has to be checked before the next line dereferences
    // it.
    ASSERT_NE(applied.getHotkeySet(QStringLiteral("Bravo")).findBinding(false, keys("F1")), nullptr);
    EXPECT_EQ(*applied.getHotkeySet(QStringLiteral("Bravo")).findBinding(false, keys("F1")), hotkeyChat("edited"));
}

// A key belongs to one row at a time: giving F1 to GoNorth takes it away from "bravo off".
TEST_F(TOptionMenuHotkeysTest, AKeyCellRecordsAKeyThatMovesFromItsOldRow)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    // Rows: GoNorth, Logout, "bravo off" on F1, the empty row.
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 0), Q_ARG(int, 0));
    EXPECT_EQ(page->property("hotkeyTableViewCurrentRow").toInt(), 0);
    auto *recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(recording, nullptr);
    // While the popup is open, the event filter manager is in recording mode; OK must end it
    // again.
    EXPECT_TRUE(m_pEventFilterManager->isRecordingShortcut());
    EXPECT_TRUE(recording->isOnlySingleKey()); // walking takes single keys
    EXPECT_EQ(recording->getActionDescription(), QStringLiteral("GoNorth"));
    // The signal takes the place of a real key press. Walking accepts only single keys, so Shift
    // is dropped and F1 remains, as the cell shows later; F1 is in use, hence the occupied state.
    Q_EMIT m_pEventFilterManager->keyboardShortcutRecorded(keys("Shift+F1"));
    EXPECT_TRUE(recording->isKeySequenceOccupied());
    pressOkAndWaitForTheNewRows(recording, page);
    EXPECT_FALSE(m_pEventFilterManager->isRecordingShortcut());
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(shownRows(page).value(0)->property("firstHotkeyText").toString(), QStringLiteral("F1"));
    // The former owner of F1 is left without a key.
    EXPECT_EQ(shownRows(page).value(2)->property("firstHotkeyText").toString(), QString());

    // The second cell of a row; a third index opens nothing.
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 1), Q_ARG(int, 2));
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 1), Q_ARG(int, 1));
    recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(recording, nullptr);
    // Row 1 is no walking action, so combinations with modifiers are accepted and Ctrl is kept
    // below.
    EXPECT_FALSE(recording->isOnlySingleKey());
    Q_EMIT m_pEventFilterManager->keyboardShortcutRecorded(keys("Ctrl+F1"));
    pressOkAndWaitForTheNewRows(recording, page);
    // The row has no key yet: the recorded one fills its first slot.
    EXPECT_EQ(shownRows(page).value(1)->property("firstHotkeyText").toString(),
              keys("Ctrl+F1").toString(QKeySequence::NativeText));
}

// Checks the order of events on OK: the popup closes, the page is shown again, and only then are
// the rows replaced.
TEST_F(TOptionMenuHotkeysTest, ARecordedKeyRebuildsTheTableOnlyOnceThePopupIsGoneAndThePageShown)
{
    // A table given new rows while hidden lays them out only when shown again, and does not
    // keep its scroll position then.
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    // Slot 1 of "bravo off". Its first slot holds F1, so the new key shows up as the second one.
    emitFromPage(page, "onEnterNewHotkeyForAction", Q_ARG(int, 2), Q_ARG(int, 1));
    auto *recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(recording, nullptr);
    EXPECT_FALSE(page->isVisible()) << "the popup hides the options";
    Q_EMIT m_pEventFilterManager->keyboardShortcutRecorded(keys("Ctrl+F9"));
    // Taken before OK, as the mark by which the old table is recognised.
    const QObject *firstRow = shownRows(page).value(0);
    recording->onOkButtonClicked();
    EXPECT_TRUE(page->isVisible());
    // The same object right after OK proves that the rebuild has been put off.
    EXPECT_EQ(shownRows(page).value(0), firstRow) << "rebuilt while the popup was still there";
    // The rebuild must still come, just later, once the event loop has run.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownRows(page).value(0) != firstRow; }));
    // Compared in native text, because key names are written differently on each platform.
    EXPECT_EQ(shownRows(page).value(2)->property("secondHotkeyText").toString(),
              keys("Ctrl+F9").toString(QKeySequence::NativeText));
}

// Adds object pictures to the hotkeys tests, for rows that use an object instead of sending a chat
// text.
class TOptionMenuHotkeyObjectsTest : public TOptionMenuHotkeysTest
{
protected:
    // Built once for the whole suite, since it loads the catalogue and the tests only read from
    // it.
    static void SetUpTestSuite() { s_pFactory = factoryWithAWearableObject(); }
    // Released together with the suite and not left to the destruction of static objects at exit.
    static void TearDownTestSuite() { s_pFactory.reset(); }
    void SetUp() override
    {
        TOptionMenuHotkeysTest::SetUp();
        // Comes after the base SetUp(), which creates the controller and gives it the services
        // without a factory, and before a page is opened.
        useAppearances(s_pFactory);
    }
    // Hands the action straight to the controller, by the same entry that takes other game
    // actions.
    void pick(const std::shared_ptr<input::IGameAction> &pTargetSelected)
    {
        m_pController->handleGameAction(pTargetSelected);
    }

    static std::shared_ptr<appearances::TAppearanceInstanceFactory> s_pFactory;
};
std::shared_ptr<appearances::TAppearanceInstanceFactory> TOptionMenuHotkeyObjectsTest::s_pFactory;

// Picking hides the options but must not lose their state: the same preset, row and tab are there
// afterwards, and only the selected row has changed.
TEST_F(TOptionMenuHotkeyObjectsTest, TheObjectPickedWhileTheOptionsAreHiddenGoesIntoTheSelectedRowOfTheShownPreset)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    // Another preset than the stored current one: the pick must land in the preset shown.
    emitFromPage(page, "onSelectHotkeyPreset", Q_ARG(QString, QStringLiteral("Alpha")));
    // In Alpha, row 2 is the chat text on F2; the assertion on the text confirms it.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 2));
    TVelmoHotkeyActionSettingQmlWrapper *row = m_pController->getSelectedHotkeyAction();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->chatText(), QStringLiteral("alpha off"));

    emitFromPage(page, "startTargetSelection");
    EXPECT_TRUE(m_pController->isTargetSelectionActive());
    // The dialog has to leave the screen so that the player can reach the game; the selection
    // stays active meanwhile.
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypeStartTargetSelection});

    // A creature is nothing a hotkey uses.
    pick(targetSelected(std::make_shared<input::TObjectCreatureGameActionContext>(0x10000001)));
    EXPECT_EQ(row->chatText(), QStringLiteral("alpha off"));
    EXPECT_FALSE(row->isUseObject());

    pick(objectSelected(Catalogue::GroundObject));
    // A row holds either a chat text or an object, so the pick clears the text.
    EXPECT_TRUE(row->isUseObject());
    EXPECT_TRUE(row->chatText().isEmpty());
    EXPECT_EQ(row->useObjectType(), config::UseTypeUse);
    EXPECT_EQ(row->descriptionText(), qtTrId("hotkey_use_object"));
    EXPECT_TRUE(row->appearanceInstanceSpriteInfo().isValid());

    // The end of the selection is a separate action. A pick alone does not bring the options back.
    pick(std::make_shared<input::TGameActionSimple>(input::GameActionTypeTargetSelectionFinished));
    EXPECT_FALSE(m_pController->isTargetSelectionActive());
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(m_pController->getDialogItem()->property("currentTabIndex").toInt(), TOptionMenuController::TabHotkeys);
    // Still the same row object, so returning does not rebuild the table, and the row pointer
    // stays usable for the checks below.
    EXPECT_EQ(shownRow(page, 2), row);
    EXPECT_EQ(page->property("currentHotkeySetIndex").toInt(), 0);

    m_pController->onApplyClicked();
    const config::THotkeyOptions &applied = m_pOptions->getHotkeyOptions();
    const config::THotkeyActionSetting *alpha = applied.getHotkeySet(QStringLiteral("Alpha")).findBinding(false, keys("F2"));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->getUseObject(), Catalogue::GroundObject);
    // The stored current preset was Bravo during the pick; its F1 must be untouched, or the object
    // went into the wrong preset.
    const config::THotkeyActionSetting *bravo = applied.getHotkeySet(QStringLiteral("Bravo")).findBinding(false, keys("F1"));
    ASSERT_NE(bravo, nullptr);
    EXPECT_EQ(*bravo, hotkeyChat("bravo off"));
    EXPECT_EQ(applied.getCurrentHotkeySetName(), QStringLiteral("Alpha"));

    // Once the selection is over, a stray pick changes nothing.
    pick(objectSelected(Catalogue::MultiUseObject));
    // The dialog is still open after Apply and the row still exists, so a late pick could change
    // it; the inactive selection prevents that.
    EXPECT_EQ(row->getSetting().getUseObject(), Catalogue::GroundObject);
}

// Applies a series of picks to one row. The earlier way of use is kept where it fits the new
// object and replaced where it does not.
TEST_F(TOptionMenuHotkeyObjectsTest, ThePickedObjectDecidesHowItIsUsed)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 3)); // the empty row
    TVelmoHotkeyActionSettingQmlWrapper *row = m_pController->getSelectedHotkeyAction();
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->isEmpty());
    emitFromPage(page, "startTargetSelection");

    // One pick, with the way of use set beforehand and the setting expected afterwards.
    struct TCase
    {
        const char *m_Name;
        std::shared_ptr<input::IGameAction> m_pPick;
        int m_UseTypeBefore;
        // A negative value means that the way of use is not checked for this case.
        int m_UseType;
        bool m_HasLiquid;
    };
    const auto liquid = targetSelected(
        std::make_shared<input::TLiquidObjectApperanceTypeGameActionContext>(Catalogue::LiquidContainerObject, 7));
    // The order matters: the plain object follows the liquid on the same row, so it also shows
    // that a new pick drops the liquid of the previous one.
    for (const TCase &c : {
             TCase{"used with something starts on oneself", objectSelected(Catalogue::MultiUseObject), 0, 1, false},
             TCase{"used with something keeps its way of use", objectSelected(Catalogue::MultiUseObject), 3, 3, false},
             TCase{"worn is equipped", objectSelected(s_WearableObject), 2, 4, false},
             TCase{"a liquid keeps its liquid", liquid, 0, -1, true},
             TCase{"a plain object is used", objectSelected(Catalogue::GroundObject), 3, 0, false},
         }) {
        // Set for each case, so the result does not depend on what the case before left in the
        // row. For example, a multi-use object turns 0 into 1 but leaves 3 alone.
        row->setUseObjectType(c.m_UseTypeBefore);
        pick(c.m_pPick);
        const config::THotkeyActionSetting &setting = row->getSetting();
        if (c.m_UseType >= 0) {
            EXPECT_EQ(setting.getUseType(), c.m_UseType) << c.m_Name;
        }
        EXPECT_EQ(setting.hasLiquidType(), c.m_HasLiquid) << c.m_Name;
        // A setting without a liquid reports type 0, so a liquid left over would show up here too.
        EXPECT_EQ(setting.getLiquidType(), c.m_HasLiquid ? 7 : 0) << c.m_Name;
    }

    // Clearing leaves an empty row without a picture.
    emitFromPage(page, "clearObject");
    EXPECT_TRUE(row->isEmpty());
    EXPECT_EQ(row->useObjectType(), 0);
    EXPECT_FALSE(row->appearanceInstanceSpriteInfo().isValid());
    // The cleared row was the only one with an object, so its picture is released as well.
    EXPECT_EQ(m_pController->getHotkeyObjectPictures().size(), 0u);

    // Without a selected row neither a pick nor a clear has anything to change.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, -1));
    pick(objectSelected(Catalogue::GroundObject));
    emitFromPage(page, "clearObject");
    EXPECT_TRUE(row->isEmpty());
}

// Pictures are kept per object and not per row: two torch rows share one, it moves for both, and
// it is released when the second row is cleared.
TEST_F(TOptionMenuHotkeyObjectsTest, RowsOfOneObjectShareAnAnimatedPictureThatGoesWithTheLastRow)
{
    config::THotkeyActionSetting torch;
    torch.setUseObject(Catalogue::AnimatedObject);
    // A copy of the stored options; the changes count once it is set back, which happens before
    // the page opens and builds its rows.
    config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
    options.setHotkey(QStringLiteral("Bravo"), false, keys("F5"), torch);
    // A different way of use makes this another action, so F5 and F6 get a row each.
    torch.setUseType(config::UseTypeEquip);
    options.setHotkey(QStringLiteral("Bravo"), false, keys("F6"), torch);
    m_pOptions->setHotkeyOptions(options);
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    // Logout, GoNorth, "bravo off" on F1, the torch on F5 and on F6, the empty row.
    TVelmoHotkeyActionSettingQmlWrapper *used = shownRow(page, 3);
    TVelmoHotkeyActionSettingQmlWrapper *equipped = shownRow(page, 4);
    // Both conditions in one fatal check, because either pointer may be null and both are used
    // below.
    ASSERT_TRUE(used && used->isUseObject() && equipped && equipped->isUseObject());
    EXPECT_FALSE(shownRow(page, 2)->appearanceInstanceSpriteInfo().isValid());
    ASSERT_NE(used->getAppearanceInstanceSpriteInfo(), nullptr);
    // Equal addresses: one shared picture and not two alike.
    EXPECT_EQ(used->getAppearanceInstanceSpriteInfo(), equipped->getAppearanceInstanceSpriteInfo());
    EXPECT_EQ(m_pController->getHotkeyObjectPictures().size(), 1u);

    // The frame step moves the torch's flame on in both rows at once.
    QSignalSpy changed(used, &TVelmoHotkeyActionSettingQmlWrapper::changed);
    // Collects the distinct frames; more than one proves that the picture really is animated.
    std::set<const appearances::IAppearanceInstanceSpriteInfo *> frames;
    int frameChanges = 0;
    // 61 steps of 50 ms, from 0 to 3000.
    for (qint64 time = 0; time <= 3000; time += 50) {
        // The frame before each step is compared with the frame after it, which counts the real
        // changes independently of the signal.
        const auto *before = used->getAppearanceInstanceSpriteInfo()->getSpriteInfo().get();
        m_pController->updateWithTimestamp(time);
        const auto *now = used->getAppearanceInstanceSpriteInfo()->getSpriteInfo().get();
        frames.insert(now);
        frameChanges += now != before ? 1 : 0;
        // Checked at every step, so the rows cannot drift apart in between.
        ASSERT_EQ(used->getAppearanceInstanceSpriteInfo(), equipped->getAppearanceInstanceSpriteInfo());
    }
    EXPECT_GT(frames.size(), 1u);
    // The view is told of every new frame, and of nothing else.
    EXPECT_EQ(changed.count(), frameChanges);

    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 3));
    emitFromPage(page, "clearObject");
    // The equipped row still uses the torch, so the picture has to stay.
    EXPECT_EQ(m_pController->getHotkeyObjectPictures().size(), 1u);
    EXPECT_NE(equipped->getAppearanceInstanceSpriteInfo(), nullptr);
    // Clearing has emptied row 3 but not removed it, so the equipped torch is still at index 4.
    emitFromPage(page, "hotkeyActionSelected", Q_ARG(int, 4));
    emitFromPage(page, "clearObject");
    EXPECT_EQ(m_pController->getHotkeyObjectPictures().size(), 0u);
}

// Uses a row on its own, without dialog or page. A text of 300 characters is cut to 255, and a use
// type that is not known reads as 0.
TEST(TVelmoHotkeyActionSettingQmlWrapperTest, TextsStopWhereTheOptionsFileStopsAndUnknownUseTypesReadAsPlainUse)
{
    TVelmoHotkeyActionSettingQmlWrapper row{config::THotkeyActionSetting()};
    row.setChatText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(row.chatText().size(), 255);
    config::THotkeyActionSetting setting;
    setting.setUseObject(Catalogue::GroundObject);
    // The setting keeps the 9. The row reports plain use for it, while the description names the
    // value as invalid.
    setting.setUseType(9);
    row.setSetting(setting);
    EXPECT_EQ(row.useObjectType(), 0);
    EXPECT_EQ(row.descriptionText(), QStringLiteral("invalid use object type"));
    row.setUseObjectType(2);
    EXPECT_EQ(row.useObjectType(), 2);
    EXPECT_EQ(row.descriptionColor(), QColor(255, 176, 176));
    // One past 4, the value a worn object gets; the setter falls back to 0 instead of keeping the
    // old 2.
    row.setUseObjectType(5);
    EXPECT_EQ(row.useObjectType(), 0);
}

} // namespace

// Uses real mouse clicks in the window and not signals, so it also covers how mouse events are
// delivered when the clicked cell is hidden by the popup it opens.
TEST_F(TOptionMenuHotkeysTest, AClickedKeyCellOpensAPopupWhoseOkButtonTakesTheNextClick)
{
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    QQuickItem *cell = nullptr;
    // The table creates its cells when it is laid out, so the test waits for a cell that exists
    // and has a size. Its centre could not be computed before that.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const std::vector<QQuickItem *> cells = testsupport::visualDescendants(page, QStringLiteral("keyCellArea"));
        cell = cells.empty() ? nullptr : cells.front();
        return cell && cell->width() > 0 && cell->height() > 0;
    }));
    // mouseClick() takes window coordinates, hence the mapping of the cell's centre to the scene.
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                      cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    auto *recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(recording, nullptr) << "the click opens no popup";
    // An item that grabbed the mouse on press receives the events that follow. If the hidden cell
    // kept the grab, the click on OK would go to the cell.
    ASSERT_NE(m_Window.mouseGrabberItem(), cell) << "the hidden cell keeps the mouse";
    QQuickItem *ok = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        ok = testsupport::visualDescendant(recording->getDialogItem(), QStringLiteral("okButton"));
        return ok && ok->isVisible() && ok->width() > 0;
    }));
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    // Created before the click, so a close during the click is counted too.
    QSignalSpy closed(recording, &TDialogControllerBase::closedDialog);
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                      ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint());
    // The popup may close during the click or shortly after it; the wait of up to two seconds
    // covers the second case.
    EXPECT_TRUE(closed.count() == 1 || closed.wait(2000)) << "the OK button takes no click";
}

namespace {

/// A box that opens over the hotkeys page, the button of the box that the player clicks
/// Clicks times in a burst, and the presets there are then.
struct TPresetBoxCase
{
    const char *m_Name;
    /// The page's signal that opens the box; "onEnterNewHotkeyForAction" opens Edit Hotkey for
    /// a row's first key, "apply" is the options' Apply with no key left for turning.
    const char *m_PageSignal;
    /// The box's button: its object name, or the text id of a message box's button.
    const char *m_BoxButton;
    // The preset names expected after the whole burst, as a sign that the box acted once or not at
    // all.
    QStringList m_PresetsAfter;
    // A double click, unless the case asks for more.
    int m_Clicks = 2;
};

// Found by GoogleTest in the struct's own namespace, so that a failure names the case.
void PrintTo(const TPresetBoxCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// Runs each box with the guard installed and finds its button and the place to click.
class TOptionMenuPresetBoxTest : public TOptionMenuHotkeysTest, public ::testing::WithParamInterface<TPresetBoxCase>
{
protected:
    void TearDown() override
    {
        TOptionMenuHotkeysTest::TearDown();
        // The guard is global, so it is removed here, or it would swallow clicks in the tests that
        // run afterwards.
        instances::ClosingClickGuard.reset();
    }
    // The centre of an item in window coordinates, as the click functions need it.
    QPoint centreOf(const QQuickItem &Item) const
    {
        return Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint();
    }
    // Looks for the object name first and then for a message box button with the translated text.
    // Returns null as long as neither exists, so it can be polled.
    QQuickItem *buttonOfBox(QQuickItem *Box, const char *Button) const
    {
        if (QQuickItem *named = testsupport::visualDescendant(Box, QString::fromLatin1(Button))) {
            return named;
        }
        for (QQuickItem *button : testsupport::visualDescendants(Box, QStringLiteral("messageDialogButton"))) {
            if (button->property("text").toString() == qtTrId(Button)) {
                return button;
            }
        }
        return nullptr;
    }
};

// A double or triple click on a box over the hotkeys page acts once. The options come back into
// sight as the first click closes the box, but they were there before the box: the clicks after
// it were meant for the box, and open no key cell under it, nor select its row.
TEST_P(TOptionMenuPresetBoxTest, aDoubleClickOnTheBoxShouldActOnceAndNeverReachTheOptionsBehindIt)
{
    const TPresetBoxCase &Case = GetParam();
    // As in the client: every dialog's shield is watched from its start.
    instances::ClosingClickGuard = std::make_shared<TClosingClickGuard>();
    // Rows down to where the boxes show their buttons, in both presets.
    config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
    // F3 to F12 add ten rows to each preset. Both need them, because removing Bravo brings up
    // Alpha, and there too a key cell has to lie under the button for a stray click to do harm.
    for (int key = 3; key <= 12; ++key) {
        const QByteArray name = "F" + QByteArray::number(key);
        for (const QString &preset : {QStringLiteral("Alpha"), QStringLiteral("Bravo")}) {
            options.setHotkey(preset, false, keys(name.constData()), hotkeyChat(name.constData()));
        }
    }
    m_pOptions->setHotkeyOptions(options);
    QQuickItem *page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    QQuickItem *table = testsupport::visualDescendant(page, QStringLiteral("hotkeyTableView"));
    // Asks the table for the row at a point given in window coordinates; a negative result means
    // that no row is there. Arguments and result are variants because the function is called
    // through QML.
    const auto rowAt = [table](const QPoint &At) {
        const QPointF inTable = table->mapFromScene(At);
        QVariant row;
        QMetaObject::invokeMethod(table, "rowAt", Q_RETURN_ARG(QVariant, row), Q_ARG(QVariant, inTable.x()),
                                  Q_ARG(QVariant, inTable.y()));
        return row.toInt();
    };
    // The centre of a key cell in row 6, well below the row that is edited. It is measured now,
    // because the table may be hidden once the box is open.
    QPoint overRowSix;
    for (QQuickItem *keyCell : testsupport::visualDescendants(page, QStringLiteral("keyCellArea"))) {
        if (keyCell->isVisible() && rowAt(centreOf(*keyCell)) == 6) {
            overRowSix = centreOf(*keyCell);
        }
    }
    // The point stays at its null default if no visible cell lies in row 6, and then there is
    // nothing to aim at.
    ASSERT_FALSE(overRowSix.isNull());
    // As the page's preset buttons and key cells ask: in this window, without the client's
    // texts, the row of those buttons reaches beyond the dialog's right edge, where no click
    // reaches them.
    if (Case.m_PageSignal == QByteArray("apply")) {
        TGeneralOptionsExtended &general = *m_pController->getGeneralOptions();
        general.setRotateWithCtrl(false);
        general.setRotateWithShift(false);
        general.setRotateWithAlt(false);
        m_pController->onApplyClicked();
    } else if (Case.m_PageSignal == QByteArray("onEnterNewHotkeyForAction")) {
        // Row 2 and slot 0, the chat text on F1.
        emitFromPage(page, Case.m_PageSignal, Q_ARG(int, 2), Q_ARG(int, 0));
    } else {
        emitFromPage(page, Case.m_PageSignal);
    }
    // Read after the box has opened, because opening the key popup may itself set the current row.
    // Only a later change counts as a click that went through.
    const int currentRow = page->property("hotkeyTableViewCurrentRow").toInt();
    TDialogControllerBase *box = m_pController->getSubDialog();
    ASSERT_NE(box, nullptr) << "the page opens no box";
    QQuickItem *button = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        button = buttonOfBox(box->getDialogItem(), Case.m_BoxButton);
        return button && button->isVisible() && button->width() > 0;
    }));
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    // A hidden table cannot be asked for a row, so in that case the box is always moved.
    if (!table->isVisible() || rowAt(centreOf(*button)) < 0) {
        // Dragged by its caption until the button lies over the first key of a row further down
        // (where the page shows again when the box closes, if the box hid it).
        QQuickItem *boxItem = box->getDialogItem();
        // The box moves by the distance between the two centres: with the button at (400, 300) and
        // the cell at (250, 180) it moves by (-150, -120), which puts the button exactly over the
        // cell.
        boxItem->setPosition(boxItem->position() + QPointF(overRowSix - centreOf(*button)));
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }
    // Computed after the move and then kept fixed, so every click of the burst hits the same point
    // even when the box is gone.
    const QPoint onButton = centreOf(*button);
    // Without a row under the button the test would pass without proving anything.
    ASSERT_TRUE(!table->isVisible() || rowAt(onButton) >= 0) << "no hotkey row lies under the box's button";

    // The clicks come 60 ms apart. The callback lets the window settle its layout, so that the
    // page that reappears can be hit by the clicks that follow.
    testsupport::clickBurst(m_Window, onButton, Case.m_Clicks, 60,
                            [this] { ASSERT_TRUE(testsupport::waitForLayout(m_Window)); });
    // A click that got through to a key cell would open the key popup, which would show up here as
    // a new sub-dialog.
    EXPECT_EQ(m_pController->getSubDialog(), nullptr) << "a dialog opened over the options";
    EXPECT_TRUE(isOpen());
    // Catches a click that selected the row without opening anything.
    EXPECT_EQ(page->property("hotkeyTableViewCurrentRow").toInt(), currentRow) << "the selected row";
    EXPECT_EQ(page->property("hotkeySetNamesModel").toStringList(), Case.m_PresetsAfter);
}

// "ok" and "cancel" are text ids of message box buttons, while "okButton" and "cancelButton" are
// object names in the other dialogs. Bravo is current, so only a confirmed removal changes the
// list, from Alpha and Bravo to Alpha alone.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TOptionMenuPresetBoxTest,
    ::testing::Values(
        TPresetBoxCase{"Remove Preset, Ok", "onRemoveCurrentHotkeyPreset", "ok", {"Alpha"}},
        TPresetBoxCase{"Remove Preset, Cancel", "onRemoveCurrentHotkeyPreset", "cancel", {"Alpha", "Bravo"}},
        TPresetBoxCase{"Reset Preset, Cancel", "onResetCurrentHotkeyPreset", "cancel", {"Alpha", "Bravo"}},
        TPresetBoxCase{"Add Hotkey Preset, Cancel", "onAddHotkeyPreset", "cancelButton", {"Alpha", "Bravo"}},
        // A third click 60 ms after the second is the same burst: it belongs to the box too.
        TPresetBoxCase{"Remove Preset, Ok, three clicks", "onRemoveCurrentHotkeyPreset", "ok", {"Alpha"}, 3},
        TPresetBoxCase{
            "Remove Preset, Cancel, three clicks", "onRemoveCurrentHotkeyPreset", "cancel", {"Alpha", "Bravo"}, 3},
        TPresetBoxCase{
            "Reset Preset, Cancel, three clicks", "onResetCurrentHotkeyPreset", "cancel", {"Alpha", "Bravo"}, 3},
        TPresetBoxCase{
            "Add Hotkey Preset, Cancel, three clicks", "onAddHotkeyPreset", "cancelButton", {"Alpha", "Bravo"}, 3},
        TPresetBoxCase{"Copy Hotkey Preset, Cancel, three clicks",
                       "onCloneCurrentHotkeyPreset",
                       "cancelButton",
                       {"Alpha", "Bravo"},
                       3},
        TPresetBoxCase{"Rename Hotkey Preset, Cancel, three clicks",
                       "onRenameCurrentHotkeyPreset",
                       "cancelButton",
                       {"Alpha", "Bravo"},
                       3},
        TPresetBoxCase{
            "Edit Hotkey, Cancel, three clicks", "onEnterNewHotkeyForAction", "cancelButton", {"Alpha", "Bravo"}, 3},
        TPresetBoxCase{"Edit Hotkey, Ok, three clicks", "onEnterNewHotkeyForAction", "okButton", {"Alpha", "Bravo"}, 3},
        TPresetBoxCase{
            "Apply's notice of no key for turning, Ok, three clicks", "apply", "ok", {"Alpha", "Bravo"}, 3}));

} // namespace
