#pragma once
#include <memory>
#include <vector>
#include <QPointer>
#include "config/TMessagesOptions.h"
#include "config/TStatusOptions.h"
#include "gamewindow/options/TAboutDialogController.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "gamewindow/options/TGeneralOptionsExtended.h"
#include "gamewindow/options/THotkeyObjectPictures.h"
#include "gamewindow/options/THotkeyTableEditor.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/options/TVelmoGraphicOptionsQmlWrapper.h"
#include "input/actions/IGameAction.h"
namespace velmo::appearances {
class TAppearanceInstanceFactory;
}
namespace velmo::chat {
class TChatModeManager;
}
namespace velmo::config {
class TClientOptions;
}
namespace velmo::input {
class TEventFilterManager;
}
namespace velmo::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace velmo::game
namespace velmo::shared {
class TVelmoFileSystemHelper;
}
namespace velmo::systemsurvey {
class TSlidingFPSCounter;
}
namespace velmo::gamewindow {
class THelpTabSettingQmlWrapper;

/// The options dialog: keeps working copies of the options while it is open, hands them to the
/// tab pages, writes them back on Apply and OK, and saves the options file whenever it closes.
/// It also decides what an applied change sends (premium panel, inspection permission) or
/// needs (a restart), and opens the help pages, the help channel, the lens help and the about
/// box.
class TOptionMenuController : public TDialogControllerBase
{
    Q_OBJECT
public:
    /// Tabs of the view by index.
    enum ETab
    {
        TabGeneral = 0,
        TabStatus = 1,
        TabGraphics = 2,
        TabMessages = 3,
        TabHotkeys = 4,
        TabHelp = 5,
    };

    TOptionMenuController(std::shared_ptr<config::TClientOptions> pClientOptions,
                          std::shared_ptr<systemsurvey::TSlidingFPSCounter> pFrameStatistics,
                          TRendererAvailability Renderers,
                          std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper, QQmlEngine *engine,
                          QQuickItem *parentItem, QObject *parent = nullptr);
    ~TOptionMenuController() override;

    void closeDialog() override;
    void destroyDialogItem() override;
    void createDialogItem() override;
    /// Drops the old session, closes the dialog and offers the lens help and help channel only
    /// with a session.
    virtual void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);
    /// The client's premium time storage, handed over after every session change.
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pStorage);
    /// What the hotkey page needs of the client: the chat mode it opens on, the named actions
    /// that get a row each, the key recording, and the factory of the rows' object pictures,
    /// whose appearance types also tell how a picked object is used.
    void setHotkeyServices(std::shared_ptr<chat::TChatModeManager> pChatModeManager, QStringList StaticActionNames,
                           std::shared_ptr<input::TEventFilterManager> pEventFilterManager,
                           std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceFactory);

    TGeneralOptionsExtended *getGeneralOptions() { return &m_GeneralOptions; }
    TVelmoGraphicOptionsQmlWrapper *getGraphicOptions() const { return m_pGraphicOptions; }
    THelpTabSettingQmlWrapper *getHelpTabSettings() const { return m_pHelpTabSettings; }
    config::TMessagesOptions *getMessagesOptions() { return &m_MessagesOptions; }
    config::TStatusOptions *getStatusOptions() { return &m_StatusOptions; }
    TAboutDialogController *getAboutDialog() { return &m_AboutDialog; }
    TMessageDialogController *getHelpTextDialog() { return &m_HelpTextDialog; }
    /// The one secondary dialog open from this one (a notice of the last Apply, a hotkey
    /// preset's name or confirmation, the key recording), else null.
    TDialogControllerBase *getSubDialog() const { return m_pSubDialog; }
    const THotkeyTableEditor &getHotkeyEditor() const { return m_HotkeyEditor; }
    TVelmoHotkeyActionSettingQmlWrapper *getSelectedHotkeyAction() const { return m_pSelectedHotkeyAction; }
    /// While the options are hidden for the player to pick a hotkey row's object.
    bool isTargetSelectionActive() const { return m_TargetSelectionActive; }
    const THotkeyObjectPictures &getHotkeyObjectPictures() const { return m_HotkeyObjectPictures; }
    QQuickItem *getGeneralTab() const { return m_pGeneralTab; }
    QQuickItem *getGraphicTab() const { return m_pGraphicTab; }
    QQuickItem *getConsoleTab() const { return m_pConsoleTab; }
    QQuickItem *getHotkeyTab() const { return m_pHotkeyTab; }

public Q_SLOTS:
    /// Opens the dialog on a tab (0 general ... 5 help) with fresh copies of the options.
    virtual void showDialog(int TabIndex);
    void onOkClicked();
    void onApplyClicked();
    void onCancelClicked();
    void onHelpClicked(int CurrentTabIndex);
    void activateLensehelp();
    void openHelpChannel();
    void showRuleViolationsText();
    void showAboutDialog();
    void openManuelUrl();
    void openFaqUrl();
    virtual void onControllerFinished();
    /// The frame step: animates the hotkey rows' objects and refreshes the frame rate the
    /// graphics page shows.
    virtual void updateWithTimestamp(qint64 CurrentTimestampMilliseconds);
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void onPremiumPanelIsVisibleChanged(bool Visible);

    void onHotkeyOptionsChanged();
    void onHotkeyActionSelected(int Index);
    void onAutoSwitchHotkeyPresetChanged(bool Ignored);
    void onAutoSwitchHotkeyPresetChanged();
    void onShowDynamicHotkeysFirstChanged(bool Ignored);
    void onShowDynamicHotkeysFirstChanged();
    void onHotkeysChatModeChanged(bool Ignored);
    void onHotkeysChatModeChanged();
    void onAddHotkeyPreset();
    void addHotkeyPreset(QString NewName);
    void onCloneCurrentHotkeyPreset();
    void cloneCurrentHotkeyPreset(QString NewName);
    void onRenameCurrentHotkeyPreset();
    void renameCurrentHotkeyPreset(QString NewName);
    void onRemoveCurrentHotkeyPreset();
    void removeCurrentHotkeyPreset();
    void onResetCurrentHotkeyPreset();
    void resetCurrentHotkeyPreset();
    void onSelectHotkeyPreset(QString NewHotkeyPreset);
    void onEnterNewHotkeyForAction(int HotkeyActionSettingIndex, int KeySequenceIndex);
    void showPopupEnterNewHotkeyForAction(QKeySequence OldKeySequence,
                                          velmo::gamewindow::TVelmoHotkeyActionSettingQmlWrapper *pHotkeyQmlInfo);
    /// Hides the options so that the player picks the selected row's object with the crosshair.
    void onStartTargetSelection();
    void onClearObjectClicked();

Q_SIGNALS:
    void finished(bool Succesful);
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onGeneralOptionsCreated();
    void onMessagesOptionsCreated();
    void onGraphicOptionsCreated();
    void onHotkeyOptionsCreated();

private:
    QQuickItem *findTab(const char *ObjectName) const;
    void clearTabs();
    void publishSimpleAction(int Type);
    /// What an Apply tells the player in a box of its own.
    struct TNotice
    {
        QString m_Caption;
        QString m_Text;
    };
    /// Hands the edited options to the client options; returns what the player is to be told.
    std::vector<TNotice> applyOptions();
    void showNotices(const std::vector<TNotice> &Notices);
    void toggleCreatureHuds();
    /// The object the player picked for the selected hotkey row.
    void assignTargetToSelectedHotkey(const input::IGameAction &TargetSelected);
    void onTargetSelectionFinished();
    /// Builds the hotkey rows anew and hands them to the page.
    void refreshHotkeyTab();
    /// Hands the hotkey page the presets, the switches and the rows as they are.
    void publishHotkeyTab();
    void showHotkeyPresetNameDialog(const QString &Caption, const QString &Description,
                                    void (TOptionMenuController::*Operation)(QString));
    void showHotkeyConfirmation(const QString &Caption, const QString &Text,
                                void (TOptionMenuController::*Operation)());
    /// Opens a box of the options: the one referenced, closed with the options, let go of once
    /// closed.
    void openSubDialog(TDialogControllerBase *pDialog);

    TMessageDialogController m_HelpTextDialog;
    TAboutDialogController m_AboutDialog;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<systemsurvey::TSlidingFPSCounter> m_pFrameStatistics;
    TVelmoGraphicOptionsQmlWrapper *m_pGraphicOptions;
    THelpTabSettingQmlWrapper *m_pHelpTabSettings;
    QPointer<QQuickItem> m_pGeneralTab;
    QPointer<QQuickItem> m_pGraphicTab;
    QPointer<QQuickItem> m_pConsoleTab;
    QPointer<QQuickItem> m_pHotkeyTab;
    QPointer<TDialogControllerBase> m_pSubDialog;
    QPointer<TVelmoHotkeyActionSettingQmlWrapper> m_pSelectedHotkeyAction;
    TGeneralOptionsExtended m_GeneralOptions;
    config::TMessagesOptions m_MessagesOptions;
    THotkeyTableEditor m_HotkeyEditor;
    config::TStatusOptions m_StatusOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pAppearanceFactory;
    THotkeyObjectPictures m_HotkeyObjectPictures;
    bool m_TargetSelectionActive = false;
    bool m_SavedPlayerHudEnabled = true;
    bool m_SavedCreatureHudEnabled = true;
};

} // namespace velmo::gamewindow
