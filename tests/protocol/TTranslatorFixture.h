#pragma once
#include <memory>
#include <gtest/gtest.h>
#include <QBuffer>
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtocolWriter.h"
#include "support/TTestGameserverKey.h"

namespace velmo::protocol::test {

/// An envelope of the payload, its type set to the payload's extension number.
template <typename TPayload> std::shared_ptr<protobuf::protocol::GameclientMessage> envelopeOf(const TPayload &payload)
{
    auto message = std::make_shared<protobuf::protocol::GameclientMessage>();
    message->set_type(static_cast<protobuf::protocol::EGameclientMessageType>(TPayload::payload.number()));
    *message->MutableExtension(TPayload::payload) = payload;
    return message;
}

/// A translator writing into a memory buffer, with the test game server's RSA key.
class TTranslatorFixture : public ::testing::Test
{
protected:
    TTranslatorFixture()
    {
        m_pBuffer->open(QIODevice::WriteOnly);
        m_pRsa->setPublicKey(testsupport::TTestGameserverKey::modulus());
    }

    /// The bytes written for message, taken out of the buffer.
    QByteArray write(const std::shared_ptr<protobuf::protocol::GameclientMessage> &message)
    {
        m_Translator.writeGameclientMessage(message);
        return takeWritten();
    }

    QByteArray takeWritten()
    {
        const QByteArray written = m_pBuffer->data();
        m_pBuffer->buffer().clear();
        m_pBuffer->seek(0);
        return written;
    }

    std::shared_ptr<QBuffer> m_pBuffer = std::make_shared<QBuffer>();
    std::shared_ptr<shared::TRsaHelper> m_pRsa = std::make_shared<shared::TRsaHelper>();
    TProtobufClientMessageTranslator m_Translator{
        std::make_shared<TProtocolWriter>(
            std::make_shared<shared::TIODeviceWriter>(m_pBuffer, QDataStream::LittleEndian)),
        m_pRsa, std::make_shared<TProtobufObjectPositionHelper>()};
};

} // namespace velmo::protocol::test
