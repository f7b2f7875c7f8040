#pragma once
#include <memory>
#include "sessiondump/TSessiondumpPacketHeader.h"
namespace velmo::protocol {
class TProtocolServerMessageProcessor;
}
namespace velmo::sessiondump {
class TSessiondumpMessageReader;

/// Hands each recorded server message to the server message processor, stamped with its
/// packet's timestamp; the client's own recorded messages are skipped undecoded.
class TSessiondumpMessageProcessor
{
public:
    TSessiondumpMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> messageReader,
                                 std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer);
    virtual ~TSessiondumpMessageProcessor();

    /// Processes the message at the device's position and leaves the device at its end. A
    /// message reaching past its packet, an empty server message, or a server message that
    /// the translator did not read to its end (only its code is allowed) raises
    /// std::runtime_error.
    virtual void processMessage(const TSessiondumpPacketHeader &packetHeader);

private:
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_pConsumer;
};

} // namespace velmo::sessiondump
