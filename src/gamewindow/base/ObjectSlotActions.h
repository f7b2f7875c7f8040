#pragma once
#include <memory>
#include <vector>
#include <Qt>
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionSelection.h"
class QQmlEngine;
namespace velmo::input {
class IGameAction;
class IGameActionContext;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::gamewindow {

// What the container windows and the inventory panel do alike with the actions of one object
// slot: clicks, the hover cursor, drags, drops and target picks. A slot counts as a container
// slot for the mouse bindings and the cursor.

/// Publishes the action bound to the click, or opens the menu of MenuTypes when the binding is
/// the context menu; nothing when the click is bound to nothing available or the menu is empty.
template <typename TPublish>
void handleObjectSlotClick(const input::TGameActionList &Actions, const std::vector<int> &MenuTypes,
                           const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter, int MouseButtonRaw,
                           int KeyboardModifiersRaw, TPublish &&Publish);
/// Opens the window-wide context menu for the actions of MenuTypes; false when none is left.
bool showObjectSlotContextMenu(const input::TGameActionList &Actions, const std::vector<int> &MenuTypes,
                               const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter);
/// The action a click with Button and Modifiers picks; empty without converter or binding.
std::shared_ptr<input::IGameAction>
objectSlotActionFor(const input::TGameActionList &Actions,
                    const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter, int MouseButtonRaw,
                    int KeyboardModifiersRaw);
/// Sets the container region's cursor to what a left click with the modifiers now held would do.
void updateObjectSlotCursor(const input::TGameActionList &Actions,
                            const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter);
/// The pointer entered a slot: the container region becomes the cursor's.
void enterObjectSlotCursorRegion();
void exitObjectSlotCursorRegion();
/// Hands the slot's move action to the drag-and-drop controller of the engine's root context.
void startObjectSlotDrag(QQmlEngine *pEngine, const input::TGameActionList &Actions);
/// The dragged object sent to Destination, whole or split as the modifiers held at the drop and
/// the player's option decide; empty when nothing was dragged.
std::shared_ptr<input::IGameAction> dropDraggedObject(QQmlEngine *pEngine,
                                                      std::shared_ptr<input::IGameActionContext> pDestination,
                                                      bool DragAllByDefault);

template <typename TPublish>
void handleObjectSlotClick(const input::TGameActionList &Actions, const std::vector<int> &MenuTypes,
                           const std::shared_ptr<input::TMouseInputToGameActionMapper> &pConverter, int MouseButtonRaw,
                           int KeyboardModifiersRaw, TPublish &&Publish)
{
    const auto pAction = objectSlotActionFor(Actions, pConverter, MouseButtonRaw, KeyboardModifiersRaw);
    if (!pAction) {
        return;
    }
    if (pAction->getType() == input::GameActionTypeContextMenu) {
        showObjectSlotContextMenu(Actions, MenuTypes, pConverter);
    } else {
        Publish(pAction);
    }
}

} // namespace velmo::gamewindow
