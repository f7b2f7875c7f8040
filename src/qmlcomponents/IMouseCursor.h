#pragma once
#include <memory>
namespace velmo::qmlcomponents {

/// What the native items ask of the window's mouse cursor: the minimap reports the pointer
/// entering and leaving it, and the lens help switches its cursor on and off. The game window's
/// cursor controller implements it, which sits above these items.
class IMouseCursor
{
public:
    virtual ~IMouseCursor() = default;

    virtual void onMinimapEntered() = 0;
    virtual void onMinimapExited() = 0;
    virtual void setLenshelpActive(bool Active) = 0;
    /// Shows the cursor that the current state asks for.
    virtual void updateCursor() = 0;
};

} // namespace velmo::qmlcomponents

// Filled by the game client with its cursor controller; empty in a program without a game
// window, where the native items leave the cursor alone.
namespace velmo::qmlcomponents::instances {

inline std::shared_ptr<IMouseCursor> MouseCursor;

} // namespace velmo::qmlcomponents::instances
