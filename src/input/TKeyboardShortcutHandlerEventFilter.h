#pragma once
#include <set>
#include <QKeySequence>
#include <QObject>
class QKeyEvent;
namespace velmo::input {

/// Installed on the application while hotkeys work: a key press that makes one of the bound
/// sequences is reported and consumed; every other event passes on.
class TKeyboardShortcutHandlerEventFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void setKeySequences(std::set<QKeySequence> keySequences) { m_KeySequences = std::move(keySequences); }
    const std::set<QKeySequence> &getKeySequences() const { return m_KeySequences; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// The combination a key press makes (its modifiers, the keypad's included, with the key);
    /// empty for a modifier key alone, which only starts a combination.
    static QKeySequence keySequenceOf(const QKeyEvent &KeyEvent);

Q_SIGNALS:
    void shortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat);

private:
    std::set<QKeySequence> m_KeySequences;
};

} // namespace velmo::input
