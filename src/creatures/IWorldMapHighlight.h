#pragma once
#include <memory>
namespace velmo::creatures {
class ICreaturePlaceholderAppearanceInstance;

/// The map's mouse highlight. Implemented by the world-map render provider.
class IWorldMapHighlight
{
public:
    virtual ~IWorldMapHighlight() = default;
    /// Empty clears the highlight.
    virtual void setHighlightedAppearanceInstance(std::shared_ptr<ICreaturePlaceholderAppearanceInstance> pInstance) = 0;
};

} // namespace velmo::creatures
