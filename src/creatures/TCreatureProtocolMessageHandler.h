#pragma once
#include <memory>
#include <QObject>
#include "worldmap/IWorldMapCreatureDescriptionHandler.h"
namespace velmo::protobuf::protocol {
class CreatureData;
class GameserverMessageClearTarget;
class GameserverMessageCreatureData;
class GameserverMessageCreatureHealth;
class GameserverMessageCreatureLight;
class GameserverMessageCreatureMarks;
class GameserverMessageCreatureOutfit;
class GameserverMessageCreatureParty;
class GameserverMessageCreaturePvPHelpers;
class GameserverMessageCreatureSkull;
class GameserverMessageCreatureSpeed;
class GameserverMessageCreatureUnpass;
class GameserverMessageInspectionState;
class GameserverMessageLoginSuccess;
class GameserverMessageMoveCreature;
} // namespace velmo::protobuf::protocol
namespace velmo::shared { class IClockService; }
namespace velmo::worldmap {
class IMinimapTileStorage;
class TWorldMapStorage;
} // namespace velmo::worldmap
namespace velmo::creatures {
class ICreatureOutfitFactory;
class TCreature;
class TCreatureStorage;

/// Turns the server's creature messages into changes of the creature storage and its
/// creatures. Every message that describes a creature ends in updateOrCreateCreatureFromProtobuf,
/// which updates a known creature or creates a new one and then copies each field the message
/// sets. It also moves creatures on the map, records the own player's id at login and ends
/// targets on the server's word.
///
/// The session connects the queue's signals to the handle functions directly. Without an outfit
/// factory, outfits and mounts are not made (the mount state is still kept).
class TCreatureProtocolMessageHandler : public QObject, public worldmap::IWorldMapCreatureDescriptionHandler
{
    Q_OBJECT
public:
    TCreatureProtocolMessageHandler(std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                    std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                    std::shared_ptr<ICreatureOutfitFactory> pOutfitFactory,
                                    std::shared_ptr<shared::IClockService> pClock);
    ~TCreatureProtocolMessageHandler() override;

    /// Empty until the session receives the minimap storages.
    void setMinimapTileStorage(std::shared_ptr<worldmap::IMinimapTileStorage> pMinimapTileStorage);

    virtual void applyCreatureDataToCreature(TCreature &Creature, const protobuf::protocol::CreatureData &Data);
    virtual void applyOutfitToCreature(TCreature &Creature, const protobuf::protocol::CreatureData &Data);
    virtual void applyMountToCreature(TCreature &Creature, const protobuf::protocol::CreatureData &Data);
    /// Raises std::runtime_error, having moved nothing, for a creature id that is not stored, a
    /// creature without a map instance, or a target the map does not hold.
    virtual void handleMoveCreatureMessage(const protobuf::protocol::GameserverMessageMoveCreature &Message);
    virtual void handleLoginSuccessMessage(const protobuf::protocol::GameserverMessageLoginSuccess &Message);
    virtual void handleCreatureOutfitMessage(const protobuf::protocol::GameserverMessageCreatureOutfit &Message);
    virtual void handleCreatureHealthMessage(const protobuf::protocol::GameserverMessageCreatureHealth &Message);
    virtual void handleCreatureSpeedMessage(const protobuf::protocol::GameserverMessageCreatureSpeed &Message);
    virtual void handleCreatureSkullMessage(const protobuf::protocol::GameserverMessageCreatureSkull &Message);
    virtual void handleCreaturePartyMessage(const protobuf::protocol::GameserverMessageCreatureParty &Message);
    virtual void handleInspectionStateMessage(const protobuf::protocol::GameserverMessageInspectionState &Message);
    virtual void handleCreatureUnpassMessage(const protobuf::protocol::GameserverMessageCreatureUnpass &Message);
    virtual void handleCreatureMarksMessage(const protobuf::protocol::GameserverMessageCreatureMarks &Message);
    virtual void handleCreatureDataMessage(const protobuf::protocol::GameserverMessageCreatureData &Message);
    virtual void handleCreatureLightMessage(const protobuf::protocol::GameserverMessageCreatureLight &Message);
    virtual void handleClearTargetMessage(const protobuf::protocol::GameserverMessageClearTarget &Message);
    virtual void handleCreaturePvPHelpersMessage(const protobuf::protocol::GameserverMessageCreaturePvPHelpers &Message);
    /// Equal ids update the stored creature (a warning and nothing else when there is none);
    /// different ids create a new one in place of any stored under the id.
    void updateOrCreateCreatureFromProtobuf(const protobuf::protocol::CreatureData &Data) override;
    std::shared_ptr<worldmap::IWorldMapAppearanceInstance>
    placeCreatureFromProtobuf(const protobuf::protocol::CreatureData &Data,
                              const worldmap::TWorldMapCoordinate &Coordinate) override;

private:
    /// The creature the description applied to; empty when it named none.
    std::shared_ptr<TCreature> applyCreatureDescription(const protobuf::protocol::CreatureData &Data);
    void refreshMinimap(const worldmap::TWorldMapCoordinate &Coordinate);

    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<worldmap::IMinimapTileStorage> m_pMinimapTileStorage;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<ICreatureOutfitFactory> m_pOutfitFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::creatures
