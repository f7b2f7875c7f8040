#include "TSessiondumpProcessor.h"
#include <QLocale>
#include "sessiondump/SessiondumpLogging.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpReader.h"

namespace velmo::sessiondump {

TSessiondumpProcessor::TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> reader,
                                             std::shared_ptr<TSessiondumpPacketProcessor> packetProcessor)
    : m_pReader(std::move(reader)), m_pPacketProcessor(std::move(packetProcessor))
{
}

TSessiondumpProcessor::~TSessiondumpProcessor() = default;

void TSessiondumpProcessor::startProcessingOfSessiondump()
{
    m_pReader->open();
    m_Metadata = m_pReader->readMetadata();
    const QLocale locale = QLocale::system();
    qCDebug(lcSessiondump).noquote() << QStringLiteral(
                                            "Sessiondump read:\nWorldName: %1\nTimestamp:%2\nHeader length:%3")
                                            .arg(m_Metadata.m_WorldName,
                                                 locale.toString(m_Metadata.m_Timestamp.toLocalTime(),
                                                                 locale.dateFormat(QLocale::ShortFormat)))
                                            .arg(m_Metadata.m_HeaderLength);
}

bool TSessiondumpProcessor::isAtEnd() const
{
    return m_pReader->isDeviceAtEnd();
}

void TSessiondumpProcessor::processUntil(quint64 timestamp)
{
    while (hasNextPacket()) {
        if (getNextPacketHeader().m_Timestamp > timestamp) {
            return;
        }
        processNextPacket();
    }
}

void TSessiondumpProcessor::processNextPacket()
{
    m_pPacketProcessor->processPacket();
}

bool TSessiondumpProcessor::hasNextPacket()
{
    if (!m_pReader) {
        return false;
    }
    const auto pMetadataReader = m_pReader->getMetadataReader();
    if (!pMetadataReader || !pMetadataReader->isRead()) {
        return false;
    }
    // Not asked whether the device is at its end: the header of a packet without messages may
    // already have been read up to there, and that packet is still to be played. At the end
    // no further header can be read, so the answer is the same.
    return m_pPacketProcessor->hasCompletePacket();
}

TSessiondumpPacketHeader TSessiondumpProcessor::getNextPacketHeader() const
{
    return m_pPacketProcessor->getNextHeader();
}

TSessiondumpPacketHeader TSessiondumpProcessor::getCurrentPacketHeader() const
{
    return m_pPacketProcessor->getCurrentHeader();
}

TSessiondumpMetadata TSessiondumpProcessor::getMetadata()
{
    m_Metadata = m_pReader->readMetadata();
    return m_Metadata;
}

} // namespace velmo::sessiondump
