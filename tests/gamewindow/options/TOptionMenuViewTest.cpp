/*
 * Drives the options dialog through its real view in a shown window and checks what the controls
 * display against what reaches the options. Each test opens the dialog with showDialog, looks
 * controls up by name, sends mouse and key events or sets control properties, and then reads the
 * controller's working options, the stored ones in m_pOptions or the published actions. A page
 * exists once its tab has been shown, so tests that open on a later tab wait for its page first.
 * Closing the dialog makes view() null, so items are looked up again after it has been reopened.
 */
#include <QDir>
#include <QMouseEvent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include "HotkeyTestSettings.h"
#include "TOptionMenuTestFixture.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TIdTextsTranslation.h"
#include "support/TWindowActivation.h"
#include "chat/TChatModeManager.h"
#include "gamewindow/options/TRecordKeyboardShortcutDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/TRecordKeyboardShortcutHandler.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// The options dialog with its real view in a shown window, in the English texts, driven as the
/// player drives it.
class TOptionMenuViewTest : public testsupport::TOptionMenuTestFixture
{
protected:
    void SetUp() override
    {
        // The translator is installed before the base fixture makes the controller, so texts
        // looked up from then on are English. A failed load is fatal: the test body is then
        // skipped, though TearDown still runs.
        ASSERT_TRUE(m_English.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
        QCoreApplication::installTranslator(&m_English);
        TOptionMenuTestFixture::SetUp();
        m_Window.resize(800, 700);
        m_pRoot->setSize(QSizeF(800, 700));
        // This sets the visual parent only: the dialog under m_pRoot is drawn in the window and
        // gets its mouse and key events, while the fixture goes on owning m_pRoot.
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    }
    void TearDown() override
    {
        // The order matters: first the controller, which points to the root item, then the root
        // item itself. Left to the destructors, m_Window, a member of this derived class, would go
        // before the base class's m_pRoot that hangs in its content item.
        TOptionMenuTestFixture::TearDown();
        m_pRoot.reset();
        QCoreApplication::removeTranslator(&m_English);
    }
    // Null once the dialog is closed, which the tests use as the sign that it did close.
    QQuickItem *view() const { return m_pController->getDialogItem(); }
    // Null when the view holds no item of that name; the tests read this as a page not made yet.
    // Requires an open dialog.
    QQuickItem *item(const char *Name) const
    {
        return testsupport::visualDescendant(view(), QString::fromLatin1(Name));
    }
    /// Selects a tab as a click on its caption would, and waits for its page.
    QQuickItem *showTab(int Index, const char *PageName)
    {
        view()->setProperty("currentTabIndex", Index);
        QQuickItem *page = nullptr;
        // The condition looks the page up anew on each try and leaves the result in page. A width
        // above 0 shows that the page has been laid out, not just created. On a timeout the
        // failure is recorded and the caller gets the last look-up, which may be null.
        EXPECT_TRUE(testsupport::waitUntil([&] { return (page = item(PageName)) != nullptr && page->width() > 0; }));
        return page;
    }
    // Sends the click to the window at the item's centre in scene coordinates, so whatever lies on
    // top there receives it, as with a real mouse. An item of 100 by 20 at scene position (40, 60)
    // is clicked at (90, 70). The fatal checks leave this helper only; the calling test runs on
    // with the failure recorded.
    void click(QQuickItem *Item)
    {
        ASSERT_NE(Item, nullptr);
        ASSERT_TRUE(testsupport::waitUntil([Item] { return Item->isVisible() && Item->width() > 0; }));
        QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
                          Item->mapToScene(QPointF(Item->width() / 2, Item->height() / 2)).toPoint());
    }
    /// Clicks an option row on its box, at the left.
    void clickBox(const char *Name)
    {
        QQuickItem *row = item(Name);
        ASSERT_NE(row, nullptr) << Name;
        QQuickItem *box = testsupport::visualDescendant(row, QStringLiteral("checkBox"));
        // A row without an inner checkBox is clicked at its own centre instead.
        click(box ? box : row);
    }
    void press(Qt::Key Key)
    {
        // The key goes to the item with the focus in the window, so the window has to be active
        // first.
        ASSERT_TRUE(testsupport::activateWindow(m_Window));
        QTest::keyClick(&m_Window, Key);
    }
    /// Drags the dialog by its caption strip by Offset, as the player's mouse does; where the
    /// dialog ended up.
    QPointF dragCaption(const QPoint &Offset)
    {
        QQuickItem *strip = item("dialogDragStrip");
        EXPECT_NE(strip, nullptr);
        if (!strip) {
            return {};
        }
        // The start point is taken once, in window coordinates, before the press. The strip moves
        // with the dialog, so mapping it again during the drag would add the distance already
        // covered.
        QPoint at = strip->mapToScene(QPointF(strip->width() / 2, strip->height() / 2)).toPoint();
        QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, at);
        for (int step = 1; step <= 10; ++step) {
            // The path is split into ten moves. For an Offset of (-80, 30) the first is at (-8, 3)
            // from the start, the fifth at (-40, 15) and the tenth at the full offset. A move
            // event names no button as its cause, but lists the left one as held, which makes it a
            // drag.
            QMouseEvent move(QEvent::MouseMove, at + Offset * step / 10, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&m_Window, &move);
        }
        QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, at + Offset);
        // The position is read after the layout has settled, so that a late correction is not
        // missed.
        EXPECT_TRUE(testsupport::waitForLayout(m_Window));
        return view()->position();
    }
    // Requires that the item exists; a test on a later page waits for the page before asking.
    bool checked(const char *Name) const { return item(Name)->property("checked").toBool(); }
    // isEnabled gives the effective state: it is also false when a parent item is disabled, so a
    // row in a switched-off group counts as disabled.
    bool enabled(const char *Name) const { return item(Name)->isEnabled(); }
    void saveScreenshot(const QString &Name)
    {
        // Does nothing unless the environment variable names a folder. The short wait lets pending
        // changes be drawn before the window is grabbed. The result of save is not checked, so a
        // picture that cannot be written does not fail the test.
        if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
            QTest::qWait(50);
            m_Window.grabWindow().save(QDir(folder).filePath(Name + QStringLiteral(".png")));
        }
    }

    /// The key cell of the hotkeys page that shows Text.
    QQuickItem *keyCell(const QString &Text) const
    {
        // Hidden cells are passed over, since a cell that is not on screen may still carry the
        // text. The first visible match wins; null means that no row shows this key, which the
        // tests also use to prove that a key is gone.
        for (QQuickItem *cell : testsupport::visualDescendants(view(), QStringLiteral("keyText"))) {
            if (cell->isVisible() && cell->property("text").toString() == Text) {
                return cell;
            }
        }
        return nullptr;
    }
    /// The key recording popup's view once it shows.
    QQuickItem *recordingView() const
    {
        // The cast gives null both when there is no sub-dialog and when another kind is open, so
        // the result is non-null just while the recording popup is visible. Tests wait on it in
        // both directions, for the popup to open and to close.
        auto *recording = qobject_cast<TRecordKeyboardShortcutDialogController *>(m_pController->getSubDialog());
        return recording && recording->getDialogItem() && recording->getDialogItem()->isVisible()
                   ? recording->getDialogItem()
                   : nullptr;
    }

    QTranslator m_English;
    QQuickWindow m_Window;
};

TEST_F(TOptionMenuViewTest, ReturnIsOkAndEscapeIsCancelOnce)
{
    // One spy covers both openings, so the count goes from 1 to 2; a key that finished the dialog
    // twice would make it too high. The first argument tells OK (true) from Cancel (false).
    QSignalSpy finished(m_pController.get(), &TOptionMenuController::finished);
    m_pController->showDialog(0);
    press(Qt::Key_Return);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(view(), nullptr);

    m_pController->showDialog(0);
    press(Qt::Key_Escape);
    ASSERT_EQ(finished.count(), 2);
    EXPECT_FALSE(finished.at(1).at(0).toBool());
    // The counter is never reset, so this is the total over both closings.
    EXPECT_EQ(m_pOptions->m_Saves, 2);
}

// The dialog opens centred; moved by its caption, it stays where the player put it while the
// player goes from page to page, each page made as its tab is first shown.
TEST_F(TOptionMenuViewTest, SwitchingTabsLeavesTheDialogWhereThePlayerPutIt)
{
    m_pController->showDialog(0);
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    const QPointF opened = view()->position();
    // The window is 800 by 700, so its centre is (400, 350). A dialog 600 wide would open at x =
    // 100, as 100 + 300 = 400. The tolerance of one pixel allows for rounding with odd sizes.
    EXPECT_NEAR(opened.x() + view()->width() / 2, 400, 1);
    EXPECT_NEAR(opened.y() + view()->height() / 2, 350, 1);
    saveScreenshot(QStringLiteral("options-before-tab-switch"));
    const QPointF moved = dragCaption(QPoint(-80, 30));
    // Without a real move the comparisons below would also pass for a dialog that never left its
    // opening place.
    ASSERT_NE(moved, opened);
    const std::vector<QQuickItem *> titles = testsupport::visualDescendants(view(), QStringLiteral("tabTitle"));
    ASSERT_GE(titles.size(), 3u);
    // Starts at 1 because the dialog opened on tab 0. The later pages are not made yet, so each
    // click here also has a new page laid out, the moment at which the dialog could jump.
    for (std::size_t tab = 1; tab < titles.size(); ++tab) {
        click(titles[tab]);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        // Proves that the click reached the caption; otherwise the position would be compared
        // without any switch.
        ASSERT_EQ(view()->property("currentTabIndex").toInt(), static_cast<int>(tab));
        EXPECT_EQ(view()->position(), moved) << "tab " << tab << ": at " << view()->x() << "," << view()->y()
                                             << ", put at " << moved.x() << "," << moved.y();
        if (tab == 1) {
            saveScreenshot(QStringLiteral("options-after-tab-switch"));
        }
    }
}

TEST_F(TOptionMenuViewTest, ApplyKeepsTheEditsOnScreenAndCancelStartsOverFromTheStoredOptions)
{
    m_pController->showDialog(0);
    // The option starts switched on, so one click turns it off in the controller's working
    // options. The stored options are looked at after Apply.
    clickBox("showCooldownBar");
    EXPECT_FALSE(m_pController->getGeneralOptions()->showCooldownBar());
    click(item("applyButton"));
    EXPECT_FALSE(m_pOptions->getGeneralOptions()->showCooldownBar());
    EXPECT_NE(view(), nullptr);
    EXPECT_FALSE(checked("showCooldownBar"));

    // This second edit is made after Apply and is dropped by Cancel. On reopening,
    // highlightMouseTarget is therefore on again, while showCooldownBar stays off because it had
    // already been stored.
    clickBox("highlightMouseTarget");
    click(item("cancelButton"));
    EXPECT_EQ(view(), nullptr);
    m_pController->showDialog(0);
    EXPECT_TRUE(checked("highlightMouseTarget"));
    EXPECT_FALSE(checked("showCooldownBar"));
}

TEST_F(TOptionMenuViewTest, HelpButtonShowsOnTheFourOptionTabsOnly)
{
    m_pController->showDialog(0);
    for (int tab = 0; tab <= 5; ++tab) {
        view()->setProperty("currentTabIndex", tab);
        // Tabs 0 to 3 have to show the button, tabs 4 and 5 have to hide it.
        EXPECT_EQ(item("dialogHelpButton")->isVisible(), tab <= 3) << tab;
    }
    view()->setProperty("currentTabIndex", 1);
    click(item("dialogHelpButton"));
    // The action follows the current tab, here tab 1. Comparing the whole list also shows that
    // running through the tabs published nothing, and the dialog stays open after the click.
    EXPECT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypeOpenStatusOptionsUrl});
    EXPECT_NE(view(), nullptr);
}

TEST_F(TOptionMenuViewTest, PagesAreMadeWhenTheirTabIsFirstShown)
{
    m_pController->showDialog(TOptionMenuController::TabHotkeys);
    // The dialog is hidden until it opens on the tab asked for: only that tab's page is made.
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pController->getHotkeyTab() != nullptr; }));
    EXPECT_EQ(m_pController->getGeneralTab(), nullptr);
    EXPECT_EQ(item("optionsStatus"), nullptr);
    EXPECT_EQ(item("optionsGraphic"), nullptr);
    EXPECT_EQ(item("optionsConsole"), nullptr);
    EXPECT_EQ(item("manualButton"), nullptr);

    showTab(TOptionMenuController::TabMessages, "optionsConsole");
    // The controller's getter and the search through the view must lead to the same item, so there
    // is no second copy of the page.
    EXPECT_EQ(m_pController->getConsoleTab(), item("optionsConsole"));
    showTab(TOptionMenuController::TabGeneral, "optionsGeneral");
    EXPECT_EQ(m_pController->getGeneralTab(), item("optionsGeneral"));
    // The hotkeys page is still there after two changes of tab: a page once made is kept, not
    // rebuilt.
    EXPECT_EQ(m_pController->getHotkeyTab(), item("optionsHotkey"));
}

TEST_F(TOptionMenuViewTest, GeneralPageCouplesEveryRowToItsOwnMember)
{
    m_pController->showDialog(0);
    // A reference to the working options the dialog edits. Clicks show up here at once, without
    // Apply or OK.
    TGeneralOptionsExtended &options = *m_pController->getGeneralOptions();
    saveScreenshot(QStringLiteral("options-general"));

    // The system cursor disables the animated one, which keeps its value.
    ASSERT_TRUE(checked("animatedMouseCursor"));
    clickBox("systemCursor");
    EXPECT_TRUE(options.systemCursor());
    EXPECT_FALSE(enabled("animatedMouseCursor"));
    EXPECT_TRUE(options.animatedMouseCursor());

    // Inverted rows show and write the negation.
    EXPECT_EQ(checked("dragAndDropDefaultActionIsAskForAmount"), !options.dragAndDropDefaultActionIsDragAll());
    EXPECT_EQ(checked("autoChaseOff"), !options.autoChase());
    // The value is remembered first, so the check holds whichever way the option is set by
    // default.
    const bool autoChase = options.autoChase();
    clickBox("autoChaseOff");
    EXPECT_EQ(options.autoChase(), !autoChase);
    // Here the results are fixed, which needs dragging everything to be the starting state: the
    // click takes the box from unchecked to checked and the member from true to false.
    clickBox("dragAndDropDefaultActionIsAskForAmount");
    EXPECT_FALSE(options.dragAndDropDefaultActionIsDragAll());
    EXPECT_TRUE(checked("dragAndDropDefaultActionIsAskForAmount"));

    // The keyboard delay: whole milliseconds from 0 to 1000, read as caption, value, "ms".
    QQuickItem *slider = item("keyboardDelaySlider");
    EXPECT_EQ(slider->property("minimumValue").toInt(), 0);
    EXPECT_EQ(slider->property("maximumValue").toInt(), 1000);
    // Setting the property stands in for dragging the handle; the change of value alone has to
    // update both the option and the text.
    slider->setProperty("value", 420);
    EXPECT_EQ(options.keyboardDelayMillis(), 420u);
    EXPECT_EQ(testsupport::visualDescendant(slider, QStringLiteral("sliderText"))->property("text").toString(),
              qtTrId("generaloptions_keyboarddelay") + " 420 ms");
}

TEST_F(TOptionMenuViewTest, PremiumRowShowsThePanelAndWritesOnlyTheWish)
{
    // The panel is reported visible before the dialog opens. The row's check mark comes from this
    // state, while the wish is a separate member that is still false.
    m_pController->onPremiumPanelIsVisibleChanged(true);
    m_pController->showDialog(0);
    EXPECT_TRUE(checked("showPremiumPanel"));
    EXPECT_FALSE(enabled("showPremiumPanel")); // no session

    m_pController->connectToGameSession(std::make_shared<testsupport::TGameSessionDouble>());
    // Opened again now that a session is connected, which is what enables the row.
    m_pController->showDialog(0);
    ASSERT_TRUE(enabled("showPremiumPanel"));
    TGeneralOptionsExtended &options = *m_pController->getGeneralOptions();
    ASSERT_FALSE(options.desiredIsPremiumPanelVisible());
    // The box starts checked while the wish is false, so the first click writes false and changes
    // nothing that could be seen in the wish. The second click checks the box and writes true, the
    // third unchecks it and writes false.
    clickBox("showPremiumPanel");
    clickBox("showPremiumPanel");
    EXPECT_TRUE(checked("showPremiumPanel"));
    EXPECT_TRUE(options.desiredIsPremiumPanelVisible());
    clickBox("showPremiumPanel");
    EXPECT_FALSE(checked("showPremiumPanel"));
    EXPECT_FALSE(options.desiredIsPremiumPanelVisible());
    // The reported state of the panel is untouched by all three clicks: the row writes the wish
    // and leaves the panel's own state alone.
    EXPECT_TRUE(options.isPremiumPanelVisible());
}

TEST_F(TOptionMenuViewTest, GraphicsPageDisablesDependentControlsWithoutTouchingThem)
{
    m_pController->showDialog(TOptionMenuController::TabGraphics);
    ASSERT_TRUE(testsupport::waitUntil([this] { return item("optionsGraphic") != nullptr; }));
    TVelmoGraphicOptionsQmlWrapper &options = *m_pController->getGraphicOptions();
    saveScreenshot(QStringLiteral("options-graphics"));

    clickBox("gameWindowFixedSizeCheck");
    EXPECT_TRUE(options.mapWindowUnscaled());
    EXPECT_FALSE(enabled("antialiasingCheck"));

    ASSERT_TRUE(checked("lightEffects"));
    // Remembered before the click, to show that locking the slider does not reset its value.
    const double ambient = options.ambientLight();
    clickBox("lightEffects");
    EXPECT_FALSE(options.lightEffects());
    EXPECT_FALSE(enabled("ambientLightSlider"));
    EXPECT_FALSE(enabled("levelSeparatorSlider"));
    EXPECT_DOUBLE_EQ(options.ambientLight(), ambient);

    // An inverted row: checked means that no limit is set. The comparison with the negation works
    // for either default.
    EXPECT_EQ(checked("noFrameRateLimit"), !options.isFrameRateLimitSet());
    const bool limitSet = options.isFrameRateLimitSet();
    clickBox("noFrameRateLimit");
    EXPECT_EQ(options.isFrameRateLimitSet(), !limitSet);
    // The rate can be edited only while a limit applies, so it is enabled exactly when the box is
    // unchecked.
    EXPECT_EQ(enabled("frameRateLimit"), !checked("noFrameRateLimit"));

    QQuickItem *rate = item("frameRateLimit");
    EXPECT_EQ(rate->property("minimumValue").toInt(), 10);
    EXPECT_EQ(rate->property("maximumValue").toInt(), 200);
    rate->setProperty("value", 120);
    EXPECT_EQ(options.frameRateLimit(), 120u);
    // The first click of this test must also have arrived in the wrapped options, under the
    // member's name there.
    EXPECT_EQ(options.getOptions().m_GameWindowFixedSize, true);
}

TEST_F(TOptionMenuViewTest, SoftwareRendererShowsLightAndVSyncOffAndLocked)
{
    // Replaces the controller from SetUp, so it has to come before showDialog and before any
    // pointer is taken from the controller.
    makeController(config::EQtRenderer::Software, {config::EQtRenderer::Automatic, config::EQtRenderer::Software});
    m_pController->showDialog(TOptionMenuController::TabGraphics);
    ASSERT_TRUE(testsupport::waitUntil([this] { return item("optionsGraphic") != nullptr; }));
    for (const char *name : {"lightEffects", "optionVSync"}) {
        // Both the check mark and the enabled state are tested: the rows must read as off, not
        // merely be locked with their old mark.
        EXPECT_FALSE(checked(name)) << name;
        EXPECT_FALSE(enabled(name)) << name;
    }
    // Two renderers were named as supported above, and the list must offer just as many.
    EXPECT_EQ(item("comboBoxRenderer")->property("count").toInt(), 2);
}

TEST_F(TOptionMenuViewTest, MessagesPageDisablesTheGameWindowDetailsWithTheirSwitch)
{
    m_pController->showDialog(TOptionMenuController::TabMessages);
    ASSERT_TRUE(testsupport::waitUntil([this] { return item("optionsConsole") != nullptr; }));
    config::TMessagesOptions &options = *m_pController->getMessagesOptions();
    saveScreenshot(QStringLiteral("options-messages"));

    clickBox("showMessagesInGameWindow");
    EXPECT_FALSE(options.showMessagesInGameWindow());
    for (const char *name :
         {"showPrivateMessagesInGameWindow", "showOwnSpellsInGameWindow", "showOthersSpellsInGameWindow"}) {
        EXPECT_FALSE(enabled(name)) << name;
        // The row names double as property names of the options, so one string serves both checks.
        // The details are locked but keep their value true, ready for when the switch comes back
        // on.
        EXPECT_TRUE(options.property(name).toBool()) << name;
    }
    clickBox("showMessagesInGameWindow");
    EXPECT_TRUE(enabled("showOwnSpellsInGameWindow"));

    // Each box writes its own member only.
    config::TMessagesOptions before;
    // A copy of the values to compare with. The click changes one member and the setter puts that
    // member back by hand; had the click touched any other, the two objects would still differ.
    before.assign(options);
    clickBox("showLevelsInConsole");
    EXPECT_FALSE(options.showLevelsInConsole());
    options.setShowLevelsInConsole(true);
    EXPECT_TRUE(options == before);
}

TEST_F(TOptionMenuViewTest, StatusPageSwitchesWholeHudGroupsAndPicksTheStyle)
{
    m_pController->showDialog(TOptionMenuController::TabStatus);
    ASSERT_TRUE(testsupport::waitUntil([this] { return item("optionsStatus") != nullptr; }));
    config::TStatusOptions &options = *m_pController->getStatusOptions();
    saveScreenshot(QStringLiteral("options-status"));

    click(item("playerHudEnabled"));
    EXPECT_FALSE(options.playerHudEnabled());
    EXPECT_FALSE(enabled("playerStatusOptions"));
    EXPECT_FALSE(item("playerHudStyle")->isEnabled());
    // Switching the group off locks its rows but does not clear the members behind them.
    EXPECT_TRUE(options.playerShowName());
    click(item("creatureHudEnabled"));
    EXPECT_FALSE(options.creatureHudEnabled());
    EXPECT_FALSE(enabled("creaturesStatusOptions"));
    click(item("playerHudEnabled"));
    EXPECT_TRUE(enabled("playerStatusOptions"));

    // The player's and the creatures' name rows share a text, not a member.
    clickBox("creatureShowName");
    EXPECT_TRUE(options.creatureShowName()); // disabled: the click did nothing
    // With the group back on, the same click that had no effect before now clears the member.
    click(item("creatureHudEnabled"));
    clickBox("creatureShowName");
    EXPECT_FALSE(options.creatureShowName());
    EXPECT_TRUE(options.playerShowName());

    QQuickItem *style = item("playerHudStyle");
    style->setProperty("currentIndex", 1);
    // Setting currentIndex from code does not count as a choice by the player, so the activated
    // signal is emitted by hand with the same index.
    QMetaObject::invokeMethod(style, "activated", Q_ARG(int, 1));
    EXPECT_EQ(options.playerHudStyle(), 1);
}

TEST_F(TOptionMenuViewTest, HelpPageOffersSessionHelpOnlyInAGame)
{
    m_pController->showDialog(TOptionMenuController::TabHelp);
    ASSERT_TRUE(testsupport::waitUntil([this] { return item("manualButton") != nullptr; }));
    saveScreenshot(QStringLiteral("options-help"));
    // Without a session these two rows are present but hidden, so they are tested for visibility
    // and not for null.
    EXPECT_FALSE(item("lenshelpRow")->isVisible());
    EXPECT_FALSE(item("helpChannelRow")->isVisible());
    for (const char *row : {"ruleViolationRow", "manualRow", "faqRow", "aboutRow"}) {
        EXPECT_TRUE(item(row)->isVisible()) << row;
    }

    click(item("manualButton"));
    click(item("faqButton"));
    click(item("ruleViolationButton"));
    EXPECT_NE(m_pController->getHelpTextDialog()->getDialogItem(), nullptr);
    // The text dialog is closed before the next click, which would otherwise land on whatever
    // covers the button.
    m_pController->getHelpTextDialog()->closeDialog();
    click(item("aboutButton"));
    EXPECT_NE(m_pController->getAboutDialog()->getDialogItem(), nullptr);
    m_pController->getAboutDialog()->closeDialog();
    EXPECT_NE(view(), nullptr);
    // The list holds the two links in the order of the clicks. The rule violation and about
    // buttons open dialogs of their own and publish nothing.
    EXPECT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeOpenManualUrl, input::GameActionTypeOpenFaqUrl}));

    // A session brings out both hidden rows once the dialog is opened again.
    m_pController->connectToGameSession(std::make_shared<testsupport::TGameSessionDouble>());
    m_pController->showDialog(TOptionMenuController::TabHelp);
    ASSERT_TRUE(testsupport::waitUntil([this] { return item("lenshelpButton") != nullptr; }));
    EXPECT_TRUE(item("helpChannelRow")->isVisible());
    click(item("lenshelpButton"));
    EXPECT_EQ(view(), nullptr);
    // The recording still holds the two earlier actions, so the newest one is read from the back.
    // Unlike the links, this button also closes the dialog.
    EXPECT_EQ(m_pPublished->back()->getType(), input::GameActionTypeEnterLenshelpMode);
}

TEST_F(TOptionMenuViewTest, HotkeysPageRecordsAKeyInACellAndOkStoresIt)
{
    // The recorder the client installs while a key is recorded; it goes with the manager.
    m_pEventFilterManager->setRecordShortcutHandler(new input::TRecordKeyboardShortcutHandler(m_pEventFilterManager.get()));
    // The services have to be in place before the dialog opens on the hotkeys page, which is built
    // from them.
    m_pController->setHotkeyServices(std::make_shared<chat::TChatModeManager>(),
                                     {QStringLiteral("Logout"), QStringLiteral("GoNorth")}, m_pEventFilterManager,
                                     nullptr);
    config::THotkeyOptions options;
    options.setHotkey(QStringLiteral("Bravo"), false, testsupport::keys("F1"), testsupport::hotkeyChat("hello there"));
    options.setHotkey(QStringLiteral("Bravo"), false, testsupport::keys("Ctrl+L"), testsupport::hotkeyAction("Logout"));
    options.setCurrentHotkeySetName(QStringLiteral("Bravo"));
    // Stored before showDialog, because the dialog starts from the stored options. F1 sends the
    // chat text and Ctrl+L is bound to an action, so the page has rows of both kinds.
    m_pOptions->setHotkeyOptions(options);

    m_pController->showDialog(TOptionMenuController::TabHotkeys);
    ASSERT_TRUE(testsupport::waitUntil([this] { return keyCell(QStringLiteral("F1")) != nullptr; }));
    saveScreenshot(QStringLiteral("options-hotkeys"));

    // Choosing the chat text's row puts the focus into its text, where Tab keeps it.
    for (QQuickItem *description : testsupport::visualDescendants(view(), QStringLiteral("descriptionText"))) {
        // Nothing is clicked if no row matches; the wait for the focus below then fails.
        if (description->isVisible() && description->property("text").toString() == QStringLiteral("hello there")) {
            ASSERT_TRUE(testsupport::activateWindow(m_Window));
            click(description);
        }
    }
    ASSERT_TRUE(testsupport::waitUntil([this] {
        // An item has active focus only in an active window, so each try activates the window
        // again in case it was lost meanwhile.
        return testsupport::activateWindow(m_Window) && item("hotkeyText")->hasActiveFocus();
    }));
    EXPECT_EQ(item("hotkeyText")->property("text").toString(), QStringLiteral("hello there"));
    press(Qt::Key_Tab);
    EXPECT_TRUE(testsupport::activateWindow(m_Window) && item("hotkeyText")->hasActiveFocus());
    saveScreenshot(QStringLiteral("options-hotkeys-text-row"));

    // A click on the chat text's key cell records a key for it: F5, then OK.
    click(keyCell(QStringLiteral("F1")));
    ASSERT_TRUE(testsupport::waitUntil([this] { return recordingView() != nullptr; }));
    press(Qt::Key_F5);
    // The same text item is read after each key, since the popup stays open until its button is
    // clicked.
    QQuickItem *shownKey = testsupport::visualDescendant(recordingView(), QStringLiteral("keySequenceText"));
    ASSERT_NE(shownKey, nullptr);
    EXPECT_EQ(shownKey->property("text").toString(), QStringLiteral("F5"));
    saveScreenshot(QStringLiteral("options-hotkeys-recording"));
    // Return is recorded too: only the button takes the key.
    press(Qt::Key_Return);
    EXPECT_EQ(shownKey->property("text").toString(), QStringLiteral("Return"));
    // Each key replaces the one shown before: after F5, Return and F5 again, the button takes F5.
    press(Qt::Key_F5);
    click(testsupport::visualDescendant(recordingView(), QStringLiteral("okButton")));
    ASSERT_TRUE(testsupport::waitUntil([this] { return keyCell(QStringLiteral("F5")) != nullptr; }));
    // The new key replaces F1 in its row instead of being added beside it.
    EXPECT_EQ(keyCell(QStringLiteral("F1")), nullptr);
    // Recording must have ended with the popup, or the later Return would be taken as a key and
    // not as OK.
    EXPECT_FALSE(m_pEventFilterManager->isRecordingShortcut());

    // A key recorded for the empty row does not stay: the row has nothing to do.
    const std::vector<QQuickItem *> emptyRowCells = [this] {
        std::vector<QQuickItem *> cells;
        for (QQuickItem *cell : testsupport::visualDescendants(view(), QStringLiteral("keyText"))) {
            if (cell->isVisible() && cell->property("text").toString().isEmpty()) {
                // Several rows may be without a key, so all visible cells with no text are
                // gathered and the last one is used as the empty row's.
                cells.push_back(cell);
            }
        }
        return cells;
    }();
    ASSERT_FALSE(emptyRowCells.empty());
    click(emptyRowCells.back());
    ASSERT_TRUE(testsupport::waitUntil([this] { return recordingView() != nullptr; }));
    press(Qt::Key_F6);
    click(testsupport::visualDescendant(recordingView(), QStringLiteral("okButton")));
    // Waits until the popup is gone and F5 is on screen again, so that the search for F6 looks at
    // the page as it stands after the recording.
    ASSERT_TRUE(testsupport::waitUntil([this] { return recordingView() == nullptr && keyCell(QStringLiteral("F5")); }));
    EXPECT_EQ(keyCell(QStringLiteral("F6")), nullptr);

    // Return in the options dialog is OK: the key is the client's.
    press(Qt::Key_Return);
    EXPECT_EQ(view(), nullptr);
    // Read from the client options, not from the dialog's working copy, so it shows what OK really
    // handed over.
    const config::THotkeySet &stored = m_pOptions->getHotkeyOptions().getHotkeySet(QStringLiteral("Bravo"));
    // The pointer is checked with a fatal assertion because the next line dereferences it. F5 must
    // now carry the chat text that F1 had, and neither F1 nor the dropped F6 may be left in the
    // set.
    ASSERT_NE(stored.findBinding(false, testsupport::keys("F5")), nullptr);
    EXPECT_EQ(*stored.findBinding(false, testsupport::keys("F5")), testsupport::hotkeyChat("hello there"));
    EXPECT_EQ(stored.findBinding(false, testsupport::keys("F1")), nullptr);
    EXPECT_EQ(stored.findBinding(false, testsupport::keys("F6")), nullptr);
}

} // namespace
