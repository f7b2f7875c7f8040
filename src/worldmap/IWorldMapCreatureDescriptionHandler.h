#pragma once
#include <memory>
namespace velmo::protobuf::protocol { class CreatureData; }
namespace velmo::worldmap {
class IWorldMapAppearanceInstance;
class TWorldMapCoordinate;

/// Applies the creature descriptions that map messages carry. Implemented by the creature
/// protocol handler.
class IWorldMapCreatureDescriptionHandler
{
public:
    virtual ~IWorldMapCreatureDescriptionHandler() = default;
    /// Updates the creature the description names, or creates it.
    virtual void updateOrCreateCreatureFromProtobuf(const protobuf::protocol::CreatureData &Data) = 0;
    /// Applies the description, puts the creature at Coordinate and returns what stands for it
    /// in the field's stack; empty when no creature came of the description.
    virtual std::shared_ptr<IWorldMapAppearanceInstance>
    placeCreatureFromProtobuf(const protobuf::protocol::CreatureData &Data, const TWorldMapCoordinate &Coordinate) = 0;
};

} // namespace velmo::worldmap
