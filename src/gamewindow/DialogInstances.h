#pragma once
#include <memory>
namespace velmo::gamewindow {
class TContextMenuController;
class TDialogStackController;
}
// Process-wide slots of the dialog framework; filled by the game client, empty in a program
// that has no game window (dialogs then show and hide their own items without stacking).
namespace velmo::gamewindow::instances {

inline std::shared_ptr<TDialogStackController> DialogStack;

} // namespace velmo::gamewindow::instances
