/*
 * Turns chat-related game actions into server messages, changes to the chat channels and texts in
 * the game window. An action enters at handleGameAction, which filters empty input and contains
 * exceptions; dispatch then picks a handler by the action's type code and passes it the action
 * cast to the class that handler reads. Some handlers build a protobuf message and emit it through
 * a send signal, others change the shared channel storage, text storage or blacklist directly, and
 * closing a channel or talking to a player or an NPC can do both. The blacklist is handed over
 * after construction, so the ignore handlers have to check for it.
 */
#include "TChatGameActionHandler.h"
#include <stdexcept>
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionChatChannelModeration.h"
#include "input/actions/TGameActionIgnoreName.h"
#include "input/actions/TGameActionSendChatMessage.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionUnignoreName.h"
#include "input/actions/TLocationNPCChatKeywordGameActionContext.h"
#include "shared/IClockService.h"
#include "protocol/ProtocolEnumConverters.h"
#include "chat/ChatLogging.h"
#include "chat/ChatmessageModes.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {
namespace {

using namespace input;
using namespace protobuf::protocol;

/// The colour of the log lines about ignored names.
const QColor IgnoreLogColor(0xf0, 0xf0, 0xf0);

/// Recipient forms: the first goes out as the second private-message mode and shows in the
/// local chat.
constexpr qint32 LocalChatRecipientForm = 1;

/// Throws for a mode the wire does not know; the action is then dropped and logged.
GameclientMessageTalk talkMessage(const QString &Text, EChatmessageMode Mode)
{
    // Fills only the text and the mode, which is all that every kind of talk message shares.
    // Callers that address a channel or a recipient must set that field on the returned message
    // before they emit it.
    GameclientMessageTalk message;
    // QString::toStdString yields UTF-8, the encoding protobuf expects in string fields.
    message.set_text(Text.toStdString());
    message.set_mode(protocol::convertChatmessageModeToProtobuf(Mode));
    return message;
}

// Serves both inviting and excluding: the two generated message classes have no common base with
// these setters, but the setters have the same names, so a template can fill either. A further
// message type works here only if it also has a name and a channel_id field.
template <typename TMessage> TMessage moderationMessage(const TGameActionChatChannelModeration &Action)
{
    TMessage message;
    message.set_name(Action.getPlayerName().toStdString());
    message.set_channel_id(Action.getChannelId());
    return message;
}

} // namespace

// The channel storage, the text storage and the clock are used by the handlers without a null
// check, so they must be given. The client options may be null; showsMessagesInGameWindow then
// answers false.
TChatGameActionHandler::TChatGameActionHandler(std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
                                               std::shared_ptr<TTextStorage> pTextStorage,
                                               std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<shared::IClockService> pClock)
    : m_pChatChannelStorage(std::move(pChatChannelStorage)), m_pTextStorage(std::move(pTextStorage)),
      m_pClientOptions(std::move(pClientOptions)), m_pClock(std::move(pClock))
{
}

TChatGameActionHandler::~TChatGameActionHandler() = default;

// Replaces the list for later ignore and unignore actions; names put on a previous list are not
// carried over. Passing null switches both actions off again.
void TChatGameActionHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

void TChatGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    // Checked ahead of the try block because the catch branch reads the action's type for its log
    // line.
    if (!pGameAction) {
        return;
    }
    // A slot of the router: what fails here must not reach the event loop or the other handlers.
    try {
        // Handlers report failure by throwing, and whatever they throw must derive from
        // std::exception to be caught here. Nothing is rolled back: changes a handler made before
        // it threw remain, which matters for handlers that write to a channel first and build
        // their message afterwards.
        dispatch(pGameAction);
    } catch (const std::exception &error) {
        qCWarning(lcChat) << "Chat game action" << pGameAction->getType() << "dropped:" << error.what();
    }
}

// The type code, not the class, selects the handler, because several codes share one class:
// opening, closing, clearing and subscribing all arrive as TGameActionChatChannel. The lambdas
// delay the cast until a case needs it. If the class does not fit the code, the cast gives null
// and the handler returns without doing anything, so every handler that takes an action must
// accept null.
void TChatGameActionHandler::dispatch(const std::shared_ptr<IGameAction> &pGameAction)
{
    const auto channelAction = [&] { return std::dynamic_pointer_cast<TGameActionChatChannel>(pGameAction); };
    const auto moderation = [&] { return std::dynamic_pointer_cast<TGameActionChatChannelModeration>(pGameAction); };
    const auto textMessage = [&] { return std::dynamic_pointer_cast<TGameActionAddTextMessage>(pGameAction); };
    switch (pGameAction->getType()) {
    case GameActionTypeGetChatChannelList:
        return handleGetChanneListGameAction();
    case GameActionTypeOpenChatChannel:
    // Both codes may share a handler because it is the type of the channel identifier that decides
    // what is opened or requested.
    case GameActionTypeOpenMessageToChatChannel:
        return handleOpenChatChannelGameAction(channelAction());
    case GameActionTypeCloseChatChannel:
        return handleCloseChatChannelGameAction(channelAction());
    case GameActionTypeClearChatChannel:
        return handleClearChatChannelGameAction(channelAction());
    case GameActionTypeSubscribeChatChannelToServerLog:
        return handleSubscripeToServerLogGameAction(channelAction());
    case GameActionTypeUnsubscribeChatChannelFromServerLog:
        return handleUnsubscripeServerLogGameAction(channelAction());
    // Both invitations produce the same message; the channel meant is the one whose id the action
    // carries.
    case GameActionTypeInvitePlayerToChatChannel:
    case GameActionTypeInvitePlayerToPrivateChatChannel:
        return handleInvitePlayerToChannelGameAction(moderation());
    case GameActionTypeExcludePlayerFromChatChannel:
        return handleExcludePlayerFromChannelGameAction(moderation());
    case GameActionTypeSetStatusLine:
        return handleSetStatusLineGameAction(std::dynamic_pointer_cast<TGameActionSetStatusLine>(pGameAction));
    case GameActionTypeClearOldestMessageFromMapwindow:
        return handleClearOldestMessageFromMapwindowGameAction();
    case GameActionTypeAddTextMessageToChat:
        return handleAddSystemChatMessageGameAction(textMessage());
    // Uses the same action class as the case above, so only the code tells a line for the chat
    // from a centre message in the game window.
    case GameActionTypeAddTextMessageToMapwindow:
        return handleAddBeneathMiddleWorldmapMessageGameAction(textMessage());
    case GameActionTypeIgnoreName:
        return handleIgnoreNameGameAction(std::dynamic_pointer_cast<TGameActionIgnoreName>(pGameAction));
    case GameActionTypeUnignoreName:
        return handleUnignoreNameGameAction(std::dynamic_pointer_cast<TGameActionUnignoreName>(pGameAction));
    case GameActionTypeGetGuildMessage:
        return handleGetGuildMessage();
    case GameActionTypeSendChatMessageWithSpeechVolume:
        return handleSendTalkChatMessageWithSpeechVolumeGameAction(
            std::dynamic_pointer_cast<TGameActionSendChatMessageWithSpeechVolume>(pGameAction));
    case GameActionTypeSendChatMessageAsBroadcast:
        return handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
            std::dynamic_pointer_cast<TGameActionSendChatMessage>(pGameAction));
    case GameActionTypeSendChatMessageWithChannelID:
        return handleSendTalkChatMessageWithChannelIDGameAction(
            std::dynamic_pointer_cast<TGameActionSendChatMessageWithChannelID>(pGameAction));
    case GameActionTypeSendChatMessageWithRecipient:
        return handleSendTalkChatMessageWidthRecipientGameAction(
            std::dynamic_pointer_cast<TGameActionSendChatMessageWithRecipient>(pGameAction));
    case GameActionTypeSendChatMessageToNpc:
        return handleSendTalkChatMessageToNpcGameAction(
            std::dynamic_pointer_cast<TGameActionSendChatMessageToNpc>(pGameAction));
    case GameActionTypeAddGUITutorialMarker:
        return handleAddGUITutorialMarkerGameAction(
            std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction));
    case GameActionTypeRemoveAllTutorialMarkers:
        return handleRemoveAllTutorialMarkersGameAction();
    default:
        return;
    }
}

void TChatGameActionHandler::handleGetChanneListGameAction()
{
    Q_EMIT sendGetChanneList(GameclientMessageGetChannels());
}

// Splits the channels by who has to open them. Local chat, server log, NPC chat and loot exist in
// the client alone and open at once in the storage; for the other kinds handled here only a
// request is emitted and the storage stays untouched.
void TChatGameActionHandler::handleOpenChatChannelGameAction(const std::shared_ptr<TGameActionChatChannel> &pAction)
{
    const auto pIdentifier = pAction ? pAction->getChannelIdentifier() : nullptr;
    if (!pIdentifier) {
        return;
    }
    switch (pIdentifier->getType()) {
    case ChatChannelIdentifierLocalChat:
    case ChatChannelIdentifierServerLog:
    case ChatChannelIdentifierNpcChat:
    case ChatChannelIdentifierLoot:
        m_pChatChannelStorage->openChannel(pIdentifier);
        return;
    case ChatChannelIdentifierChannelID: {
        // The server answers with the channel, which opens only then.
        const auto pChannelId = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pIdentifier);
        // The identifier reports its type separately from its class, so the cast is checked:
        // without the class there is no channel id to ask for, and no request goes out.
        if (!pChannelId) {
            return;
        }
        GameclientMessageJoinChannel message;
        message.set_channel_id(pChannelId->getChannelId());
        Q_EMIT sendJoinChannel(message);
        return;
    }
    case ChatChannelIdentifierMessageTo: {
        GameclientMessagePrivateChannel message;
        // For this kind of identifier the name is the player to talk to, and it is all the server
        // gets to find the partner.
        message.set_name(pIdentifier->getName().toStdString());
        Q_EMIT sendPrivateChannel(message);
        return;
    }
    case ChatChannelIdentifierOwnPrivateChannelToOpen:
        Q_EMIT sendOpenChannel(GameclientMessageOpenChannel());
        return;
    default:
        return;
    }
}

// Works in two steps: tell the server if it needs to know, then drop the channel from the storage.
// NPC chat sends its own close message, channels with an id send a leave message, and the
// remaining kinds are only removed.
void TChatGameActionHandler::handleCloseChatChannelGameAction(const std::shared_ptr<TGameActionChatChannel> &pAction)
{
    const auto pIdentifier = pAction ? pAction->getChannelIdentifier() : nullptr;
    if (!pIdentifier) {
        return;
    }
    if (pIdentifier->getType() == ChatChannelIdentifierNpcChat) {
        Q_EMIT sendCloseNPCChannel(GameclientMessageCloseNPCChannel());
    } else if (const auto pChannelId = std::dynamic_pointer_cast<TChannelIDChatChannelIdentifier>(pIdentifier)) {
        // A private channel the server already closed has no one left to tell.
        bool leave = true;
        // Only private channels are looked up. A private channel that is missing from the storage
        // counts like a closed one, so no leave message is sent; any other channel with an id is
        // left without asking the storage.
        if (pChannelId->isPrivateChannel()) {
            const auto pChannel = m_pChatChannelStorage->findChannel(pIdentifier);
            leave = pChannel && !pChannel->isClosed();
        }
        if (leave) {
            GameclientMessageLeaveChannel message;
            message.set_channel_id(pChannelId->getChannelId());
            Q_EMIT sendLeaveChannel(message);
        }
    }
    // Has to come last, since the lookup above needs the channel to be still in the storage. It
    // runs for every identifier, whether or not a message was sent, and does not wait for an
    // answer from the server.
    m_pChatChannelStorage->removeChannel(pIdentifier);
}

// Empties the channel but leaves it open; a channel that is not open is not created for this.
void TChatGameActionHandler::handleClearChatChannelGameAction(const std::shared_ptr<TGameActionChatChannel> &pAction)
{
    if (const auto pChannel = channelOf(pAction)) {
        pChannel->clear();
    }
}

// Sets a flag on the channel itself, so it ends with the channel. From then on the channel
// receives the lines written through addServerLogEntry, among them those of
// handleAddSystemChatMessageGameAction and logIgnoreChange.
void TChatGameActionHandler::handleSubscripeToServerLogGameAction(
    const std::shared_ptr<TGameActionChatChannel> &pAction)
{
    if (const auto pChannel = channelOf(pAction)) {
        pChannel->setServerLogSubscription(true);
    }
}

void TChatGameActionHandler::handleUnsubscripeServerLogGameAction(
    const std::shared_ptr<TGameActionChatChannel> &pAction)
{
    if (const auto pChannel = channelOf(pAction)) {
        pChannel->setServerLogSubscription(false);
    }
}

// Whether the player may invite into this channel is not checked here; the request goes out with
// the name and id as the action gives them. Excluding a player works the same way.
void TChatGameActionHandler::handleInvitePlayerToChannelGameAction(
    const std::shared_ptr<TGameActionChatChannelModeration> &pAction)
{
    if (pAction) {
        Q_EMIT sendInviteToChannel(moderationMessage<GameclientMessageInviteToChannel>(*pAction));
    }
}

void TChatGameActionHandler::handleExcludePlayerFromChannelGameAction(
    const std::shared_ptr<TGameActionChatChannelModeration> &pAction)
{
    if (pAction) {
        Q_EMIT sendExcludeFromChannel(moderationMessage<GameclientMessageExcludeFromChannel>(*pAction));
    }
}

void TChatGameActionHandler::handleSetStatusLineGameAction(const std::shared_ptr<TGameActionSetStatusLine> &pAction)
{
    // With the option switched off the text is discarded, not kept until it is switched on again.
    if (pAction && showsMessagesInGameWindow()) {
        m_pTextStorage->setStatusLine(pAction->getText(), pAction->getColor());
    }
}

// Does not ask showsMessagesInGameWindow, unlike the status line and the centre messages: the
// option concerns the game window, while this line goes to the chat channels.
void TChatGameActionHandler::handleAddSystemChatMessageGameAction(
    const std::shared_ptr<TGameActionAddTextMessage> &pAction)
{
    if (pAction) {
        m_pChatChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), pAction->getColor(), pAction->getText());
    }
}

// Follows the same option as the status line, so a message that arrives while it is off is lost.
void TChatGameActionHandler::handleAddBeneathMiddleWorldmapMessageGameAction(
    const std::shared_ptr<TGameActionAddTextMessage> &pAction)
{
    if (pAction && showsMessagesInGameWindow()) {
        m_pTextStorage->addCentreMessage(pAction->getText(), pAction->getColor());
    }
}

void TChatGameActionHandler::handleClearOldestMessageFromMapwindowGameAction()
{
    // Runs whatever the option says, so texts that were placed before it was switched off can
    // still be cleared.
    m_pTextStorage->clearOldestText();
}

void TChatGameActionHandler::handleIgnoreNameGameAction(const std::shared_ptr<TGameActionIgnoreName> &pAction)
{
    if (!pAction || !m_pWhiteBlacklist) {
        return;
    }
    // Only for this run of the client: the player makes lasting entries in the list's dialog.
    m_pWhiteBlacklist->addToBlacklist(pAction->getName(), false);
    // QT_TRID_NOOP only marks the id so that Qt's translation tools find it; the lookup happens in
    // logIgnoreChange, where the id is a variable the tools could not read. The line is written
    // even if the name was on the list before.
    logIgnoreChange(QT_TRID_NOOP("ignoring_player_log_message"), pAction->getName());
}

void TChatGameActionHandler::handleUnignoreNameGameAction(const std::shared_ptr<TGameActionUnignoreName> &pAction)
{
    if (!pAction || !m_pWhiteBlacklist) {
        return;
    }
    // Like ignoring, this logs its line without checking whether the list held the name.
    m_pWhiteBlacklist->removeFromBlacklist(pAction->getName());
    logIgnoreChange(QT_TRID_NOOP("unignoring_player_log_message"), pAction->getName());
}

void TChatGameActionHandler::handleGetGuildMessage()
{
    Q_EMIT sendGuildMessage(GameclientMessageGuildMessage());
}

// Writes nothing into a channel itself, unlike the handlers for private and NPC messages. The
// volume is turned into a mode before the signal is emitted, so an unsuitable volume ends in
// handleGameAction's log and nothing is sent.
void TChatGameActionHandler::handleSendTalkChatMessageWithSpeechVolumeGameAction(
    const std::shared_ptr<TGameActionSendChatMessageWithSpeechVolume> &pAction)
{
    if (!pAction) {
        return;
    }
    // Throws for the volumes that are never sent (monster speech, spell words).
    const EChatmessageMode mode =
        chatmessageModeForSpeechVolume(static_cast<ESpeechVolume>(pAction->getSpeechVolume()));
    Q_EMIT sendTalkMessage(talkMessage(pAction->getText(), mode));
}

void TChatGameActionHandler::handleSendTalkChatMessageAsGamemeasterBroadcastGameAction(
    const std::shared_ptr<TGameActionSendChatMessage> &pAction)
{
    if (pAction) {
        Q_EMIT sendTalkMessage(talkMessage(pAction->getText(), EChatmessageMode::Broadcast));
    }
}

void TChatGameActionHandler::handleSendTalkChatMessageWithChannelIDGameAction(
    const std::shared_ptr<TGameActionSendChatMessageWithChannelID> &pAction)
{
    if (!pAction) {
        return;
    }
    // Any value other than 0 counts as flagged: 0 gives Channel, 1 and 2 both give ChannelFlagged.
    const auto mode = pAction->getFlag() != 0 ? EChatmessageMode::ChannelFlagged : EChatmessageMode::Channel;
    GameclientMessageTalk message = talkMessage(pAction->getText(), mode);
    message.set_channel_id(pAction->getChannelId());
    Q_EMIT sendTalkMessage(message);
}

// Shows the player's own line first and then sends it. With sending form 1 the line goes to the
// local chat and the message has mode PrivateToSecondForm; with any other form, such as 0, it goes
// to the private conversation named after the recipient and the mode stays PrivateTo.
void TChatGameActionHandler::handleSendTalkChatMessageWidthRecipientGameAction(
    const std::shared_ptr<TGameActionSendChatMessageWithRecipient> &pAction)
{
    if (!pAction) {
        return;
    }
    const QDateTime now = m_pClock->getCurrentDateTime();
    // Chosen once from PrivateTo, so the line has the same colour in both forms even though the
    // mode sent may differ.
    const QColor color = chatChannelColorForChatmessageMode(EChatmessageMode::PrivateTo);
    EChatmessageMode mode = EChatmessageMode::PrivateTo;
    if (pAction->getSendingForm() == LocalChatRecipientForm) {
        m_pChatChannelStorage->addLocalChatEntry(now, color, pAction->getText(), pAction->getSenderName(),
                                                 pAction->getSenderLevel(), 0);
        mode = EChatmessageMode::PrivateToSecondForm;
    } else {
        m_pChatChannelStorage->addPrivateEntry(now, color, pAction->getRecipientName(), pAction->getText(),
                                               pAction->getSenderName(), pAction->getSenderLevel(), 0);
    }
    GameclientMessageTalk message = talkMessage(pAction->getText(), mode);
    // Needed in both forms, because the sending form changes the mode and the place of the
    // player's own line, not who receives the message.
    message.set_receiver(pAction->getRecipientName().toStdString());
    Q_EMIT sendTalkMessage(message);
}

// Adds the player's line to the NPC conversation and then sends it. The message carries neither a
// receiver nor a channel id; the mode NpcTo alone marks it as meant for an NPC.
void TChatGameActionHandler::handleSendTalkChatMessageToNpcGameAction(
    const std::shared_ptr<TGameActionSendChatMessageToNpc> &pAction)
{
    if (!pAction) {
        return;
    }
    m_pChatChannelStorage->addOwnNpcEntry(m_pClock->getCurrentDateTime(),
                                          chatChannelColorForChatmessageMode(EChatmessageMode::NpcTo),
                                          pAction->getText(), pAction->getSenderName(), pAction->getSenderLevel());
    Q_EMIT sendTalkMessage(talkMessage(pAction->getText(), EChatmessageMode::NpcTo));
}

void TChatGameActionHandler::handleAddGUITutorialMarkerGameAction(
    const std::shared_ptr<TGameActionAddGUITutorialMarker> &pAction)
{
    // Only markers described purely by a location belong to the chat; one that has an object
    // context is passed over.
    if (!pAction || pAction->getObjectContext()) {
        return;
    }
    // Of the location contexts only an NPC chat keyword is handled; for any other the cast gives
    // null and the marker is ignored here. The marker id is stored together with the keyword it
    // belongs to.
    if (const auto pKeyword =
            std::dynamic_pointer_cast<TLocationNPCChatKeywordGameActionContext>(pAction->getLocationContext())) {
        m_pChatChannelStorage->setNpcChannelTutorialMarker(pAction->getMarkerId(), pKeyword->getKeyword());
    }
}

void TChatGameActionHandler::handleRemoveAllTutorialMarkersGameAction()
{
    m_pChatChannelStorage->clearAllTutorialMarkers();
}

// Callers take null as nothing to do, so clearing or subscribing never opens a channel as a side
// effect.
std::shared_ptr<TChatChannel>
TChatGameActionHandler::channelOf(const std::shared_ptr<TGameActionChatChannel> &pAction) const
{
    return pAction ? m_pChatChannelStorage->findChannel(pAction->getChannelIdentifier()) : nullptr;
}

// Reads the option at each call, so a change by the player applies from the next message on.
// Missing options count as switched off.
bool TChatGameActionHandler::showsMessagesInGameWindow() const
{
    return m_pClientOptions && m_pClientOptions->getMessagesOptions()->showMessagesInGameWindow();
}

// The translated text needs a place marker such as %1, which arg replaces with the name. If no
// translation is installed for the id, qtTrId returns the id itself, and the line then shows that
// id without the name.
void TChatGameActionHandler::logIgnoreChange(const char *TextId, const QString &Name)
{
    m_pChatChannelStorage->addServerLogEntry(QDateTime::currentDateTime(), IgnoreLogColor, qtTrId(TextId).arg(Name));
}

} // namespace velmo::chat
