#pragma once
#include <array>
#include <QtGlobal>
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::protocol {
class TProtobufServerMessageTranslator;

/// Which reader fills the payload of each message code. Each area of the protocol registers
/// its layouts here (see ServerLayoutAreas.cpp); a code without a layout is passed on as an
/// unknown message.
class TServerMessageLayouts
{
public:
    using TEnvelopeReader = void (*)(TProtobufServerMessageTranslator &, protobuf::protocol::GameserverMessage &);
    template <typename TPayload> using TPayloadReader = void (*)(TProtobufServerMessageTranslator &, TPayload &);

    /// Creates the payload extension of TPayload on the envelope, then lets Read fill it
    /// from the stream. Registering one code twice is a programming error and throws.
    template <typename TPayload, TPayloadReader<TPayload> Read> void add(quint8 code)
    {
        addEnvelopeReader(code, &readPayload<TPayload, Read>);
    }

    /// A message without fields: only its extension is created.
    template <typename TPayload> void addEmpty(quint8 code) { addEnvelopeReader(code, &createPayload<TPayload>); }

    /// Empty when the code has no layout.
    TEnvelopeReader find(quint8 code) const { return m_Readers[code]; }

private:
    void addEnvelopeReader(quint8 code, TEnvelopeReader reader);

    template <typename TPayload, TPayloadReader<TPayload> Read>
    static void readPayload(TProtobufServerMessageTranslator &translator,
                            protobuf::protocol::GameserverMessage &message)
    {
        Read(translator, *message.MutableExtension(TPayload::payload));
    }

    template <typename TPayload>
    static void createPayload(TProtobufServerMessageTranslator &, protobuf::protocol::GameserverMessage &message)
    {
        message.MutableExtension(TPayload::payload);
    }

    std::array<TEnvelopeReader, 256> m_Readers{};
};

} // namespace velmo::protocol
