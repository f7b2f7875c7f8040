#pragma once
#include <ostream>
#include <vector>
#include <QEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QObject>

/// Failure messages show key sequences as the player reads them.
inline void PrintTo(const QKeySequence &keySequence, std::ostream *out)
{
    *out << keySequence.toString().toStdString();
}

// Stand-ins for the hotkey, movement-key and recording handlers: they see keys while they are
// installed on the application and never consume them.
class TKeyCountingFilter : public QObject
{
    Q_OBJECT
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            ++m_KeyPresses;
        }
        return false;
    }
    int m_KeyPresses = 0;
};

class TFakeShortcutFilter : public TKeyCountingFilter
{
    Q_OBJECT
Q_SIGNALS:
    void shortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat);
};

class TFakeShortcutHandler : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void onShortcutPressed(QKeySequence KeySequence, bool) { m_Received.push_back(KeySequence); }

public:
    std::vector<QKeySequence> m_Received;
};

class TFakeRecorder : public TKeyCountingFilter
{
    Q_OBJECT
Q_SIGNALS:
    void shortcutPressed(QKeySequence KeySequence);
};

/// What reached a view: the type of every event, and the buttons of mouse events.
class TEventReceiver : public QObject
{
    Q_OBJECT
public:
    struct TMouseRecord
    {
        QEvent::Type m_Type;
        Qt::MouseButton m_Button;
        Qt::MouseButtons m_Buttons;
        QPointF m_LocalPos;
        QPointF m_ScreenPos;
        Qt::KeyboardModifiers m_Modifiers;
    };

    bool event(QEvent *event) override
    {
        m_Types.push_back(event->type());
        if (event->type() >= QEvent::MouseButtonPress && event->type() <= QEvent::MouseMove) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            m_Mouse.push_back({mouse->type(), mouse->button(), mouse->buttons(), mouse->localPos(), mouse->screenPos(),
                               mouse->modifiers()});
        }
        return true;
    }
    int count(QEvent::Type type) const
    {
        int n = 0;
        for (QEvent::Type seen : m_Types) {
            n += seen == type ? 1 : 0;
        }
        return n;
    }

    std::vector<QEvent::Type> m_Types;
    std::vector<TMouseRecord> m_Mouse;
};
