/*
 * Manages access to one dump: opens the device, has the metadata read on demand and holds the
 * packet and message readers. The readers are all created on the same device and therefore share
 * its position, so the metadata has to be read before the first packet. The state goes from Closed
 * to Open and on to MetadataRead, and close() takes it back to Closed.
 */
#include "TSessiondumpReader.h"
#include "shared/TIODeviceReader.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketReader.h"

namespace velmo::sessiondump {

TSessiondumpReader::TSessiondumpReader(std::shared_ptr<shared::TIODeviceReader> device,
                                       std::weak_ptr<TSessiondumpFactory> factory)
    : m_pDevice(std::move(device)), m_pFactory(std::move(factory))
{
    // Uses m_pDevice and m_pFactory, which the initialiser list has already set.
    m_pMetadataReader = createMetadataReader();
    // The factory is only held weakly; if it is gone or was never given, the standard readers are
    // built directly.
    if (const auto pFactory = m_pFactory.lock()) {
        m_pPacketReader = pFactory->createPacketReader(m_pDevice);
        m_pMessageReader = pFactory->createMessageReader(m_pDevice);
    } else {
        m_pPacketReader = std::make_shared<TSessiondumpPacketReader>(m_pDevice);
        m_pMessageReader = std::make_shared<TSessiondumpMessageReader>(m_pDevice);
    }
}

TSessiondumpReader::~TSessiondumpReader() = default;

void TSessiondumpReader::open()
{
    // MetadataRead returns here as well, so repeated calls do not set the state back to Open.
    if (m_State != Closed) {
        return;
    }
    // The session hands in a buffer that holds the dump but was never opened; a device that
    // is readable already keeps its position.
    if (!m_pDevice->getDevice()->isReadable()) {
        m_pDevice->open(QIODevice::ReadOnly);
    }
    // Needed after close(), which drops the metadata reader; the new one starts with nothing read.
    if (!m_pMetadataReader) {
        m_pMetadataReader = createMetadataReader();
    }
    m_State = Open;
}

void TSessiondumpReader::close()
{
    m_pDevice->close();
    m_pMetadataReader.reset();
    m_State = Closed;
}

bool TSessiondumpReader::isDeviceAtEnd() const
{
    return m_pDevice->getPosition() >= m_pDevice->getSize();
}

int TSessiondumpReader::getState() const
{
    return m_State;
}

TSessiondumpMetadata TSessiondumpReader::readMetadata()
{
    // Has to come first, since after close() it is what creates the metadata reader used below.
    open();
    if (!m_pMetadataReader->isRead()) {
        m_pMetadataReader->read();
        // With too few bytes the reader stays unread and the state stays Open; the caller gets
        // metadata with m_IsRead false, and the next call tries again.
        if (m_pMetadataReader->isRead()) {
            m_State = MetadataRead;
        }
    }
    return m_pMetadataReader->getMetadata();
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::getMetadataReader() const
{
    // Null between close() and the next open().
    return m_pMetadataReader;
}

std::shared_ptr<TSessiondumpPacketReader> TSessiondumpReader::getPacketReader() const
{
    return m_pPacketReader;
}

std::shared_ptr<TSessiondumpMessageReader> TSessiondumpReader::getMessageReader() const
{
    return m_pMessageReader;
}

std::shared_ptr<TSessiondumpMetadataReader> TSessiondumpReader::createMetadataReader() const
{
    if (const auto pFactory = m_pFactory.lock()) {
        return pFactory->createMetadataReader(m_pDevice);
    }
    return std::make_shared<TSessiondumpMetadataReader>(m_pDevice);
}

} // namespace velmo::sessiondump
