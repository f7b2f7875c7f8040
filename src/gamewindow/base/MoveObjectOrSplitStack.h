#pragma once
#include <memory>
#include <Qt>
namespace velmo::input {
class IGameAction;
class TGameActionMoveObject;
} // namespace velmo::input
namespace velmo::gamewindow {

/// What a drop of an object publishes: the move itself (the whole stack, or one piece with
/// Shift held), or a request to ask the player how many pieces to move. The move's destination
/// must be set. DragAllByDefault is the player's option that a plain drop moves the whole
/// stack; Ctrl turns the choice around. A null move gives a null action.
std::shared_ptr<input::IGameAction>
createMoveObjectOrSplitStackAction(std::shared_ptr<input::TGameActionMoveObject> pMoveObjectGameAction,
                                   Qt::KeyboardModifiers KeyboardModifiers, bool DragAllByDefault);

} // namespace velmo::gamewindow
