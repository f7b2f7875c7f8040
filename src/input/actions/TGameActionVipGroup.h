#pragma once
#include <QString>
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// An action on a VIP group named by its group name; the code says which.
class TGameActionVipGroup : public TGameActionSimple
{
public:
    TGameActionVipGroup(int type, const QString &groupName) : TGameActionSimple(type), m_GroupName(groupName) {}
    QString getGroupName() const { return m_GroupName; }

private:
    QString m_GroupName;
};

} // namespace velmo::input
