#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Greets a non-player character, when it stands close enough to hear.
class TGameActionStartTalkingToNPC : public TGameActionSimple
{
public:
    explicit TGameActionStartTalkingToNPC(quint32 creatureId)
        : TGameActionSimple(GameActionTypeStartTalkingToNPC), m_CreatureId(creatureId)
    {
    }
    virtual quint32 getCreatureId() const { return m_CreatureId; }

private:
    quint32 m_CreatureId;
};

} // namespace velmo::input
