#pragma once
#include <memory>
#include "sessiondump/TSessiondumpPacketHeader.h"
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::sessiondump {

/// Reads the header of the packet at the device's position and knows where that packet ends.
class TSessiondumpPacketReader
{
public:
    explicit TSessiondumpPacketReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual ~TSessiondumpPacketReader();

    virtual bool isHeaderRead() const;
    /// Reads nothing while fewer bytes than a header are available. A wrong magic byte, a
    /// wrong type or a length too short for the header is a format error (std::runtime_error).
    virtual void readHeader();
    virtual TSessiondumpPacketHeader getHeader() const;
    /// Moves to the end of the current packet and forgets its header.
    virtual void skipToEnd();
    /// True once the device has reached the end of the current packet.
    virtual bool isAtEnd() const;
    /// The header is read, nothing of the payload yet, and the whole payload is available.
    virtual bool isComplete() const;

private:
    std::shared_ptr<shared::TIODeviceReader> m_pDevice;
    TSessiondumpPacketHeader m_Header;
};

} // namespace velmo::sessiondump
