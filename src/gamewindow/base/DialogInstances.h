#pragma once
#include <memory>
namespace velmo::gamewindow {
class TClosingClickGuard;
class TContextMenuController;
class TDialogStackController;
class TMouseCursorController;
class TTextCopyController;
}
// Process-wide slots of the window-wide controllers; filled by the game client, empty in a
// program that has no game window (dialogs then show and hide their own items without
// stacking, and nothing changes the mouse cursor or closes a context menu).
namespace velmo::gamewindow::instances {

inline std::shared_ptr<TDialogStackController> DialogStack;
/// The one context menu; dialogs close it when they show.
inline std::shared_ptr<TContextMenuController> ContextMenu;
/// The one mouse cursor controller; everything that changes the cursor goes through it.
inline std::shared_ptr<TMouseCursorController> MouseCursor;
inline std::shared_ptr<TTextCopyController> TextCopy;
/// Watches every mouse shield and dialog: a double click that closed one ends there.
inline std::shared_ptr<TClosingClickGuard> ClosingClickGuard;

} // namespace velmo::gamewindow::instances
