#pragma once
#include <memory>
#include "container/TContainerID.h"
#include "input/actions/GameActionSelection.h"
namespace velmo::input { class TGenericObjectGameActionProvider; }
namespace velmo::container {
class TContainerStorage;

/// The actions a click on an inventory or container slot can choose from: the context menu
/// first (after move up for a container inside another), then one action per supported kind.
class TContainerGameActionProvider
{
public:
    TContainerGameActionProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
                                 std::shared_ptr<input::TGenericObjectGameActionProvider> pGenericProvider);
    virtual ~TContainerGameActionProvider();

    /// Empty for an empty slot.
    virtual input::TGameActionList getGameActionsForInventorySlot(unsigned Slot) const;
    /// SlotIndex is absolute; empty for a container that is not open or an empty slot.
    virtual input::TGameActionList getGameActionsForContainerSlot(TContainerID ContainerID, quint32 SlotIndex) const;

private:
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<input::TGenericObjectGameActionProvider> m_pGenericProvider;
};

} // namespace velmo::container
