#include "TSessiondumpMetadataReader.h"
#include <stdexcept>
#include "shared/TIODeviceReader.h"

namespace velmo::sessiondump {
namespace {

constexpr quint32 MagicAndLengthSize = 5;
constexpr quint16 UnknownValue2 = 65535;
constexpr quint8 UnknownValue5 = 255;

} // namespace

TSessiondumpMetadataReader::TSessiondumpMetadataReader(std::shared_ptr<shared::TIODeviceReader> device)
    : m_pDevice(std::move(device))
{
}

TSessiondumpMetadataReader::~TSessiondumpMetadataReader() = default;

bool TSessiondumpMetadataReader::isRead() const
{
    return m_Metadata.m_IsRead;
}

void TSessiondumpMetadataReader::read()
{
    if (!m_pDevice->isOpen()) {
        throw std::runtime_error("Sessiondump not openend");
    }
    // A dump whose header length is 0 has been read as far as it goes: reading the magic
    // bytes again would take them from the first packet.
    if (!m_IsHeaderLengthRead && m_pDevice->hasBytesAvailable(MagicAndLengthSize)) {
        readMagicAndLength();
    }
    if (m_IsHeaderLengthRead && !m_Metadata.m_IsRead && m_Metadata.m_HeaderLength != 0 &&
        m_pDevice->hasBytesAvailable(m_Metadata.m_HeaderLength)) {
        readFields();
    }
}

TSessiondumpMetadata TSessiondumpMetadataReader::getMetadata() const
{
    return m_Metadata;
}

quint32 TSessiondumpMetadataReader::getFirstPacketPosition() const
{
    return m_FirstPacketPosition;
}

void TSessiondumpMetadataReader::readMagicAndLength()
{
    if (m_pDevice->readRawBytes(3) != QByteArrayLiteral("dmp")) {
        throw std::runtime_error("Magic bytes of sessiondump are invalid");
    }
    m_Metadata.m_HeaderLength = m_pDevice->readUInt16();
    m_FirstPacketPosition = static_cast<quint32>(m_pDevice->getPosition()) + m_Metadata.m_HeaderLength;
    m_IsHeaderLengthRead = true;
}

void TSessiondumpMetadataReader::readFields()
{
    TSessiondumpMetadata metadata = m_Metadata;
    metadata.m_Value1 = m_pDevice->readUInt16();
    metadata.m_Value2 = m_pDevice->readUInt16();
    if (metadata.m_Value2 == 0 || metadata.m_Value2 > 3) {
        metadata.m_Value2 = UnknownValue2;
    }
    metadata.m_Value3 = m_pDevice->readUInt16();
    metadata.m_Value4 = m_pDevice->readUInt32();
    metadata.m_Value5 = m_pDevice->readUInt8();
    if (metadata.m_Value5 > 2) {
        metadata.m_Value5 = UnknownValue5;
    }
    metadata.m_Timestamp = QDateTime::fromSecsSinceEpoch(m_pDevice->readUInt32(), Qt::UTC);
    metadata.m_WorldName = m_pDevice->readStringWithUInt8Length();
    metadata.m_Value6 = m_pDevice->readUInt32();
    metadata.m_Text = m_pDevice->readStringWithUInt8Length();
    // Packets are read from where the fields end, so a block that is longer or shorter than
    // its stated length would shift every packet after it.
    if (m_pDevice->getPosition() != static_cast<qint64>(m_FirstPacketPosition)) {
        throw std::runtime_error("Metadata of sessiondump does not match its header length");
    }
    metadata.m_IsRead = true;
    m_Metadata = metadata;
}

} // namespace velmo::sessiondump
