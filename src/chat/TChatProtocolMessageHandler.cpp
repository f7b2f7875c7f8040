/*
 * Turns chat-related server messages into console entries, map texts, speech bubbles and rising
 * numbers. Talk and message packets are converted to a chat message mode, and a switch on that
 * mode picks the outputs; channel packets go to the channel storage or become a list of channels
 * to offer. What reaches the map, and much of what reaches the console, depends on switches copied
 * from the client options, which are loaded at construction and reloaded on each change signal.
 * The blacklist and the player's name may arrive later, and the handlers work without them.
 */
#include "TChatProtocolMessageHandler.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"
#include "protocol/ProtobufMessageHelpers.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/ColorHelpers.h"
#include "shared/IClockService.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "worldmap/ProtobufWorldMapCoordinate.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {

using namespace protobuf::protocol;

namespace {

/// The channel list names the player's own channel, not opened yet, by this id.
constexpr quint32 OwnPrivateChannelToOpenId = 65535;
// Channel events are not routed by a chat message mode that could supply a colour, so their
// notices share this one.
const QColor ChannelEventColor(0xf0, 0xf0, 0xf0);

// Protobuf strings hold UTF-8, which is what fromStdString decodes.
QString fromStd(const std::string &Text)
{
    return QString::fromStdString(Text);
}

// Returns what lies between the first Begin and the next End after it, or an empty string if
// either is absent. End is searched from behind Begin, so an earlier occurrence of it does not
// count.
QString textBetween(const QString &Text, const QString &Begin, const QString &End)
{
    const int begin = Text.indexOf(Begin);
    if (begin < 0) {
        return {};
    }
    const int from = begin + Begin.size();
    const int end = Text.indexOf(End, from);
    return end < 0 ? QString() : Text.mid(from, end - from);
}

/// The other player of an invitation or exclusion notice, or empty.
QString playerOfChannelManagementNotice(const QString &Text)
{
    const int invites = Text.indexOf(QLatin1String(" invites you to "));
    // "Aldo invites you to ..." gives "Aldo". A notice without the phrase, or one starting with
    // it, leaves the name empty and the exclusion wording is tried next.
    QString name = invites < 0 ? QString() : Text.left(invites);
    if (name.isEmpty()) {
        // "You have been excluded from the channel Aldo's Channel." gives "Aldo". These are the
        // literal English wordings of the notices; with any other wording the result is empty.
        name = textBetween(Text, QStringLiteral("You have been excluded from the channel "),
                              QStringLiteral("'s Channel."));
    }
    return name;
}

} // namespace

// The client options must not be null, as they are read and connected to right here. The switches
// are loaded before the connections are made, so they are valid from the first message on. The
// player creature may already have expired or not exist yet; the own name then stays empty until
// the slot is called with a living one.
TChatProtocolMessageHandler::TChatProtocolMessageHandler(std::shared_ptr<effects::TEffectStorage> pEffectStorage,
                                                         std::shared_ptr<TTextStorage> pTextStorage,
                                                         std::shared_ptr<TChatChannelStorage> pChannelStorage,
                                                         std::shared_ptr<shared::IClockService> pClock,
                                                         std::shared_ptr<config::TClientOptions> pClientOptions,
                                                         std::shared_ptr<shared::TVelmoUrlTools> pUrlTools,
                                                         std::weak_ptr<creatures::TCreature> pPlayerCreature)
    : m_pEffectStorage(std::move(pEffectStorage)),
      m_pTextStorage(std::move(pTextStorage)),
      m_pChannelStorage(std::move(pChannelStorage)),
      m_pClock(std::move(pClock)),
      m_pClientOptions(std::move(pClientOptions)),
      m_pUrlTools(std::move(pUrlTools))
{
    onMessagesOptionsChanged();
    connect(m_pClientOptions.get(), &config::TClientOptions::messagesOptionsChanged, this,
            &TChatProtocolMessageHandler::onMessagesOptionsChanged);
    // The options dialog writes the record's properties one by one; the group signal above
    // only covers a whole record replaced.
    connect(m_pClientOptions->getMessagesOptions(), &config::TOptionsRecordBase::changed, this,
            &TChatProtocolMessageHandler::onMessagesOptionsChanged);
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayerCreature));
}

// Passing null turns the blacklist checks off again, since each of them tests the pointer first.
void TChatProtocolMessageHandler::setWhiteBlacklist(std::shared_ptr<TWhiteBlacklist> pWhiteBlacklist)
{
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

QString TChatProtocolMessageHandler::url(const QString &Text) const
{
    return m_pUrlTools ? m_pUrlTools->sanitizeLinks(Text) : Text;
}

bool TChatProtocolMessageHandler::isFiltered(const QString &Name, EChatmessageMode Mode) const
{
    return m_pWhiteBlacklist && !m_pWhiteBlacklist->isModeExemptFromFilter(Mode) &&
           m_pWhiteBlacklist->isFilteredByBlacklist(Name);
}

bool TChatProtocolMessageHandler::showsSpellBubble(const QString &Speaker) const
{
    // The stored name is lower case, so the speaker is lowered too and the comparison ignores
    // case. The empty test keeps a nameless speaker from counting as the player while the name is
    // unknown.
    const bool own = !m_OwnName.isEmpty() && Speaker.toLower() == m_OwnName;
    return own ? m_ShowOwnSpellsInGameWindow : m_ShowOthersSpellsInGameWindow;
}

// Drops the line if its speaker is filtered, otherwise hands it to the outputs of its mode. The
// general blacklist check comes before the switch, so a filtered line leaves no trace in either
// the console or the map; yells and private messages pass a further check of their own in their
// case.
void TChatProtocolMessageHandler::handleTalkMessage(const GameserverMessageTalk &Talk)
{
    const EChatmessageMode mode = protocol::convertChatmessageModeFromProtobuf(Talk.mode());
    const QString name = fromStd(Talk.speaker_name());
    // The links are sanitized once up front, so that console and map work from the same text.
    const QString text = url(fromStd(Talk.text()));
    const auto level = static_cast<quint16>(Talk.speaker_level());
    const quint32 statement = Talk.statement_id();
    if (isFiltered(name, mode)) {
        return;
    }
    const QDateTime now = m_pClock->getCurrentDateTime();
    // Captures by reference, which is fine only because it is called within this function and not
    // stored. It tests the game window switch itself, so its callers need not.
    const auto addSpeechBubble = [&](ESpeechVolume Volume) {
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->addSpeechBubbleText(name, Volume, text, textOverlayColorForChatmessageMode(mode),
                                                worldmap::fromProtobufCoordinate(Talk.position()));
        }
    };
    switch (mode) {
    case EChatmessageMode::Yell:
        // Yells have this extra filter and then share the path of ordinary speech.
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isFilteredAsYelling(name)) {
            return;
        }
        [[fallthrough]];
    case EChatmessageMode::Say:
    case EChatmessageMode::Whisper: {
        const ESpeechVolume volume = speechVolumeForChatmessageMode(mode);
        // Only the console entry is put in capitals here: a yelled "Hello" is logged as "HELLO",
        // while the bubble call below still passes "Hello" together with its volume.
        m_pChannelStorage->addLocalChatEntry(now, chatChannelColorForChatmessageMode(mode),
                                             volume == ESpeechVolume::Yell ? text.toUpper() : text, name, level,
                                             statement);
        addSpeechBubble(volume);
        break;
    }
    // Monster speech appears on the map only and leaves no console entry.
    case EChatmessageMode::MonsterSay:
    case EChatmessageMode::MonsterYell:
        addSpeechBubble(speechVolumeForChatmessageMode(mode));
        break;
    case EChatmessageMode::PrivateFrom:
        if (m_pWhiteBlacklist && m_pWhiteBlacklist->isFilteredAsPrivateMessage(name)) {
            return;
        }
        m_pChannelStorage->addPrivateEntry(now, chatChannelColorForChatmessageMode(mode), name, text, name, level,
                                           statement);
        // The map text needs both switches, the general one and the one for private messages; the
        // console entry above is added regardless of them.
        if (m_ShowMessagesInGameWindow && m_ShowPrivateMessagesInGameWindow) {
            m_pTextStorage->addPrivateMessage(name, text, textOverlayColorForChatmessageMode(mode));
        }
        break;
    // Channel lines go to the console only, into the channel with the id the message carries.
    case EChatmessageMode::Channel:
    case EChatmessageMode::ChannelOwnColour:
    case EChatmessageMode::ChannelFlagged:
        m_pChannelStorage->addChannelEntry(now, chatChannelColorForChatmessageMode(mode),
                                           static_cast<quint16>(Talk.channel_id()), text, name, level, statement);
        break;
    case EChatmessageMode::Spell:
        m_pChannelStorage->addLocalChatEntry(now, chatChannelColorForChatmessageMode(mode), text, name, level,
                                             statement);
        // The spell words are already in the console at this point. The bubble has to pass two
        // switches: the one for own or others' spells here, and the general game window switch
        // inside addSpeechBubble.
        if (showsSpellBubble(name)) {
            addSpeechBubble(ESpeechVolume::Cast);
        }
        break;
    case EChatmessageMode::NpcStatementStart:
        if (m_ShowMessagesInGameWindow) {
            // The bubble is started, with colour and position, before its first text is added.
            // Later parts of the statement arrive as NpcStatementContinued and only add text under
            // the same name, so they rely on this step.
            m_pTextStorage->startNpcBubble(name, textOverlayColorForChatmessageMode(mode),
                                           worldmap::fromProtobufCoordinate(Talk.position()));
            m_pTextStorage->addNpcBubbleText(name, text);
        }
        m_pChannelStorage->addNpcEntry(now, chatChannelColorForChatmessageMode(mode), text, name);
        break;
    case EChatmessageMode::NpcStatementContinued:
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->addNpcBubbleText(name, text);
        }
        m_pChannelStorage->addNpcEntry(now, chatChannelColorForChatmessageMode(mode), text, name);
        break;
    case EChatmessageMode::Broadcast:
    case EChatmessageMode::BroadcastAlike:
        m_pChannelStorage->addBroadcastEntry(now, chatChannelColorForChatmessageMode(mode), text, name, level,
                                             statement);
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->addCentreMessageFromSpeaker(name, text, textOverlayColorForChatmessageMode(mode));
        }
        break;
    // Shown and logged without the speaker's name, unlike the broadcasts above.
    case EChatmessageMode::CentreEvent:
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->addCentreMessage(text, textOverlayColorForChatmessageMode(mode));
        }
        m_pChannelStorage->addServerLogEntry(now, chatChannelColorForChatmessageMode(mode), text);
        break;
    default:
        break;
    }
}

// Routes a message that has no speaker. Channel notices and loot write their console entries
// inside their cases; the other modes that belong in the server log only set the logged flag, and
// the single check after the switch writes the entry unless the options suppress it.
void TChatProtocolMessageHandler::handleMessageMessage(const GameserverMessageMessage &Message)
{
    const EChatmessageMode mode = protocol::convertChatmessageModeFromProtobuf(Message.mode());
    const QString text = url(fromStd(Message.text()));
    const QDateTime now = m_pClock->getCurrentDateTime();
    const auto channelId = static_cast<quint16>(Message.channel_id());
    // A function rather than a value, so the map colour is looked up only in branches that show
    // something.
    const auto mapColor = [mode] { return textOverlayColorForChatmessageMode(mode); };
    bool logged = false;
    switch (mode) {
    case EChatmessageMode::ChannelManagement:
        // The notice has no sender field to check here, so the name is cut out of its text.
        // Returning at this point keeps an invitation from a blacklisted player out of the channel
        // entirely.
        if (isFiltered(playerOfChannelManagementNotice(text), mode)) {
            return;
        }
        [[fallthrough]];
    case EChatmessageMode::ChannelNotice:
    case EChatmessageMode::ChannelNoticeAlt:
        m_pChannelStorage->addChannelNotice(now, chatChannelColorForChatmessageMode(mode), channelId, text);
        break;
    case EChatmessageMode::ChannelNoticeCentre:
        // The channel entry does not depend on the game window switch; only the centre text does.
        m_pChannelStorage->addChannelNotice(now, chatChannelColorForChatmessageMode(mode), channelId, text);
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->addCentreMessage(text, mapColor());
        }
        break;
    case EChatmessageMode::StatusLineEvent:
    case EChatmessageMode::Status:
        // The flag is set before falling through, so these two modes are shown and logged, whereas
        // StatusLineOnly enters below it and stays out of the log.
        logged = true;
        [[fallthrough]];
    case EChatmessageMode::StatusLineOnly:
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->setStatusLine(text, mapColor());
        }
        break;
    case EChatmessageMode::CentreWarning:
    case EChatmessageMode::CentreEvent:
    case EChatmessageMode::CentreAlert:
    case EChatmessageMode::CentreNotice:
        logged = true;
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->addCentreMessage(text, mapColor());
        }
        break;
    case EChatmessageMode::Info:
    case EChatmessageMode::InfoAlt:
    case EChatmessageMode::InfoThird:
        logged = true;
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->setInfoText(text, mapColor());
        }
        break;
    case EChatmessageMode::Loot:
        if (m_ShowMessagesInGameWindow) {
            m_pTextStorage->setInfoText(text, mapColor());
        }
        // Loot bypasses the logged flag and has its own rule: an existing loot channel is enough
        // to record it, whatever the options say. Without one, the switch for info messages in the
        // console decides.
        if (m_pChannelStorage->getLootChannel() || m_ShowInfoMessagesInConsole) {
            m_pChannelStorage->addLootEntry(now, chatChannelColorForChatmessageMode(mode), text);
        }
        break;
    case EChatmessageMode::TwoNumbersStatus:
    case EChatmessageMode::TwoNumbersStatusAlt:
    case EChatmessageMode::TwoNumbersOthers:
        logged = true;
        // Both numbers are created at the same position, each with its own colour. Since zeros are
        // skipped, values of 50 and 0 produce a single rising 50.
        addNumericalEffect(Message.position(), Message.primary_value(), Message.primary_color());
        addNumericalEffect(Message.position(), Message.secondary_value(), Message.secondary_color());
        break;
    case EChatmessageMode::OneNumberStatus:
    case EChatmessageMode::OneNumberStatusAlt:
    case EChatmessageMode::OneNumberOthers:
    case EChatmessageMode::OneNumberOthersAlt:
    case EChatmessageMode::OneNumberStatusThird:
        logged = true;
        addNumericalEffect(Message.position(), Message.primary_value(), Message.primary_color());
        break;
    default:
        break;
    }
    // Suppression affects the log entry only; the map texts and numbers have been produced by now.
    if (logged && !isSuppressedInConsole(mode)) {
        m_pChannelStorage->addServerLogEntry(now, chatChannelColorForChatmessageMode(mode), text);
    }
}

// The cases are the numeric values of EChatmessageMode, so renumbering that enum would move modes
// between the groups without a compile error. Each group follows one console switch, and a mode in
// no group is not suppressed. For example, value 22 with m_ShowInfoMessagesInConsole off returns
// true, and handleMessageMessage then skips the server log entry.
bool TChatProtocolMessageHandler::isSuppressedInConsole(EChatmessageMode Mode) const
{
    switch (static_cast<int>(Mode)) {
    case 17: case 19:
        return !m_ShowEventMessagesInConsole;
    case 22: case 31: case 32: case 39:
        return !m_ShowInfoMessagesInConsole;
    case 23: case 24: case 25: case 26: case 30: case 43:
        return !m_ShowStatusMessagesInConsole;
    case 27: case 28: case 29:
        return !m_ShowStatusMessagesOfOthersInConsole;
    default:
        return false;
    }
}

void TChatProtocolMessageHandler::addNumericalEffect(const Coordinate &Position, quint32 Value, quint32 Color)
{
    // A value of zero creates no effect, which lets callers pass on number fields without testing
    // them.
    if (!m_ShowTextualEffects || Value == 0) {
        return;
    }
    // The effect is stamped with the clock's current milliseconds. Only the low eight bits of the
    // colour are used: 471 (0x1D7) would be read as 215 (0xD7).
    m_pEffectStorage->addNumericalEffect(std::make_shared<effects::TNumericalEffect>(
        worldmap::fromProtobufCoordinate(Position), Value,
        shared::creatures::eightBitColorToQColor(static_cast<quint8>(Color)), m_pClock->getMilliseconds().count()));
}

void TChatProtocolMessageHandler::handleOpenChannelMessage(const GameserverMessageOpenChannel &Message)
{
    openServerChannel(Message, false);
}

void TChatProtocolMessageHandler::handleOpenOwnChannelMessage(const GameserverMessageOpenOwnChannel &Message)
{
    openServerChannel(Message, true);
}

// The template can be defined in this source file because its two callers are here as well; a use
// from another source file would not link without an instantiation. Joined and invited players
// both come from the one participants field, separated by two converters.
template <typename TOpenMessage>
void TChatProtocolMessageHandler::openServerChannel(const TOpenMessage &Message, bool Own)
{
    m_pChannelStorage->openServerChannel(static_cast<quint16>(Message.channel_id()), fromStd(Message.name()), Own,
                                         protocol::convertChannelParticipantsToQStringList(Message.participants()),
                                         protocol::convertChannelInviteesToQStringList(Message.participants()),
                                         m_pClock->getCurrentDateTime());
}

void TChatProtocolMessageHandler::handleCloseChannelMessage(const GameserverMessageCloseChannel &Message)
{
    // Channel ids are cut to 16 bits here just as when a channel is opened, so both sides refer to
    // the same number.
    m_pChannelStorage->closeServerChannel(static_cast<quint16>(Message.channel_id()));
}

void TChatProtocolMessageHandler::handlePrivateChannelMessage(const GameserverMessagePrivateChannel &Message)
{
    m_pChannelStorage->openPrivateConversation(fromStd(Message.name()));
}

void TChatProtocolMessageHandler::handleChannelEventMessage(const GameserverMessageChannelEvent &Message)
{
    const char *textId = nullptr;
    switch (protocol::convertChannelEventFromProtobuf(Message.event())) {
    case protocol::EChannelEvent::PlayerEntered:
        textId = "chat_user_entered_channel";
        break;
    case protocol::EChannelEvent::PlayerLeft:
        textId = "chat_user_left_channel";
        break;
    default:
        // Other events produce no notice. Leaving here also guarantees that textId is set when it
        // is translated below.
        return;
    }
    // The name and the translated text are joined without a separator, so a space between them has
    // to come from the translation.
    m_pChannelStorage->addChannelEventNotice(m_pClock->getCurrentDateTime(), ChannelEventColor,
                                             static_cast<quint16>(Message.channel_id()),
                                             fromStd(Message.player_name()) + qtTrId(textId));
}

// Builds the whole list anew for each message and publishes it by signal; nothing is kept here.
// Three channels from the server, one of them with the id 65535, give five entries: two with
// channel ids, the own channel still to be opened, and the two appended at the end.
void TChatProtocolMessageHandler::handleChannelsMessage(const GameserverMessageChannels &Message)
{
    TChatChannelIdentifierList channels;
    channels.reserve(static_cast<size_t>(Message.channels_size()) + 2);
    for (const Channel &channel : Message.channels()) {
        const QString name = fromStd(channel.name());
        // Compared at full width, before any cut to 16 bits, so a larger id such as 131071, whose
        // low 16 bits are also 65535, is not mistaken for the marker.
        if (channel.channel_id() == OwnPrivateChannelToOpenId) {
            channels.push_back(std::make_shared<TOwnPrivateChannelToOpenIdentifier>(name));
        } else {
            channels.push_back(
                std::make_shared<TChannelIDChatChannelIdentifier>(static_cast<quint16>(channel.channel_id()), name));
        }
    }
    // These two do not come from the server's list, so they are offered even when that list is
    // empty.
    channels.push_back(std::make_shared<TNpcChatChannelIdentifier>());
    channels.push_back(std::make_shared<TLootChannelIdentifier>());
    Q_EMIT currentlyAvailableChannels(channels);
}

// Copies all the switches again whichever one has changed. The handlers read only these copies, so
// a new option takes effect here only once it is copied too.
void TChatProtocolMessageHandler::onMessagesOptionsChanged()
{
    const config::TMessagesOptions *pOptions = m_pClientOptions->getMessagesOptions();
    m_ShowInfoMessagesInConsole = pOptions->showInfoMessagesInConsole();
    m_ShowEventMessagesInConsole = pOptions->showEventMessagesInConsole();
    m_ShowStatusMessagesInConsole = pOptions->showStatusMessagesInConsole();
    m_ShowStatusMessagesOfOthersInConsole = pOptions->showStatusMessagesOfOthersInConsole();
    m_ShowTextualEffects = pOptions->showTextualEffects();
    m_ShowMessagesInGameWindow = pOptions->showMessagesInGameWindow();
    m_ShowPrivateMessagesInGameWindow = pOptions->showPrivateMessagesInGameWindow();
    m_ShowOwnSpellsInGameWindow = pOptions->showOwnSpellsInGameWindow();
    m_ShowOthersSpellsInGameWindow = pOptions->showOthersSpellsInGameWindow();
}

void TChatProtocolMessageHandler::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<creatures::TCreature> pPlayer)
{
    // An expired creature leaves the former name in place. The lock keeps the creature alive while
    // its name is read.
    if (const auto pCreature = pPlayer.lock()) {
        m_OwnName = pCreature->getName().toLower();
    }
}

} // namespace velmo::chat
