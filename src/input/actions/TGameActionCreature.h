#pragma once
#include <QtGlobal>
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// An action on a creature; the code says which (10 look at, 26 attack, 27 stop attacking,
/// 28 follow, 29 stop following, 30 highlight, 31 use its name).
class TGameActionCreature : public IGameAction
{
public:
    TGameActionCreature(int type, quint32 creatureId) : m_Type(type), m_CreatureId(creatureId) {}
    int getType() const override { return m_Type; }
    virtual quint32 getCreatureId() const { return m_CreatureId; }

private:
    int m_Type;
    quint32 m_CreatureId;
};

} // namespace velmo::input
