#pragma once
#include <optional>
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

    /// Whether the window the X server gives the keyboard to (0 none, 1 whatever window the pointer
    /// is in) is the program's; nothing where it cannot tell: none of its windows has had the
    /// keyboard yet, or the keyboard follows the pointer.
    std::optional<bool> isTheProgramsWindow(quint32 FocusWindow) const;

Q_SIGNALS:
    void keyboardFocusChanged(bool HasFocus);

private:
    /// The window of the program that got the keyboard last.
    std::optional<quint32> m_FocusWindow;
};

} // namespace velmo::client
