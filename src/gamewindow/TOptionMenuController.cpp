/*
 * Drives the options dialog: loads the stored client options into working copies, lets the QML
 * pages edit those, and writes them back on Apply. Pages announce themselves by signal once
 * created, and findTab then looks them up in the view. For hotkeys, m_HotkeyEditor holds presets
 * and rows, publishHotkeyTab pushes them into the page, and sub-dialogs for names, confirmations
 * and key recording call back into the editor. Choosing an object for a hotkey hides the dialog;
 * the choice returns through handleGameAction, which shows it again. Page pointers are valid only
 * while the dialog is open, so the hotkey methods check theirs first.
 */
#include "TOptionMenuController.h"
#include <vector>
#include <QDebug>
#include "appearances/TAppearanceInstanceFactory.h"
#include "chat/TChatModeManager.h"
#include "chat/THelpChannelIdentifier.h"
#include "config/OptionValueNames.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/DialogSlotGuard.h"
#include "gamewindow/TGenericEnterTextDialogController.h"
#include "gamewindow/TRecordKeyboardShortcutDialogController.h"
#include "gamewindow/TVelmoHotkeyActionSettingQmlWrapper.h"
#include "gamewindow/THelpTabSettingQmlWrapper.h"
#include "input/EGameActionType.h"
#include "input/TGameActionChatChannel.h"
#include "input/TGameActionOpenOptionDialog.h"
#include "input/TGameActionSimple.h"
#include "input/TGameActionStartTargetSelection.h"
#include "input/TGameActionTargetSelected.h"
#include "input/TLiquidObjectApperanceTypeGameActionContext.h"
#include "systemsurvey/TSlidingFPSCounter.h"

namespace velmo::gamewindow {
namespace {

// Object names that findTab compares exactly; a page whose objectName differs is not found.
constexpr char s_GeneralTabName[] = "optionsGeneral";
constexpr char s_GraphicTabName[] = "optionsGraphic";
constexpr char s_ConsoleTabName[] = "optionsConsole";
constexpr char s_HotkeyTabName[] = "optionsHotkey";
constexpr char s_StatusTabName[] = "optionsStatus";
// The limit handed to the name dialog, the same for adding, copying and renaming a preset.
constexpr int s_MaxHotkeyPresetNameLength = 29;

// An enabled HUD with all of its parts switched off shows nothing, so toggleCreatureHuds asks for
// the parts as well as for the main switch.
bool anyPlayerHudPartShown(const config::TStatusOptions &Options)
{
    return Options.playerShowName() || Options.playerShowHealth() || Options.playerShowMana() ||
           Options.playerShowMarks();
}

// The creatures' marks alone do not count as a shown HUD.
bool anyCreatureHudPartShown(const config::TStatusOptions &Options)
{
    return Options.creatureShowName() || Options.creatureShowHealth() || Options.npcShowIcon();
}

} // namespace

// The client options must not be null: the constructor connects to them and later methods use them
// unchecked. The frame statistics may be null. The two wrappers created here are children of this
// controller and live as long as it does.
TOptionMenuController::TOptionMenuController(
    std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameStatistics, TRendererAvailability Renderers,
    std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper, QQmlEngine *engine, QQuickItem *parentItem,
    QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent),
      m_HelpTextDialog(engine, parentItem),
      m_AboutDialog(std::move(pFileSystemHelper), engine, parentItem),
      m_pClientOptions(std::move(pClientOptions)),
      m_pFrameStatistics(std::move(pFrameStatistics)),
      m_pGraphicOptions(new TVelmoGraphicOptionsQmlWrapper(std::move(Renderers), this)),
      m_pHelpTabSettings(new THelpTabSettingQmlWrapper(this))
{
    // This dialog is a member that is shown again and again, so it closes itself on a button
    // instead of being deleted like the sub-dialogs.
    m_HelpTextDialog.m_CloseOnButtonClicked = true;
    connect(&m_AboutDialog, &TAboutDialogController::publishGameAction, this,
            &TOptionMenuController::publishGameAction);
    // A change of the stored hotkeys rebuilds the page's rows, if the page exists at that moment.
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
            &TOptionMenuController::onHotkeyOptionsChanged);
}

TOptionMenuController::~TOptionMenuController()
{
    if (m_pSubDialog) {
        m_pSubDialog->deleteLater();
    }
}

void TOptionMenuController::createDialogItem()
{
    // The view is reused while it exists, so the connections below are made once per view.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/OptionMenu.qml")));
    QQuickItem *view = m_pDialogItem;
    // The signals are declared in QML and have no C++ member to point at, so they are connected by
    // text. A mismatch in a name or parameter list shows up only at run time, as a warning.
    connect(view, SIGNAL(generalOptionsCreated()), this, SLOT(onGeneralOptionsCreated()));
    connect(view, SIGNAL(graphicOptionsCreated()), this, SLOT(onGraphicOptionsCreated()));
    connect(view, SIGNAL(messagesOptionsCreated()), this, SLOT(onMessagesOptionsCreated()));
    connect(view, SIGNAL(hotkeyOptionsCreated()), this, SLOT(onHotkeyOptionsCreated()));
}

void TOptionMenuController::showDialog(int TabIndex)
{
    runDialogSlot("Showing the options", [this, TabIndex] {
        int tab = TabIndex;
        // The index can come from a game action, so it is checked here; -1, for example, opens the
        // first tab instead.
        if (tab < TabGeneral || tab > TabHelp) {
            qWarning() << "The options have no tab" << TabIndex << "- opening the first";
            tab = TabGeneral;
        }
        createDialogItem();
        // Every showing starts from the stored options, so edits that were never applied are
        // dropped here.
        m_pGraphicOptions->setOptions(m_pClientOptions->getGraphicsOptions());
        m_GeneralOptions.assign(*m_pClientOptions->getGeneralOptions());
        m_MessagesOptions.assign(*m_pClientOptions->getMessagesOptions());
        m_StatusOptions.assign(*m_pClientOptions->getStatusOptions());
        // The hotkey rows stay as they are until the page is refreshed: an object just chosen
        // for a row with the crosshair comes back with them.
        m_HotkeyEditor.getOptions() = m_pClientOptions->getHotkeyOptions();
        // The view receives pointers to this controller's own objects, so what the pages change
        // lands directly in the working copies and reaches the client options only through Apply.
        m_pDialogItem->setProperty("optionsGeneral", QVariant::fromValue<QObject *>(&m_GeneralOptions));
        m_pDialogItem->setProperty("optionsGraphic", QVariant::fromValue<QObject *>(m_pGraphicOptions));
        m_pDialogItem->setProperty("optionsConsole", QVariant::fromValue<QObject *>(&m_MessagesOptions));
        m_pDialogItem->setProperty("optionsHelpTab", QVariant::fromValue<QObject *>(m_pHelpTabSettings));
        m_pDialogItem->setProperty("optionsStatus", QVariant::fromValue<QObject *>(&m_StatusOptions));
        // Set after the option objects, so that a page loaded by this change finds its data in
        // place.
        m_pDialogItem->setProperty("currentTabIndex", tab);
        displayDialog();
    });
}

// Works in three stages: collect what the hotkey page holds, compare the edited options with the
// stored ones to decide on notices and actions, and store everything at the end. Storing earlier
// would make the comparisons find no difference.
void TOptionMenuController::onApplyClicked()
{
    runDialogSlot("Applying the options", [this] {
        // Without the page there are no row edits to collect, and the editor's options go back as
        // they were loaded.
        if (m_pHotkeyTab) {
            m_HotkeyEditor.storeRows();
            m_HotkeyEditor.getOptions().setAutoSwitchHotkeyPreset(
                m_pHotkeyTab->property("autoSwitchHotkeyPreset").toBool());
            // The page and the options use opposite senses: a ticked "dynamic first" is stored as
            // "static first" false.
            m_HotkeyEditor.getOptions().setShowStaticHotkeysFirst(
                !m_pHotkeyTab->property("showDynamicHotkeysFirst").toBool());
        }
        // Only a warning: the options are applied all the same.
        if (!m_GeneralOptions.rotateWithCtrl() && !m_GeneralOptions.rotateWithShift() &&
            !m_GeneralOptions.rotateWithAlt()) {
            showSubDialog(qtTrId("warning"), qtTrId("generaloptions_keys_for_rotation_no_key_warning"));
        }
        const config::TGraphicsOptions stored = m_pClientOptions->getGraphicsOptions();
        config::TGraphicsOptions edited = m_pGraphicOptions->getOptions();
        // Both settings bring up the restart notice, but only a new renderer needs confirming
        // afterwards. Changing VSync alone shows the notice and leaves the flag as it was.
        if (edited.m_Renderer != stored.m_Renderer || edited.m_VSync != stored.m_VSync) {
            if (edited.m_Renderer != stored.m_Renderer) {
                // The game window asks at the next start whether to keep the new renderer.
                edited.m_RendererChangeConfirmationRequired = true;
                // The wrapper has to learn of the flag too. On a second Apply the renderers are
                // already equal, so the flag is not set again, and an unset one from the wrapper
                // would overwrite the stored one.
                m_pGraphicOptions->setOptions(edited);
            }
            showSubDialog(qtTrId("graphics_setting_requires_restart_caption"),
                          qtTrId("graphics_setting_requires_restart_text"));
        }
        // Announced only while the panel's actual state differs from the wanted one.
        if (m_GeneralOptions.isPremiumPanelVisible() != m_GeneralOptions.desiredIsPremiumPanelVisible()) {
            publishSimpleAction(input::GameActionTypeOptionsApplied);
        }
        // Any difference in the general options sends the inspection setting again, not just a
        // change of that setting.
        if (m_GeneralOptions != *m_pClientOptions->getGeneralOptions()) {
            publishSimpleAction(m_GeneralOptions.allowAllToInspectPlayer() ? input::GameActionTypeAllowAllToInspectOn
                                                                           : input::GameActionTypeAllowAllToInspectOff);
        }
        // From here on the stored options equal the edited ones, so nothing below may rely on a
        // difference between them.
        m_pClientOptions->setGraphicsOptions(edited);
        m_pClientOptions->setGeneralOptions(m_GeneralOptions);
        m_pClientOptions->setMessagesOptions(m_MessagesOptions);
        m_pClientOptions->setHotkeyOptions(m_HotkeyEditor.getOptions());
        m_pClientOptions->setStatusOptions(m_StatusOptions);
    });
}

void TOptionMenuController::onOkClicked()
{
    onApplyClicked();
    // Sent while the dialog is still open, whereas Cancel closes it first and reports afterwards.
    Q_EMIT finished(true);
    runDialogSlot("Closing the options", [this] { closeDialog(); });
}

void TOptionMenuController::onCancelClicked()
{
    runDialogSlot("Closing the options", [this] { closeDialog(); });
    Q_EMIT finished(false);
}

// Closes the view first and then forgets its pages, so that later hotkey updates stop at their
// null checks. The help and about dialogs go with it, if they have a view.
void TOptionMenuController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    clearTabs();
    if (m_HelpTextDialog.getDialogItem()) {
        m_HelpTextDialog.closeDialog();
    }
    if (m_AboutDialog.getDialogItem()) {
        m_AboutDialog.closeDialog();
    }
    // Also after Cancel: the file holds whatever the client options hold.
    m_pClientOptions->saveToJsonFile();
}

// Destroys only the view. The controller and its working copies stay, and the next showDialog
// builds a new view.
void TOptionMenuController::onControllerFinished()
{
    destroyDialogItem();
}

// Closes the dialog before the session changes, which also saves the options file. A null session
// means there is none, and the help page's lens help and help channel become unavailable.
void TOptionMenuController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    closeDialog();
    // Read before the move below, which leaves the pointer empty.
    const bool hasSession = pSession != nullptr;
    m_GeneralOptions.setGameSession(std::move(pSession));
    // Emitted on the wrapper's behalf, so that QML reads the values that depend on the session
    // again.
    Q_EMIT m_GeneralOptions.settingsChanged();
    m_pHelpTabSettings->setLenshelpAvailable(hasSession);
    m_pHelpTabSettings->setHelpChannelAvailable(hasSession);
}

void TOptionMenuController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage)
{
    m_GeneralOptions.setPremiumTimeStorage(std::move(pStorage));
    Q_EMIT m_GeneralOptions.settingsChanged();
}

void TOptionMenuController::onHelpClicked(int CurrentTabIndex)
{
    switch (CurrentTabIndex) {
    case TabGeneral:
        publishSimpleAction(input::GameActionTypeOpenGeneralOptionsUrl);
        break;
    case TabStatus:
        publishSimpleAction(input::GameActionTypeOpenStatusOptionsUrl);
        break;
    case TabGraphics:
        publishSimpleAction(input::GameActionTypeOpenGraphicsOptionsUrl);
        break;
    case TabMessages:
        publishSimpleAction(input::GameActionTypeOpenMessagesOptionsUrl);
        break;
    // Tabs without a case of their own, such as TabHotkeys, open nothing.
    default:
        break;
    }
}

void TOptionMenuController::openManuelUrl()
{
    publishSimpleAction(input::GameActionTypeOpenManualUrl);
}

void TOptionMenuController::openFaqUrl()
{
    publishSimpleAction(input::GameActionTypeOpenFaqUrl);
}

void TOptionMenuController::activateLensehelp()
{
    // Comes first, so that the edits are applied and the dialog is closed by the time the action
    // goes out.
    onOkClicked();
    publishSimpleAction(input::GameActionTypeEnterLenshelpMode);
}

void TOptionMenuController::openHelpChannel()
{
    // As with the lens help, the options are applied and closed before the channel is requested.
    onOkClicked();
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionChatChannel>(
        input::GameActionTypeOpenChatChannel, std::make_shared<chat::THelpChannelIdentifier>()));
}

void TOptionMenuController::showRuleViolationsText()
{
    runDialogSlot("Showing the rule violation help", [this] {
        m_HelpTextDialog.showMessage(qtTrId("howtoruleviolationreport_caption"),
                                     qtTrId("howtoruleviolationreport_text"),
                                     TMessageDialogController::okButtons());
    });
}

void TOptionMenuController::showAboutDialog()
{
    m_AboutDialog.showDialog(); // closes an open one and makes a new view
}

void TOptionMenuController::updateWithTimestamp(qint64 CurrentTimestampMilliseconds)
{
    if (m_pHotkeyTab) { // closed options leave their last rows unseen
        runDialogSlot("Animating the hotkey objects", [this, CurrentTimestampMilliseconds] {
            m_HotkeyObjectPictures.advance(CurrentTimestampMilliseconds, m_HotkeyEditor.getRows());
        });
    }
    // Runs on every call, whichever page is open, as long as there is a counter.
    if (m_pFrameStatistics) {
        m_pGraphicOptions->setCurrentFrameRate(m_pFrameStatistics->currentRate());
    }
}

// Receives the actions this dialog reacts to and ignores the others. For an object choice it
// expects the selected target first and the end of the selection after it; the end alone, without
// a target, still brings the dialog back.
void TOptionMenuController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("Handling a game action in the options", [this, &pGameAction] {
        switch (pGameAction->getType()) {
        case input::GameActionTypeOpenOptionDialog: {
            const auto *open = dynamic_cast<const input::TGameActionOpenOptionDialog *>(pGameAction.get());
            // The type number alone does not prove the class, so an action that claims this type
            // but is of another class is ignored.
            if (open) {
                showDialog(open->getPage());
            }
            break;
        }
        case input::GameActionTypeToggleCreatureHudsVisible:
            toggleCreatureHuds();
            break;
        case input::GameActionTypeTargetSelected:
            // Target actions can belong to a selection started elsewhere; the flag lets through
            // only those that onStartTargetSelection asked for.
            if (m_TargetSelectionActive) {
                assignTargetToSelectedHotkey(*pGameAction);
            }
            break;
        case input::GameActionTypeTargetSelectionFinished:
            if (m_TargetSelectionActive) {
                onTargetSelectionFinished();
            }
            break;
        default:
            break;
        }
    });
}

void TOptionMenuController::toggleCreatureHuds()
{
    // Unapplied edits of the status page give way to the stored options here.
    m_StatusOptions.assign(*m_pClientOptions->getStatusOptions());
    // A HUD counts as shown only if it is enabled and at least one of its parts is on.
    const bool shown = (m_StatusOptions.playerHudEnabled() && anyPlayerHudPartShown(m_StatusOptions)) ||
                       (m_StatusOptions.creatureHudEnabled() && anyCreatureHudPartShown(m_StatusOptions));
    if (shown) {
        // Remembered before both are switched off, so that the next toggle brings back the same
        // combination. With the player HUD on and the creature HUD off, the first call turns both
        // off and the second turns only the player HUD on again.
        m_SavedPlayerHudEnabled = m_StatusOptions.playerHudEnabled();
        m_SavedCreatureHudEnabled = m_StatusOptions.creatureHudEnabled();
        m_StatusOptions.setPlayerHudEnabled(false);
        m_StatusOptions.setCreatureHudEnabled(false);
    } else {
        m_StatusOptions.setPlayerHudEnabled(m_SavedPlayerHudEnabled);
        m_StatusOptions.setCreatureHudEnabled(m_SavedCreatureHudEnabled);
    }
    // Takes effect at once, without Apply.
    m_pClientOptions->setStatusOptions(m_StatusOptions);
}

void TOptionMenuController::onPremiumPanelIsVisibleChanged(bool Visible)
{
    // Records what the panel really shows; Apply compares it with the wanted state.
    m_GeneralOptions.setIsPremiumPanelVisible(Visible);
}

void TOptionMenuController::onGeneralOptionsCreated()
{
    m_pGeneralTab = findTab(s_GeneralTabName);
}

void TOptionMenuController::onMessagesOptionsCreated()
{
    m_pConsoleTab = findTab(s_ConsoleTabName);
}

void TOptionMenuController::onGraphicOptionsCreated()
{
    m_pGraphicTab = findTab(s_GraphicTabName);
}

// Prepares the new hotkey page: the chat mode decides which rows are built, then the rows are
// shown, and only then are the page's signals connected.
void TOptionMenuController::onHotkeyOptionsCreated()
{
    m_pHotkeyTab = findTab(s_HotkeyTabName);
    if (!m_pHotkeyTab) {
        qWarning() << "The options view reported its hotkey page but has none";
        return;
    }
    // Without a chat mode manager the page starts with the table for chat off.
    const bool chatModeOn =
        m_pChatModeManager && m_pChatModeManager->chatMode() != chat::TChatModeManager::ChatModeOff;
    m_HotkeyEditor.setChatModeOn(chatModeOn);
    m_pHotkeyTab->setProperty("currentChatModeIsOn", chatModeOn);
    // Filled before the connections below, so that the values set here do not come back as if the
    // user had changed them.
    refreshHotkeyTab();
    QQuickItem *tab = m_pHotkeyTab;
    connect(tab, SIGNAL(hotkeyActionSelected(int)), this, SLOT(onHotkeyActionSelected(int)));
    connect(tab, SIGNAL(startTargetSelection()), this, SLOT(onStartTargetSelection()));
    connect(tab, SIGNAL(clearObject()), this, SLOT(onClearObjectClicked()));
    connect(tab, SIGNAL(onAutoSwitchHotkeyPresetChanged(bool)), this, SLOT(onAutoSwitchHotkeyPresetChanged(bool)));
    connect(tab, SIGNAL(onShowDynamicHotkeysFirstChanged(bool)), this,
            SLOT(onShowDynamicHotkeysFirstChanged(bool)));
    connect(tab, SIGNAL(onHotkeysChatModeChanged(bool)), this, SLOT(onHotkeysChatModeChanged(bool)));
    connect(tab, SIGNAL(onAddHotkeyPreset()), this, SLOT(onAddHotkeyPreset()));
    connect(tab, SIGNAL(onCloneCurrentHotkeyPreset()), this, SLOT(onCloneCurrentHotkeyPreset()));
    connect(tab, SIGNAL(onRenameCurrentHotkeyPreset()), this, SLOT(onRenameCurrentHotkeyPreset()));
    connect(tab, SIGNAL(onRemoveCurrentHotkeyPreset()), this, SLOT(onRemoveCurrentHotkeyPreset()));
    connect(tab, SIGNAL(onSelectHotkeyPreset(QString)), this, SLOT(onSelectHotkeyPreset(QString)));
    connect(tab, SIGNAL(onEnterNewHotkeyForAction(int, int)), this, SLOT(onEnterNewHotkeyForAction(int, int)));
    connect(tab, SIGNAL(onResetCurrentHotkeyPreset()), this, SLOT(onResetCurrentHotkeyPreset()));
}

void TOptionMenuController::onOptionsStatusCreated()
{
    m_pStatusTab = findTab(s_StatusTabName);
}

void TOptionMenuController::setHotkeyServices(std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                              QStringList StaticActionNames,
                                              std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                                              std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory)
{
    m_pChatModeManager = std::move(pChatModeManager);
    m_pEventFilterManager = std::move(pEventFilterManager);
    m_HotkeyEditor.setStaticActionNames(std::move(StaticActionNames));
    // Copied here and moved in the next statement; in the other order this member would end up
    // empty.
    m_pAppearanceFactory = pAppearanceFactory;
    m_HotkeyObjectPictures.setFactory(std::move(pAppearanceFactory));
}

void TOptionMenuController::onHotkeyOptionsChanged()
{
    runDialogSlot("Refreshing the hotkeys", [this] { refreshHotkeyTab(); });
}

// Builds new rows from the editor's options. Edits that exist only in the rows are lost, so
// callers that must keep them call storeRows first.
void TOptionMenuController::refreshHotkeyTab()
{
    if (!m_pHotkeyTab) {
        return;
    }
    m_HotkeyEditor.rebuildRows();
    publishHotkeyTab();
}

// Pushes the editor's present state into the page without rebuilding the rows itself. It can be
// called at any time, since it does nothing while the page is missing.
void TOptionMenuController::publishHotkeyTab()
{
    if (!m_pHotkeyTab) {
        return;
    }
    const config::THotkeyOptions &options = m_HotkeyEditor.getOptions();
    m_pHotkeyTab->setProperty("autoSwitchHotkeyPreset", options.getAutoSwitchHotkeyPreset());
    m_pHotkeyTab->setProperty("showDynamicHotkeysFirst", !options.getShowStaticHotkeysFirst());
    m_pHotkeyTab->setProperty("hotkeySetNamesModel", options.getSortedHotkeySetNames());
    // Set after the names, because the index refers to a position in that list.
    m_pHotkeyTab->setProperty("currentHotkeySetIndex", options.getCurrentHotkeySetIndex());
    // The table lets go of the old rows first and gets the new list as the last step, when
    // pictures and selection are ready.
    m_pHotkeyTab->setProperty("hotkeyActionsModel", QVariant::fromValue(QList<QObject *>()));
    m_HotkeyObjectPictures.updateRows(m_HotkeyEditor.getRows());
    // The rows the selection pointed at are gone (deleted later): it follows the row that does
    // the same, or ends until the view selects again.
    const QList<QObject *> &rows = m_HotkeyEditor.getRows();
    if (m_pSelectedHotkeyAction && !rows.contains(m_pSelectedHotkeyAction.data())) {
        // Copied before the pointer is cleared, as the old row is the only place that still holds
        // it.
        const config::THotkeyActionSetting selected = m_pSelectedHotkeyAction->getSetting();
        m_pSelectedHotkeyAction = nullptr;
        for (QObject *object : rows) {
            auto *row = static_cast<TVelmoHotkeyActionSettingQmlWrapper *>(object);
            // Rows are matched by their whole setting. If two rows have equal settings, the first
            // one becomes the selection.
            if (row->getSetting() == selected) {
                m_pSelectedHotkeyAction = row;
                break;
            }
        }
        // Without a match this passes null, so the page no longer holds the old row.
        m_pHotkeyTab->setProperty("currentHotkeyAction",
                                  QVariant::fromValue<QObject *>(m_pSelectedHotkeyAction.data()));
    }
    m_pHotkeyTab->setProperty("hotkeyActionsModel", QVariant::fromValue(rows));
}

void TOptionMenuController::onHotkeyActionSelected(int Index)
{
    if (!m_pHotkeyTab) {
        return;
    }
    if (Index < 0) {
        m_pSelectedHotkeyAction = nullptr; // the editor keeps showing the row it had
        return;
    }
    // An index without a row gives null, and the earlier selection then stays.
    if (TVelmoHotkeyActionSettingQmlWrapper *row = m_HotkeyEditor.rowAt(Index)) {
        m_pSelectedHotkeyAction = row;
        m_pHotkeyTab->setProperty("currentHotkeyAction", QVariant::fromValue<QObject *>(row));
    }
}

// This overload exists for the page's signal, which carries a bool. The argument is dropped and
// the page's property is read instead.
void TOptionMenuController::onAutoSwitchHotkeyPresetChanged(bool Ignored)
{
    Q_UNUSED(Ignored)
    onAutoSwitchHotkeyPresetChanged();
}

void TOptionMenuController::onAutoSwitchHotkeyPresetChanged()
{
    if (m_pHotkeyTab) {
        m_HotkeyEditor.getOptions().setAutoSwitchHotkeyPreset(m_pHotkeyTab->property("autoSwitchHotkeyPreset").toBool());
    }
}

void TOptionMenuController::onShowDynamicHotkeysFirstChanged(bool Ignored)
{
    Q_UNUSED(Ignored)
    onShowDynamicHotkeysFirstChanged();
}

void TOptionMenuController::onShowDynamicHotkeysFirstChanged()
{
    if (!m_pHotkeyTab) {
        return;
    }
    const bool staticFirst = !m_pHotkeyTab->property("showDynamicHotkeysFirst").toBool();
    // publishHotkeyTab sets this property too. The comparison ends that echo here, where the value
    // already matches, instead of rebuilding the rows again.
    if (staticFirst != m_HotkeyEditor.getOptions().getShowStaticHotkeysFirst()) {
        m_HotkeyEditor.getOptions().setShowStaticHotkeysFirst(staticFirst);
        runDialogSlot("Reordering the hotkeys", [this] {
            // Edits in the present rows go into the options before the rows are rebuilt in the new
            // order.
            m_HotkeyEditor.storeRows();
            refreshHotkeyTab();
        });
    }
}

void TOptionMenuController::onHotkeysChatModeChanged(bool Ignored)
{
    Q_UNUSED(Ignored)
    onHotkeysChatModeChanged();
}

void TOptionMenuController::onHotkeysChatModeChanged()
{
    if (!m_pHotkeyTab) {
        return;
    }
    const bool chatModeOn = m_pHotkeyTab->property("currentChatModeIsOn").toBool();
    // Guards against a rebuild when the page reports the mode that is already active.
    if (chatModeOn != m_HotkeyEditor.isChatModeOn()) {
        runDialogSlot("Switching the hotkey table", [this, chatModeOn] {
            // The rows on screen belong to the old mode, so they are stored before the mode
            // changes; the other way round they would end up in the wrong table.
            m_HotkeyEditor.storeRows();
            m_HotkeyEditor.setChatModeOn(chatModeOn);
            refreshHotkeyTab();
        });
    }
}

void TOptionMenuController::onAddHotkeyPreset()
{
    // Nothing is added yet: the method given here runs once a name has been entered, and not at
    // all if the dialog is aborted.
    showHotkeyPresetNameDialog(qtTrId("add_hokey_preset_caption"), qtTrId("new_hokey_preset_name"),
                               &TOptionMenuController::addHotkeyPreset);
}

void TOptionMenuController::addHotkeyPreset(QString NewName)
{
    runDialogSlot("Adding a hotkey preset", [this, &NewName] {
        m_HotkeyEditor.addPreset(NewName);
        publishHotkeyTab();
    });
}

void TOptionMenuController::onCloneCurrentHotkeyPreset()
{
    showHotkeyPresetNameDialog(qtTrId("copy_hokey_preset_caption"), qtTrId("new_hokey_preset_name"),
                               &TOptionMenuController::cloneCurrentHotkeyPreset);
}

void TOptionMenuController::cloneCurrentHotkeyPreset(QString NewName)
{
    runDialogSlot("Copying a hotkey preset", [this, &NewName] {
        m_HotkeyEditor.clonePreset(NewName);
        publishHotkeyTab();
    });
}

void TOptionMenuController::onRenameCurrentHotkeyPreset()
{
    showHotkeyPresetNameDialog(qtTrId("rename_hokey_preset_caption"), qtTrId("rename_hokey_preset_text"),
                               &TOptionMenuController::renameCurrentHotkeyPreset);
}

void TOptionMenuController::renameCurrentHotkeyPreset(QString NewName)
{
    runDialogSlot("Renaming a hotkey preset", [this, &NewName] {
        // The page is refreshed only if the editor reports that it renamed the preset; otherwise
        // the rows on screen stay as they are.
        if (m_HotkeyEditor.renamePreset(NewName)) {
            publishHotkeyTab();
        }
    });
}

void TOptionMenuController::onRemoveCurrentHotkeyPreset()
{
    // At least one preset has to remain, so with a single one the request ends before the question
    // is asked.
    if (m_HotkeyEditor.getOptions().getHotkeySets().size() < 2) {
        return;
    }
    showHotkeyConfirmation(qtTrId("delete_hokey_caption"),
                           qtTrId("delete_hokey_text").arg(m_HotkeyEditor.getOptions().getCurrentHotkeySetName()),
                           &TOptionMenuController::removeCurrentHotkeyPreset);
}

void TOptionMenuController::removeCurrentHotkeyPreset()
{
    runDialogSlot("Removing a hotkey preset", [this] {
        // The editor has the last word on the removal; if it reports none, the page is left alone.
        if (m_HotkeyEditor.removeCurrentPreset()) {
            publishHotkeyTab();
        }
    });
}

void TOptionMenuController::onResetCurrentHotkeyPreset()
{
    // The chat mode names are the page's own labels, which are not translated either.
    const QString chatMode = m_HotkeyEditor.isChatModeOn() ? QStringLiteral("Chat On") : QStringLiteral("Chat Off");
    // Both placeholders are filled in a single arg call, so a preset name that itself contains
    // "%1" or "%2" is not replaced a second time.
    showHotkeyConfirmation(
        qtTrId("warning"),
        qtTrId("hotkeys_resetcurrentpreset_warning").arg(chatMode, m_HotkeyEditor.getOptions().getCurrentHotkeySetName()),
        &TOptionMenuController::resetCurrentHotkeyPreset);
}

void TOptionMenuController::resetCurrentHotkeyPreset()
{
    runDialogSlot("Resetting a hotkey preset", [this] {
        m_HotkeyEditor.resetCurrentPreset();
        publishHotkeyTab();
    });
}

void TOptionMenuController::onSelectHotkeyPreset(QString NewHotkeyPreset)
{
    runDialogSlot("Selecting a hotkey preset", [this, &NewHotkeyPreset] {
        // The page is refreshed only when the editor reports that it selected the preset.
        if (m_HotkeyEditor.selectPreset(NewHotkeyPreset)) {
            publishHotkeyTab();
        }
    });
}

void TOptionMenuController::onEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex)
{
    TVelmoHotkeyActionSettingQmlWrapper *row = m_HotkeyEditor.rowAt(HotkeyActionSettingIndex);
    if (!row) {
        return;
    }
    // Index 0 is the row's first key and 1 its second. Any other index opens no popup, but the row
    // is still marked as current below.
    if (KeySequenceIndex == 0) {
        showPopupEnterNewHotkeyForAction(row->getFirstKeySequence(), row);
    } else if (KeySequenceIndex == 1) {
        showPopupEnterNewHotkeyForAction(row->getSecondKeySequence(), row);
    }
    if (m_pHotkeyTab) {
        m_pHotkeyTab->setProperty("hotkeyTableViewCurrentRow", HotkeyActionSettingIndex);
    }
}

void TOptionMenuController::showPopupEnterNewHotkeyForAction(QKeySequence OldKeySequence,
                                                             TVelmoHotkeyActionSettingQmlWrapper *pHotkeyQmlInfo)
{
    if (!pHotkeyQmlInfo) {
        return;
    }
    // Capturing by reference relies on runDialogSlot running the lambda before it returns; the
    // handlers connected inside outlive this call and therefore capture copies.
    runDialogSlot("Recording a hotkey", [&] {
        // The row can be replaced while the popup is open; the weak pointer then reads as null
        // instead of dangling.
        QPointer<TVelmoHotkeyActionSettingQmlWrapper> row(pHotkeyQmlInfo);
        auto *dialog = new TRecordKeyboardShortcutDialogController(
            m_HotkeyEditor.isChatModeOn(), row->getSetting().isMovementAction(), OldKeySequence,
            row->descriptionText(), m_HotkeyEditor.occupiedKeySequences(OldKeySequence), m_pEventFilterManager,
            m_pQmlEngine, m_pParentItem, this);
        m_pSubDialog = dialog;
        // Queued: the key goes in once the popup is gone and the page is shown again. A table
        // rebuilt while hidden under the popup lays its rows out only when shown, and loses its
        // scroll position then.
        connect(dialog, &TRecordKeyboardShortcutDialogController::keySequenceSelected, this,
                [this, row, OldKeySequence](QKeySequence NewKeySequence) {
                    runDialogSlot("Assigning a hotkey", [&] {
                        // A row replaced while the key was recorded takes nothing.
                        m_HotkeyEditor.assignKey(OldKeySequence, row.data(), NewKeySequence);
                        publishHotkeyTab();
                    });
                }, Qt::QueuedConnection);
        connect(dialog, &TDialogControllerBase::closedDialog, this, [this, dialog] {
            // Deferred, because the popup is still inside its own signal at this point.
            dialog->deleteLater();
            if (m_pSubDialog == dialog) {
                m_pSubDialog = nullptr;
            }
        });
        dialog->showDialog();
    });
}

void TOptionMenuController::onStartTargetSelection()
{
    runDialogSlot("Choosing a hotkey object", [this] {
        // Set before the action goes out, so that an answer arriving during the emit is already
        // accepted.
        m_TargetSelectionActive = true;
        // Hidden rather than closed: closing would forget the hotkey page and save the file, while
        // the rows have to stay for the object to be put into one of them.
        hideDialog();
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
    });
}

// Puts the chosen object into the selected row. Without a selected row or a usable object it
// changes nothing, and the dialog still returns when the selection finishes.
void TOptionMenuController::assignTargetToSelectedHotkey(const input::IGameAction &TargetSelected)
{
    const auto *selected = dynamic_cast<const input::TGameActionTargetSelected *>(&TargetSelected);
    if (!selected || !m_pSelectedHotkeyAction) {
        return;
    }
    const auto pObject =
        std::dynamic_pointer_cast<const input::TObjectApperanceTypeGameActionContext>(selected->getObjectContext());
    if (!pObject || pObject->getType() != input::GameActionContextObjectAppearanceType) {
        return; // a creature or a place is no object a hotkey can use
    }
    // A copy is changed step by step and handed back once, so the row never shows a half-finished
    // setting.
    config::THotkeyActionSetting setting = m_pSelectedHotkeyAction->getSetting();
    const quint16 typeId = pObject->getAppearanceTypeId();
    setting.setUseObject(typeId);
    if (const auto *pLiquid = dynamic_cast<const input::TLiquidObjectApperanceTypeGameActionContext *>(pObject.get())) {
        setting.setLiquidType(pLiquid->getLiquidData());
    } else {
        // Otherwise the liquid of an object chosen earlier would stick to the new one.
        setting.clearLiquidType();
    }
    // An object takes the place of a chat text in the row. Id 0 stands for no object, as in
    // onClearObjectClicked, and leaves the text alone.
    if (typeId != 0) {
        setting.setChatText(QString());
    }
    // The catalogue is read after the options exist, so its types are asked only now.
    const appearances::TAppearanceType *pType =
        m_pAppearanceFactory ? m_pAppearanceFactory->getAppearanceType(appearances::EAppearanceCategory::Object, typeId)
                             : nullptr;
    // Objects with a clothes slot are equipped, and unknown or single-use ones are simply used. A
    // multi-use object keeps a use type from UseTypeUseOnYourself to UseTypeSelectUseTarget, so a
    // row set to UseTypeSelectUseTarget stays that way; anything outside that range becomes
    // UseTypeUseOnYourself.
    if (pType && pType->hasClothesSlot()) {
        setting.setUseType(config::UseTypeEquip);
    } else if (!pType || !pType->isMultiUse()) {
        setting.setUseType(config::UseTypeUse);
    } else if (setting.getUseType() < config::UseTypeUseOnYourself ||
               setting.getUseType() > config::UseTypeSelectUseTarget) {
        setting.setUseType(config::UseTypeUseOnYourself);
    }
    m_pSelectedHotkeyAction->setSetting(setting);
    // The row object is still the same one, so its picture is renewed and the table's model is
    // left alone.
    m_HotkeyObjectPictures.updateRows(m_HotkeyEditor.getRows());
}

void TOptionMenuController::onTargetSelectionFinished()
{
    // Cleared first, so that target actions from later selections elsewhere are ignored again.
    m_TargetSelectionActive = false;
    // The hotkey rows stay as they were, with the object just picked: so must the presets they
    // belong to, or Apply would write them into the stored current preset.
    const bool keepHotkeys = m_pDialogItem != nullptr;
    // Taken as a copy, not a reference, because showDialog overwrites the editor's options.
    const config::THotkeyOptions hotkeys = m_HotkeyEditor.getOptions();
    showDialog(TabHotkeys);
    if (keepHotkeys) {
        m_HotkeyEditor.getOptions() = hotkeys;
    }
}

void TOptionMenuController::onClearObjectClicked()
{
    runDialogSlot("Clearing a hotkey object", [this] {
        if (!m_pSelectedHotkeyAction) {
            return;
        }
        // Only the object, its use type and its liquid are reset; the row's other values, such as
        // its chat text, stay.
        config::THotkeyActionSetting setting = m_pSelectedHotkeyAction->getSetting();
        setting.setUseObject(0);
        setting.setUseType(config::UseTypeUse);
        setting.clearLiquidType();
        m_pSelectedHotkeyAction->setSetting(setting);
        m_HotkeyObjectPictures.updateRows(m_HotkeyEditor.getRows());
    });
}

// Asks for a name and hands it to the given method. Adding, copying and renaming share this dialog
// and differ only in their texts and in that method.
void TOptionMenuController::showHotkeyPresetNameDialog(const QString &Caption, const QString &Description,
                                                       void (TOptionMenuController::*Operation)(QString))
{
    runDialogSlot("Asking for a hotkey preset's name", [&] {
        auto *dialog = new TGenericEnterTextDialogController(Caption, Description, s_MaxHotkeyPresetNameLength,
                                                             m_pQmlEngine, m_pParentItem, this);
        m_pSubDialog = dialog;
        // The operation runs first and the dialog goes afterwards. The name is taken by value, so
        // it does not depend on the dialog's lifetime.
        connect(dialog, &TGenericEnterTextDialogController::textEntered, this, [this, dialog, Operation](QString Name) {
            (this->*Operation)(Name);
            dropSubDialog(dialog);
        });
        // Aborting drops the dialog without running the operation.
        connect(dialog, &TDialogControllerBase::abort, this, [this, dialog] {
            dropSubDialog(dialog);
        });
        dialog->showDialog(QString());
    });
}

// Asks before a preset is removed or reset. Only the OK button, or its Return and Enter keys, runs
// the operation; both buttons drop the dialog.
void TOptionMenuController::showHotkeyConfirmation(const QString &Caption, const QString &Text,
                                                   void (TOptionMenuController::*Operation)())
{
    runDialogSlot("Asking to confirm a hotkey preset change", [&] {
        auto *dialog = new TMessageDialogController(m_pQmlEngine, m_pParentItem, this);
        m_pSubDialog = dialog;
        connect(dialog, &TMessageDialogController::buttonClicked, this, [this, dialog, Operation](EMessageDialogButtonIdentifier Identifier) {
            if (Identifier == MessageDialogButtonOk) {
                (this->*Operation)();
            }
            dropSubDialog(dialog);
        });
        dialog->showMessage(Caption, Text,
                            {TMessageDialogButton(MessageDialogButtonOk, qtTrId("ok"), TMessageDialogButton::KeysReturnEnter),
                             TMessageDialogButton(MessageDialogButtonCancel, qtTrId("cancel"),
                                                  TMessageDialogButton::KeysEscape)});
    });
}

// Ends a sub-dialog from within its own signal handlers, which is why the deletion is deferred
// until control is back in the event loop.
void TOptionMenuController::dropSubDialog(TDialogControllerBase *pDialog)
{
    pDialog->closeDialog();
    pDialog->deleteLater();
    // A later sub-dialog may have taken this one's place in the reference.
    if (m_pSubDialog == pDialog) {
        m_pSubDialog = nullptr;
    }
}

QQuickItem *TOptionMenuController::findTab(const char *ObjectName) const
{
    // Pages hang in the tab view's loaders, which do not always make them object children:
    // the search follows the visual tree.
    std::vector<QQuickItem *> pending{m_pDialogItem.data()};
    while (!pending.empty()) {
        QQuickItem *item = pending.back();
        pending.pop_back();
        // Covers a missing dialog as well: the search then starts with a null item and ends with
        // null.
        if (!item) {
            continue;
        }
        if (item->objectName() == QLatin1String(ObjectName)) {
            return item;
        }
        const QList<QQuickItem *> children = item->childItems();
        // Items are taken from the back, so the last child is searched first. With children A and
        // B, B and everything below it comes before A, which matters only if two items carry the
        // same name.
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return nullptr;
}

// The pages belong to the view, so these pointers are dropped as soon as the dialog closes.
void TOptionMenuController::clearTabs()
{
    m_pGeneralTab = nullptr;
    m_pGraphicTab = nullptr;
    m_pConsoleTab = nullptr;
    m_pHotkeyTab = nullptr;
    m_pStatusTab = nullptr;
}

void TOptionMenuController::publishSimpleAction(int Type)
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(Type));
}

void TOptionMenuController::showSubDialog(const QString &Caption, const QString &Text)
{
    // A second notice of the same Apply takes the first one's place in the reference; the
    // first stays open and goes on its own button.
    auto *dialog = new TMessageDialogController(m_pQmlEngine, m_pParentItem, this);
    m_pSubDialog = dialog;
    // The dialog is the context object of its own connection, so the connection ends with it.
    connect(dialog, &TMessageDialogController::buttonClicked, dialog, [this, dialog] { dropSubDialog(dialog); });
    dialog->showMessage(Caption, Text,
                        {TMessageDialogButton(MessageDialogButtonOk, qtTrId("ok"),
                                              TMessageDialogButton::KeysReturnEnter)});
}

} // namespace velmo::gamewindow
