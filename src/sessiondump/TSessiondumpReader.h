#pragma once
#include <memory>
#include "sessiondump/TSessiondumpMetadata.h"
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::sessiondump {
class TSessiondumpFactory;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketReader;

/// Opens a dump's device and reads its header; holds the readers of that one device.
class TSessiondumpReader
{
public:
    enum EState
    {
        Closed = 0,
        Open = 1,
        MetadataRead = 2
    };

    /// Asks the factory for its readers.
    TSessiondumpReader(std::shared_ptr<shared::TIODeviceReader> device, std::weak_ptr<TSessiondumpFactory> factory);
    virtual ~TSessiondumpReader();

    /// Opens the device read-only unless it is open for reading already.
    virtual void open();
    /// Closes the device and releases the metadata reader.
    virtual void close();
    virtual bool isDeviceAtEnd() const;
    virtual int getState() const;
    /// Opens if needed and reads the header if it has not been read.
    virtual TSessiondumpMetadata readMetadata();
    virtual std::shared_ptr<TSessiondumpMetadataReader> getMetadataReader() const;
    virtual std::shared_ptr<TSessiondumpPacketReader> getPacketReader() const;
    virtual std::shared_ptr<TSessiondumpMessageReader> getMessageReader() const;

private:
    std::shared_ptr<TSessiondumpMetadataReader> createMetadataReader() const;

    std::shared_ptr<shared::TIODeviceReader> m_pDevice;
    std::weak_ptr<TSessiondumpFactory> m_pFactory;
    std::shared_ptr<TSessiondumpMetadataReader> m_pMetadataReader;
    std::shared_ptr<TSessiondumpPacketReader> m_pPacketReader;
    std::shared_ptr<TSessiondumpMessageReader> m_pMessageReader;
    EState m_State = Closed;
};

} // namespace velmo::sessiondump
