/*
 * Pins down which signals the queue emits for a server envelope and in what order. Each envelope
 * first gives the generic signal, then at most one typed signal, chosen by which payload extension
 * is present and not by the type field. When several payloads are present, a fixed order of
 * precedence decides, and the tests check it against the ranks in the payload table. A recorder
 * notes signal names as they are emitted; the queues here have no lag, so the names are complete
 * when the enqueue call returns. The last test fixes the layout of the queue's meta-object.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include <QMetaMethod>
#include <QVector>
#include "QueueTestSupport.h"

namespace velmo::protocol::test {
namespace {
namespace pp = protobuf::protocol;

const QString Received = QStringLiteral("receivedMessage");

TEST(TProtocolMessageQueueDispatchTest, eachPayloadAloneShouldGiveTheGenericSignalThenItsOwn)
{
    auto queue = makeQueue();
    TQueueSignalRecorder recorder(*queue);
    for (const TServerPayload &payload : serverPayloads()) {
        // The recorder is used for all payloads, so it must be emptied before each one for the
        // exact comparison to hold.
        recorder.m_Names.clear();
        queue->enqueueGameserverMessage(serverMessageWith({payload.m_TypeName}));
        EXPECT_EQ(recorder.m_Names, QStringList({Received, expectedSignalName(payload.m_TypeName)}))
            << payload.m_TypeName;
    }
    // Keeps the table from shrinking unnoticed, since the loop would pass just as well over fewer
    // entries.
    EXPECT_EQ(serverPayloads().size(), 111u);
}

TEST(TProtocolMessageQueueDispatchTest, ofTwoPayloadsTheEarlierInDispatchOrderShouldWin)
{
    std::vector<TServerPayload> byOrder = serverPayloads();
    std::sort(byOrder.begin(), byOrder.end(),
              [](const TServerPayload &a, const TServerPayload &b) { return a.m_Order < b.m_Order; });
    // The pairs below mean something only if the ranks have no gap and no duplicate, so a bad
    // table stops the test here.
    for (size_t index = 0; index < byOrder.size(); ++index)
        ASSERT_EQ(byOrder[index].m_Order, static_cast<int>(index) + 1) << "dispatch ranks must be 1..n, once each";

    auto queue = makeQueue();
    TQueueSignalRecorder recorder(*queue);
    // Neighbours are enough for an order that is tested one after another: rank 1 beats 2, 2 beats
    // 3, and so on, 110 pairs for 111 payloads. The condition index + 1 < size also keeps an empty
    // table from underflowing.
    for (size_t index = 0; index + 1 < byOrder.size(); ++index) {
        recorder.m_Names.clear();
        // The payload expected to lose is named first, so going by the order in which they were
        // added would fail.
        queue->enqueueGameserverMessage(serverMessageWith({byOrder[index + 1].m_TypeName, byOrder[index].m_TypeName}));
        EXPECT_EQ(recorder.m_Names, QStringList({Received, expectedSignalName(byOrder[index].m_TypeName)}))
            << byOrder[index].m_TypeName << " against " << byOrder[index + 1].m_TypeName;
    }
}

// One envelope and the signals expected from it. The type field is given separately from the
// payloads so that the two can contradict each other.
struct TDispatchCase
{
    const char *m_Label;
    std::vector<std::string> m_Payloads;
    pp::EGameserverMessageType m_TypeField;
    QStringList m_Expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the label instead of the raw bytes of the struct.
void PrintTo(const TDispatchCase &dispatchCase, std::ostream *stream)
{
    *stream << dispatchCase.m_Label;
}

class TDispatchCaseTest : public ::testing::TestWithParam<TDispatchCase>
{
};

TEST_P(TDispatchCaseTest, deliveryShouldGoByPayloadPresence)
{
    auto queue = makeQueue();
    TQueueSignalRecorder recorder(*queue);
    auto message = serverMessageWith(GetParam().m_Payloads);
    // This has to follow the creation of the envelope, so that the case's value is the one that
    // stands, whatever type the helper gave it.
    message->set_type(GetParam().m_TypeField);
    queue->enqueueGameserverMessage(message);
    EXPECT_EQ(recorder.m_Names, GetParam().m_Expected);
}

// In the cases with two payloads the type field names the one that must lose, so a dispatch by
// type would fail them. The last two cases split the matter further: a payload under a foreign
// type is still delivered, and a type without a payload gives the generic signal alone.
INSTANTIATE_TEST_SUITE_P(
    Envelopes, TDispatchCaseTest,
    ::testing::Values(
        TDispatchCase{"creature data before login challenge",
                      {"GameserverMessageLoginChallenge", "GameserverMessageCreatureData"},
                      pp::EGameserverMessageType_LoginChallenge,
                      {Received, "receivedCreatureDataMessage"}},
        TDispatchCase{"credit balance tested before the purchase data declared ahead of it",
                      {"GameserverMessageRequestPurchaseData", "GameserverMessageCreditBalance"},
                      pp::EGameserverMessageType_RequestPurchaseData,
                      {Received, "receivedCreditBalanceMessage"}},
        TDispatchCase{"resource balance tested before the imbuing dialog declared ahead of it",
                      {"GameserverMessageCloseImbuingDialog", "GameserverMessageResourceBalance"},
                      pp::EGameserverMessageType_CloseImbuingDialog,
                      {Received, "receivedResourceBalanceMessage"}},
        TDispatchCase{"ping is tested first of all",
                      {"GameserverMessageResourceBalance", "GameserverMessagePing"},
                      pp::EGameserverMessageType_ResourceBalance,
                      {Received, "receivedPingMessage"}},
        TDispatchCase{"buddy groups by extension 213 whatever the type field says",
                      {"GameserverMessageBuddyGroupData"},
                      pp::EGameserverMessageType_Ping,
                      {Received, "receivedBuddyGroupDataMessage"}},
        TDispatchCase{"type field alone delivers no payload signal", {}, pp::EGameserverMessageType_Ping, {Received}}));

TEST(TProtocolMessageQueueDispatchTest, unknownAndExtraDataPayloadsShouldGiveOnlyTheGenericSignal)
{
    auto queue = makeQueue();
    TQueueSignalRecorder recorder(*queue);
    auto message = std::make_shared<pp::GameserverMessage>();
    // Both payloads are really present, as setting a field through MutableExtension ensures, yet
    // neither has a typed signal to trigger.
    message->MutableExtension(pp::GameserverMessageUnknown::payload)->set_type(77);
    message->MutableExtension(pp::GameserverMessageExtraData::payload)->set_receive_time(5);
    queue->enqueueGameserverMessage(message);
    EXPECT_EQ(recorder.m_Names, QStringList({Received}));
}

TEST(TProtocolMessageQueueDispatchTest, typedSignalShouldPassThePayloadInsideTheEnvelope)
{
    auto queue = makeQueue();
    std::shared_ptr<pp::GameserverMessage> seenEnvelope;
    // Only the address is kept. It stays valid after the call because the envelope that owns the
    // payload is held in seenEnvelope.
    const pp::GameserverMessageLoginError *seenPayload = nullptr;
    QObject context;
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedMessage, &context,
                     [&](std::shared_ptr<pp::GameserverMessage> envelope) { seenEnvelope = envelope; });
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedLoginErrorMessage, &context,
                     [&](const pp::GameserverMessageLoginError &payload) { seenPayload = &payload; });

    auto message = std::make_shared<pp::GameserverMessage>();
    message->MutableExtension(pp::GameserverMessageLoginError::payload)->set_message("Account locked");
    queue->enqueueGameserverMessage(message);
    // Gives up the test's own share, so that from here on the envelope lives through the slot's
    // copy of the pointer.
    message.reset();

    ASSERT_TRUE(seenEnvelope) << "a slot keeping the envelope keeps it alive";
    // Equal addresses prove that the signal passes a reference into the envelope and not a copy of
    // the payload.
    EXPECT_EQ(seenPayload, &seenEnvelope->GetExtension(pp::GameserverMessageLoginError::payload));
    EXPECT_EQ(seenPayload->message(), "Account locked");
}

TEST(TProtocolMessageQueueDispatchTest, metaObjectShouldListSignalsThenPrivateThenSendSlots)
{
    const QMetaObject &meta = TProtocolMessageQueue::staticMetaObject;
    QStringList names;
    QVector<QMetaMethod::MethodType> kinds;
    // Starting at methodOffset skips the methods inherited from QObject. Signals come first in the
    // meta-object and then slots, each in the order of declaration, so moving a declaration in the
    // header shifts these indexes.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        names << QString::fromLatin1(meta.method(index).name());
        kinds << meta.method(index).methodType();
    }
    // The generic signal, 111 typed ones, the client signal, three private slots and 96 send slots
    // make 212 entries. Typed signals thus fill 1 to 111, the private slots 113 to 115, and the
    // send slots start at 116.
    ASSERT_EQ(names.size(), 1 + 111 + 1 + 3 + 96);
    EXPECT_EQ(names.first(), Received);
    EXPECT_EQ(names.at(1), "receivedPingMessage");
    EXPECT_EQ(names.at(112), "clientMessageReadyToProcess");
    EXPECT_EQ(names.mid(113, 3),
              QStringList({"fireEmitSignalForNewProtocolMessage", "fireEmitSignalForNewClientProtocolMessage",
                           "prepareAndEnqueueGameclientMessage"}));
    EXPECT_EQ(names.at(116), "sendLogin");
    EXPECT_EQ(names.last(), "sendRequestResourceBalance");
    EXPECT_EQ(kinds.mid(0, 113), QVector<QMetaMethod::MethodType>(113, QMetaMethod::Signal));
    EXPECT_EQ(kinds.mid(113), QVector<QMetaMethod::MethodType>(99, QMetaMethod::Slot));
    // In these two pairs the declaration order is the reverse of the dispatch order, which tests
    // credit balance and resource balance first. Neither order may be derived from the other.
    EXPECT_LT(names.indexOf("receivedRequestPurchaseDataMessage"), names.indexOf("receivedCreditBalanceMessage"));
    EXPECT_LT(names.indexOf("receivedCloseImbuingDialogMessage"), names.indexOf("receivedResourceBalanceMessage"));

    // The lookup needs the normalized signature, without const and reference. An unknown one gives
    // index -1 and thus an invalid method, which the next check catches.
    const QMetaMethod preyData = meta.method(
        meta.indexOfSignal("receivedPreyDataMessage(velmo::protobuf::protocol::GameserverMessagePreyData)"));
    ASSERT_TRUE(preyData.isValid());
    // Parameter names are part of the meta-object as well, so this spelling is compared letter for
    // letter.
    EXPECT_EQ(preyData.parameterNames(), QList<QByteArray>({"PreyDatatMessage"}));
}

} // namespace
} // namespace velmo::protocol::test
