/*
 * Checks the queue's send slots, which wrap a client payload in an envelope, set its type and
 * queue it for the clientMessageReadyToProcess signal. A sink connected to that signal keeps the
 * envelopes, so type, payload and order can be looked at afterwards. One test calls every slot in
 * the payload table, and another reads the slots' names and signatures from the meta-object. Both
 * expect 96, so a new slot needs an entry in the table as well as new counts.
 */
#include <gtest/gtest.h>
#include <QMetaMethod>
#include "support/TEventLoop.h"
#include "QueueTestSupport.h"

namespace velmo::protocol::test {
namespace {
namespace pp = protobuf::protocol;

/// Collects the client envelopes the queue hands on.
struct TClientSink
{
    // The lambda holds this, so the sink must stay where it was built; its QObject member already
    // rules out copying and moving. When the sink goes, its context goes too and ends the
    // connection.
    explicit TClientSink(TProtocolMessageQueue &queue)
    {
        QObject::connect(&queue, &TProtocolMessageQueue::clientMessageReadyToProcess, &m_Context,
                         [this](std::shared_ptr<pp::GameclientMessage> message) { m_Messages.push_back(message); });
    }
    QObject m_Context;
    std::vector<std::shared_ptr<pp::GameclientMessage>> m_Messages;
};

TEST(TProtocolMessageQueueSendSlotTest, eachSlotShouldQueueItsPayloadTypedWithItsExtensionNumber)
{
    auto queue = makeQueue();
    TClientSink sink(*queue);
    for (const TClientPayload &payload : clientPayloads()) {
        // Emptied for each payload, so that the size check below speaks of this one slot.
        sink.m_Messages.clear();
        payload.m_SendEmpty(*queue);
        // Handed on before the slot returned: no lag configured.
        ASSERT_EQ(sink.m_Messages.size(), 1u) << payload.m_TypeName;
        const pp::GameclientMessage &envelope = *sink.m_Messages.front();
        // The extension number serves as the type value, so the two enumerations must be kept in
        // step. Presence is checked separately, since an empty payload has no field that would
        // show it.
        EXPECT_EQ(envelope.type(), payload.m_ExtensionNumber) << payload.m_TypeName;
        EXPECT_TRUE(payload.m_IsCarriedBy(envelope)) << payload.m_TypeName;
        // The type also names the payload, e.g. EGameclientMessageType_GoNorth for GameclientMessageGoNorth.
        EXPECT_EQ("EGameclientMessageType_" + payload.m_TypeName.substr(std::string("GameclientMessage").size()),
                  pp::EGameclientMessageType_Name(envelope.type()));
    }
    EXPECT_EQ(clientPayloads().size(), 96u);
}

TEST(TProtocolMessageQueueSendSlotTest, slotNamesShouldFollowTheirPayloadsSaveTheTwoOldNames)
{
    const QMetaObject &meta = TProtocolMessageQueue::staticMetaObject;
    int sendSlots = 0;
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        const QMetaMethod method = meta.method(index);
        const QString name = QString::fromLatin1(method.name());
        // The three private slots do not start with "send" and are skipped here along with the
        // signals.
        if (method.methodType() != QMetaMethod::Slot || !name.startsWith("send"))
            continue;
        ++sendSlots;
        // Cutting off the four letters of "send" leaves the payload's name: sendGoNorth gives
        // GoNorth and so the parameter type GameclientMessageGoNorth.
        QString payload = name.mid(4);
        if (name == "sendTalkMessage")
            payload = "Talk";
        else if (name == "sendGetChanneList")
            payload = "GetChannels";
        // Comparing the whole list also requires that the slot has exactly one parameter, with its
        // type written fully qualified.
        EXPECT_EQ(method.parameterTypes(),
                  QList<QByteArray>({"velmo::protobuf::protocol::GameclientMessage" + payload.toLatin1()}))
            << name.toStdString();
        EXPECT_EQ(method.access(), QMetaMethod::Public) << name.toStdString();
    }
    EXPECT_EQ(sendSlots, 96);
}

TEST(TProtocolMessageQueueSendSlotTest, envelopeShouldKeepItsOwnCopyOfThePayload)
{
    // A client lag of one second keeps the message waiting in the queue while the original is
    // changed below.
    auto queue = makeQueue(0, 1000);
    TClientSink sink(*queue);
    pp::GameclientMessageTalk talk;
    talk.set_mode(pp::EMessageMode(1));
    talk.set_text("hello");
    queue->sendTalkMessage(talk);
    talk.set_text("changed afterwards");
    queue->sendGetChanneList(pp::GameclientMessageGetChannels{});

    // Both messages go out after the lag, so the event loop has to run until they are there.
    ASSERT_TRUE(velmo::testsupport::waitUntil([&] { return sink.m_Messages.size() == 2; }));
    EXPECT_EQ(sink.m_Messages[0]->type(), pp::EGameclientMessageType_Talk);
    EXPECT_EQ(sink.m_Messages[0]->GetExtension(pp::GameclientMessageTalk::payload).text(), "hello");
    EXPECT_EQ(sink.m_Messages[1]->type(), pp::EGameclientMessageType_GetChannels);
}

TEST(TProtocolMessageQueueSendSlotTest, messagesShouldBeHandedOnInCallOrder)
{
    auto queue = makeQueue();
    TClientSink sink(*queue);
    pp::GameclientMessageGoPath path;
    queue->sendPing(pp::GameclientMessagePing{});
    queue->sendGoPath(path);
    queue->sendPing(pp::GameclientMessagePing{});
    ASSERT_EQ(sink.m_Messages.size(), 3u);
    EXPECT_EQ(sink.m_Messages[0]->type(), pp::EGameclientMessageType_Ping);
    EXPECT_EQ(sink.m_Messages[1]->type(), pp::EGameclientMessageType_GoPath);
    EXPECT_EQ(sink.m_Messages[2]->type(), pp::EGameclientMessageType_Ping);
    // The sink holds both envelopes, so no address can have been reused. Differing pointers thus
    // mean that each call made an envelope of its own.
    EXPECT_NE(sink.m_Messages[0], sink.m_Messages[2]);
}

} // namespace
} // namespace velmo::protocol::test
