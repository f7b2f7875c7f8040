#pragma once
#include <optional>
#include <QtGlobal>
#include "input/TStep.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// The movement key the player holds, by its movement command (EMovementCommand): the command
/// repeats, the first time after the keyboard delay, then every RepeatInterval. Also tells which
/// command a movement intent asks for, and whether a command is a step or a turn.
class THeldMovementKey
{
public:
    /// The cadence of a held key after its first repeat.
    static constexpr shared::TMilliseconds RepeatInterval{50};
    /// No key held.
    static constexpr qint32 NoCommand = 0;

    /// The step command of a direction (0 north, clockwise to 7 north-west).
    static qint32 stepCommandOfDirection(qint32 Direction);
    /// The step that continues a turn (0 north, 1 east, 2 south, 3 west) as a walk.
    static qint32 stepCommandOfRotation(qint32 Direction);
    /// The turn (0 north, 1 east, 2 south, 3 west) a turn command asks for.
    static std::optional<quint8> turnOfCommand(qint32 Command);
    /// The step a step command asks for.
    static std::optional<TStep> stepOfCommand(qint32 Command);

    qint32 command() const { return m_Command; }
    /// The key is held past the keyboard's delay: it asks for step after step.
    bool isRepeating() const { return m_Command != NoCommand && m_RepeatCount >= 1; }
    /// The key is held with Command from now on, not requested yet.
    void hold(qint32 Command) { m_Command = Command; }
    void release()
    {
        m_Command = NoCommand;
        m_MayBeLetGo = false;
        m_LetGoUnread = false;
    }
    /// The key last pressed has had no step go out yet: let go, it still walks that one step, however
    /// short the press. An arrow that walks on after a turn owes none: the press was the turn.
    bool owesItsStep() const { return m_StepOwed; }
    /// A step of the key went out.
    void stepSent() { m_StepOwed = false; }
    /// The key's release may have come, its event held back until the keyboard's repeat tells: the
    /// key asks for no step meanwhile.
    bool mayBeLetGo() const { return m_MayBeLetGo || m_LetGoUnread; }
    void setMayBeLetGo(bool MayBeLetGo) { m_MayBeLetGo = MayBeLetGo && m_Command != NoCommand; }
    /// The keyboard says the key is up while its release is still on its way to the client: the
    /// key asks for no step meanwhile, as while its release is held back.
    bool isLetGoUnread() const { return m_LetGoUnread; }
    void setLetGoUnread(bool LetGoUnread) { m_LetGoUnread = LetGoUnread && m_Command != NoCommand; }
    /// Whether the keyboard is worth asking: a key is held, and no release of it is held back.
    bool mayAskTheKeyboard() const { return m_Command != NoCommand && !m_MayBeLetGo; }
    /// The keyboard was asked at Now.
    void keyboardAsked(shared::TMilliseconds Now) { m_KeyboardAskedAt = Now; }
    /// A repeat has passed since the keyboard was last asked.
    bool mayAskTheKeyboardAgain(shared::TMilliseconds Now) const
    {
        return !m_KeyboardAskedAt || Now >= *m_KeyboardAskedAt + RepeatInterval;
    }
    /// The key is held with Command from now on, as if it had just repeated: it is requested at
    /// the cadence of repeats, without the keyboard delay.
    void holdRepeating(qint32 Command, shared::TMilliseconds Now);
    /// Command was requested now: a repeat when it is the one held.
    void requested(qint32 Command, shared::TMilliseconds Now);
    /// A step the key asked for is drawn now, the key's last step having gone out at LastSentAt:
    /// once the key repeats, its next repeat asks for the field after that step, and is due as
    /// soon as the cadence allows after LastSentAt, not at the next beat of the cadence, which
    /// would hold the step up to a beat behind the world's pace.
    void stepDrawn(shared::TMilliseconds Now, shared::TMilliseconds LastSentAt);
    /// When the held command was last requested plus the wait before it repeats: the repeat is due
    /// from then on.
    shared::TMilliseconds repeatAt(shared::TMilliseconds KeyboardDelay) const;
    bool isRepeatDue(shared::TMilliseconds Now, shared::TMilliseconds KeyboardDelay) const;

private:
    qint32 m_Command = NoCommand;
    qint32 m_RepeatCount = 0;
    /// When the held command was last requested.
    shared::TMilliseconds m_LastRequestTime{0};
    bool m_StepOwed = false;
    bool m_MayBeLetGo = false;
    bool m_LetGoUnread = false;
    std::optional<shared::TMilliseconds> m_KeyboardAskedAt;
};

} // namespace velmo::input
