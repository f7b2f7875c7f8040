#pragma once
#include <memory>
#include "sessiondump/TSessiondumpPacketHeader.h"
namespace velmo::sessiondump {
class TSessiondumpMessageProcessor;
class TSessiondumpPacketReader;

/// Walks the messages of one packet.
class TSessiondumpPacketProcessor
{
public:
    TSessiondumpPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> packetReader,
                                std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor);
    virtual ~TSessiondumpPacketProcessor();

    /// Processes every message of the packet whose header has been read, then moves to the
    /// packet's end. Without a header: std::runtime_error "Packet header has not been read yet".
    virtual void processPacket();
    /// Reads the next header if needed; true when its whole packet is available.
    virtual bool hasCompletePacket();
    /// True while the current packet has messages left.
    virtual bool isNotAtEnd() const;
    /// Without a header: std::runtime_error "Next packet header has not been read".
    virtual TSessiondumpPacketHeader getNextHeader() const;
    virtual TSessiondumpPacketHeader getCurrentHeader() const;

private:
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageProcessor> m_pMessageProcessor;
};

} // namespace velmo::sessiondump
