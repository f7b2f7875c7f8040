/*
 * Extends the object action, which keeps the two contexts, with the id of the creature that is the
 * target.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOnObject.h"
namespace velmo::input {

/// Uses an object on a creature.
class TGameActionUseOnCreature : public TGameActionOnObject
{
public:
    // Both contexts are moved on to the base class, so the parameters must not be read after that.
    TGameActionUseOnCreature(std::shared_ptr<IGameActionContext> locationContext,
                             std::shared_ptr<IGameActionContext> objectContext, quint32 creatureId)
        : TGameActionOnObject(std::move(locationContext), std::move(objectContext)), m_CreatureId(creatureId)
    {
    }
    int getType() const override { return GameActionTypeUseOnCreature; }
    quint32 getCreatureId() const { return m_CreatureId; }

private:
    quint32 m_CreatureId;
};

} // namespace velmo::input
