#include "TMinimapProtocolMessageHandler.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "shared/IClockService.h"
#include "worldmap/ProtobufWorldMapCoordinate.h"

namespace velmo::minimap {

TMinimapProtocolMessageHandler::TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                                               std::shared_ptr<shared::IClockService> pClock)
    : m_pMarkerStorage(std::move(pMarkerStorage)), m_pClock(std::move(pClock))
{
}

void TMinimapProtocolMessageHandler::handleAutomapFlagMessage(
    const protobuf::protocol::GameserverMessageAutomapFlag &AutomapFlagMessage)
{
    const QDateTime now = m_pClock->getCurrentDateTime();
    const QString description = QString::fromStdString(AutomapFlagMessage.description());
    // Only the low 8 bits name a symbol; masked before the narrowing so that no large number
    // turns negative on the way.
    const int symbol = static_cast<int>(AutomapFlagMessage.mark_type() & 0xFFu);
    m_pMarkerStorage->setMarker(
        TMinimapMarker(worldmap::fromProtobufCoordinate(AutomapFlagMessage.position()), symbol, description, now));
}

} // namespace velmo::minimap
