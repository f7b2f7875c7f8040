#pragma once
#include <memory>
#include <QtGlobal>
#include "sessiondump/TSessiondumpMetadata.h"
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::sessiondump {

/// Reads the magic bytes, the header length and the metadata block at the start of a dump.
/// Too few bytes leave the metadata unread without an error; wrong magic bytes, or metadata
/// fields that do not end exactly where the header length says, are format errors.
class TSessiondumpMetadataReader
{
public:
    explicit TSessiondumpMetadataReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual ~TSessiondumpMetadataReader();

    virtual bool isRead() const;
    /// Raises std::runtime_error "Sessiondump not openend" when the device is closed.
    virtual void read();
    virtual TSessiondumpMetadata getMetadata() const;
    /// 5 + L once the header length is known.
    virtual quint32 getFirstPacketPosition() const;

private:
    void readMagicAndLength();
    void readFields();

    std::shared_ptr<shared::TIODeviceReader> m_pDevice;
    TSessiondumpMetadata m_Metadata;
    bool m_IsHeaderLengthRead = false;
    quint32 m_FirstPacketPosition = 0;
};

} // namespace velmo::sessiondump
