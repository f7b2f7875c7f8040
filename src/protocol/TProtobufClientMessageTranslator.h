/*
 * Serialises one outgoing client message into the buffer behind the protocol writer.
 * writeGameclientMessage is the entry point: the dispatch table pairs a test for a payload with
 * the function that writes it, and dispatchTo adapts a member writer to that table. The writers
 * work on the same protocol writer, so the bytes come out in the order of the calls.
 * TProtocolClientMessageProcessor makes one such call per message, then sends the buffer as one
 * frame, or discards it when the call raises.
 */
#pragma once
#include <memory>
#include <vector>
#include <QByteArray>
#include "velmoprotobuf/client-messages.pb.h"
#include "protocol/TClientMessageFieldWriter.h"
namespace velmo::shared {
// This class and the two declared below are held through shared_ptr, which accepts an incomplete
// type here. TClientMessageFieldWriter is a member by value, so its header has to be included.
class TRsaHelper;
}
namespace velmo::protocol {
class TProtobufObjectPositionHelper;
class TProtocolWriter;

/// Writes a client message in the game protocol's binary form: the type byte, then the fields
/// of its payload. The login message carries its credentials in an RSA-encrypted block.
class TProtobufClientMessageTranslator
{
public:
    TProtobufClientMessageTranslator(std::shared_ptr<TProtocolWriter> protocolWriter,
                                     std::shared_ptr<shared::TRsaHelper> rsaHelper,
                                     std::shared_ptr<TProtobufObjectPositionHelper> positionHelper);
    virtual ~TProtobufClientMessageTranslator();

    /// A message without a payload this client sends is logged and written as its type byte
    /// alone. Raises std::invalid_argument for no message, and whatever writeLogin raises.
    virtual void writeGameclientMessage(const std::shared_ptr<protobuf::protocol::GameclientMessage> &message);
    /// The header fields and the 128-byte RSA block. The block is encrypted before anything is
    /// written, so a login that fails (std::invalid_argument for a key that is not 16 bytes
    /// or for credentials too long for the RSA block) adds nothing to the buffer.
    virtual void writeLogin(const protobuf::protocol::GameclientMessageLogin &login);

private:
    // Both members are plain function pointers, so an entry carries no state of its own; the
    // translator to write with comes in as an argument. m_Write has to be tested for nullptr
    // before it is called.
    struct TDispatchEntry
    {
        bool (*m_IsPresent)(const protobuf::protocol::GameclientMessage &);
        /// nullptr for the types that are their type byte alone.
        void (*m_Write)(TProtobufClientMessageTranslator &, const protobuf::protocol::GameclientMessage &);
    };
    // Static, so the entries are tied to no instance, and handed out as a const reference, so a
    // caller can read the table but not change it.
    static const std::vector<TDispatchEntry> &dispatchTable();
    // The writer is a template argument, not a runtime value, so each instantiation is an ordinary
    // function with the signature of m_Write. Naming GameclientMessageGoPath and writeGoPath, for
    // example, gives the function for that payload. With writeLogin, which is virtual, a call
    // through the member pointer still reaches an override.
    template <typename TPayload, void (TProtobufClientMessageTranslator::*Writer)(const TPayload &)>
    static void dispatchTo(TProtobufClientMessageTranslator &translator,
                           const protobuf::protocol::GameclientMessage &message);

    // Has to run before writeLoginFields: this step can still reject the key or the credentials,
    // while the other one receives finished bytes.
    QByteArray encryptLoginBlock(const protobuf::protocol::LoginRSAEncryptedBlock &block) const;
    // Takes two parameters, so it does not fit the Writer parameter of dispatchTo; writeLogin has
    // the fitting signature.
    void writeLoginFields(const protobuf::protocol::GameclientMessageLogin &login, const QByteArray &rsaBlock);

    // Layouts that several message types share.
    template <typename TPayload> void writeObjectTypeOnly(const TPayload &payload);
    // The generated payload classes have no common interface for their fields, so these writers
    // are templates: one compiles for a payload whose accessors have the names its body uses. A
    // change to such a layout changes the bytes of each message type that shares it.
    template <typename TPayload> void writeObjectReferenceOnly(const TPayload &payload);
    template <typename TPayload> void writeContainerId(const TPayload &payload);
    template <typename TPayload> void writeCreatureId(const TPayload &payload);
    template <typename TPayload> void writeCreatureIdWithEcho(const TPayload &payload);
    template <typename TPayload> void writeChannelId(const TPayload &payload);
    template <typename TPayload> void writeName(const TPayload &payload);
    template <typename TPayload> void writeNameAndChannelId(const TPayload &payload);
    template <typename TPayload> void writeShopRequest(const TPayload &payload);

    // From here on each writer returns void, takes one payload by const reference and is not const
    // itself. Writer in dispatchTo needs exactly that: a template argument of this kind is not
    // converted, so a const method or a by-value parameter would not compile there.
    void writeGoPath(const protobuf::protocol::GameclientMessageGoPath &path);
    void writeMoveObject(const protobuf::protocol::GameclientMessageMoveObject &move);
    void writeBuyObject(const protobuf::protocol::GameclientMessageBuyObject &buy);
    void writeSellObject(const protobuf::protocol::GameclientMessageSellObject &sell);
    void writeTradeObject(const protobuf::protocol::GameclientMessageTradeObject &trade);
    void writeLookTrade(const protobuf::protocol::GameclientMessageLookTrade &look);
    void writeUseObject(const protobuf::protocol::GameclientMessageUseObject &use);
    void writeUseTwoObjects(const protobuf::protocol::GameclientMessageUseTwoObjects &use);
    void writeUseOnCreature(const protobuf::protocol::GameclientMessageUseOnCreature &use);
    void writeEditText(const protobuf::protocol::GameclientMessageEditText &edit);
    void writeEditList(const protobuf::protocol::GameclientMessageEditList &edit);
    void writeTalk(const protobuf::protocol::GameclientMessageTalk &talk);
    void writeEditGuildMessage(const protobuf::protocol::GameclientMessageEditGuildMessage &edit);
    void writeSetTactics(const protobuf::protocol::GameclientMessageSetTactics &tactics);
    void writeShareExperience(const protobuf::protocol::GameclientMessageShareExperience &share);
    void writeBrowseField(const protobuf::protocol::GameclientMessageBrowseField &browse);
    void writeSeekInContainer(const protobuf::protocol::GameclientMessageSeekInContainer &seek);
    void writeInspectObject(const protobuf::protocol::GameclientMessageInspectObject &inspect);
    void writeInspectPlayer(const protobuf::protocol::GameclientMessageInspectPlayer &inspect);
    void writeSetOutfit(const protobuf::protocol::GameclientMessageSetOutfit &outfit);
    void writeMount(const protobuf::protocol::GameclientMessageMount &mount);
    void writeApplyImbuement(const protobuf::protocol::GameclientMessageApplyImbuement &apply);
    void writeApplyClearingCharm(const protobuf::protocol::GameclientMessageApplyClearingCharm &apply);
    void writeEditBuddy(const protobuf::protocol::GameclientMessageEditBuddy &edit);
    void writeBuddyGroup(const protobuf::protocol::GameclientMessageBuddyGroup &group);
    void writeBugReport(const protobuf::protocol::GameclientMessageBugReport &report);
    void writeThankYou(const protobuf::protocol::GameclientMessageThankYou &thanks);
    void writeStoreEvent(const protobuf::protocol::GameclientMessageStoreEvent &event);
    void writePreyAction(const protobuf::protocol::GameclientMessagePreyAction &action);
    void writeRequestResourceBalance(const protobuf::protocol::GameclientMessageRequestResourceBalance &request);
    void writeTransferCurrency(const protobuf::protocol::GameclientMessageTransferCurrency &transfer);
    void writeGetQuestLine(const protobuf::protocol::GameclientMessageGetQuestLine &request);
    void writeRuleViolationReport(const protobuf::protocol::GameclientMessageRuleViolationReport &report);
    void writeMarketBrowse(const protobuf::protocol::GameclientMessageMarketBrowse &browse);
    void writeMarketCreate(const protobuf::protocol::GameclientMessageMarketCreate &create);
    void writeMarketCancel(const protobuf::protocol::GameclientMessageMarketCancel &cancel);
    void writeMarketAccept(const protobuf::protocol::GameclientMessageMarketAccept &accept);
    void writeAnswerModalDialog(const protobuf::protocol::GameclientMessageAnswerModalDialog &answer);
    void writeBuyIngameShopOffer(const protobuf::protocol::GameclientMessageBuyIngameShopOffer &buy);
    void writeOpenTransactionHistory(const protobuf::protocol::GameclientMessageOpenTransactionHistory &open);
    void writeGetTransactionHistory(const protobuf::protocol::GameclientMessageGetTransactionHistory &request);

    // Has to lead to the same outgoing buffer that the processor's packet writer sends and
    // discards; otherwise a frame would go out without the bytes written here.
    std::shared_ptr<TProtocolWriter> m_pProtocolWriter;
    std::shared_ptr<shared::TRsaHelper> m_pRsaHelper;
    // Gives off-map positions the same three-number shape as map positions: inventory slot 6
    // becomes 65535, 6, 0.
    std::shared_ptr<TProtobufObjectPositionHelper> m_pPositionHelper;
    // Declared last, so it is constructed after the three pointers and destroyed before them.
    TClientMessageFieldWriter m_Fields;
};

} // namespace velmo::protocol
