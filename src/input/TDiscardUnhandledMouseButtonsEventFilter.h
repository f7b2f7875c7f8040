#pragma once
#include <QObject>
namespace velmo::input {

/// The views know only the left and the right mouse button. A mouse event that carries any
/// other button is swallowed and sent again, later, with the other buttons taken out, so
/// that the views never see a button they would misread.
class TDiscardUnhandledMouseButtonsEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace velmo::input
