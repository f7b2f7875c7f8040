#pragma once
#include <memory>
#include <QObject>
namespace velmo::protobuf::protocol {
class GameserverMessageGraphicalEffect;
class GameserverMessageMissileEffect;
} // namespace velmo::protobuf::protocol
namespace velmo::shared { class IClockService; }
namespace velmo::worldmap { class TWorldMapStorage; }
namespace velmo::effects {
class IEffectInstanceFactory;
class TEffectStorage;

/// Turns the server's graphical-effect and missile messages into effects drawn on top of the
/// objects on their fields. Without a factory no effect is made.
class TEffectProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                                  std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                  std::shared_ptr<IEffectInstanceFactory> pFactory,
                                  std::shared_ptr<shared::IClockService> pClock);

public Q_SLOTS:
    void handleGraphicalEffectMessage(const velmo::protobuf::protocol::GameserverMessageGraphicalEffect &GraphicalEffectMessage);
    /// The elevations of both fields are taken as the message arrives.
    void handleMissileEffectMessage(const velmo::protobuf::protocol::GameserverMessageMissileEffect &MissileEffectMessage);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<IEffectInstanceFactory> m_pFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::effects
