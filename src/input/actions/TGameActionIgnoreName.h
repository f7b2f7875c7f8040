#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Puts a name on the blacklist for this run of the client.
class TGameActionIgnoreName : public IGameAction
{
public:
    explicit TGameActionIgnoreName(const QString &name) : m_Name(name) {}
    int getType() const override { return GameActionTypeIgnoreName; }
    QString getName() const { return m_Name; }

private:
    QString m_Name;
};

} // namespace velmo::input
