#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include "chat/TChatChannelIdentifierBase.h"
#include "chat/TChatEntry.h"
#include "chat/TChatInputHistory.h"
#include "gamewindow/chat/TChatChannelController.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TChatEntryRenderInfo.h"
#include "gamewindow/chat/TKeptChatChannels.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/chat/TOpenChatChannelDialogController.h"
#include "shared/RUrConnectionManager.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::chat {
class TChatChannelStorage;
class TChatModeManager;
class TChatProtocolMessageHandler;
} // namespace velmo::chat
namespace velmo::config {
class TClientOptions;
}
namespace velmo::game {
class IGameSession;
}
namespace velmo::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::shared {
class IClockService;
class TVelmoFileSystemHelper;
class TVelmoUrlTools;
} // namespace velmo::shared
namespace velmo::gamewindow {

/// The chat console's controller and the only writer into the chat: every typed line becomes
/// one chat game action. Binds the console to the current session, keeps the input history,
/// owns the tab and line models and the console's small dialogs, keeps the channels the player
/// opens across logins and saves a channel's text to the log folder.
class TChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ getMessageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(int chatMode READ getChatMode NOTIFY chatModeChanged)
public:
    /// pChatItem is the console's view; without it the controller works all the same.
    TChatController(unsigned InputHistoryLimit, QQuickItem *pDialogParentItem, QObject *pChatItem, QQmlEngine *pEngine,
                    std::shared_ptr<config::TClientOptions> pClientOptions,
                    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                    std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<shared::IClockService> pClock, std::shared_ptr<shared::TVelmoUrlTools> pUrlTools,
                    std::shared_ptr<chat::TChatModeManager> pChatModeManager);
    ~TChatController() override;

    bool getMessageIgnoredFlash() const { return m_MessageIgnoredFlash; }
    int getChatMode() const;

    /// Stores the previous session's chat mode, closes its dialogs and follows the new session
    /// (or none).
    void connectToGameSession(std::shared_ptr<game::IGameSession> pSession);

    TChatChannelTabController &getTabModel() { return m_TabModel; }
    TChatChannelController &getChannelModel() { return m_ChannelModel; }
    TOpenChatChannelDialogController &getOpenChannelDialog() { return m_OpenChannelDialog; }
    TGenericEnterTextDialogController &getInviteDialog() { return m_InviteDialog; }
    TGenericEnterTextDialogController &getExcludeDialog() { return m_ExcludeDialog; }
    TMessageDialogController &getMessageDialog() { return m_MessageDialog; }
    bool areNewTabsCurrentTimerRunning() const { return m_NewTabsCurrentTimer.isActive(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void selectAllChatInput();
    void messageIgnoredFlashChanged();
    void chatModeChanged();

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Returns the text to put back into the input line.
    QString sendChatMessage(QString ChatMessage, int ChatVolume);
    void sendKeyword(QString Keyword);
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    void addEntryToChatInputHistory(QString ChatInputText);
    void onChatModeButtonClicked();
    void onChatInputClicked();
    void onMessageFiltered();
    void openChannelsFromConfig();
    void requestChannelList();
    void openWhiteBlacklistDialog();

private Q_SLOTS:
    void closeMessageDialog();
    void onRequestOpenChanel(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pChannelToOpen);
    void onRequestCloseChannel(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onRequestSubscribeToServerLog(bool Subscribe,
                                       std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onChatChannelTabClicked(std::shared_ptr<velmo::chat::TChatChannelIdentifierBase> pIdentifier,
                                 Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    void onChatChannelClicked(const velmo::gamewindow::TChatEntryRenderInfo &EntryRenderInfo,
                              const velmo::chat::TChatEntry &EntryRaw, bool ChatHasSelection,
                              Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    void onPlayerNameToInviteToChatChannelReceived(QString PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName);

private:
    /// The send itself, once a session, a current channel and the protocol handler are there.
    QString sendChatLine(const QString &ChatMessage, int ChatVolume);
    /// The live login's password occurs in the line.
    bool containsLoginPassword(const QString &Line) const;
    void handleInputAction(const input::IGameAction &Action);
    void handleChannelAction(const input::IGameAction &Action);
    void sendCurrentInput();
    void setInputText(const QString &Text, bool SendAtOnce);
    void selectAll();
    void copySelection();
    void closeCurrentChannel();
    void toggleServerLogSubscription();
    void saveCurrentChannel();
    /// The chat mode as a session that reached the game leaves it.
    void storeChatMode();
    /// The kept channels follow what the player opens, closes and moves in this storage.
    void keepWhatThePlayerDoes(chat::TChatChannelStorage &Storage);
    void showChannel(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier);
    /// The current tab's id when it is a channel-id channel; 0 when it is not (or there is none).
    quint16 currentChannelId() const;
    /// The bound action of a click, or the context menu of the listed actions.
    void actOnClick(const std::vector<std::shared_ptr<input::IGameAction>> &Actions, int LocationKind,
                    Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers,
                    const std::vector<int> &MenuTypes);
    QString chatItemText(const char *Property) const;
    void setChatItemProperty(const char *Property, const QVariant &Value);

    chat::TChatInputHistory m_InputHistory;
    QPointer<QObject> m_pChatItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputConverter;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<shared::TVelmoUrlTools> m_pUrlTools;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    TChatChannelController m_ChannelModel;
    TChatChannelTabController m_TabModel;
    TOpenChatChannelDialogController m_OpenChannelDialog;
    TGenericEnterTextDialogController m_InviteDialog;
    TGenericEnterTextDialogController m_ExcludeDialog;
    TMessageDialogController m_MessageDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolHandler;
    shared::RUrConnectionManager m_SessionConnections;
    QTimer m_NewTabsCurrentTimer;
    TKeptChatChannels m_KeptChannels{m_pClientOptions};
    /// The current session reported its game login (and its kept channels were asked for).
    bool m_SessionReachedGame = false;
    QTimer m_IgnoredFlashTimer;
    bool m_MessageIgnoredFlash = false;
};

} // namespace velmo::gamewindow
