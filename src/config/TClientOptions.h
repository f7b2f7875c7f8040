#pragma once
#include <memory>
#include <QJsonDocument>
#include <QObject>
#include <QString>
#include <QStringList>
#include "config/EClientOptionsMode.h"
#include "config/TBattleListWidgetOptions.h"
#include "config/TChatOptions.h"
#include "config/TGameWindowOptions.h"
#include "config/TGeneralOptions.h"
#include "config/TGraphicsOptions.h"
#include "config/THotkeyOptions.h"
#include "config/TMessagesOptions.h"
#include "config/TNetworkOptions.h"
#include "config/TNpcTradeOptions.h"
#include "config/TPanelOptions.h"
#include "config/TPlayerOptions.h"
#include "config/TPreyWidgetOptions.h"
#include "config/TSidebarPanelsManagerOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "config/TSkillsWidgetOptions.h"
#include "config/TStatusOptions.h"
#include "config/TSurveyInvitationOptions.h"
#include "config/TVipWidgetOptions.h"
#include "config/TWhiteBlacklistOptions.h"
namespace velmo::shared {
class TVelmoFileSystemHelper;
}
namespace velmo::config {

/// Every user option, the in-memory model of clientoptions.json. Loads the file when built;
/// setters store and signal only real changes. In tutorial mode the options come from the
/// built-in tutorial document and are never saved.
class TClientOptions : public QObject
{
    Q_OBJECT
public:
    explicit TClientOptions(std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper,
                            QObject *parent = nullptr);

    /// Reads, migrates and applies clientoptions.json. A file that cannot be read whole sets
    /// loadFailed and the error text, and is copied aside before a save can replace it.
    virtual void loadFromJsonFile();
    virtual void applyDefaultControlScheme();
    virtual void loadTutorialOptions();
    virtual void emitAllChangedSignals();

    virtual void setGraphicsOptions(const TGraphicsOptions &options);
    virtual TGraphicsOptions getGraphicsOptions() const { return m_GraphicsOptions; }
    virtual void setGeneralOptions(const TGeneralOptions &options);
    virtual TGeneralOptions *getGeneralOptions() { return &m_GeneralOptions; }
    virtual void setMessagesOptions(const TMessagesOptions &options);
    virtual TMessagesOptions *getMessagesOptions() { return &m_MessagesOptions; }
    /// Always stores and signals, even an unchanged height.
    virtual void setMapWindowHeight(quint16 height);
    virtual const TGameWindowOptions &getGameWindowOptions() const { return m_GameWindowOptions; }
    virtual void setGameWindowOptions(const TGameWindowOptions &options);
    virtual void setPlayerOptions(const TPlayerOptions &options);
    virtual const TPlayerOptions &getPlayerOptions() const { return m_PlayerOptions; }
    virtual void setPanelOptions(const TPanelOptions &options);
    virtual const TPanelOptions &getPanelOptions() const { return m_PanelOptions; }
    virtual void setStatusOptions(const TStatusOptions &options);
    virtual TStatusOptions *getStatusOptions() { return &m_StatusOptions; }
    virtual void setHotkeyOptions(const THotkeyOptions &options);
    virtual const THotkeyOptions &getHotkeyOptions() const { return m_HotkeyOptions; }
    virtual void setNpcTradeOptions(const TNpcTradeOptions &options);
    virtual const TNpcTradeOptions &getNpcTradeOptions() const { return m_NpcTradeOptions; }
    virtual void setSkillsWidgetOptions(const TSkillsWidgetOptions &options);
    virtual const TSkillsWidgetOptions &getSkillsWidgetOptions() const { return m_SkillsWidgetOptions; }
    virtual void setVipWidgetOptions(const TVipWidgetOptions &options);
    virtual const TVipWidgetOptions &getVipWidgetOptions() const { return m_VipWidgetOptions; }
    virtual void setBattleListWidgetOptions(const TBattleListWidgetOptions &options);
    virtual const TBattleListWidgetOptions &getBattleListWidgetOptions() const { return m_BattleListWidgetOptions; }
    virtual void setPreyWidgetOptions(const TPreyWidgetOptions &options);
    virtual const TPreyWidgetOptions &getPreyWidgetOptions() const { return m_PreyWidgetOptions; }
    virtual void setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions &options);
    virtual const TSidebarWidgetsManagerOptions &getSidebarWidgetsManagerOptions() const
    {
        return m_SidebarWidgetsManagerOptions;
    }
    virtual void setSidebarPanelsManagerOptions(const TSidebarPanelsManagerOptions &options);
    virtual const TSidebarPanelsManagerOptions &getSidebarPanelsManagerOptions() const
    {
        return m_SidebarPanelsManagerOptions;
    }
    virtual void setChatOptions(const TChatOptions &options);
    virtual const TChatOptions &getChatOptions() const { return m_ChatOptions; }
    virtual void setWhiteBlacklistOptions(const TWhiteBlacklistOptions &options);
    virtual const TWhiteBlacklistOptions &getWhiteBlacklistOptions() const { return m_WhiteBlacklistOptions; }
    /// Signals nothing.
    virtual void setConvertedLegacyConfiguration(bool converted);
    virtual bool hasConvertedLegacyConfiguration() const { return m_ConvertedLegacyConfiguration; }
    virtual void setSurveyInvitationOptions(const TSurveyInvitationOptions &options);
    virtual const TSurveyInvitationOptions &getSurveyInvitationOptions() const { return m_SurveyInvitationOptions; }
    virtual void setNetworkOptions(const TNetworkOptions &options);
    virtual const TNetworkOptions &getNetworkOptions() const { return m_NetworkOptions; }

    /// Applies every group present in the document, in file order; absent groups keep their
    /// values. Returns the problems met (hotkeys that were skipped); empty when all was read.
    virtual QStringList readFromJsonDocument(const QJsonDocument &document);
    virtual QJsonDocument writeToJsonDocument() const;

    /// Gives every hotkey set the global shortcuts whose key and action it does not bind yet.
    virtual void addMissingGlobalShortcuts();

    virtual bool isTutorialMode() const { return m_Mode != ClientOptionsModeNormal; }
    virtual void setMode(EClientOptionsMode mode) { m_Mode = mode; }
    virtual EClientOptionsMode getMode() const { return m_Mode; }

    QString getLoadErrorText() const { return m_LoadErrorText; }
    /// Whether the last load found the file unreadable as a whole, so that the defaults stand
    /// in for every option; otherwise a failed load dropped single hotkeys and kept the rest.
    bool loadFellBackToDefaults() const { return m_LoadFellBackToDefaults; }
    /// Where the last load kept a copy of the file it could not read whole; empty when none.
    QString getKeptCopyOfUnreadableFile() const { return m_KeptCopyOfUnreadableFile; }

    /// Set when the last load could not read the options whole; the game window then shows
    /// the configuration error dialog.
    bool loadFailed = false;

public Q_SLOTS:
    /// Writes clientoptions.json unless the file holds these options already (a missing or
    /// different file is written); does nothing in tutorial mode or without a file system.
    virtual void saveToJsonFile();

Q_SIGNALS:
    void clientOptionsChanged();
    void graphicsOptionsChanged();
    void generalOptionsChanged();
    void messagesOptionsChanged();
    void playerOptionsChanged();
    void panelOptionsChanged();
    void statusOptionsChanged();
    void hotkeyOptionsChanged();
    void npcTradeOptionsChanged();
    void skillsWidgetOptionsChanged();
    void vipWidgetOptionsChanged();
    void battleListWidgetOptionsChanged();
    void preyWidgetOptionsChanged();
    void sidebarWidgetManagerOptionsChanged();
    void sidebarPanelsManagerOptionChanged();
    void chatOptionsChanged();
    void whiteBlacklistOptionsChanged();
    void surveyInvitationOptionsChanged();
    /// Carries the translated message with the reason.
    void failedToSaveClientOptions(QString ErrorString);

private:
    void noteLoadProblems(const QStringList &problems);
    void keepUnreadableFile();
    /// True when clientoptions.json is there and reads as this document.
    bool fileHolds(const QJsonDocument &document) const;

    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    TGraphicsOptions m_GraphicsOptions;
    TGeneralOptions m_GeneralOptions;
    TMessagesOptions m_MessagesOptions;
    TGameWindowOptions m_GameWindowOptions;
    TPlayerOptions m_PlayerOptions;
    TPanelOptions m_PanelOptions;
    TStatusOptions m_StatusOptions;
    THotkeyOptions m_HotkeyOptions;
    TNpcTradeOptions m_NpcTradeOptions;
    TSkillsWidgetOptions m_SkillsWidgetOptions;
    TVipWidgetOptions m_VipWidgetOptions;
    TBattleListWidgetOptions m_BattleListWidgetOptions;
    TPreyWidgetOptions m_PreyWidgetOptions;
    TSidebarWidgetsManagerOptions m_SidebarWidgetsManagerOptions;
    TSidebarPanelsManagerOptions m_SidebarPanelsManagerOptions;
    TChatOptions m_ChatOptions;
    TWhiteBlacklistOptions m_WhiteBlacklistOptions;
    TSurveyInvitationOptions m_SurveyInvitationOptions;
    TNetworkOptions m_NetworkOptions;
    bool m_ConvertedLegacyConfiguration = false;
    QString m_LoadErrorText;
    bool m_LoadFellBackToDefaults = false;
    QString m_KeptCopyOfUnreadableFile;
    EClientOptionsMode m_Mode = ClientOptionsModeNormal;
};

} // namespace velmo::config
