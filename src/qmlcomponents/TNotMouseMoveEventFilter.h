#pragma once
#include <QObject>
namespace velmo::qmlcomponents {

/// Installed on the application while lens help runs: reports every click, wheel turn,
/// mouse-tracking change, key press and close. Mouse input is swallowed so that the click that
/// ends lens help does nothing else; keys and closes still reach their targets.
class TNotMouseMoveEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void notMouseMoveEventHappend();
};

} // namespace velmo::qmlcomponents
