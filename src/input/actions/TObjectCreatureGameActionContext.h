/*
 * Identifies a creature by id alone and compares such contexts by that id, wherever the creature
 * stands.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/IGameActionContext.h"
namespace velmo::input {

/// A creature, by its id.
class TObjectCreatureGameActionContext : public IGameActionContext
{
public:
    explicit TObjectCreatureGameActionContext(quint32 creatureId) : m_CreatureId(creatureId) {}
    int getType() const override { return GameActionContextObjectCreature; }
    quint32 getCreatureId() const { return m_CreatureId; }
    bool equalsSameKind(const IGameActionContext &other) const override
    {
        // Null for a context of another kind, so a creature never equals an object whose
        // appearance type has the same number.
        const auto *pOther = dynamic_cast<const TObjectCreatureGameActionContext *>(&other);
        return pOther != nullptr && pOther->m_CreatureId == m_CreatureId;
    }

private:
    quint32 m_CreatureId;
};

} // namespace velmo::input
