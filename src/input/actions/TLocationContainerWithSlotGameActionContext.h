/*
 * Names a place by container id and slot number, and compares two such places by value rather than
 * by address.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// A slot of an open container.
class TLocationContainerWithSlotGameActionContext : public IGameActionContext
{
public:
    TLocationContainerWithSlotGameActionContext(quint8 containerId, qint32 slot)
        : m_ContainerId(containerId), m_Slot(slot)
    {
    }
    int getType() const override { return GameActionContextContainerWithSlot; }
    quint8 getContainerId() const { return m_ContainerId; }
    qint32 getSlot() const { return m_Slot; }
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        // The cast gives null for another kind of context, which makes it unequal.
        const auto *pOther = dynamic_cast<const TLocationContainerWithSlotGameActionContext *>(&other);
        // Both parts must match: slot 5 of container 2 is not slot 5 of container 3.
        return pOther != nullptr && pOther->m_ContainerId == m_ContainerId && pOther->m_Slot == m_Slot;
    }

private:
    quint8 m_ContainerId;
    qint32 m_Slot;
};

} // namespace velmo::input
