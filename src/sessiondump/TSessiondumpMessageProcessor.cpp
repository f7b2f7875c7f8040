/*
 * Takes one recorded message from header to end: read the header, check it against the packet's
 * end, let the consumer decode a server message, then skip whatever is left. The consumer's
 * progress is judged by the position the message reader sees, so both must work on the same
 * device.
 */
#include "TSessiondumpMessageProcessor.h"
#include <stdexcept>
#include "protocol/TProtocolServerMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageReader.h"

namespace velmo::sessiondump {

TSessiondumpMessageProcessor::TSessiondumpMessageProcessor(
    std::shared_ptr<TSessiondumpMessageReader> messageReader,
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer)
    : m_pMessageReader(std::move(messageReader)), m_pConsumer(std::move(consumer))
{
}

TSessiondumpMessageProcessor::~TSessiondumpMessageProcessor() = default;

void TSessiondumpMessageProcessor::processMessage(const TSessiondumpPacketHeader &packetHeader)
{
    // A header that is already read is reused, because the device then stands behind it and a
    // second read would take payload bytes for a header.
    if (!m_pMessageReader->isHeaderRead()) {
        m_pMessageReader->readHeader();
    }
    const TSessiondumpMessageHeader header = m_pMessageReader->getHeader();
    // The translator reads as far as the message's layout goes; it must not be started on
    // bytes that belong to the next packet.
    if (header.m_EndPosition > packetHeader.m_EndPosition) {
        throw std::runtime_error("Sessiondump message runs past the end of its packet");
    }
    if (header.m_Kind == TSessiondumpMessageHeader::ServerMessage) {
        if (header.m_Length == 0) {
            throw std::runtime_error("Sessiondump message is empty");
        }
        m_pConsumer->processGameserverMessage(packetHeader.m_Timestamp);
        // With the payload at 100 and a length of 7, only positions 107 and 101 pass.
        if (!m_pMessageReader->isAtEnd() && !m_pMessageReader->isAfterCode()) {
            throw std::runtime_error("Sessiondump message was not consumed completely");
        }
    }
    // Also drops the header, so that the next call reads a new one.
    m_pMessageReader->skipToEnd();
}

} // namespace velmo::sessiondump
