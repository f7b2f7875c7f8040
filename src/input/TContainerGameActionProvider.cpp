/*
 * Builds the list of actions for a click on an inventory or container slot. Both lookups find the
 * object, describe its place in a location context and let the generic provider collect candidates
 * for the two. From these they keep one action per supported type. The context menu does not come
 * from the candidates but is put in front of them here.
 */
#include "TContainerGameActionProvider.h"
#include <vector>
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionContextMenu.h"
#include "input/actions/TGameActionMoveUp.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"

namespace velmo::input {
namespace {

// A candidate whose type is not listed is dropped, and the order of this list is the order of the
// actions in the result.
const std::vector<int> InventorySlotTypes{GameActionTypeLook,          GameActionTypeInspectObject,
                                          GameActionTypeUse,           GameActionTypeUseWith,
                                          GameActionTypeOpen,          GameActionTypeOpenInNewWindow,
                                          GameActionTypeMoveObject,    GameActionTypePlayerTradeItem,
                                          GameActionTypeTargetSelected, GameActionTypeSmartClick};

// The inventory's types with wrap, unwrap and rotate added between opening and moving.
const std::vector<int> ContainerSlotTypes{GameActionTypeLook,          GameActionTypeInspectObject,
                                          GameActionTypeUse,           GameActionTypeUseWith,
                                          GameActionTypeOpen,          GameActionTypeOpenInNewWindow,
                                          GameActionTypeWrap,          GameActionTypeUnwrap,
                                          GameActionTypeRotate,        GameActionTypeMoveObject,
                                          GameActionTypePlayerTradeItem, GameActionTypeTargetSelected,
                                          GameActionTypeSmartClick};

/// The move up flag of an action offered on a slot.
constexpr quint8 MoveUpFlag = 255;

// Appends, because Result already holds the context menu and perhaps move up. From the candidates
// Use, Look, Use it adds Look and then the first Use, as Look comes earlier in both type lists.
void appendSelected(TGameActionList &Result, const std::vector<int> &Types, const TGameActionList &Candidates)
{
    const TGameActionList selected = selectGameActionsOfTypes(Types, Candidates);
    Result.insert(Result.end(), selected.begin(), selected.end());
}

} // namespace

TContainerGameActionProvider::TContainerGameActionProvider(
    std::shared_ptr<container::TContainerStorage> pContainerStorage,
    std::shared_ptr<TGenericObjectGameActionProvider> pGenericProvider)
    : m_pContainerStorage(std::move(pContainerStorage)), m_pGenericProvider(std::move(pGenericProvider))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

TGameActionList TContainerGameActionProvider::getGameActionsForInventorySlot(unsigned Slot) const
{
    const auto pObject = m_pContainerStorage->getInventoryContainer()->getObject(Slot);
    if (!pObject) {
        return {};
    }
    const auto pLocation = std::make_shared<TLocationInventoryGameActionContext>(static_cast<qint32>(Slot));
    TGameActionList candidates;
    m_pGenericProvider->collectObjectGameActions(candidates, pObject, pLocation);
    // The list starts out with the context menu as its one element, so an occupied slot offers at
    // least that.
    TGameActionList result{std::make_shared<TGameActionContextMenu>()};
    appendSelected(result, InventorySlotTypes, candidates);
    return result;
}

TGameActionList TContainerGameActionProvider::getGameActionsForContainerSlot(container::TContainerID ContainerID,
                                                                            quint32 SlotIndex) const
{
    const auto pContainer = m_pContainerStorage->getContainer(ContainerID);
    // The page holds the objects by page index; the absolute index is first turned into it.
    const quint32 pageIndex = pContainer ? pContainer->toPageIndex(SlotIndex) : 0;
    const auto pObject = pContainer ? pContainer->getObject(pageIndex) : nullptr;
    // A container that is not open also leaves the object null, so this one test covers both
    // cases. Below it pContainer is known to be set and is used without another check.
    if (!pObject) {
        return {};
    }
    // The location carries the page index, not the absolute index the caller passed in.
    const auto pLocation =
        std::make_shared<TLocationContainerWithSlotGameActionContext>(ContainerID, static_cast<qint32>(pageIndex));
    TGameActionList candidates;
    m_pGenericProvider->collectObjectGameActions(candidates, pObject, pLocation);
    TGameActionList result;
    // Move up concerns the container rather than the object, so it depends on the parent alone and
    // is not looked for among the candidates. It has to be added before the context menu to come
    // first in the list.
    if (pContainer->hasParent()) {
        result.push_back(
            std::make_shared<TGameActionMoveUp>(pLocation, m_pGenericProvider->createObjectContext(pObject), MoveUpFlag));
    }
    result.push_back(std::make_shared<TGameActionContextMenu>());
    appendSelected(result, ContainerSlotTypes, candidates);
    return result;
}

} // namespace velmo::input
