/*
 * Drives the packet reader and the message processor over one packet at a time.
 * hasCompletePacket() fetches the header, processPacket() hands the messages on until the device
 * reaches the packet's end, and the final skip clears the header so that the next packet's can be
 * read.
 */
#include "TSessiondumpPacketProcessor.h"
#include <stdexcept>
#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"

namespace velmo::sessiondump {

TSessiondumpPacketProcessor::TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> packetReader,
                                                         std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor)
    : m_pPacketReader(std::move(packetReader)), m_pMessageProcessor(std::move(messageProcessor))
{
}

TSessiondumpPacketProcessor::~TSessiondumpPacketProcessor() = default;

void TSessiondumpPacketProcessor::processPacket()
{
    if (!m_pPacketReader->isHeaderRead()) {
        throw std::runtime_error("Packet header has not been read yet");
    }
    const TSessiondumpPacketHeader header = m_pPacketReader->getHeader();
    // Each pass relies on processMessage() moving the device forward. A packet without messages
    // starts at its end and skips the loop.
    while (isNotAtEnd()) {
        m_pMessageProcessor->processMessage(header);
    }
    m_pPacketReader->skipToEnd();
}

bool TSessiondumpPacketProcessor::hasCompletePacket()
{
    if (m_pPacketReader->isComplete()) {
        return true;
    }
    // A header whose payload is still incomplete is kept; reading again would look for the magic
    // byte inside the payload.
    if (!m_pPacketReader->isHeaderRead()) {
        m_pPacketReader->readHeader();
    }
    return m_pPacketReader->isComplete();
}

bool TSessiondumpPacketProcessor::isNotAtEnd() const
{
    return m_pPacketReader->isHeaderRead() && !m_pPacketReader->isAtEnd();
}

TSessiondumpPacketHeader TSessiondumpPacketProcessor::getNextHeader() const
{
    if (!m_pPacketReader->isHeaderRead()) {
        throw std::runtime_error("Next packet header has not been read");
    }
    return m_pPacketReader->getHeader();
}

TSessiondumpPacketHeader TSessiondumpPacketProcessor::getCurrentHeader() const
{
    // Unchecked, unlike getNextHeader(): after processPacket() it still gives the last packet's
    // values, with m_IsValid false.
    return m_pPacketReader->getHeader();
}

} // namespace velmo::sessiondump
