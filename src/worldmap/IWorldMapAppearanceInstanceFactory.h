#pragma once
#include <memory>
#include "shared/TimeUnits.h"
namespace velmo::protobuf::protocol { class AppearanceInstance; }
namespace velmo::worldmap {
class IWorldMapAppearanceInstance;
class TWorldMapCoordinate;

/// Makes the instance of an object that a map message describes. Implemented by the appearance
/// code, which knows the appearance types.
class IWorldMapAppearanceInstanceFactory
{
public:
    virtual ~IWorldMapAppearanceInstanceFactory() = default;
    /// Empty for an appearance the factory does not know.
    virtual std::shared_ptr<IWorldMapAppearanceInstance>
    createInstance(const protobuf::protocol::AppearanceInstance &Object, const TWorldMapCoordinate &Coordinate,
                   shared::TMilliseconds AnimationStart) = 0;
};

} // namespace velmo::worldmap
