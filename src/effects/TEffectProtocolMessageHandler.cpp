/*
 * Turns the server's effect and missile messages into effects in the storage. Both slots take the
 * same path: read the appearance and its positions, look up the pile heights in the map, let the
 * factory build the effect with the current clock time as its start, and hand over the result. An
 * appearance the factory does not know gives an empty pointer, which the storage drops.
 */
#include "TEffectProtocolMessageHandler.h"
#include "shared/IClockService.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/ProtobufWorldMapCoordinate.h"
#include "worldmap/TWorldMapStorage.h"
#include "effects/IEffectInstanceFactory.h"
#include "effects/TEffectStorage.h"

namespace velmo::effects {

using namespace protobuf::protocol;

TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                                                             std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                                             std::shared_ptr<IEffectInstanceFactory> pFactory,
                                                             std::shared_ptr<shared::IClockService> pClock)
    : m_pEffectStorage(std::move(pEffectStorage)),
      m_pWorldMapStorage(std::move(pWorldMapStorage)),
      m_pFactory(std::move(pFactory)),
      m_pClock(std::move(pClock))
{
}

void TEffectProtocolMessageHandler::handleGraphicalEffectMessage(const GameserverMessageGraphicalEffect &GraphicalEffectMessage)
{
    // The factory is the one collaborator that may be absent; the storages and the clock are used
    // without a check and must be set.
    if (!m_pFactory)
        return;
    const AppearanceInstance &effect = GraphicalEffectMessage.effect();
    // The position travels in a protobuf extension of the appearance, not in the appearance
    // itself. If the extension is absent, its default message is read instead.
    const worldmap::TWorldMapCoordinate position =
        worldmap::fromProtobufCoordinate(effect.GetExtension(GraphicalEffectAppearanceInstance::graphical_effect).position());
    // Drawn on top of the pile of the field; a field the map does not hold has no pile (0).
    const quint8 elevation = m_pWorldMapStorage->getElevation(position);
    m_pEffectStorage->addGraphicalEffect(m_pFactory->createFieldEffect(static_cast<quint16>(effect.type_id()), position,
                                                                       elevation, m_pClock->getMilliseconds()));
}

void TEffectProtocolMessageHandler::handleMissileEffectMessage(const GameserverMessageMissileEffect &MissileEffectMessage)
{
    if (!m_pFactory)
        return;
    // Both references point into the message, so they last only as long as this call.
    const AppearanceInstance &missile = MissileEffectMessage.effect();
    const auto &flight = missile.GetExtension(MissileEffectAppearanceInstance::missile_effect);
    const worldmap::TWorldMapCoordinate from = worldmap::fromProtobufCoordinate(flight.from_position());
    const worldmap::TWorldMapCoordinate to = worldmap::fromProtobufCoordinate(flight.to_position());
    // From the top of the source field's pile to the top of the destination's.
    const quint8 fromElevation = m_pWorldMapStorage->getElevation(from);
    // The two heights can differ, for instance 16 at the source and 0 at the destination, so each
    // end is looked up by its own field.
    const quint8 toElevation = m_pWorldMapStorage->getElevation(to);
    // Source and destination have the same types, so swapping them would still compile but turn
    // the flight around.
    m_pEffectStorage->addGraphicalEffect(m_pFactory->createMissileEffect(static_cast<quint16>(missile.type_id()), from,
                                                                         fromElevation, to, toElevation,
                                                                         m_pClock->getMilliseconds()));
}

} // namespace velmo::effects
