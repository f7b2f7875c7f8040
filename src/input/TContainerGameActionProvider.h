#pragma once
#include <memory>
#include "container/TContainerID.h"
#include "input/actions/GameActionSelection.h"
namespace velmo::container { class TContainerStorage; }
namespace velmo::input {
class TGenericObjectGameActionProvider;

/// The actions a click on an inventory or container slot can choose from: the context menu
/// first (after move up for a container inside another), then one action per supported kind.
class TContainerGameActionProvider
{
public:
    TContainerGameActionProvider(std::shared_ptr<container::TContainerStorage> pContainerStorage,
                                 std::shared_ptr<TGenericObjectGameActionProvider> pGenericProvider);
    virtual ~TContainerGameActionProvider();

    /// Empty for an empty slot.
    virtual TGameActionList getGameActionsForInventorySlot(unsigned Slot) const;
    /// SlotIndex is absolute; empty for a container that is not open or an empty slot.
    virtual TGameActionList getGameActionsForContainerSlot(container::TContainerID ContainerID, quint32 SlotIndex) const;

private:
    std::shared_ptr<container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TGenericObjectGameActionProvider> m_pGenericProvider;
};

} // namespace velmo::input
