#pragma once
#include <memory>
#include <QObject>
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::shared { class IClockService; }
namespace velmo::minimap {
class TMinimapMarkerStorage;

/// Pins the markers the server sets (automap flags) on the minimap. A flag replaces whatever
/// marker its field holds, also one the player made; nothing goes back to the server.
class TMinimapProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TMinimapProtocolMessageHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage,
                                   std::shared_ptr<shared::IClockService> pClock);

public Q_SLOTS:
    /// The marker carries the clock's current time, so that it tells when the server set it.
    void handleAutomapFlagMessage(const velmo::protobuf::protocol::GameserverMessageAutomapFlag &AutomapFlagMessage);

private:
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::minimap
