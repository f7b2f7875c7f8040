#pragma once
#include <memory>
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::protocol {
class TProtocolServerMessageProcessor;
}
namespace velmo::sessiondump {
class TSessiondumpMessageProcessor;
class TSessiondumpMessageReader;
class TSessiondumpMetadataReader;
class TSessiondumpPacketProcessor;
class TSessiondumpPacketReader;
class TSessiondumpProcessor;
class TSessiondumpReader;

/// Builds the chain of readers and processors over one dump's device. Owned through
/// std::shared_ptr: the readers it makes keep a weak reference to it.
class TSessiondumpFactory : public std::enable_shared_from_this<TSessiondumpFactory>
{
public:
    virtual ~TSessiondumpFactory();

    virtual std::shared_ptr<TSessiondumpMetadataReader>
    createMetadataReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpPacketReader>
    createPacketReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpMessageReader>
    createMessageReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpReader> createReader(std::shared_ptr<shared::TIODeviceReader> device);
    virtual std::shared_ptr<TSessiondumpMessageProcessor>
    createMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> messageReader,
                           std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer);
    virtual std::shared_ptr<TSessiondumpPacketProcessor>
    createPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> packetReader,
                          std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor);
    /// The whole chain; the consumer receives every recorded server message.
    virtual std::shared_ptr<TSessiondumpProcessor>
    createProcessor(std::shared_ptr<shared::TIODeviceReader> device,
                    std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer);
};

} // namespace velmo::sessiondump
