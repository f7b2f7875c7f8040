/*
 * Adds a list index to the slot that TGameActionPreySystem keeps, with the action code fixed here
 * instead of chosen by the caller.
 */
#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionPreySystem.h"
namespace velmo::input {

/// Chooses a monster of a prey slot's list.
class TGameActionSelectPreyMonsterFromList : public TGameActionPreySystem
{
public:
    TGameActionSelectPreyMonsterFromList(qint32 preySlot, quint8 monsterIndex)
        : TGameActionPreySystem(GameActionTypeSelectPreyMonsterFromList, preySlot), m_MonsterIndex(monsterIndex)
    {
    }
    quint8 getMonsterIndex() const { return m_MonsterIndex; }

private:
    // Holds 0 to 255; an argument of 256 would wrap to 0.
    quint8 m_MonsterIndex;
};

} // namespace velmo::input
