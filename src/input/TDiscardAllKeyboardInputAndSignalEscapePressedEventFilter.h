#pragma once
#include <QObject>
namespace velmo::input {

/// While a context menu or a blocking overlay is shown no key may reach the game or a text
/// field; Escape is reported so that the owner can close what is shown.
class TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void escapePressed();
};

} // namespace velmo::input
