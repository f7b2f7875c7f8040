#pragma once
#include <memory>
#include <vector>
#include "minimap/TMinimapMarker.h"
namespace velmo::input { class IGameAction; }
namespace velmo::minimap {

/// What a click on the minimap may do, as candidates for the mouse binding or the context menu.
class TMinimapGameActionProvider
{
public:
    using TGameActionList = std::vector<std::shared_ptr<input::IGameAction>>;

    virtual ~TMinimapGameActionProvider() = default;

    /// Walk there, smart click, context menu, create a marker on the field.
    virtual TGameActionList actionsForField(const worldmap::TWorldMapCoordinate &Field) const;
    /// Walk to the marker, smart click, context menu, edit the marker, delete it.
    virtual TGameActionList actionsForMarker(const TMinimapMarker &Marker) const;
};

} // namespace velmo::minimap
