/*
 * Runs the options dialog on working copies. showDialog() fills them from the client options and
 * hands them to the view, applyOptions() writes them back, and both OK and Cancel end in
 * closeDialog(), which saves the client options to their file. Pages are built by the view and
 * report themselves by signals; the tab pointers set then are cleared on closing, and the hotkey
 * one decides whether rows are stored and animated. Game actions arrive in handleGameAction() and
 * leave through publishGameAction().
 */
#include "TOptionMenuController.h"
#include <vector>
#include <QDebug>
#include "chat/THelpChannelIdentifier.h"
#include "config/OptionValueNames.h"
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/options/THelpTabSettingQmlWrapper.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "input/actions/TGameActionSimple.h"
#include "systemsurvey/TSlidingFPSCounter.h"

namespace velmo::gamewindow {
namespace {

// These have to equal the objectName of the pages in the view: findTab() compares them exactly and
// returns null when nothing matches.
constexpr char s_GeneralTabName[] = "optionsGeneral";
constexpr char s_GraphicTabName[] = "optionsGraphic";
constexpr char s_ConsoleTabName[] = "optionsConsole";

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
    // Lets the help text close on its button without a handler of its own here.
    m_HelpTextDialog.m_CloseOnButtonClicked = true;
    addSubDialog(&m_HelpTextDialog);
    addSubDialog(&m_AboutDialog);
    connect(&m_AboutDialog, &TAboutDialogController::publishGameAction, this,
            &TOptionMenuController::publishGameAction);
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
            &TOptionMenuController::onHotkeyOptionsChanged);
}

TOptionMenuController::~TOptionMenuController()
{
    // The view goes before the hotkey rows it shows, which the members take along.
    destroyDialogItem();
    // The reference holds just the latest sub-dialog. Notices from showNotices() are also given
    // this controller as their parent.
    if (m_pSubDialog) {
        m_pSubDialog->deleteLater();
    }
}

void TOptionMenuController::createDialogItem()
{
    // An existing view is kept, which also prevents the signals below from being connected twice.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/OptionMenu.qml")));
    QQuickItem *view = m_pDialogItem;
    // Connected by signature strings because these signals belong to the QML view and have no C++
    // member to point to.
    connect(view, SIGNAL(generalOptionsCreated()), this, SLOT(onGeneralOptionsCreated()));
    connect(view, SIGNAL(graphicOptionsCreated()), this, SLOT(onGraphicOptionsCreated()));
    connect(view, SIGNAL(messagesOptionsCreated()), this, SLOT(onMessagesOptionsCreated()));
    connect(view, SIGNAL(hotkeyOptionsCreated()), this, SLOT(onHotkeyOptionsCreated()));
}

void TOptionMenuController::showDialog(int TabIndex)
{
    runDialogSlot("Showing the options", [this, TabIndex] {
        int tab = TabIndex;
        // A page number can come from a game action, so it is checked before it reaches the view.
        if (tab < TabGeneral || tab > TabHelp) {
            qWarning() << "The options have no tab" << TabIndex << "- opening the first";
            tab = TabGeneral;
        }
        createDialogItem();
        // Filled anew at each showing, which is how edits dropped by Cancel disappear.
        m_pGraphicOptions->setOptions(m_pClientOptions->getGraphicsOptions());
        m_GeneralOptions.assign(*m_pClientOptions->getGeneralOptions());
        m_MessagesOptions.assign(*m_pClientOptions->getMessagesOptions());
        m_StatusOptions.assign(*m_pClientOptions->getStatusOptions());
        // The hotkey rows stay as they are until the page is refreshed: an object just chosen
        // for a row with the crosshair comes back with them.
        m_HotkeyEditor.getOptions() = m_pClientOptions->getHotkeyOptions();
        // The view receives the working copies themselves, so its edits land in these members and
        // reach the client options with applyOptions().
        m_pDialogItem->setProperty("optionsGeneral", QVariant::fromValue<QObject *>(&m_GeneralOptions));
        m_pDialogItem->setProperty("optionsGraphic", QVariant::fromValue<QObject *>(m_pGraphicOptions));
        m_pDialogItem->setProperty("optionsConsole", QVariant::fromValue<QObject *>(&m_MessagesOptions));
        m_pDialogItem->setProperty("optionsHelpTab", QVariant::fromValue<QObject *>(m_pHelpTabSettings));
        m_pDialogItem->setProperty("optionsStatus", QVariant::fromValue<QObject *>(&m_StatusOptions));
        // Set after the option objects, so that a page built by the tab change finds them in
        // place.
        m_pDialogItem->setProperty("currentTabIndex", tab);
        displayDialog();
    });
}

void TOptionMenuController::onApplyClicked()
{
    showNotices(applyOptions());
}

std::vector<TOptionMenuController::TNotice> TOptionMenuController::applyOptions()
{
    // The notices are collected, not shown, because onOkClicked() has to close the dialog before
    // they open.
    std::vector<TNotice> notices;
    runDialogSlot("Applying the options", [this, &notices] {
        // Without an opened hotkey page the rows may be left over from an earlier showing, and
        // storing them would overwrite the options that showDialog() has just copied.
        if (m_pHotkeyTab) {
            m_HotkeyEditor.storeRows();
            m_HotkeyEditor.getOptions().setAutoSwitchHotkeyPreset(
                m_pHotkeyTab->property("autoSwitchHotkeyPreset").toBool());
            // The page asks the opposite question, hence the negation: dynamic first switched on
            // stores static first as false.
            m_HotkeyEditor.getOptions().setShowStaticHotkeysFirst(
                !m_pHotkeyTab->property("showDynamicHotkeysFirst").toBool());
        }
        // This is a warning and nothing more; the options are applied all the same.
        if (!m_GeneralOptions.rotateWithCtrl() && !m_GeneralOptions.rotateWithShift() &&
            !m_GeneralOptions.rotateWithAlt()) {
            notices.push_back({qtTrId("warning"), qtTrId("generaloptions_keys_for_rotation_no_key_warning")});
        }
        // Read before anything is written, as the comparisons below need the values from before
        // this Apply.
        const config::TGraphicsOptions stored = m_pClientOptions->getGraphicsOptions();
        config::TGraphicsOptions edited = m_pGraphicOptions->getOptions();
        // A changed renderer and a changed VSync share one restart notice. A change of VSync alone
        // gives the notice without asking for confirmation at the next start.
        if (edited.m_Renderer != stored.m_Renderer || edited.m_VSync != stored.m_VSync) {
            if (edited.m_Renderer != stored.m_Renderer) {
                // The game window asks at the next start whether to keep the new renderer.
                edited.m_RendererChangeConfirmationRequired = true;
                // The wrapper needs the flag as well: a second Apply sees no renderer change any
                // more and writes back what the wrapper holds, which would otherwise clear the
                // flag.
                m_pGraphicOptions->setOptions(edited);
            }
            notices.push_back({qtTrId("graphics_setting_requires_restart_caption"),
                               qtTrId("graphics_setting_requires_restart_text")});
        }
        // Compares what is on screen with what is wanted, so the action is also sent when an
        // earlier wish has not been carried out yet.
        if (m_GeneralOptions.isPremiumPanelVisible() != m_GeneralOptions.desiredIsPremiumPanelVisible()) {
            publishSimpleAction(input::GameActionTypeOptionsApplied);
        }
        // Has to stay ahead of setGeneralOptions(), after which both sides would be equal. Any
        // changed general option triggers the action, not just the one about inspection.
        if (m_GeneralOptions != *m_pClientOptions->getGeneralOptions()) {
            publishSimpleAction(m_GeneralOptions.allowAllToInspectPlayer() ? input::GameActionTypeAllowAllToInspectOn
                                                                           : input::GameActionTypeAllowAllToInspectOff);
        }
        m_pClientOptions->setGraphicsOptions(edited);
        m_pClientOptions->setGeneralOptions(m_GeneralOptions);
        m_pClientOptions->setMessagesOptions(m_MessagesOptions);
        m_pClientOptions->setHotkeyOptions(m_HotkeyEditor.getOptions());
        m_pClientOptions->setStatusOptions(m_StatusOptions);
    });
    return notices;
}

void TOptionMenuController::onOkClicked()
{
    // Applied before the close, since clearTabs() drops the hotkey page that applyOptions() reads
    // from.
    const std::vector<TNotice> notices = applyOptions();
    Q_EMIT finished(true);
    runDialogSlot("Closing the options", [this] { closeDialog(); });
    // Shown after the close, which takes the options' boxes with it: the notices of this Apply
    // stay for the player to read, and go with the session like any other box of the options.
    showNotices(notices);
}

void TOptionMenuController::onCancelClicked()
{
    // Nothing is written back on this path: the edits stay in the working copies until the next
    // showDialog() overwrites them.
    runDialogSlot("Closing the options", [this] { closeDialog(); });
    Q_EMIT finished(false);
}

void TOptionMenuController::closeDialog()
{
    // The boxes go with it: the help text, About, the Apply notices, the preset boxes and the
    // key recording.
    TDialogControllerBase::closeDialog();
    // From here on updateWithTimestamp() no longer animates the hotkey rows, and the pointers do
    // not outlast the pages they name.
    clearTabs();
    // Also after Cancel: the file holds whatever the client options hold.
    m_pClientOptions->saveToJsonFile();
}

void TOptionMenuController::destroyDialogItem()
{
    TDialogControllerBase::destroyDialogItem();
    // Has to follow the base call, so that the retired rows are posted for deletion after the view
    // that may still use them.
    m_HotkeyEditor.releaseRetiredRows();
}

void TOptionMenuController::onControllerFinished()
{
    destroyDialogItem();
}

void TOptionMenuController::connectToGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    // Open options are closed without applying, both when a session starts and when it ends with a
    // null pointer.
    closeDialog();
    // Taken before the move below, which leaves pSession empty.
    const bool hasSession = pSession != nullptr;
    m_GeneralOptions.setGameSession(std::move(pSession));
    // setGameSession() emits nothing itself; without this the page would keep the answers for the
    // previous session.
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
    // The help tab and unknown indexes have no web page here, so nothing is published.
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
    // Works like a click on OK: the edits are applied and the dialog is closed before the lens
    // help starts.
    onOkClicked();
    publishSimpleAction(input::GameActionTypeEnterLenshelpMode);
}

void TOptionMenuController::openHelpChannel()
{
    // Applies and closes first, so that the options are out of the way when the channel opens.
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
    // The counter may be null; the graphics page then keeps its last frame rate.
    if (m_pFrameStatistics) {
        m_pGraphicOptions->setCurrentFrameRate(m_pFrameStatistics->currentRate());
    }
}

void TOptionMenuController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("Handling a game action in the options", [this, &pGameAction] {
        switch (pGameAction->getType()) {
        case input::GameActionTypeOpenOptionDialog: {
            // The type number does not prove the class, so the cast is checked and an action of
            // another class opens nothing.
            const auto *open = dynamic_cast<const input::TGameActionOpenOptionDialog *>(pGameAction.get());
            if (open) {
                showDialog(open->getPage());
            }
            break;
        }
        case input::GameActionTypeToggleCreatureHudsVisible:
            toggleCreatureHuds();
            break;
        case input::GameActionTypeTargetSelected:
            // A target chosen while no hotkey row waits for one is not meant for the options and
            // is ignored.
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
    // A HUD counts as shown when it is enabled and has at least one visible part. An enabled HUD
    // with all parts off therefore leads to the restoring branch.
    const bool shown = (m_StatusOptions.playerHudEnabled() && anyPlayerHudPartShown(m_StatusOptions)) ||
                       (m_StatusOptions.creatureHudEnabled() && anyCreatureHudPartShown(m_StatusOptions));
    if (shown) {
        // With the player HUD on and the creature HUD off, the first toggle saves true and false
        // and hides both; the next finds nothing shown and restores exactly that pair.
        m_SavedPlayerHudEnabled = m_StatusOptions.playerHudEnabled();
        m_SavedCreatureHudEnabled = m_StatusOptions.creatureHudEnabled();
        m_StatusOptions.setPlayerHudEnabled(false);
        m_StatusOptions.setCreatureHudEnabled(false);
    } else {
        m_StatusOptions.setPlayerHudEnabled(m_SavedPlayerHudEnabled);
        m_StatusOptions.setCreatureHudEnabled(m_SavedCreatureHudEnabled);
    }
    // Takes effect at once, without waiting for an Apply.
    m_pClientOptions->setStatusOptions(m_StatusOptions);
}

void TOptionMenuController::onPremiumPanelIsVisibleChanged(bool Visible)
{
    m_GeneralOptions.setIsPremiumPanelVisible(Visible);
}

void TOptionMenuController::onGeneralOptionsCreated()
{
    // Looked up at this signal because a page does not exist before the view has built it.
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

void TOptionMenuController::openSubDialog(TDialogControllerBase *pDialog)
{
    m_pSubDialog = pDialog;
    addSubDialog(pDialog);
    // However it closes (its buttons, the options closing with the session), it is gone after.
    connect(pDialog, &TDialogControllerBase::closedDialog, this, [this, pDialog] {
        // Deleted later, not at once, because the dialog is still emitting the signal that led
        // here.
        pDialog->deleteLater();
        // A later sub-dialog may have taken this one's place in the reference.
        if (m_pSubDialog == pDialog) {
            m_pSubDialog = nullptr;
        }
    });
}

QQuickItem *TOptionMenuController::findTab(const char *ObjectName) const
{
    // Pages hang in the tab view's loaders, which do not always make them object children:
    // the search follows the visual tree.
    std::vector<QQuickItem *> pending{m_pDialogItem.data()};
    // A depth-first search with its own stack. A missing view puts a null on the stack, which is
    // skipped, and the result is null.
    while (!pending.empty()) {
        QQuickItem *item = pending.back();
        pending.pop_back();
        if (!item) {
            continue;
        }
        if (item->objectName() == QLatin1String(ObjectName)) {
            return item;
        }
        const QList<QQuickItem *> children = item->childItems();
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return nullptr;
}

void TOptionMenuController::clearTabs()
{
    m_pGeneralTab = nullptr;
    m_pGraphicTab = nullptr;
    m_pConsoleTab = nullptr;
    m_pHotkeyTab = nullptr;
}

void TOptionMenuController::publishSimpleAction(int Type)
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(Type));
}

void TOptionMenuController::showNotices(const std::vector<TNotice> &Notices)
{
    for (const TNotice &notice : Notices) {
        runDialogSlot("Telling what the Apply did", [this, &notice] {
            // A second notice of the same Apply takes the first one's place in the reference;
            // the first stays open and goes on its own button.
            auto *dialog = new TMessageDialogController(m_pQmlEngine, m_pParentItem, this);
            dialog->m_CloseOnButtonClicked = true;
            // Comes before showMessage(), so that the clean-up on closing is connected by the time
            // the player can press the button.
            openSubDialog(dialog);
            dialog->showMessage(notice.m_Caption, notice.m_Text,
                                {TMessageDialogButton(MessageDialogButtonOk, qtTrId("ok"),
                                                      TMessageDialogButton::KeysReturnEnter)});
        });
    }
}

} // namespace velmo::gamewindow
