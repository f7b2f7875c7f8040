#pragma once
#include <QObject>
#include <QString>
namespace velmo::qmlcomponents {

/// The shared display texts that views hand to Qt or compare with what a controller publishes
/// (the drag key of game objects, the game window's states), so that a view and the code behind
/// it read the one value of the shared table. Registered for QML as the singleton DisplayTexts.
class TQmlDisplayTexts : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString moveObjectMimeType READ moveObjectMimeType CONSTANT)
    Q_PROPERTY(QString gameWindowStateInGame READ gameWindowStateInGame CONSTANT)
    Q_PROPERTY(QString gameWindowStateOutside READ gameWindowStateOutside CONSTANT)
public:
    explicit TQmlDisplayTexts(QObject *parent = nullptr);

    QString moveObjectMimeType() const;
    QString gameWindowStateInGame() const;
    QString gameWindowStateOutside() const;
};

} // namespace velmo::qmlcomponents
