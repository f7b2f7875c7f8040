/*
 * Turns a client message into its wire form: a type byte, followed by the fields of the payload
 * that the envelope carries. writeGameclientMessage looks for a login first, then walks a static
 * table of presence tests and writers and stops at the first match. The writers send their fields
 * through one shared field writer, so the order of calls inside a writer is the byte layout the
 * server reads. The login differs in that a part of it is assembled in a separate buffer and
 * encrypted before any byte is written.
 */
#include "TProtobufClientMessageTranslator.h"
#include <algorithm>
#include <stdexcept>
#include <QBuffer>
#include <QDebug>
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolWriter.h"

namespace velmo::protocol {

using namespace protobuf::protocol;

namespace {

// An XTEA key has 128 bits; encryptLoginBlock refuses a key of any other length.
constexpr int XteaKeyLength = 16;
constexpr int MaximumCount = 255; ///< Of a list whose length goes into one byte.
// Talk modes that name a channel, and those that name a receiver.
constexpr quint32 TalkModePrivate = 5;
constexpr quint32 TalkModeChannel = 7;
constexpr quint32 TalkModeChannelHighlighted = 14;
constexpr quint32 TalkModePrivateRed = 16;
// Inspection states that name the player.
constexpr quint32 FirstInspectionStateWithPlayer = 1;
constexpr quint32 LastInspectionStateWithPlayer = 5;
// The buddy-group operations on the wire.
constexpr quint32 BuddyGroupOperationAdd = 1;
constexpr quint32 BuddyGroupOperationEdit = 2;
constexpr quint32 BuddyGroupOperationRemove = 3;

// Asks for the extension that the payload type declares under the name payload. Each payload type
// gets its own instance, which needs nothing but the envelope and so fits into the dispatch table.
template <typename TPayload> bool isPresent(const GameclientMessage &message)
{
    return message.HasExtension(TPayload::payload);
}

} // namespace

// Bridges the different parameter types of the writers. The writer is a template argument, so each
// pair of payload and writer becomes a static function with the same signature, and the table can
// hold them side by side. It reads the extension without testing for it; the caller has done that
// through m_IsPresent.
template <typename TPayload, void (TProtobufClientMessageTranslator::*Writer)(const TPayload &)>
void TProtobufClientMessageTranslator::dispatchTo(TProtobufClientMessageTranslator &translator,
                                                  const GameclientMessage &message)
{
    (translator.*Writer)(message.GetExtension(TPayload::payload));
}

// Built once, on the first call, and shared by all translators after that. A new payload type
// needs an entry here: without one, only its type byte is written and a warning is logged. Use the
// bare form for a message without fields, the fields form for a writer of its own, and the shared
// form for a template writer that serves several payloads.
const std::vector<TProtobufClientMessageTranslator::TDispatchEntry> &TProtobufClientMessageTranslator::dispatchTable()
{
    using T = TProtobufClientMessageTranslator;
    // clang-format off
#define VELMO_BARE(Name) TDispatchEntry{&isPresent<GameclientMessage##Name>, nullptr}
// Pairs a payload with a member function written for that payload type alone.
#define VELMO_FIELDS(Name, Writer) \
    TDispatchEntry{&isPresent<GameclientMessage##Name>, &dispatchTo<GameclientMessage##Name, &T::Writer>}
// Instantiates a template writer for the payload, which compiles only if the payload has the
// accessors that the template reads.
#define VELMO_SHARED(Name, Writer) \
    TDispatchEntry{&isPresent<GameclientMessage##Name>, \
                   &dispatchTo<GameclientMessage##Name, &T::Writer<GameclientMessage##Name>>}
    // The order in which the payloads are looked for after the login; it decides which one is
    // written when a malformed envelope holds several.
    static const std::vector<TDispatchEntry> s_Table{
        VELMO_BARE(QuitGame), VELMO_BARE(PingBack), VELMO_BARE(Ping),
        VELMO_BARE(GoNorth), VELMO_BARE(GoEast), VELMO_BARE(GoSouth), VELMO_BARE(GoWest), VELMO_BARE(Stop),
        VELMO_BARE(Cancel), VELMO_BARE(GoNorthEast), VELMO_BARE(GoSouthEast), VELMO_BARE(GoSouthWest),
        VELMO_BARE(GoNorthWest), VELMO_FIELDS(GoPath, writeGoPath), VELMO_BARE(RotateNorth),
        VELMO_BARE(RotateEast), VELMO_BARE(RotateSouth), VELMO_BARE(RotateWest), VELMO_BARE(EnterWorld),
        VELMO_SHARED(EquipObject, writeObjectTypeOnly), VELMO_FIELDS(MoveObject, writeMoveObject),
        VELMO_SHARED(ToggleWrapState, writeObjectReferenceOnly), VELMO_SHARED(TurnObject, writeObjectReferenceOnly),
        VELMO_FIELDS(UseObject, writeUseObject), VELMO_FIELDS(UseTwoObjects, writeUseTwoObjects),
        VELMO_FIELDS(UseOnCreature, writeUseOnCreature), VELMO_SHARED(Look, writeObjectReferenceOnly),
        VELMO_SHARED(LookAtCreature, writeCreatureId), VELMO_FIELDS(InspectPlayer, writeInspectPlayer),
        VELMO_FIELDS(InspectObject, writeInspectObject), VELMO_SHARED(CloseContainer, writeContainerId),
        VELMO_SHARED(UpContainer, writeContainerId), VELMO_FIELDS(SeekInContainer, writeSeekInContainer),
        VELMO_FIELDS(SetTactics, writeSetTactics), VELMO_FIELDS(BrowseField, writeBrowseField),
        VELMO_FIELDS(Talk, writeTalk), VELMO_BARE(MarketLeave), VELMO_FIELDS(MarketBrowse, writeMarketBrowse),
        VELMO_FIELDS(MarketCancel, writeMarketCancel), VELMO_FIELDS(MarketAccept, writeMarketAccept),
        VELMO_FIELDS(MarketCreate, writeMarketCreate), VELMO_BARE(CloseNPCTrade),
        VELMO_SHARED(LookNPCTrade, writeObjectTypeOnly), VELMO_FIELDS(BuyObject, writeBuyObject),
        VELMO_FIELDS(SellObject, writeSellObject), VELMO_BARE(AcceptTrade), VELMO_BARE(RejectTrade),
        VELMO_FIELDS(TradeObject, writeTradeObject), VELMO_FIELDS(LookTrade, writeLookTrade),
        VELMO_SHARED(Attack, writeCreatureIdWithEcho), VELMO_SHARED(Follow, writeCreatureIdWithEcho),
        VELMO_BARE(GetChannels), VELMO_BARE(GuildMessage), VELMO_SHARED(JoinChannel, writeChannelId),
        VELMO_BARE(OpenChannel), VELMO_SHARED(PrivateChannel, writeName), VELMO_BARE(CloseNPCChannel),
        VELMO_SHARED(LeaveChannel, writeChannelId), VELMO_SHARED(InviteToChannel, writeNameAndChannelId),
        VELMO_SHARED(ExcludeFromChannel, writeNameAndChannelId), VELMO_FIELDS(Mount, writeMount),
        VELMO_BARE(GetOutfit), VELMO_FIELDS(SetOutfit, writeSetOutfit), VELMO_SHARED(InviteToParty, writeCreatureId),
        VELMO_SHARED(JoinParty, writeCreatureId), VELMO_SHARED(RevokeInvitation, writeCreatureId),
        VELMO_SHARED(PassLeadership, writeCreatureId), VELMO_FIELDS(ShareExperience, writeShareExperience),
        VELMO_BARE(LeaveParty), VELMO_SHARED(JoinAggression, writeCreatureId), VELMO_SHARED(AddBuddy, writeName),
        VELMO_SHARED(RemoveBuddy, writeCreatureId), VELMO_FIELDS(EditBuddy, writeEditBuddy),
        VELMO_FIELDS(BuddyGroup, writeBuddyGroup), VELMO_BARE(GetQuestLog),
        VELMO_FIELDS(GetQuestLine, writeGetQuestLine), VELMO_FIELDS(AnswerModalDialog, writeAnswerModalDialog),
        VELMO_FIELDS(RuleViolationReport, writeRuleViolationReport), VELMO_FIELDS(ThankYou, writeThankYou),
        VELMO_FIELDS(EditText, writeEditText), VELMO_FIELDS(EditList, writeEditList),
        VELMO_FIELDS(EditGuildMessage, writeEditGuildMessage), VELMO_SHARED(OpenIngameShop, writeShopRequest),
        VELMO_SHARED(RequestShopOffers, writeShopRequest), VELMO_FIELDS(BuyIngameShopOffer, writeBuyIngameShopOffer),
        VELMO_FIELDS(OpenTransactionHistory, writeOpenTransactionHistory),
        VELMO_FIELDS(GetTransactionHistory, writeGetTransactionHistory),
        VELMO_FIELDS(TransferCurrency, writeTransferCurrency), VELMO_FIELDS(BugReport, writeBugReport),
        VELMO_FIELDS(StoreEvent, writeStoreEvent), VELMO_FIELDS(ApplyImbuement, writeApplyImbuement),
        VELMO_FIELDS(ApplyClearingCharm, writeApplyClearingCharm), VELMO_BARE(CloseImbuingDialog),
        VELMO_FIELDS(PreyAction, writePreyAction),
        VELMO_FIELDS(RequestResourceBalance, writeRequestResourceBalance)};
#undef VELMO_BARE
#undef VELMO_FIELDS
#undef VELMO_SHARED
    // clang-format on
    return s_Table;
}

// The protocol writer and the position helper are copied into their members and then moved into
// m_Fields, so both objects work on the same instances. Members are initialised in the order of
// their declaration, not of this list: m_Fields must be declared after the two copies, or they
// would be taken from pointers already moved away.
TProtobufClientMessageTranslator::TProtobufClientMessageTranslator(
    std::shared_ptr<TProtocolWriter> protocolWriter, std::shared_ptr<shared::TRsaHelper> rsaHelper,
    std::shared_ptr<TProtobufObjectPositionHelper> positionHelper)
    : m_pProtocolWriter(protocolWriter), m_pRsaHelper(std::move(rsaHelper)), m_pPositionHelper(positionHelper),
      m_Fields(std::move(protocolWriter), std::move(positionHelper))
{
}

TProtobufClientMessageTranslator::~TProtobufClientMessageTranslator() = default;

// Writes the type byte and the fields of at most one payload. A null message throws before any
// output. The type byte comes from the envelope's type() while the fields follow the extension
// found, so whoever fills the envelope has to keep the two in agreement.
void TProtobufClientMessageTranslator::writeGameclientMessage(const std::shared_ptr<GameclientMessage> &message)
{
    if (!message) {
        throw std::invalid_argument("no client message to write");
    }
    // The login has no entry in the dispatch table. Being looked for first, it also takes
    // precedence over any other payload in the same envelope.
    if (message->HasExtension(GameclientMessageLogin::payload)) {
        // Encrypted before the type byte goes out: a login that fails leaves the buffer as it was.
        const GameclientMessageLogin &login = message->GetExtension(GameclientMessageLogin::payload);
        const QByteArray rsaBlock = encryptLoginBlock(login.rsa_block());
        m_Fields.writeUInt8(static_cast<quint32>(message->type()));
        writeLoginFields(login, rsaBlock);
        return;
    }
    m_Fields.writeUInt8(static_cast<quint32>(message->type()));
    for (const TDispatchEntry &entry : dispatchTable()) {
        if (entry.m_IsPresent(*message)) {
            // A null writer marks a message that is complete with its type byte, such as Ping.
            if (entry.m_Write) {
                entry.m_Write(*this, *message);
            }
            // Only the first match is written. Going on would append the fields of a second
            // payload behind a type byte that does not announce them.
            return;
        }
    }
    qWarning() << "TProtobufClientMessageTranslator: received GameClientMessage with no or unexpected extension."
                  " Did you forget to implement a translator?";
}

// Writes the login without a type byte, unlike the login branch of writeGameclientMessage. The
// block is encrypted while the arguments are evaluated, so a failure there still comes before the
// first field.
void TProtobufClientMessageTranslator::writeLogin(const GameclientMessageLogin &login)
{
    writeLoginFields(login, encryptLoginBlock(login.rsa_block()));
}

// Expects the block as encryptLoginBlock returns it. The plain fields in front of it take 2 + 2 +
// 4 + 2 + 1 = 11 bytes, and the block comes last.
void TProtobufClientMessageTranslator::writeLoginFields(const GameclientMessageLogin &login, const QByteArray &rsaBlock)
{
    m_Fields.writeUInt16(static_cast<quint32>(login.client_os()));
    m_Fields.writeUInt16(login.protocol_version());
    m_Fields.writeUInt32(login.client_version());
    m_Fields.writeUInt16(login.login_request_value());
    m_Fields.writeUInt8(static_cast<quint32>(login.mode()));
    m_Fields.writeRawBytes(rsaBlock);
}

// Assembles the secret part of the login in memory and returns it encrypted with the public key;
// the session's output is not touched. With a session key of 20 characters and a name of 10, the
// plain block has 1 + 16 + 1 + 22 + 12 + 4 + 1 = 57 bytes, as each string carries a two-byte
// length. Throws when the key has the wrong length.
QByteArray TProtobufClientMessageTranslator::encryptLoginBlock(const LoginRSAEncryptedBlock &block) const
{
    // The copy goes by the size of the string and does not stop at a zero byte, so a key that
    // contains zeros keeps its full length.
    const QByteArray xteaKey = QByteArray::fromStdString(block.xtea_key());
    // A key of another length would shift every later field of the block.
    if (xteaKey.size() != XteaKeyLength) {
        throw std::invalid_argument("the login's XTEA key must be 16 bytes");
    }
    auto plainBlock = std::make_shared<QBuffer>();
    plainBlock->open(QIODevice::WriteOnly);
    // The block has its own writer and therefore its own byte order setting: a challenge word of
    // 0x01020304 is laid down as 04 03 02 01.
    shared::TIODeviceWriter writer(plainBlock, QDataStream::LittleEndian);
    // The leading zero byte keeps the block, read as a number, below the modulus.
    writer.writeUInt8(0);
    // The key takes bytes 1 to 16 of the block, without a length in front, which is why its size
    // is checked above.
    writer.writeRawBytes(xteaKey);
    writer.writeUInt8(0);
    writer.writeStringWithUInt16Length(QString::fromStdString(block.session_key()));
    writer.writeStringWithUInt16Length(QString::fromStdString(block.character_name()));
    writer.writeUInt32(block.challenge_word());
    writer.writeUInt8(static_cast<quint8>(block.challenge_byte()));
    return m_pRsaHelper->applyRsaPublicKey(plainBlock->data());
}

// Serves EquipObject and LookNPCTrade, which name a kind of object and no place.
template <typename TPayload> void TProtobufClientMessageTranslator::writeObjectTypeOnly(const TPayload &payload)
{
    m_Fields.writeObjectType(payload.identifier());
}

// Serves ToggleWrapState, TurnObject and Look, which all act on one object at a given position.
template <typename TPayload> void TProtobufClientMessageTranslator::writeObjectReferenceOnly(const TPayload &payload)
{
    m_Fields.writeObjectReference(payload.position(), payload.identifier());
}

template <typename TPayload> void TProtobufClientMessageTranslator::writeContainerId(const TPayload &payload)
{
    m_Fields.writeUInt8(payload.container_id());
}

// Serves the party invitations and their answers, among others, and also RemoveBuddy, where the id
// names the buddy.
template <typename TPayload> void TProtobufClientMessageTranslator::writeCreatureId(const TPayload &payload)
{
    m_Fields.writeUInt32(payload.creature_id());
}

// Serves Attack and Follow. The second id is read from a field of its own and not repeated from
// the first, so the sender of the message has to fill in both.
template <typename TPayload> void TProtobufClientMessageTranslator::writeCreatureIdWithEcho(const TPayload &payload)
{
    m_Fields.writeUInt32(payload.creature_id());
    m_Fields.writeUInt32(payload.creature_id_echo());
}

template <typename TPayload> void TProtobufClientMessageTranslator::writeChannelId(const TPayload &payload)
{
    m_Fields.writeUInt16(payload.channel_id());
}

template <typename TPayload> void TProtobufClientMessageTranslator::writeName(const TPayload &payload)
{
    m_Fields.writeString(payload.name());
}

template <typename TPayload> void TProtobufClientMessageTranslator::writeNameAndChannelId(const TPayload &payload)
{
    m_Fields.writeString(payload.name());
    m_Fields.writeUInt16(payload.channel_id());
}

// Serves OpenIngameShop and RequestShopOffers. The category name is written for every request
// type; an empty one still takes the two bytes of its length.
template <typename TPayload> void TProtobufClientMessageTranslator::writeShopRequest(const TPayload &payload)
{
    m_Fields.writeUInt8(payload.request_type());
    m_Fields.writeString(payload.category_name());
}

void TProtobufClientMessageTranslator::writeGoPath(const GameclientMessageGoPath &path)
{
    // The count has one byte; a longer path is cut so that the server reads the steps that
    // were counted and nothing of them as the next message.
    const int count = std::min(path.steps_size(), MaximumCount);
    // For 300 steps this announces 255 and sends 255. Without the limit the byte would hold 44,
    // the low part of 300, with 300 steps behind it.
    m_Fields.writeUInt8(static_cast<quint32>(count));
    for (int i = 0; i < count; ++i) {
        m_Fields.writeUInt8(static_cast<quint32>(path.steps(i)));
    }
}

// The source is a full object reference, but the target is only a coordinate, since no object has
// to be named there.
void TProtobufClientMessageTranslator::writeMoveObject(const GameclientMessageMoveObject &move)
{
    m_Fields.writeObjectReference(move.position(), move.identifier());
    m_Fields.writePositionCoordinate(move.target_position());
    m_Fields.writeUInt8(move.count());
}

void TProtobufClientMessageTranslator::writeBuyObject(const GameclientMessageBuyObject &buy)
{
    m_Fields.writeObjectType(buy.identifier());
    m_Fields.writeUInt8(buy.amount());
    m_Fields.writeBool(buy.ignore_capacity());
    m_Fields.writeBool(buy.buy_with_backpacks());
}

void TProtobufClientMessageTranslator::writeSellObject(const GameclientMessageSellObject &sell)
{
    m_Fields.writeObjectType(sell.identifier());
    m_Fields.writeUInt8(sell.amount());
    m_Fields.writeBool(sell.ignore_equipped());
}

void TProtobufClientMessageTranslator::writeTradeObject(const GameclientMessageTradeObject &trade)
{
    m_Fields.writeObjectReference(trade.position(), trade.identifier());
    m_Fields.writeUInt32(trade.partner_creature_id());
}

void TProtobufClientMessageTranslator::writeLookTrade(const GameclientMessageLookTrade &look)
{
    m_Fields.writeUInt8(look.side());
    m_Fields.writeUInt8(look.index());
}

void TProtobufClientMessageTranslator::writeUseObject(const GameclientMessageUseObject &use)
{
    m_Fields.writeObjectReference(use.position(), use.identifier());
    m_Fields.writeUInt8(use.container_id());
}

// Two complete references in a row, the used object first and its target second. Swapping them
// would still give a well-formed message, with the roles reversed.
void TProtobufClientMessageTranslator::writeUseTwoObjects(const GameclientMessageUseTwoObjects &use)
{
    m_Fields.writeObjectReference(use.position(), use.identifier());
    m_Fields.writeObjectReference(use.target_position(), use.target_identifier());
}

// Here the target is named by its creature id, so no second object reference follows.
void TProtobufClientMessageTranslator::writeUseOnCreature(const GameclientMessageUseOnCreature &use)
{
    m_Fields.writeObjectReference(use.position(), use.identifier());
    m_Fields.writeUInt32(use.creature_id());
}

void TProtobufClientMessageTranslator::writeEditText(const GameclientMessageEditText &edit)
{
    m_Fields.writeUInt32(edit.text_id());
    m_Fields.writeString(edit.text());
}

void TProtobufClientMessageTranslator::writeEditList(const GameclientMessageEditList &edit)
{
    m_Fields.writeUInt8(edit.list_type());
    m_Fields.writeUInt32(edit.list_id());
    m_Fields.writeString(edit.text());
}

// The mode decides which fields follow, and there is no other marker for them. Mode 7 is followed
// by channel id and text, mode 5 by receiver and text, and mode 1 by the text alone. A receiver or
// channel id set for a mode that does not use it is left out, as it would be read as the start of
// the text.
void TProtobufClientMessageTranslator::writeTalk(const GameclientMessageTalk &talk)
{
    const quint32 mode = static_cast<quint32>(talk.mode());
    m_Fields.writeUInt8(mode);
    if (mode == TalkModeChannel || mode == TalkModeChannelHighlighted) {
        m_Fields.writeUInt16(talk.channel_id());
    }
    if (mode == TalkModePrivate || mode == TalkModePrivateRed) {
        m_Fields.writeString(talk.receiver());
    }
    m_Fields.writeString(talk.text());
}

void TProtobufClientMessageTranslator::writeEditGuildMessage(const GameclientMessageEditGuildMessage &edit)
{
    m_Fields.writeString(edit.text());
}

void TProtobufClientMessageTranslator::writeSetTactics(const GameclientMessageSetTactics &tactics)
{
    m_Fields.writeUInt8(tactics.combat_mode());
    m_Fields.writeBool(tactics.chase_opponents());
    m_Fields.writeBool(tactics.secure_mode_enabled());
    m_Fields.writeUInt8(tactics.pvp_mode());
}

void TProtobufClientMessageTranslator::writeShareExperience(const GameclientMessageShareExperience &share)
{
    m_Fields.writeBool(share.enabled());
}

// The payload holds a plain coordinate and no object position, so the position helper is not
// involved.
void TProtobufClientMessageTranslator::writeBrowseField(const GameclientMessageBrowseField &browse)
{
    m_Fields.writeCoordinate(browse.position());
}

void TProtobufClientMessageTranslator::writeSeekInContainer(const GameclientMessageSeekInContainer &seek)
{
    m_Fields.writeUInt8(seek.container_id());
    m_Fields.writeUInt16(seek.index());
}

// The type byte selects one of three layouts: a coordinate, an object type, or the side and index
// of a trade. For any other type nothing follows it.
void TProtobufClientMessageTranslator::writeInspectObject(const GameclientMessageInspectObject &inspect)
{
    m_Fields.writeUInt8(inspect.inspection_type());
    switch (inspect.inspection_type()) {
    case EInspectObjectType_Position:
        m_Fields.writePositionCoordinate(inspect.position());
        break;
    case EInspectObjectType_NpcTrade:
        m_Fields.writeObjectType(inspect.identifier());
        break;
    case EInspectObjectType_PlayerTrade:
        m_Fields.writeUInt8(inspect.trade_side());
        m_Fields.writeUInt8(inspect.trade_index());
        break;
    }
}

void TProtobufClientMessageTranslator::writeInspectPlayer(const GameclientMessageInspectPlayer &inspect)
{
    const quint32 state = static_cast<quint32>(inspect.inspection_state());
    m_Fields.writeUInt8(state);
    // Both bounds are included: states 1 to 5 are followed by the creature id, while 0 and 6 end
    // with the state byte.
    if (state >= FirstInspectionStateWithPlayer && state <= LastInspectionStateWithPlayer) {
        m_Fields.writeUInt32(inspect.creature_id());
    }
}

// Fixed length of 2 + 5 + 2 = 9 bytes. The mount id belongs to the message itself and not to the
// nested outfit, and it is written even when it is 0.
void TProtobufClientMessageTranslator::writeSetOutfit(const GameclientMessageSetOutfit &outfit)
{
    m_Fields.writeUInt16(outfit.outfit().outfit_type_id());
    m_Fields.writeUInt8(outfit.outfit().head());
    m_Fields.writeUInt8(outfit.outfit().torso());
    m_Fields.writeUInt8(outfit.outfit().legs());
    m_Fields.writeUInt8(outfit.outfit().detail());
    m_Fields.writeUInt8(outfit.outfit().addons());
    m_Fields.writeUInt16(outfit.mount_id());
}

void TProtobufClientMessageTranslator::writeMount(const GameclientMessageMount &mount)
{
    m_Fields.writeBool(mount.mounted());
}

void TProtobufClientMessageTranslator::writeApplyImbuement(const GameclientMessageApplyImbuement &apply)
{
    m_Fields.writeUInt8(apply.slot());
    m_Fields.writeUInt32(apply.imbuement_id());
    m_Fields.writeBool(apply.use_protection_charm());
}

void TProtobufClientMessageTranslator::writeApplyClearingCharm(const GameclientMessageApplyClearingCharm &apply)
{
    m_Fields.writeUInt8(apply.slot());
}

// Sends the whole entry and not just what changed, so unset fields go out with their defaults. An
// icon id of 260 is sent as 4, still in four bytes. The group list comes last because its length
// varies.
void TProtobufClientMessageTranslator::writeEditBuddy(const GameclientMessageEditBuddy &edit)
{
    const BuddyInfo &buddy = edit.buddy();
    m_Fields.writeUInt32(buddy.creature_id());
    m_Fields.writeString(buddy.description());
    // The field is 32 bits wide, but the server knows only the icons of one byte.
    m_Fields.writeUInt32(buddy.icon_id() % 256);
    m_Fields.writeBool(buddy.notify_login());
    // The count has one byte: cut the list so that count and entries agree.
    const int count = std::min(buddy.group_ids_size(), MaximumCount);
    m_Fields.writeUInt8(static_cast<quint32>(count));
    for (int i = 0; i < count; ++i) {
        m_Fields.writeUInt8(buddy.group_ids(i));
    }
}

// The operations are alternatives of a oneof, so at most one is set. Its code goes first and tells
// the server what follows: a name for adding, id and name for editing, and the id alone for
// removing.
void TProtobufClientMessageTranslator::writeBuddyGroup(const GameclientMessageBuddyGroup &group)
{
    switch (group.operation_case()) {
    case GameclientMessageBuddyGroup::kAdd:
        m_Fields.writeUInt8(BuddyGroupOperationAdd);
        m_Fields.writeString(group.add().name());
        break;
    case GameclientMessageBuddyGroup::kEdit:
        m_Fields.writeUInt8(BuddyGroupOperationEdit);
        m_Fields.writeUInt8(group.edit().group_id());
        m_Fields.writeString(group.edit().name());
        break;
    case GameclientMessageBuddyGroup::kRemove:
        m_Fields.writeUInt8(BuddyGroupOperationRemove);
        m_Fields.writeUInt8(group.remove().group_id());
        break;
    // With no operation chosen there is no code to send, and nothing is added.
    case GameclientMessageBuddyGroup::OPERATION_NOT_SET:
        break;
    }
}

// Category and comment are common to all reports. A map report adds a coordinate, a typo report
// adds the wrong and the corrected text in this order, and other categories end with the comment.
void TProtobufClientMessageTranslator::writeBugReport(const GameclientMessageBugReport &report)
{
    m_Fields.writeUInt8(report.category());
    m_Fields.writeString(report.comment());
    if (report.category() == EBugReportCategory_Map) {
        m_Fields.writeCoordinate(report.position());
    } else if (report.category() == EBugReportCategory_Typo) {
        m_Fields.writeString(report.typo().typo());
        m_Fields.writeString(report.typo().correction());
    }
}

void TProtobufClientMessageTranslator::writeThankYou(const GameclientMessageThankYou &thanks)
{
    m_Fields.writeUInt32(thanks.chat_message_id());
}

void TProtobufClientMessageTranslator::writeStoreEvent(const GameclientMessageStoreEvent &event)
{
    m_Fields.writeUInt8(event.event_type());
    // The value has a place on the wire only for a viewed offer; for other events it is dropped
    // even if it is set.
    if (event.event_type() == EStoreEventType_OfferViewed) {
        m_Fields.writeUInt32(event.event_value());
    }
}

void TProtobufClientMessageTranslator::writePreyAction(const GameclientMessagePreyAction &action)
{
    m_Fields.writeUInt8(action.slot());
    m_Fields.writeUInt8(action.action());
    // The index goes out only when a monster is chosen; a message for any other action is two
    // bytes long after its type byte.
    if (action.action() == EPreyActionType_ChooseMonster) {
        m_Fields.writeUInt8(action.monster_index());
    }
}

void TProtobufClientMessageTranslator::writeRequestResourceBalance(
    const GameclientMessageRequestResourceBalance &request)
{
    m_Fields.writeUInt8(request.resource_type());
}

// The amount follows a string, so its place depends on the name: with a receiver of 10 characters
// it starts after 2 + 10 = 12 bytes.
void TProtobufClientMessageTranslator::writeTransferCurrency(const GameclientMessageTransferCurrency &transfer)
{
    m_Fields.writeString(transfer.receiver());
    m_Fields.writeUInt32(transfer.amount());
}

void TProtobufClientMessageTranslator::writeGetQuestLine(const GameclientMessageGetQuestLine &request)
{
    m_Fields.writeUInt16(request.quest_id());
}

// Four fields are common to all reports. A report on a name adds the detail text, and one on a
// statement adds the same text and then the id of the chat message. Other types end with the
// comment.
void TProtobufClientMessageTranslator::writeRuleViolationReport(const GameclientMessageRuleViolationReport &report)
{
    m_Fields.writeUInt8(report.report_type());
    m_Fields.writeUInt8(report.reason());
    m_Fields.writeString(report.character_name());
    m_Fields.writeString(report.comment());
    if (report.report_type() == ERuleViolationReportType_CharacterName) {
        m_Fields.writeString(report.detail_text());
    } else if (report.report_type() == ERuleViolationReportType_Statement) {
        m_Fields.writeString(report.detail_text());
        m_Fields.writeUInt32(report.chat_message_id());
    }
}

void TProtobufClientMessageTranslator::writeMarketBrowse(const GameclientMessageMarketBrowse &browse)
{
    m_Fields.writeUInt16(browse.browse_id());
}

// Fixed length of 1 + 2 + 2 + 4 + 1 = 10 bytes.
void TProtobufClientMessageTranslator::writeMarketCreate(const GameclientMessageMarketCreate &create)
{
    m_Fields.writeUInt8(create.offer_kind());
    m_Fields.writeUInt16(create.type_id());
    m_Fields.writeUInt16(create.amount());
    m_Fields.writeUInt32(create.price());
    m_Fields.writeBool(create.anonymous());
}

// An offer is identified by a timestamp and a number together. writeMarketAccept sends the pair in
// the same order, so a change to one has to be made in both.
void TProtobufClientMessageTranslator::writeMarketCancel(const GameclientMessageMarketCancel &cancel)
{
    m_Fields.writeUInt32(cancel.offer_id().termination_timestamp());
    m_Fields.writeUInt16(cancel.offer_id().unique_identifier());
}

void TProtobufClientMessageTranslator::writeMarketAccept(const GameclientMessageMarketAccept &accept)
{
    m_Fields.writeUInt32(accept.offer_id().termination_timestamp());
    m_Fields.writeUInt16(accept.offer_id().unique_identifier());
    m_Fields.writeUInt16(accept.amount());
}

void TProtobufClientMessageTranslator::writeAnswerModalDialog(const GameclientMessageAnswerModalDialog &answer)
{
    m_Fields.writeUInt32(answer.dialog_id());
    m_Fields.writeUInt8(answer.button());
    m_Fields.writeUInt8(answer.choice());
}

void TProtobufClientMessageTranslator::writeBuyIngameShopOffer(const GameclientMessageBuyIngameShopOffer &buy)
{
    m_Fields.writeUInt32(buy.offer_id());
    m_Fields.writeUInt8(buy.product_type());
    // Only a name change carries a further field; for other products the message ends with the
    // product type.
    if (buy.product_type() == EShopProductType_NameChange) {
        m_Fields.writeString(buy.new_character_name());
    }
}

void TProtobufClientMessageTranslator::writeOpenTransactionHistory(const GameclientMessageOpenTransactionHistory &open)
{
    m_Fields.writeUInt8(open.entries_per_page());
}

// The page number has four bytes, but the entries per page have one, as in
// writeOpenTransactionHistory, so at most 255 can be asked for.
void TProtobufClientMessageTranslator::writeGetTransactionHistory(const GameclientMessageGetTransactionHistory &request)
{
    m_Fields.writeUInt32(request.page());
    m_Fields.writeUInt8(request.entries_per_page());
}

} // namespace velmo::protocol
