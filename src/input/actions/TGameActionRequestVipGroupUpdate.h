#pragma once
#include <QString>
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Changes a VIP group to the record given: its id, its new name and the server's flag.
class TGameActionRequestVipGroupUpdate : public IGameAction
{
public:
    TGameActionRequestVipGroupUpdate(qint8 groupId, const QString &groupName, bool flag)
        : m_GroupId(groupId), m_GroupName(groupName), m_Flag(flag)
    {
    }
    int getType() const override { return GameActionTypeRequestVipGroupUpdate; }
    qint8 getGroupId() const { return m_GroupId; }
    QString getGroupName() const { return m_GroupName; }
    bool getFlag() const { return m_Flag; }

private:
    qint8 m_GroupId;
    QString m_GroupName;
    bool m_Flag;
};

} // namespace velmo::input
