#pragma once
#include <memory>
namespace velmo::worldmap { class IWorldMapAppearanceInstance; }
namespace velmo::creatures {

/// The map's mouse highlight. Implemented by the world-map render provider.
class IWorldMapHighlight
{
public:
    virtual ~IWorldMapHighlight() = default;
    /// Empty clears the highlight.
    virtual void setHighlightedAppearanceInstance(std::shared_ptr<worldmap::IWorldMapAppearanceInstance> pInstance) = 0;
};

} // namespace velmo::creatures
