/*
 * Carries a group's id, name and tick to QML, where only the tick can be written. The tick
 * announces itself just when it really changes, so a binding that writes the same value back ends
 * there.
 */
#pragma once
#include <QObject>
#include <QString>
namespace velmo::gamewindow {

/// One group offered in the edit-VIP dialog, ticked when the VIP belongs to it.
class TVipGroupInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(signed char groupID READ groupId CONSTANT)
    Q_PROPERTY(QString groupName READ groupName NOTIFY groupNameChanged)
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
public:
    TVipGroupInfo(qint8 groupId, const QString &groupName, bool selected)
        : m_GroupId(groupId), m_GroupName(groupName), m_Selected(selected)
    {
    }

    signed char groupId() const { return m_GroupId; }
    QString groupName() const { return m_GroupName; }
    bool isSelected() const { return m_Selected; }
    void setSelected(bool selected)
    {
        if (selected != m_Selected) {
            // Stored before the signal, so a slot that calls isSelected sees the new value.
            m_Selected = selected;
            Q_EMIT selectedChanged();
        }
    }

Q_SIGNALS:
    void selectedChanged();
    void groupNameChanged();

private:
    qint8 m_GroupId;
    QString m_GroupName;
    bool m_Selected;
};

} // namespace velmo::gamewindow
