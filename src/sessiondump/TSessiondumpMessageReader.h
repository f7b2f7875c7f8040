#pragma once
#include <memory>
#include "sessiondump/TSessiondumpMessageHeader.h"
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::sessiondump {

/// Reads the header of the message at the device's position and leaves the device at the
/// message's first byte, its code, so that the translator reads the message from there.
class TSessiondumpMessageReader
{
public:
    explicit TSessiondumpMessageReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual ~TSessiondumpMessageReader();

    virtual bool isHeaderRead() const;
    /// A kind other than a server or a client message raises std::runtime_error.
    virtual void readHeader();
    virtual TSessiondumpMessageHeader getHeader() const;
    /// Moves to the end of the current message and forgets its header.
    virtual void skipToEnd();
    virtual bool isAtPayloadStart() const;
    virtual bool isAtEnd() const;
    /// Only the code has been read: what the translator leaves of a message it does not know.
    virtual bool isAfterCode() const;

private:
    bool isAt(qint64 position) const;

    std::shared_ptr<shared::TIODeviceReader> m_pDevice;
    TSessiondumpMessageHeader m_Header;
};

} // namespace velmo::sessiondump
