#pragma once
#include <QString>
#include "input/actions/TGameActionCreature.h"
namespace velmo::input {

/// An action on a creature that also names it: inspecting a player (12 to 16) and the party
/// actions (90 to 94).
class TGameActionCreatureWithName : public TGameActionCreature
{
public:
    TGameActionCreatureWithName(int type, quint32 creatureId, const QString &creatureName)
        : TGameActionCreature(type, creatureId), m_CreatureName(creatureName)
    {
    }
    virtual QString getCreatureName() const { return m_CreatureName; }

private:
    QString m_CreatureName;
};

} // namespace velmo::input
