/*
 * Pairs a name, set once in the constructor, with a fixed type code by which a handler can tell
 * this action from the others.
 */
#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Takes a name off the blacklist.
class TGameActionUnignoreName : public IGameAction
{
public:
    explicit TGameActionUnignoreName(const QString &name) : m_Name(name) {}
    int getType() const override { return GameActionTypeUnignoreName; }
    QString getName() const { return m_Name; }

private:
    QString m_Name;
};

} // namespace velmo::input
