/*
 * Names a place by its inventory slot alone and compares such places by value.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// A slot of the player's inventory.
class TLocationInventoryGameActionContext : public IGameActionContext
{
public:
    explicit TLocationInventoryGameActionContext(qint32 slot) : m_Slot(slot) {}
    int getType() const override { return GameActionContextInventory; }
    qint32 getSlot() const { return m_Slot; }
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        // A container slot with the same number fails this cast, so it never equals an inventory
        // slot.
        const auto *pOther = dynamic_cast<const TLocationInventoryGameActionContext *>(&other);
        return pOther != nullptr && pOther->m_Slot == m_Slot;
    }

private:
    qint32 m_Slot;
};

} // namespace velmo::input
