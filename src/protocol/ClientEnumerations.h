#pragma once
#include <QtGlobal>
namespace velmo::protocol {

// The client's own enumerations of values that arrive from the server. They keep the
// protocol's numbers; the converters of ProtocolEnumConverters.h are the one place that checks
// a wire value against their range.

/// Chat message modes 0 to 43: how a chat line, on-map text or chat request is classified.
/// Where a mode is routed on arrival and which one a send uses is the chat handlers' business.
enum class EChatmessageMode : quint8
{
    None = 0,                  ///< Never produced or handled.
    Say = 1,
    Whisper = 2,
    Yell = 3,
    PrivateFrom = 4,           ///< A private message received from a player.
    PrivateTo = 5,             ///< A private message sent to a player.
    ChannelManagement = 6,     ///< Invitations and exclusions.
    Channel = 7,
    ChannelOwnColour = 8,
    Spell = 9,                 ///< Spell words, said aloud.
    NpcStatementStart = 10,
    NpcStatementContinued = 11,
    NpcTo = 12,                ///< A text sent to an NPC.
    Broadcast = 13,
    ChannelFlagged = 14,       ///< Sent instead of Channel when the send action's flag is set.
    BroadcastAlike = 15,       ///< Received like Broadcast.
    PrivateToSecondForm = 16,
    StatusLineEvent = 17,      ///< Status line, logged as an event message.
    CentreWarning = 18,
    CentreEvent = 19,
    CentreAlert = 20,
    StatusLineOnly = 21,       ///< Never logged.
    Info = 22,                 ///< Info text on the map, logged as info.
    TwoNumbersStatus = 23,     ///< Numerical effects, logged as status.
    TwoNumbersStatusAlt = 24,
    OneNumberStatus = 25,
    OneNumberStatusAlt = 26,
    TwoNumbersOthers = 27,     ///< Numerical effects, logged as status of others.
    OneNumberOthers = 28,
    OneNumberOthersAlt = 29,
    Status = 30,               ///< Status line, logged as status.
    Loot = 31,
    InfoAlt = 32,
    ChannelNotice = 33,        ///< A notice into a channel named by its id.
    ChannelNoticeCentre = 34,  ///< As ChannelNotice, and the centre message queue.
    ChannelNoticeAlt = 35,
    MonsterSay = 36,
    MonsterYell = 37,
    CentreNotice = 38,
    InfoThird = 39,
    Unhandled40 = 40,
    Unhandled41 = 41,
    Unhandled42 = 42,
    OneNumberStatusThird = 43,
};
/// What happened to a channel participant; 2 to 4 leave no trace in the chat.
enum class EChannelEvent : quint8
{
    PlayerEntered = 0,
    PlayerLeft = 1,
    Other2 = 2,
    Other3 = 3,
    Other4 = 4,
};
/// A VIP entry's state as the server reports it; a change from Offline to Online is a login.
enum class EVipState : qint32
{
    Offline = 0,
    Online = 1,
    Other = 2,
};
/// A premium feature the server advertises, 0 to 15.
enum class EPremiumTrigger : quint8 {};
/// A market category of the appearance catalogue, 1 to 23.
enum class EMarketCategory : qint32 {};
/// The store service a deep link opens, 0 to 7 (0 the plain store).
enum class EServiceType : qint32 {};

} // namespace velmo::protocol
