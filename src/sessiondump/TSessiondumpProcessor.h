#pragma once
#include <memory>
#include <QtGlobal>
#include "sessiondump/TSessiondumpMetadata.h"
#include "sessiondump/TSessiondumpPacketHeader.h"
namespace velmo::sessiondump {
class TSessiondumpPacketProcessor;
class TSessiondumpReader;

/// Plays a dump packet by packet: opens it, reads its header, and feeds the recorded server
/// messages of each packet into the server message processor. Every format error is a
/// std::runtime_error that leaves the device where it occurred.
class TSessiondumpProcessor
{
public:
    TSessiondumpProcessor(std::shared_ptr<TSessiondumpReader> reader,
                          std::shared_ptr<TSessiondumpPacketProcessor> packetProcessor);
    virtual ~TSessiondumpProcessor();

    /// Opens the dump and reads its header.
    virtual void startProcessingOfSessiondump();
    /// The device has no byte left.
    virtual bool isAtEnd() const;
    /// Processes every packet up to and including the timestamp.
    virtual void processUntil(quint64 timestamp);
    virtual void processNextPacket();
    /// False without metadata; otherwise whether the next packet is complete. A partial packet
    /// at the end is not an error.
    virtual bool hasNextPacket();
    virtual TSessiondumpPacketHeader getNextPacketHeader() const;
    virtual TSessiondumpPacketHeader getCurrentPacketHeader() const;
    /// Opens the dump and reads its header if that has not happened yet.
    virtual TSessiondumpMetadata getMetadata();

private:
    std::shared_ptr<TSessiondumpReader> m_pReader;
    std::shared_ptr<TSessiondumpPacketProcessor> m_pPacketProcessor;
    TSessiondumpMetadata m_Metadata;
};

} // namespace velmo::sessiondump
