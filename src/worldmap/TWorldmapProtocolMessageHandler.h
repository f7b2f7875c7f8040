#pragma once
#include <memory>
#include <QObject>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
namespace velmo::protobuf::protocol {
class AppearanceInstance;
class CreatureData;
class GameserverMessageAmbientLight;
class GameserverMessageBottomFloor;
class GameserverMessageBottomRow;
class GameserverMessageChangeOnMap;
class GameserverMessageCreateOnMap;
class GameserverMessageDeleteOnMap;
class GameserverMessageFieldData;
class GameserverMessageFullMap;
class GameserverMessageLeftColumn;
class GameserverMessageRightColumn;
class GameserverMessageTopFloor;
class GameserverMessageTopRow;
class MapArea;
} // namespace velmo::protobuf::protocol
namespace velmo::shared { class IClockService; }
namespace velmo::worldmap {
class IAmbientLightStorage;
class IMinimapTileStorage;
class IStoredVolumeFollower;
class IWorldMapAppearanceInstance;
class IWorldMapAppearanceInstanceFactory;
class IWorldMapCreatureDescriptionHandler;
class IWorldMapCreatureRegistry;
class IWorldMapViewport;
class TWorldMapField;
class TWorldMapStorage;

/// Applies the server's map messages to the world-map storage: the full map around the player,
/// the rows, columns and floors that come into view with a step, single fields, and the
/// creation, change and deletion of one object on a field. It keeps the map centre (the
/// player's position as the server states it) and moves the stored volume, the effects' volume,
/// the minimap floor and the crash report's position with it. Creatures found in map data go
/// to the creature protocol handler.
///
/// Collaborators that the appearance and rendering code provide (instance factory, ambient
/// light, viewport) and the effect storage may be null; their part is skipped then, and without
/// a factory only creatures are placed.
class TWorldmapProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TWorldmapProtocolMessageHandler(std::shared_ptr<TWorldMapStorage> pWorldMapStorage,
                                    std::shared_ptr<IAmbientLightStorage> pAmbientLightStorage,
                                    std::shared_ptr<IWorldMapCreatureRegistry> pCreatureStorage,
                                    std::shared_ptr<IStoredVolumeFollower> pEffectStorage,
                                    std::shared_ptr<IWorldMapAppearanceInstanceFactory> pAppearanceInstanceFactory,
                                    std::shared_ptr<shared::IClockService> pClock,
                                    std::shared_ptr<IWorldMapViewport> pViewport,
                                    std::shared_ptr<IWorldMapCreatureDescriptionHandler> pCreatureHandler);
    ~TWorldmapProtocolMessageHandler() override;

    /// Empty until the session receives the minimap storages.
    void setMinimapTileStorage(std::shared_ptr<IMinimapTileStorage> pMinimapTileStorage);
    const TWorldMapCoordinate &getCentre() const { return m_Centre; }

public Q_SLOTS:
    // A map area whose fields and skip counts do not add up to its volume raises
    // std::runtime_error after the fields it held were written.
    void handleFullMapMessage(const velmo::protobuf::protocol::GameserverMessageFullMap &Message);
    void handleLeftColumnMessage(const velmo::protobuf::protocol::GameserverMessageLeftColumn &Message);
    void handleRightColumnMessage(const velmo::protobuf::protocol::GameserverMessageRightColumn &Message);
    void handleTopRowMessage(const velmo::protobuf::protocol::GameserverMessageTopRow &Message);
    void handleBottomRowMessage(const velmo::protobuf::protocol::GameserverMessageBottomRow &Message);
    void handleTopFloorMessage(const velmo::protobuf::protocol::GameserverMessageTopFloor &Message);
    void handleBottomFloorMessage(const velmo::protobuf::protocol::GameserverMessageBottomFloor &Message);
    void handleFieldDataMessage(const velmo::protobuf::protocol::GameserverMessageFieldData &Message);
    void handleCreateOnMapMessage(const velmo::protobuf::protocol::GameserverMessageCreateOnMap &Message);
    void handleChangeOnMapMessage(const velmo::protobuf::protocol::GameserverMessageChangeOnMap &Message);
    void handleDeleteOnMapMessage(const velmo::protobuf::protocol::GameserverMessageDeleteOnMap &Message);
    void handleAmbientLightMessage(const velmo::protobuf::protocol::GameserverMessageAmbientLight &Message);

private:
    void updateStoredVolumes();
    void readMapArea(const protobuf::protocol::MapArea &Area, bool TopFloorFirst, const TWorldMapCuboid &Volume);
    std::shared_ptr<IWorldMapAppearanceInstance> createAppearanceInstance(const protobuf::protocol::AppearanceInstance &Object,
                                                                          const TWorldMapCoordinate &Coordinate);
    /// The stored field there; empty, with a warning, outside the stored volume. A creature the
    /// object describes is still brought up to date then.
    std::shared_ptr<TWorldMapField> fieldForObjectMessage(const TWorldMapCoordinate &Coordinate,
                                                          const protobuf::protocol::AppearanceInstance *pObject,
                                                          const char *MessageName);
    void refreshMinimap(const TWorldMapCoordinate &Coordinate);
    bool isTopFloorFirst() const;

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<IAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<IWorldMapCreatureRegistry> m_pCreatureStorage;
    std::shared_ptr<IStoredVolumeFollower> m_pEffectStorage;
    std::shared_ptr<IWorldMapAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<IWorldMapViewport> m_pViewport;
    std::shared_ptr<IWorldMapCreatureDescriptionHandler> m_pCreatureHandler;
    TWorldMapCoordinate m_Centre{10, 8, 7};
    std::shared_ptr<IMinimapTileStorage> m_pMinimapTileStorage;
};

} // namespace velmo::worldmap
