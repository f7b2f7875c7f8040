/*
 * Drives the options dialog's controller from opening to closing and checks what comes out of it:
 * the stored options, the published game actions, the emitted signals and the properties of the
 * dialog's view. Showing the dialog loads the stored options into editable wrappers, a test edits
 * those wrappers, and Apply or OK writes them back, while Cancel drops what was not applied.
 * Because showing refreshes the wrappers, the tests that apply edits open the dialog first. The
 * tests share the controller, the options double and the list of published actions that the
 * fixture sets up.
 */
#include <QSignalSpy>
#include "TOptionMenuTestFixture.h"
#include "support/TGameSessionDouble.h"
#include "support/TManualClock.h"
#include "chat/TChatChannelIdentifierBase.h"
#include "chat/THelpChannelIdentifier.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/options/THelpTabSettingQmlWrapper.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "input/actions/TGameActionToggleCreatureHudsVisible.h"
#include "systemsurvey/TSlidingFPSCounter.h"
using namespace velmo;
using namespace velmo::gamewindow;
using config::EQtRenderer;

namespace {

// Adds short accessors for the two wrappers that are edited most; the controller, the options
// double and the published actions come from the base fixture.
class TOptionMenuControllerTest : public testsupport::TOptionMenuTestFixture
{
protected:
    // Reads m_pController on every call, so after makeController() it returns the wrapper of the
    // new controller. Do not keep the returned reference across such a call.
    TVelmoGraphicOptionsQmlWrapper &graphics() { return *m_pController->getGraphicOptions(); }
    TGeneralOptionsExtended &general() { return *m_pController->getGeneralOptions(); }
};

// The stored delay is set before the dialog opens, so finding 400 in the wrapper afterwards proves
// that showing reads the stored options at that moment and not only at construction.
TEST_F(TOptionMenuControllerTest, ShowingHandsTheViewFreshCopiesOnTheRequestedTab)
{
    m_pOptions->getGeneralOptions()->setKeyboardDelayMillis(400);
    m_pController->showDialog(TOptionMenuController::TabGraphics);
    QQuickItem *view = m_pController->getDialogItem();
    // Fatal, because the lines below read properties through this pointer.
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->property("controller").value<QObject *>(), m_pController.get());
    // Compares addresses: the view must be bound to the very wrappers the controller applies
    // later, or edits in the view would never reach Apply.
    EXPECT_EQ(view->property("optionsGeneral").value<QObject *>(), &general());
    EXPECT_EQ(view->property("optionsGraphic").value<QObject *>(), &graphics());
    EXPECT_EQ(view->property("optionsConsole").value<QObject *>(), m_pController->getMessagesOptions());
    EXPECT_EQ(view->property("optionsHelpTab").value<QObject *>(), m_pController->getHelpTabSettings());
    EXPECT_EQ(view->property("optionsStatus").value<QObject *>(), m_pController->getStatusOptions());
    EXPECT_EQ(view->property("currentTabIndex").toInt(), 2);
    EXPECT_EQ(general().keyboardDelayMillis(), 400u);

    // Edits are copies: the stored options change only on Apply.
    general().setKeyboardDelayMillis(10);
    // The wrapper now holds 10 while the store still holds 400, so the two do not share one
    // record.
    EXPECT_EQ(m_pOptions->getGeneralOptions()->keyboardDelayMillis(), 400u);
}

// Tab 5 is taken as it is, while 9 names no tab and falls back to index 0.
TEST_F(TOptionMenuControllerTest, OpenOptionActionOpensItsTabAndAnUnknownTabOpensTheFirst)
{
    m_pController->handleGameAction(std::make_shared<input::TGameActionOpenOptionDialog>(5));
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(m_pController->getDialogItem()->property("currentTabIndex").toInt(), 5);
    // Sent while the dialog is still open, so this also covers switching the tab of a dialog
    // already on screen.
    m_pController->handleGameAction(std::make_shared<input::TGameActionOpenOptionDialog>(9));
    EXPECT_EQ(m_pController->getDialogItem()->property("currentTabIndex").toInt(), 0);
}

// A missing rotation key is reported but does not block: the edited delay is stored along with the
// three switches that caused the warning.
TEST_F(TOptionMenuControllerTest, ApplyWithoutRotationKeyWarnsAndStoresAllTheSame)
{
    m_pController->showDialog(0);
    general().setRotateWithCtrl(false);
    general().setRotateWithShift(false);
    general().setRotateWithAlt(false);
    general().setKeyboardDelayMillis(333);
    m_pController->onApplyClicked();

    // qobject_cast yields null for a null pointer as well as for another dialog class, so the
    // assertion below covers both "no box" and "wrong box".
    auto *warning = qobject_cast<TMessageDialogController *>(m_pController->getSubDialog());
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(warning->getDialogItem(), nullptr);
    EXPECT_EQ(warning->getDialogItem()->property("caption").toString(), qtTrId("warning"));
    ASSERT_EQ(warning->getButtons().size(), 1u);
    // Checked while the warning is still open: storing does not wait for the player's answer.
    EXPECT_EQ(m_pOptions->getGeneralOptions()->keyboardDelayMillis(), 333u);
    EXPECT_FALSE(m_pOptions->getGeneralOptions()->rotateWithCtrl());

    // The Return key answers the box by its one button. The warning pointer is not used after
    // this, since the controller has let go of the box.
    warning->onDialogReturnKeyPressed();
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
    EXPECT_TRUE(isOpen()); // Apply keeps the dialog
}

// One edit of the graphics options together with what Apply is expected to do about it.
struct TGraphicsChangeCase
{
    const char *m_Label;
    // Receives the wrapper after the dialog was shown, so the edit lands in the fresh copy.
    std::function<void(TVelmoGraphicOptionsQmlWrapper &)> m_Change;
    // Whether Apply opens the box that asks for a restart.
    bool m_RestartNotice;
    // The value expected in the stored m_RendererChangeConfirmationRequired after Apply; of the
    // three cases only the renderer change sets it.
    bool m_ConfirmationRequired;
};
// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of the struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const TGraphicsChangeCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TOptionMenuGraphicsApplyTest : public TOptionMenuControllerTest,
                                     public ::testing::WithParamInterface<TGraphicsChangeCase>
{
};

// Each change is stored on Apply; the cases differ only in whether a restart notice appears and
// whether the new renderer still has to be confirmed.
TEST_P(TOptionMenuGraphicsApplyTest, OnlyRendererAndVSyncWaitForARestart)
{
    // Created before the dialog opens, so the count of 1 also shows that opening alone changes no
    // graphics options.
    QSignalSpy graphicsChanged(m_pOptions.get(), &config::TClientOptions::graphicsOptionsChanged);
    m_pController->showDialog(TOptionMenuController::TabGraphics);
    // A copy by value, so that Apply cannot alter it and the comparison at the end means
    // something.
    const config::TGraphicsOptions before = m_pOptions->getGraphicsOptions();
    GetParam().m_Change(graphics());
    m_pController->onApplyClicked();

    EXPECT_EQ(graphicsChanged.count(), 1) << "the edited record is stored at once";
    // Holds in both directions: the frame rate case fails if any box opens, the other two if none
    // does.
    EXPECT_EQ(m_pController->getSubDialog() != nullptr, GetParam().m_RestartNotice);
    if (GetParam().m_RestartNotice) {
        EXPECT_EQ(m_pController->getSubDialog()->getDialogItem()->property("caption").toString(),
                  qtTrId("graphics_setting_requires_restart_caption"));
    }
    const config::TGraphicsOptions after = m_pOptions->getGraphicsOptions();
    EXPECT_EQ(after.m_RendererChangeConfirmationRequired, GetParam().m_ConfirmationRequired);
    // Guards against a case whose edit happens to equal the default and so would test nothing.
    EXPECT_NE(after, before);
}

// 120 lies inside the accepted range of 10 to 200 and is stored unclamped. Vertical sync is
// inverted rather than set, so it changes whatever the default is. Renderer index 1 is the second
// entry of the fixture's list, OpenGL.
INSTANTIATE_TEST_SUITE_P(
    Changes, TOptionMenuGraphicsApplyTest,
    ::testing::Values(
        TGraphicsChangeCase{"frame rate limit", [](auto &g) { g.setFrameRateLimit(120); }, false, false},
        TGraphicsChangeCase{"vertical sync", [](auto &g) { g.setVsync(!g.vsync()); }, true, false},
        TGraphicsChangeCase{"renderer", [](auto &g) { g.setRendererIndex(1); }, true, true}));

// One Apply can raise both boxes, and neither may replace the other.
TEST_F(TOptionMenuControllerTest, RotationWarningAndRestartNoticeShowTogether)
{
    m_pController->showDialog(0);
    // Switching off Ctrl alone is enough for the warning here, so Shift and Alt are already off in
    // the options the fixture starts with.
    general().setRotateWithCtrl(false);
    graphics().setVsync(!graphics().vsync());
    m_pController->onApplyClicked();
    // The restart notice is the newest, on top; the warning waits below it.
    ASSERT_NE(m_pController->getSubDialog(), nullptr);
    EXPECT_EQ(m_pController->getSubDialog()->getDialogItem()->property("caption").toString(),
              qtTrId("graphics_setting_requires_restart_caption"));
    // Three entries: the options dialog, the warning and the restart notice.
    EXPECT_EQ(instances::DialogStack->getDialogs().size(), 3u);
}

// The delay goes to 600 and is applied, then to 700 and is cancelled; 600 has to survive in the
// store and in the next opening.
TEST_F(TOptionMenuControllerTest, CancelAfterApplyKeepsTheAppliedValuesAndSaves)
{
    QSignalSpy finished(m_pController.get(), &TOptionMenuController::finished);
    m_pController->showDialog(0);
    general().setKeyboardDelayMillis(600);
    m_pController->onApplyClicked();
    general().setKeyboardDelayMillis(700);
    m_pController->onCancelClicked();

    EXPECT_EQ(m_pOptions->getGeneralOptions()->keyboardDelayMillis(), 600u);
    // One save for Apply and Cancel together.
    EXPECT_EQ(m_pOptions->m_Saves, 1);
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    // Fatal, because the next line reads the first recorded emission.
    ASSERT_EQ(finished.count(), 1);
    // The flag tells how the dialog was left, so it is false although an Apply came before.
    EXPECT_FALSE(finished.at(0).at(0).toBool());

    // The next opening starts from the stored options.
    m_pController->showDialog(0);
    EXPECT_EQ(general().keyboardDelayMillis(), 600u);
}

// OK is Apply plus closing: the value is stored, finished carries true, and the dialog item and
// its tabs are gone.
TEST_F(TOptionMenuControllerTest, OkAppliesReportsSuccessClosesAndSaves)
{
    QSignalSpy finished(m_pController.get(), &TOptionMenuController::finished);
    QSignalSpy closed(m_pController.get(), &TOptionMenuController::closedDialog);
    m_pController->showDialog(0);
    // An option of another tab than the one shown, so OK must write back more than the visible
    // page.
    m_pController->getMessagesOptions()->setShowLevelsInConsole(false);
    m_pController->onOkClicked();

    EXPECT_FALSE(m_pOptions->getMessagesOptions()->showLevelsInConsole());
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(m_pOptions->m_Saves, 1);
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    // The accessor must not keep pointing at a tab whose dialog has been closed.
    EXPECT_EQ(m_pController->getGeneralTab(), nullptr);
}

// The wrapper translates between positions in the filtered list and renderer values. With the list
// automatic, OpenGL, software, index 2 means Software and index 1 means DesktopOpenGL.
TEST_F(TOptionMenuControllerTest, RendererListHoldsOnlyWhatThisMachineSupports)
{
    EXPECT_EQ(graphics().rendererListModel(),
              QStringList({qtTrId("renderer_auto"), qtTrId("renderer_opengl"), qtTrId("renderer_software")}));
    // The record is built in a lambda called on the spot, so everything but the renderer keeps its
    // default.
    m_pOptions->setGraphicsOptions([] {
        config::TGraphicsOptions options;
        options.m_Renderer = static_cast<int>(EQtRenderer::Software);
        return options;
    }());
    m_pController->showDialog(TOptionMenuController::TabGraphics);
    // A position in the list and not the number of the enum value, which may differ once renderers
    // are filtered out.
    EXPECT_EQ(graphics().rendererIndex(), 2u);

    graphics().setRendererIndex(1);
    EXPECT_EQ(graphics().getOptions().m_Renderer, static_cast<int>(EQtRenderer::DesktopOpenGL));
    // The list has three entries, so 3 is the first index past the end and selects Automatic.
    graphics().setRendererIndex(3); // beyond the list
    EXPECT_EQ(graphics().getOptions().m_Renderer, static_cast<int>(EQtRenderer::Automatic));

    // A renderer this machine lacks is not listed: its index reads as the first entry.
    config::TGraphicsOptions angle = graphics().getOptions();
    angle.m_Renderer = static_cast<int>(EQtRenderer::AngleV1);
    graphics().setOptions(angle);
    EXPECT_EQ(graphics().rendererIndex(), 0u);
}

// The tooltip has up to two parts: the renderer that "automatic" resolved to, and the list of
// renderers that are missing. Each part is left out when it has nothing to say.
TEST_F(TOptionMenuControllerTest, DisabledRendererTooltipNamesTheRunningAndTheMissingRenderers)
{
    // Stored: automatic; running: OpenGL; the two ANGLEs are missing, in list order.
    EXPECT_EQ(graphics().tooltipTextDisabledRenderers(),
              qtTrId("graphicoptions_engine_tooltip_auto").arg(qtTrId("renderer_opengl")) + "\n\n" +
                  qtTrId("graphicoptions_engine_tooltip_disabled") + "\n\n" + qtTrId("renderer_anglev2") + "\n" +
                  qtTrId("renderer_anglev1"));

    // All five renderers are supported, so nothing is missing; and with Automatic given as the
    // running one there is no concrete name to show. The text is empty.
    makeController(EQtRenderer::Automatic,
                   {EQtRenderer::Automatic, EQtRenderer::DesktopOpenGL, EQtRenderer::AngleCurrent,
                    EQtRenderer::AngleV1, EQtRenderer::Software});
    EXPECT_EQ(graphics().tooltipTextDisabledRenderers(), QString());
    // Only the second part remains. The missing ones are DesktopOpenGL, AngleCurrent and AngleV1,
    // so AngleCurrent is the entry shown under the text id renderer_anglev2.
    makeController(EQtRenderer::Automatic, {EQtRenderer::Automatic, EQtRenderer::Software});
    EXPECT_EQ(graphics().tooltipTextDisabledRenderers(),
              qtTrId("graphicoptions_engine_tooltip_disabled") + "\n\n" + qtTrId("renderer_opengl") + "\n" +
                  qtTrId("renderer_anglev2") + "\n" + qtTrId("renderer_anglev1"));
}

// The limits of the software renderer change what the wrapper shows but not what is stored, so the
// player's choices are still there when another renderer runs.
TEST_F(TOptionMenuControllerTest, SoftwareRendererLocksLightAndVSyncOffAndApplyKeepsThem)
{
    makeController(EQtRenderer::Software, {EQtRenderer::Automatic, EQtRenderer::Software});
    m_pController->showDialog(TOptionMenuController::TabGraphics);
    // Both switches must start on, otherwise the false values read below would prove nothing.
    ASSERT_TRUE(m_pOptions->getGraphicsOptions().m_LightEffects);
    ASSERT_TRUE(m_pOptions->getGraphicsOptions().m_VSync);
    EXPECT_TRUE(graphics().rendererLimitationsActive());
    EXPECT_FALSE(graphics().lightEffects());
    EXPECT_FALSE(graphics().vsync());

    QSignalSpy changed(&graphics(), &TVelmoGraphicOptionsQmlWrapper::changed);
    // Writing back the value already shown must not count as an edit, or the forced false would
    // replace the stored true on Apply.
    graphics().setLightEffects(false);
    graphics().setVsync(false);
    EXPECT_EQ(changed.count(), 0);
    m_pController->onApplyClicked();
    EXPECT_TRUE(m_pOptions->getGraphicsOptions().m_LightEffects);
    EXPECT_TRUE(m_pOptions->getGraphicsOptions().m_VSync);
    // No restart notice either, because the stored vertical sync did not change.
    EXPECT_EQ(m_pController->getSubDialog(), nullptr);
}

// The view works in percent while the record holds fractions: 40 is stored as 0.4 and read back as
// 40.
TEST_F(TOptionMenuControllerTest, GraphicsWrapperSpeaksPercentAndKeepsTheFrameRateLimitInRange)
{
    QSignalSpy changed(&graphics(), &TVelmoGraphicOptionsQmlWrapper::changed);
    graphics().setAmbientLight(40);
    EXPECT_FLOAT_EQ(graphics().getOptions().m_AmbientLight, 0.4f);
    // This is stricter than it looks. The float nearest to 0.4, widened to double and then
    // multiplied by 100, gives about 40.0000006 and would fail here, so the conversion back has to
    // remove that error.
    EXPECT_DOUBLE_EQ(graphics().ambientLight(), 40.0);
    graphics().setLevelSeparator(80); // the default: no change
    EXPECT_DOUBLE_EQ(graphics().levelSeparator(), 80.0);
    // The one signal is from the ambient light; setting the separator to the value it already has
    // emits nothing.
    EXPECT_EQ(changed.count(), 1);

    // Values outside the range are clamped and not refused: 300 becomes 200 and 3 becomes 10.
    graphics().setFrameRateLimit(300);
    EXPECT_EQ(graphics().frameRateLimit(), 200u);
    graphics().setFrameRateLimit(3);
    EXPECT_EQ(graphics().frameRateLimit(), 10u);
}

// The wrapper shows the rate of the counter it shares with the test, and takes a new reading only
// in the controller's time step.
TEST_F(TOptionMenuControllerTest, FrameStepShowsTheMeasuredRateWithTwoDecimals)
{
    auto clock = std::make_shared<testsupport::TManualClock>();
    // The counter reads the manual clock, so the measured rate does not depend on how fast the
    // test runs.
    auto counter = std::make_shared<systemsurvey::TSlidingFPSCounter>(shared::TMilliseconds(1000), clock);
    TOptionMenuController controller(m_pOptions, counter, {}, nullptr, &m_Engine, m_pRoot.get());
    TVelmoGraphicOptionsQmlWrapper &wrapper = *controller.getGraphicOptions();
    EXPECT_EQ(wrapper.currentFrameRate(), "0.00");
    QSignalSpy rateChanged(&wrapper, &TVelmoGraphicOptionsQmlWrapper::frameRateChanged);
    // Integer division places the 61 frames at 0, 33, 66, 100 and so on up to 2000 ms, about 30
    // frames a second.
    for (int frame = 0; frame <= 60; ++frame) {
        clock->setMilliseconds(frame * 1000 / 30);
        counter->startNewFrame();
    }
    controller.updateWithTimestamp(2000);
    // One millisecond later the text is the same, so the view must not be told a second time.
    controller.updateWithTimestamp(2001);
    EXPECT_EQ(rateChanged.count(), 1);
    EXPECT_EQ(wrapper.currentFrameRate(), QString::number(counter->currentRate(), 'f', 2));
    // Without this, a counter stuck at zero would pass the comparison above with "0.00" on both
    // sides.
    EXPECT_GT(counter->currentRate(), 0.0);
}

// Walks through the conditions for changing the panel: no session forbids it, a session allows it,
// a premium storage without premium forbids it again, and premium time allows it for good.
TEST_F(TOptionMenuControllerTest, PremiumPanelFollowsItsVisibilityAndApplyAsksToToggleIt)
{
    QSignalSpy settings(&general(), &TGeneralOptionsExtended::settingsChanged);
    EXPECT_FALSE(general().canChangeShowPremiumPanel()); // no session
    m_pController->onPremiumPanelIsVisibleChanged(true);
    // The repeated report changes nothing, hence a single settingsChanged.
    m_pController->onPremiumPanelIsVisibleChanged(true);
    EXPECT_TRUE(general().isPremiumPanelVisible());
    EXPECT_EQ(settings.count(), 1);

    auto session = std::make_shared<testsupport::TGameSessionDouble>();
    m_pController->connectToGameSession(session);
    EXPECT_TRUE(general().canChangeShowPremiumPanel());
    auto clock = std::make_shared<testsupport::TManualClock>();
    auto premium = std::make_shared<game::TPremiumTimeStorage>(clock);
    m_pController->setPremiumTimeStorage(premium);
    // A free account that never had premium may not hide the panel.
    EXPECT_FALSE(general().canChangeShowPremiumPanel());
    // The setter refuses silently while the change is not allowed, so the wish stays false.
    general().setDesiredIsPremiumPanelVisibleIfAllowed(true);
    EXPECT_FALSE(general().desiredIsPremiumPanelVisible());

    premium->updatePremiumTime(true, 1900000000);
    EXPECT_TRUE(general().canChangeShowPremiumPanel());
    // Shown first, so that the wish is set in the copy that Apply compares.
    m_pController->showDialog(0);
    general().setDesiredIsPremiumPanelVisibleIfAllowed(true);
    ASSERT_TRUE(general().desiredIsPremiumPanelVisible());
    m_pController->onApplyClicked();
    // Visible and desired agree: no toggle; the general options changed: the inspection permission.
    EXPECT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypeAllowAllToInspectOff});

    // Cleared so that the next list holds only what the second Apply publishes.
    m_pPublished->clear();
    // The panel is now hidden while the wish is still to show it. They differ, so Apply publishes
    // the toggle, and without a changed general option no inspection permission goes along.
    m_pController->onPremiumPanelIsVisibleChanged(false);
    m_pController->onApplyClicked();
    EXPECT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypeOptionsApplied});
}

// The action carries the current permission and is triggered by any edit of the general options:
// the lens help test changes only the keyboard delay and still gets the Off action.
TEST_F(TOptionMenuControllerTest, InspectionPermissionIsSentWheneverAGeneralOptionChanged)
{
    m_pController->showDialog(0);
    // Applying untouched options publishes nothing.
    m_pController->onApplyClicked();
    EXPECT_TRUE(m_pPublished->empty());
    general().setAllowAllToInspectPlayer(true);
    m_pController->onApplyClicked();
    general().setAllowAllToInspectPlayer(false);
    m_pController->onApplyClicked();
    EXPECT_EQ(publishedTypes(),
              (std::vector<int>{input::GameActionTypeAllowAllToInspectOn, input::GameActionTypeAllowAllToInspectOff}));
}

// Works without the dialog being open. Eight calls are made but six actions expected, so at least
// two of the calls publish nothing; the order of the list is the order of the calls.
TEST_F(TOptionMenuControllerTest, HelpButtonOpensThePageOfTheTab)
{
    for (int tab = 0; tab <= 5; ++tab) {
        m_pController->onHelpClicked(tab);
    }
    m_pController->openManuelUrl();
    m_pController->openFaqUrl();
    EXPECT_EQ(publishedTypes(), (std::vector<int>{152, 155, 153, 154, 150, 151}));
}

// Both commands leave the dialog as OK would: pending edits are stored and the dialog is gone
// before the help action goes out.
TEST_F(TOptionMenuControllerTest, LensHelpAndHelpChannelApplyAndCloseFirst)
{
    m_pController->showDialog(TOptionMenuController::TabHelp);
    general().setKeyboardDelayMillis(11);
    m_pController->activateLensehelp();
    EXPECT_EQ(m_pOptions->getGeneralOptions()->keyboardDelayMillis(), 11u);
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);

    // Opened again because the lens help has closed it. Nothing is edited this time, so the second
    // round adds no further permission action.
    m_pController->showDialog(TOptionMenuController::TabHelp);
    m_pController->openHelpChannel();
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    EXPECT_EQ(m_pOptions->m_Saves, 2);
    // The permission of the changed general options goes before the help action.
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeAllowAllToInspectOff,
                                                  input::GameActionTypeEnterLenshelpMode,
                                                  input::GameActionTypeOpenChatChannel}));
    // The cast is unchecked and relies on the assertion above, which fixes the type of the last
    // published action.
    const auto &open = static_cast<const input::TGameActionChatChannel &>(*m_pPublished->back());
    ASSERT_NE(open.getChannelIdentifier(), nullptr);
    EXPECT_TRUE(*open.getChannelIdentifier() == chat::THelpChannelIdentifier());
}

// The two boxes have controllers of their own that exist all along; whether a box is open shows in
// its dialog item.
TEST_F(TOptionMenuControllerTest, RuleViolationTextAndAboutBoxOpenOverTheDialogAndCloseWithIt)
{
    m_pController->showDialog(TOptionMenuController::TabHelp);
    m_pController->showRuleViolationsText();
    ASSERT_NE(m_pController->getHelpTextDialog()->getDialogItem(), nullptr);
    EXPECT_EQ(m_pController->getHelpTextDialog()->getDialogItem()->property("caption").toString(),
              qtTrId("howtoruleviolationreport_caption"));
    m_pController->showAboutDialog();
    ASSERT_NE(m_pController->getAboutDialog()->getDialogItem(), nullptr);
    EXPECT_NE(m_pController->getDialogItem(), nullptr);

    // The about box's web site goes out through the options controller.
    m_pController->getAboutDialog()->requestOpenWebsite();
    EXPECT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypeOpenVelmoPageUrl});

    // Closing the options must take the boxes above them along, or they would stay on screen
    // without their owner.
    m_pController->onCancelClicked();
    EXPECT_EQ(m_pController->getHelpTextDialog()->getDialogItem(), nullptr);
    EXPECT_EQ(m_pController->getAboutDialog()->getDialogItem(), nullptr);
}

// Both kinds of help need a session, so they come with one and go again with a null session.
TEST_F(TOptionMenuControllerTest, NewSessionClosesTheDialogAndOffersSessionHelp)
{
    THelpTabSettingQmlWrapper &help = *m_pController->getHelpTabSettings();
    EXPECT_FALSE(help.lenshelpAvailable());
    EXPECT_FALSE(help.helpChannelAvailable());
    EXPECT_TRUE(general().canChangePvPFrameSetting());

    m_pController->showDialog(0);
    // Created after the dialog is shown, so that only the effects of the new session are counted.
    QSignalSpy finished(m_pController.get(), &TOptionMenuController::finished);
    QSignalSpy helpChanged(&help, &THelpTabSettingQmlWrapper::changed);
    m_pController->connectToGameSession(std::make_shared<testsupport::TGameSessionDouble>());
    EXPECT_EQ(m_pController->getDialogItem(), nullptr);
    // Closing because of a new session is neither OK nor Cancel, so finished stays silent.
    EXPECT_EQ(finished.count(), 0);
    EXPECT_TRUE(help.lenshelpAvailable());
    EXPECT_TRUE(help.helpChannelAvailable());
    EXPECT_EQ(helpChanged.count(), 2);

    m_pController->connectToGameSession(nullptr);
    EXPECT_FALSE(help.lenshelpAvailable());
    EXPECT_FALSE(help.helpChannelAvailable());
}

// Traced as player/creature: on/off becomes off/off, and the second toggle restores on/off and not
// on/on.
TEST_F(TOptionMenuControllerTest, HudToggleHidesBothHudsAndBringsBackWhatWasOn)
{
    const auto toggle = [this] {
        m_pController->handleGameAction(std::make_shared<input::TGameActionToggleCreatureHudsVisible>());
    };
    config::TStatusOptions status;
    // The stored options are copied into a local record, since changes take effect only through
    // setStatusOptions().
    status.assign(*m_pOptions->getStatusOptions());
    status.setCreatureHudEnabled(false);
    m_pOptions->setStatusOptions(status);

    toggle();
    EXPECT_FALSE(m_pOptions->getStatusOptions()->playerHudEnabled());
    EXPECT_FALSE(m_pOptions->getStatusOptions()->creatureHudEnabled());
    toggle();
    EXPECT_TRUE(m_pOptions->getStatusOptions()->playerHudEnabled());
    EXPECT_FALSE(m_pOptions->getStatusOptions()->creatureHudEnabled());

    // Only the creatures' marks on: that counts as hidden, so the toggle shows them again.
    status.assign(*m_pOptions->getStatusOptions());
    // The player's HUD is off, and the creature HUD is on but without name, health or NPC icon.
    status.setPlayerHudEnabled(false);
    status.setCreatureHudEnabled(true);
    status.setCreatureShowName(false);
    status.setCreatureShowHealth(false);
    status.setNpcShowIcon(false);
    m_pOptions->setStatusOptions(status);
    toggle();
    EXPECT_TRUE(m_pOptions->getStatusOptions()->playerHudEnabled());
    // The creature HUD was on just before, yet it goes off: the result is the same on/off pair the
    // earlier toggle brought back.
    EXPECT_FALSE(m_pOptions->getStatusOptions()->creatureHudEnabled());
}

} // namespace
