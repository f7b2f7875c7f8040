#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QObject>
#include <QTimer>
#include "input/TKeyWithKeypadFlag.h"
class QKeyEvent;
namespace velmo::input {
class IKeyboardState;
class TKeyboardStatusStorage;

/// Records every key press and release in the keyboard status storage while it is installed
/// as an application event filter. It never consumes an event. One key press does one thing: a
/// key press that a hotkey takes for another action is not held as a movement key, and an arrow
/// pressed with a modifier walks on where it stays held once the modifier is let go, but has only
/// done what the modifier made of it (a turn, nothing) where both are let go together.
class TKeyEventHandler : public QObject
{
    Q_OBJECT
public:
    /// How long a release may be half of the keyboard's repeat, its press still on its way: a busy
    /// machine reads the two apart. As long, a modifier's release waits for the release of the arrow
    /// pressed with it, which a macro or a tool typing the chord lets go of at once.
    static constexpr int RepeatPressWithinMs = 50;

    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
                              QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

    /// IsHotkey tells whether a key press is a hotkey's (of an action other than walking).
    void setHotkeyTest(std::function<bool(const QKeyEvent &)> IsHotkey) { m_IsHotkey = std::move(IsHotkey); }
    /// The keyboard, asked whether a key held is still down.
    void setKeyboardState(std::shared_ptr<IKeyboardState> pKeyboardState) { m_pKeyboardState = std::move(pKeyboardState); }

    /// Whether the keyboard has let go of a movement key or a modifier held while its release has
    /// not come here yet.
    bool isKeyLetGoUnread() const;

Q_SIGNALS:
    /// The release of the movement key held is held back while it may be half of the keyboard's
    /// repeat (true), until the repeat's press or the release itself tells (false): meanwhile the
    /// player may have let go of it.
    void movementKeyMayBeLetGo(bool MayBeLetGo);

public Q_SLOTS:
    /// Right after the window becomes active, auto-repeats count as presses: a key held while
    /// the window was activated is seen as held.
    void onApplicationStateChanged(Qt::ApplicationState NewState);
    /// The window lost the keyboard (false): the key events, the releases among them, go
    /// elsewhere now, and every key counts as let go at once. The application's state says so
    /// only a while later. Or the window got the keyboard back (true), as when it becomes active.
    void onKeyboardFocusChanged(bool HasFocus);

private:
    /// Makes the held Shift, Control and Alt those the key event carries.
    void followModifiersOf(const QKeyEvent &KeyEvent);
    /// The key's next press or its release ends what its press with a modifier meant.
    void forgetModifierOf(const TKeyWithKeypadFlag &Key);

    /// A key let go, at the keyboard's time of the event.
    struct TKeyAt
    {
        TKeyWithKeypadFlag m_Key;
        ulong m_Timestamp = 0;
        bool operator==(const TKeyAt &Other) const { return m_Key == Other.m_Key && m_Timestamp == Other.m_Timestamp; }
    };
    /// Records the modifier let go. With the last one go the keys that were pressed with one; but
    /// keys that turn with it stay held, once it is sure they are not let go together with it.
    void letGoOfModifier(const TKeyAt &Modifier);
    /// Drops the event where it is the release held back, seen again, or the press that makes it
    /// the keyboard's repeat (true); else lets the release held back go first (false).
    bool swallowsRepeatOfReleaseHeldBack(const TKeyAt &KeyAt, bool Release);
    /// Records the release held back, if any.
    void letGoOfReleaseHeldBack();
    /// Drops the event where it is the modifier's release held back, seen again, or the release of
    /// an arrow pressed with it, which goes first (true); else lets the modifier go first.
    bool decidesTheModifierHeldBack(const TKeyAt &KeyAt, bool Release);
    /// Records the modifier's release held back, if any: the arrows pressed with it stay held.
    void letGoOfModifierHeldBack();
    /// Records whatever release is held back: the wait for what may come with it is over.
    void letGoOfWhatIsHeldBack();
    /// Keeps the window system's scan code of a key pressed, until its release comes.
    void followScanCodeOf(const TKeyWithKeypadFlag &Key, const QKeyEvent &KeyEvent, bool Release);

    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    /// A release that may be half of the keyboard's repeat: held back until its press comes.
    std::optional<TKeyAt> m_ReleaseHeldBack;
    /// The release held back is the movement key's, held until then.
    bool m_MovementKeyReleaseHeldBack = false;
    /// A modifier's release, held back a moment for the release of the arrow pressed with it.
    std::optional<TKeyAt> m_ModifierHeldBack;
    /// The press of the keyboard's repeat last recognised, seen again on its way to each receiver.
    std::optional<TKeyAt> m_RepeatPress;
    QTimer m_ReleaseTimer;
    std::function<bool(const QKeyEvent &)> m_IsHotkey;
    /// Held keys whose press carried a modifier, in the order pressed.
    TKeyWithKeypadFlagList m_PressedWithModifier;
    bool m_JustBecameActive = false;
    std::shared_ptr<IKeyboardState> m_pKeyboardState;
    /// The window system's scan code of each key whose press came and whose release did not.
    std::vector<std::pair<TKeyWithKeypadFlag, quint32>> m_ScanCodes;
};

} // namespace velmo::input
