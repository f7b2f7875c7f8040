#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::input {
class TGameActionAddGUITutorialMarker;
class TGameActionAddTextMessage;
class TGameActionChatChannel;
class TGameActionChatChannelModeration;
class TGameActionIgnoreName;
class TGameActionSendChatMessage;
class TGameActionSendChatMessageToNpc;
class TGameActionSendChatMessageWithChannelID;
class TGameActionSendChatMessageWithRecipient;
class TGameActionSendChatMessageWithSpeechVolume;
class TGameActionSetStatusLine;
class TGameActionUnignoreName;
} // namespace velmo::input
namespace velmo::shared {
class IClockService;
}
namespace velmo::chat {
class TChatChannel;
class TChatChannelStorage;
class TTextStorage;
class TWhiteBlacklist;

/// Carries out the chat's game actions: sends what the player says and the channel requests,
/// opens and closes channels, writes the player's own lines into the console, keeps the names
/// ignored by the player on the blacklist, and places the status line, centre messages and
/// tutorial markers. Requests to the server leave through the send signals.
class TChatGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                           std::shared_ptr<TTextStorage> pTextStorage,
                           std::shared_ptr<config::TClientOptions> pClientOptions,
                           std::shared_ptr<shared::IClockService> pClock);
    ~TChatGameActionHandler() override;

    /// The client's list; without one, ignoring and unignoring do nothing.
    void setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist);

public Q_SLOTS:
    /// Empty actions and actions of other codes are ignored; an action that cannot be carried
    /// out is logged and dropped.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void sendGetChanneList(const velmo::protobuf::protocol::GameclientMessageGetChannels &Message);
    void sendJoinChannel(const velmo::protobuf::protocol::GameclientMessageJoinChannel &Message);
    void sendOpenChannel(const velmo::protobuf::protocol::GameclientMessageOpenChannel &Message);
    void sendPrivateChannel(const velmo::protobuf::protocol::GameclientMessagePrivateChannel &Message);
    void sendCloseNPCChannel(const velmo::protobuf::protocol::GameclientMessageCloseNPCChannel &Message);
    void sendLeaveChannel(const velmo::protobuf::protocol::GameclientMessageLeaveChannel &Message);
    void sendInviteToChannel(const velmo::protobuf::protocol::GameclientMessageInviteToChannel &Message);
    void sendExcludeFromChannel(const velmo::protobuf::protocol::GameclientMessageExcludeFromChannel &Message);
    void sendGuildMessage(const velmo::protobuf::protocol::GameclientMessageGuildMessage &Message);
    void sendTalkMessage(const velmo::protobuf::protocol::GameclientMessageTalk &Message);
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

protected:
    // One operation per action; each does nothing when given no action (a cast that did not fit).
    virtual void handleGetChanneListGameAction();
    virtual void handleOpenChatChannelGameAction(const std::shared_ptr<input::TGameActionChatChannel> &pAction);
    virtual void handleCloseChatChannelGameAction(const std::shared_ptr<input::TGameActionChatChannel> &pAction);
    virtual void handleClearChatChannelGameAction(const std::shared_ptr<input::TGameActionChatChannel> &pAction);
    virtual void handleSubscripeToServerLogGameAction(const std::shared_ptr<input::TGameActionChatChannel> &pAction);
    virtual void handleUnsubscripeServerLogGameAction(const std::shared_ptr<input::TGameActionChatChannel> &pAction);
    virtual void
    handleInvitePlayerToChannelGameAction(const std::shared_ptr<input::TGameActionChatChannelModeration> &pAction);
    virtual void
    handleExcludePlayerFromChannelGameAction(const std::shared_ptr<input::TGameActionChatChannelModeration> &pAction);
    virtual void handleSetStatusLineGameAction(const std::shared_ptr<input::TGameActionSetStatusLine> &pAction);
    virtual void handleAddSystemChatMessageGameAction(const std::shared_ptr<input::TGameActionAddTextMessage> &pAction);
    virtual void
    handleAddBeneathMiddleWorldmapMessageGameAction(const std::shared_ptr<input::TGameActionAddTextMessage> &pAction);
    virtual void handleClearOldestMessageFromMapwindowGameAction();
    virtual void handleIgnoreNameGameAction(const std::shared_ptr<input::TGameActionIgnoreName> &pAction);
    virtual void handleUnignoreNameGameAction(const std::shared_ptr<input::TGameActionUnignoreName> &pAction);
    virtual void handleGetGuildMessage();
    virtual void handleSendTalkChatMessageWithSpeechVolumeGameAction(
        const std::shared_ptr<input::TGameActionSendChatMessageWithSpeechVolume> &pAction);
    virtual void handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
        const std::shared_ptr<input::TGameActionSendChatMessage> &pAction);
    virtual void handleSendTalkChatMessageWithChannelIDGameAction(
        const std::shared_ptr<input::TGameActionSendChatMessageWithChannelID> &pAction);
    virtual void handleSendTalkChatMessageWidthRecipientGameAction(
        const std::shared_ptr<input::TGameActionSendChatMessageWithRecipient> &pAction);
    virtual void
    handleSendTalkChatMessageToNpcGameAction(const std::shared_ptr<input::TGameActionSendChatMessageToNpc> &pAction);
    virtual void
    handleAddGUITutorialMarkerGameAction(const std::shared_ptr<input::TGameActionAddGUITutorialMarker> &pAction);
    virtual void handleRemoveAllTutorialMarkersGameAction();

private:
    void dispatch(const std::shared_ptr<input::IGameAction> &pGameAction);
    /// The open channel the action names, or null.
    std::shared_ptr<TChatChannel> channelOf(const std::shared_ptr<input::TGameActionChatChannel> &pAction) const;
    bool showsMessagesInGameWindow() const;
    /// A log line into every channel that follows the server log.
    void logIgnoreChange(const char *TextId, const QString &Name);

    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<TTextStorage> m_pTextStorage;
    std::shared_ptr<TWhiteBlacklist> m_pWhiteBlacklist;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::chat
