#pragma once
#include <functional>
#include <string>
#include <vector>
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

/// A payload message registered on an envelope: the type an envelope carrying it has, and
/// the extension number it must travel under (the two differ for the buddy-group data).
template <typename TEnvelope>
struct TPayloadCase
{
    std::string m_Name;
    int m_Type;
    int m_Number;
    std::function<void(TEnvelope &)> m_Add;
    std::function<bool(const TEnvelope &)> m_Has;
};

/// payloadCase<GameserverMessage, GameserverMessageTalk>(170, 170)
template <typename TEnvelope, typename TPayload>
TPayloadCase<TEnvelope> payloadCase(int type, int number)
{
    return {TPayload::default_instance().GetTypeName(), type, number,
            [](TEnvelope &envelope) { envelope.MutableExtension(TPayload::payload); },
            [](const TEnvelope &envelope) { return envelope.HasExtension(TPayload::payload); }};
}

/// Every payload its schema registers on the envelope; a payload missing here, or one
/// registered under another number, fails the envelope tests.
std::vector<TPayloadCase<protobuf::protocol::GameserverMessage>> registeredPayloads(
    const protobuf::protocol::GameserverMessage &);
std::vector<TPayloadCase<protobuf::protocol::GameclientMessage>> registeredPayloads(
    const protobuf::protocol::GameclientMessage &);

inline bool isValidType(const protobuf::protocol::GameserverMessage &, int value)
{
    return protobuf::protocol::EGameserverMessageType_IsValid(value);
}

inline bool isValidType(const protobuf::protocol::GameclientMessage &, int value)
{
    return protobuf::protocol::EGameclientMessageType_IsValid(value);
}

} // namespace velmo::velmoprotobuf::test
