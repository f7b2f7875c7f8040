/*
 * Chooses between publishing a dropped move as it is, cutting it to one piece, and asking for a
 * count through the split dialog. The checks run from the strongest to the weakest, so Shift wins
 * over Ctrl.
 */
#include "gamewindow/base/MoveObjectOrSplitStack.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionShowSplitStackDialog.h"

namespace velmo::gamewindow {
namespace {

// Compares the places themselves, not the pointers; a missing one counts as a different place.
bool isDroppedOntoItsOwnPlace(const input::TGameActionMoveObject &Move)
{
    const auto pLocation = Move.getLocationContext();
    const auto pDestination = Move.getDestinationContext();
    return pLocation && pDestination && *pLocation == *pDestination;
}

} // namespace

std::shared_ptr<input::IGameAction>
createMoveObjectOrSplitStackAction(std::shared_ptr<input::TGameActionMoveObject> pMoveObjectGameAction,
                                   Qt::KeyboardModifiers KeyboardModifiers, bool DragAllByDefault)
{
    if (!pMoveObjectGameAction) {
        return nullptr;
    }
    if (pMoveObjectGameAction->getCount() == 1 || isDroppedOntoItsOwnPlace(*pMoveObjectGameAction)) {
        return pMoveObjectGameAction;
    }
    if (KeyboardModifiers.testFlag(Qt::ShiftModifier)) {
        // Changes the caller's own action, not a copy.
        pMoveObjectGameAction->setCount(1);
        return pMoveObjectGameAction;
    }
    const bool controlHeld = KeyboardModifiers.testFlag(Qt::ControlModifier);
    // Equal values mean ask: Ctrl held with drag-all on, or no Ctrl with it off. The other two
    // cases move the whole stack.
    if (controlHeld == DragAllByDefault) {
        return std::make_shared<input::TGameActionShowSplitStackDialog>(std::move(pMoveObjectGameAction));
    }
    return pMoveObjectGameAction;
}

} // namespace velmo::gamewindow
