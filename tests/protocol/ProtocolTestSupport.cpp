#include "ProtocolTestSupport.h"
#include <stdexcept>
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/TIODeviceReader.h"

namespace velmo::protocol::test {

TFakeSpecialAppearances::TFakeSpecialAppearances(std::set<quint16> cumulative, std::set<quint16> liquid,
                                                 std::set<quint16> animated)
    : m_Cumulative(std::move(cumulative)), m_Liquid(std::move(liquid)), m_Animated(std::move(animated))
{
}

std::shared_ptr<TFakeSpecialAppearances> standardSpecialAppearances()
{
    return std::make_shared<TFakeSpecialAppearances>(std::set<quint16>{3031, 4000}, std::set<quint16>{2874, 4000},
                                                     std::set<quint16>{1000, 3031});
}

TWire::TWire(std::initializer_list<int> bytes)
{
    for (int byte : bytes) {
        m_Bytes.append(static_cast<char>(byte));
    }
}

TWire &TWire::str(const std::string &latin1)
{
    u16(latin1.size());
    m_Bytes.append(latin1.data(), static_cast<int>(latin1.size()));
    return *this;
}

TWire &TWire::bytes(const QByteArray &more)
{
    m_Bytes.append(more);
    return *this;
}

TWire &TWire::put(std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        m_Bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
    return *this;
}

TTranslatorHarness::TTranslatorHarness(std::shared_ptr<ISpecialAppearancesForProtocolParsing> specialAppearances)
    : m_pBuffer(std::make_shared<QBuffer>())
{
    m_pReader = std::make_shared<shared::TIODeviceReader>(m_pBuffer, QDataStream::LittleEndian);
    m_pReader->open(QIODevice::ReadWrite);
    m_pTranslator = std::make_shared<TProtobufServerMessageTranslator>(
        std::move(specialAppearances), std::make_shared<TProtocolReader>(m_pReader));
}

TTranslatorHarness::~TTranslatorHarness() = default;

void TTranslatorHarness::setBytes(const QByteArray &bytes)
{
    m_pBuffer->buffer() = bytes;
    m_pBuffer->seek(0);
}

std::shared_ptr<protobuf::protocol::GameserverMessage> TTranslatorHarness::translate()
{
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    m_pTranslator->translateGameserverMessage(*message);
    return message;
}

std::string TTranslatorHarness::translationError(const QByteArray &bytes)
{
    setBytes(bytes);
    try {
        translate();
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

qint64 TTranslatorHarness::position() const
{
    return m_pReader->getPosition();
}

} // namespace velmo::protocol::test
