#pragma once
#include <functional>
// The map keeps the object a context menu was opened for highlighted while the menu's mouse
// shield is up. The menu belongs to the game window, above this module, so the game client
// hands the query down here.
namespace velmo::renderer::instances {

/// Whether the window-wide context menu's mouse shield is shown; empty: no menu, no shield.
inline std::function<bool()> ContextMenuShieldVisible;

} // namespace velmo::renderer::instances
