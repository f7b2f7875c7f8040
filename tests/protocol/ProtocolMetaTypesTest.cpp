/*
 * Checks which protobuf payload types Qt's meta-type system knows, and that a registered one
 * survives a queued signal and a QVariant. A queued connection copies its arguments by meta-type,
 * so it cannot deliver an unregistered type. The first test compares the payload tables with short
 * lists of exceptions, and the second sends one payload through a queue and the event loop.
 */
#include <set>
#include <gtest/gtest.h>
#include <QVariant>
#include "support/TEventLoop.h"
#include "QueueTestSupport.h"

namespace velmo::protocol::test {
namespace {
namespace pp = protobuf::protocol;

bool isRegistered(const std::string &shortTypeName)
{
    // The lookup goes by the exact registered name, so the C++ namespace has to be put in front of
    // the short protobuf name.
    return QMetaType::type(("velmo::protobuf::protocol::" + shortTypeName).c_str()) != QMetaType::UnknownType;
}

TEST(ProtocolMetaTypesTest, queueShouldRegisterExactlyTheListedPayloadTypes)
{
    // The queue itself is dropped at once; registrations belong to the whole process and remain.
    makeQueue();
    const std::set<std::string> unregisteredServer{"GameserverMessageBuddyGroupData",
                                                   "GameserverMessageInspectionState"};
    const std::set<std::string> unregisteredClient{
        "GameclientMessageBuddyGroup",     "GameclientMessageInspectObject",          "GameclientMessageInspectPlayer",
        "GameclientMessagePreyAction",     "GameclientMessageRequestResourceBalance", "GameclientMessageStoreEvent",
        "GameclientMessageToggleWrapState"};

    int registered = 0;
    for (const TServerPayload &payload : serverPayloads()) {
        // Works in both directions: a listed type must be unregistered, and an unlisted one must
        // be registered.
        EXPECT_EQ(isRegistered(payload.m_TypeName), unregisteredServer.count(payload.m_TypeName) == 0)
            << payload.m_TypeName;
        registered += isRegistered(payload.m_TypeName);
    }
    for (const TClientPayload &payload : clientPayloads()) {
        EXPECT_EQ(isRegistered(payload.m_TypeName), unregisteredClient.count(payload.m_TypeName) == 0)
            << payload.m_TypeName;
        registered += isRegistered(payload.m_TypeName);
    }
    for (const std::string &typeName : unsentClientPayloadTypeNames()) {
        EXPECT_TRUE(isRegistered(typeName)) << typeName;
        registered += isRegistered(typeName);
    }
    EXPECT_TRUE(isRegistered("GameclientMessage"));
    EXPECT_FALSE(isRegistered("GameserverMessage"));
    // The loops see only what the tables contain, so the total of 202 also catches a row that has
    // disappeared. The 4 are the unsent types named below.
    EXPECT_EQ(registered, 109 + 89 + 4);
    EXPECT_EQ(unsentClientPayloadTypeNames(),
              std::vector<std::string>({"GameclientMessagePerformanceMetrics", "GameclientMessageDisbandParty",
                                        "GameclientMessageErrorFileEntry", "GameclientMessageGetObjectInfo"}));
}

TEST(ProtocolMetaTypesTest, registeredPayloadShouldTravelThroughAQueuedConnectionAndAVariant)
{
    auto queue = makeQueue();
    QObject context;
    std::string received;
    QObject::connect(
        queue.get(), &TProtocolMessageQueue::receivedLoginErrorMessage, &context,
        [&](const pp::GameserverMessageLoginError &payload) { received = payload.message(); }, Qt::QueuedConnection);

    auto message = std::make_shared<pp::GameserverMessage>();
    message->MutableExtension(pp::GameserverMessageLoginError::payload)->set_message("Server is full");
    queue->enqueueGameserverMessage(message);
    // From here on the test no longer keeps the envelope alive, so delivery cannot depend on its
    // reference.
    message.reset();
    EXPECT_TRUE(received.empty()) << "queued, so not yet";
    ASSERT_TRUE(testsupport::waitUntil([&] { return !received.empty(); }));
    EXPECT_EQ(received, "Server is full");

    pp::GameclientMessageTalk talk;
    talk.set_text("hi");
    const QVariant variant = QVariant::fromValue(talk);
    EXPECT_STREQ(variant.typeName(), "velmo::protobuf::protocol::GameclientMessageTalk");
    EXPECT_EQ(variant.value<pp::GameclientMessageTalk>().text(), "hi");
}

} // namespace
} // namespace velmo::protocol::test
