#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>
namespace velmo::client {

/// Tells, as the X server's word comes, that a window of the program lost the keyboard or got it
/// back. The platform makes the application inactive only a while after the keyboard went, in case
/// it comes straight back; meanwhile the key events, the releases among them, go elsewhere.
class TX11KeyboardFocus : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray &EventType, void *pMessage, long *pResult) override;

Q_SIGNALS:
    void keyboardFocusChanged(bool HasFocus);
};

} // namespace velmo::client
