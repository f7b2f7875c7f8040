#pragma once
#include <QObject>
#include <QString>
namespace velmo::questlog {

/// One part of the selected quest line, as the quest log dialog shows it.
class TQmlQuestLinePart : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
public:
    TQmlQuestLinePart(const QString &Name, const QString &Description, QObject *parent = nullptr)
        : QObject(parent), m_Name(Name), m_Description(Description)
    {
    }

    QString name() const { return m_Name; }
    QString description() const { return m_Description; }

private:
    QString m_Name;
    QString m_Description;
};

} // namespace velmo::questlog
