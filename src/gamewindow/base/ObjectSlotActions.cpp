/*
 * Connects an object slot's list of possible actions with the mouse bindings, the context menu,
 * the cursor and the drag controller. Clicks and the hover cursor go through the same lookup, so
 * the cursor shows what a left click would do. A drag hands the slot's move action to the
 * controller, and the drop takes it back, gives it a destination and lets the split rules decide
 * what is published. The window-wide controllers may be absent, and each function then does
 * nothing or reports that nothing was opened.
 */
#include "gamewindow/base/ObjectSlotActions.h"
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorRegion.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/MoveObjectOrSplitStack.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/TMouseBinding.h"
#include "input/TMouseInputToGameActionMapper.h"
namespace velmo::gamewindow {
namespace {

// The controller belongs to the engine's root context; without an engine the lookup gets a null
// context.
TDragAndDropController *dragAndDropOf(QQmlEngine *pEngine)
{
    return TDragAndDropController::dragAndDropControllerFromContext(pEngine ? pEngine->rootContext() : nullptr);
}

} // namespace

bool showObjectSlotContextMenu(const input::TGameActionList &Actions, const std::vector<int> &MenuTypes,
                               const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter)
{
    // Filtering comes first, so that a slot with none of the wanted actions opens no empty menu.
    const input::TGameActionList entries = input::selectContextMenuGameActions(MenuTypes, Actions);
    if (entries.empty() || !instances::ContextMenu) {
        return false;
    }
    instances::ContextMenu->showContextMenuForGameActions(entries, input::MouseInputLocationContainerOrInventorySlot,
                                                          pConverter);
    return true;
}

std::shared_ptr<input::IGameAction>
objectSlotActionFor(const input::TGameActionList &Actions,
                    const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter, int MouseButtonRaw,
                    int KeyboardModifiersRaw)
{
    if (!pConverter) {
        return nullptr;
    }
    // Inventory slots pass the same location as container slots, which gives both the same
    // bindings.
    return pConverter->convertMouseInputToGameAction(input::MouseInputLocationContainerOrInventorySlot, MouseButtonRaw,
                                                     KeyboardModifiersRaw, Actions);
}

void updateObjectSlotCursor(const input::TGameActionList &Actions,
                            const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter)
{
    const auto pCursor = instances::MouseCursor;
    if (!pCursor) {
        return;
    }
    // Asks the system for the keys held right now, because the modifiers remembered from the last
    // input event may be out of date when the cursor is refreshed.
    const auto pAction = objectSlotActionFor(Actions, pConverter, Qt::LeftButton,
                                             static_cast<int>(QGuiApplication::queryKeyboardModifiers()));
    // A slot where a left click does nothing gets the default cursor, which also replaces the one
    // set for the slot before it.
    pCursor->setCursorForRegion(MouseCursorRegionContainer,
                                pAction ? TMouseCursorController::cursorTypeForGameAction(pAction) : MouseCursorDefault);
}

void enterObjectSlotCursorRegion()
{
    if (const auto pCursor = instances::MouseCursor) {
        pCursor->onEnterRegion(MouseCursorRegionContainer);
    }
}

void exitObjectSlotCursorRegion()
{
    if (const auto pCursor = instances::MouseCursor) {
        pCursor->onContainerExited();
    }
}

void startObjectSlotDrag(QQmlEngine *pEngine, const input::TGameActionList &Actions)
{
    auto *pDragAndDrop = dragAndDropOf(pEngine);
    // Null when the slot offers no move action or it is of another class; no drag starts then.
    const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(
        input::findGameActionOfType(Actions, input::GameActionTypeMoveObject));
    if (pDragAndDrop && pMove) {
        pDragAndDrop->startDragAndDrop(pMove);
    }
}

std::shared_ptr<input::IGameAction> dropDraggedObject(QQmlEngine *pEngine,
                                                      std::shared_ptr<input::IGameActionContext> pDestination,
                                                      bool DragAllByDefault)
{
    auto *pDragAndDrop = dragAndDropOf(pEngine);
    const auto pMove = pDragAndDrop ? pDragAndDrop->takeDraggedObject() : nullptr;
    if (!pMove) {
        return nullptr;
    }
    // The destination must be set before the next call, which compares it with the move's origin
    // to recognise a drop onto its own place.
    pMove->setDestinationContext(std::move(pDestination));
    // The controller is not null here, since the move could only have come from it.
    return createMoveObjectOrSplitStackAction(pMove, pDragAndDrop->keyboardModifiers(), DragAllByDefault);
}

} // namespace velmo::gamewindow
