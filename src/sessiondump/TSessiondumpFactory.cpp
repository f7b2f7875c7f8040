/*
 * Creates and wires the objects that replay a session dump. The small create methods build one
 * link each, and createProcessor calls all of them but createMetadataReader to join the links into
 * a chain ending at the consumer. Because they are virtual, a subclass can replace a single link
 * and createProcessor will build it into the chain.
 */
#include "TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"

namespace velmo::sessiondump {

TSessiondumpFactory::~TSessiondumpFactory() = default;

std::shared_ptr<TSessiondumpMetadataReader>
TSessiondumpFactory::createMetadataReader(std::shared_ptr<shared::TIODeviceReader> device)
{
    return std::make_shared<TSessiondumpMetadataReader>(std::move(device));
}

std::shared_ptr<TSessiondumpPacketReader>
TSessiondumpFactory::createPacketReader(std::shared_ptr<shared::TIODeviceReader> device)
{
    return std::make_shared<TSessiondumpPacketReader>(std::move(device));
}

std::shared_ptr<TSessiondumpMessageReader>
TSessiondumpFactory::createMessageReader(std::shared_ptr<shared::TIODeviceReader> device)
{
    return std::make_shared<TSessiondumpMessageReader>(std::move(device));
}

std::shared_ptr<TSessiondumpReader> TSessiondumpFactory::createReader(std::shared_ptr<shared::TIODeviceReader> device)
{
    // The reader gets a weak reference to this factory. If no shared_ptr owned the factory,
    // weak_from_this would return an empty pointer that can never be locked.
    return std::make_shared<TSessiondumpReader>(std::move(device), weak_from_this());
}

std::shared_ptr<TSessiondumpMessageProcessor>
TSessiondumpFactory::createMessageProcessor(std::shared_ptr<TSessiondumpMessageReader> messageReader,
                                            std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer)
{
    return std::make_shared<TSessiondumpMessageProcessor>(std::move(messageReader), std::move(consumer));
}

std::shared_ptr<TSessiondumpPacketProcessor>
TSessiondumpFactory::createPacketProcessor(std::shared_ptr<TSessiondumpPacketReader> packetReader,
                                           std::shared_ptr<TSessiondumpMessageProcessor> messageProcessor)
{
    return std::make_shared<TSessiondumpPacketProcessor>(std::move(packetReader), std::move(messageProcessor));
}

std::shared_ptr<TSessiondumpProcessor>
TSessiondumpFactory::createProcessor(std::shared_ptr<shared::TIODeviceReader> device,
                                     std::shared_ptr<protocol::TProtocolServerMessageProcessor> consumer)
{
    // The device is copied into these three calls, not moved, because the readers must all work on
    // the same device object; a move would leave the later ones with null.
    auto pPacketReader = createPacketReader(device);
    auto pMessageReader = createMessageReader(device);
    auto pReader = createReader(device);
    // Assembled from the consumer's end, as each step takes what was made before: the message
    // reader goes into the message processor, that into the packet processor, and that into the
    // processor.
    auto pMessageProcessor = createMessageProcessor(std::move(pMessageReader), std::move(consumer));
    auto pPacketProcessor = createPacketProcessor(std::move(pPacketReader), std::move(pMessageProcessor));
    return std::make_shared<TSessiondumpProcessor>(std::move(pReader), std::move(pPacketProcessor));
}

} // namespace velmo::sessiondump
