#pragma once
#include <QObject>
#include <QString>
namespace velmo::questlog {

/// One row of the quest log dialog's quest line list.
class TQmlQuestLine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int questLineID READ questLineID CONSTANT)
    Q_PROPERTY(QString questLineName READ questLineName CONSTANT)
    /// The name, or for a completed quest line the "completed" text around it.
    Q_PROPERTY(QString displayText READ displayText CONSTANT)
public:
    TQmlQuestLine(int QuestLineId, const QString &Name, bool Completed, QObject *parent = nullptr);

    int questLineID() const { return m_QuestLineId; }
    QString questLineName() const { return m_Name; }
    bool isCompleted() const { return m_Completed; }
    QString displayText() const;

private:
    int m_QuestLineId;
    QString m_Name;
    bool m_Completed;
};

} // namespace velmo::questlog
