#include <optional>
#include <QScopedValueRollback>
#include "input/THeldMovementKey.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "worldmap/TWorldMapCoordinate.h"

// A movement key's steps: the press, its repeats while held, and the release.
namespace velmo::input {

void TPlayerMovementIntentHandler::releaseHeldKey()
{
    if (m_HeldKey.isRepeating() && m_Plan.isFromKey() && (hasStepDrawnAhead() || m_Plan.hasStepsLeft())) {
        // The key's repeats set its target a step on while its steps before were on their way;
        // that step was to go out when the world is due for it. Once the key is let go the world
        // walks no more than the steps sent: a repeat asks for nothing the key no longer holds.
        // A press walks its step however short, which is why only a repeat's target is dropped.
        m_Plan.endOnStepsLeft(expectedPosition());
    }
    m_HeldKey.release();
}

void TPlayerMovementIntentHandler::requestMovement(qint32 Command)
{
    if (Command == MovementCommandNone) {
        return;
    }
    m_HeldKey.requested(Command, now());
    executeMovementCommand(Command);
    // Repeats do not wait for the next frame.
    callBackAt(m_HeldKey.repeatAt(keyboardDelay()));
}

void TPlayerMovementIntentHandler::executeMovementCommand(qint32 Command)
{
    if (const std::optional<quint8> turn = THeldMovementKey::turnOfCommand(Command)) {
        sendRotate(*turn);
        return;
    }
    const std::optional<TStep> step = THeldMovementKey::stepOfCommand(Command);
    if (!step) {
        return;
    }
    worldmap::TWorldMapCoordinate from = expectedPosition();
    if ((keyStepAheadOfDrawing() && (m_Plan.nextStep().m_Dx != step->m_Dx || m_Plan.nextStep().m_Dy != step->m_Dy)) ||
        (!m_Plan.isFromKey() && isLastStepSentBegun())) {
        // The key's last step went out before it was drawn, and the server walks it: a new way
        // starts where that step ends, as it would had the key turned just after it was sent. So
        // does a key pressed once the server has begun the last step of a walk sent.
        from = endOfStepsSent();
    }
    const worldmap::TWorldMapCoordinate target(from.getX() + step->m_Dx, from.getY() + step->m_Dy, from.getZ());
    if (m_Plan.isFromKey() && m_Plan.isTargetBeyond(target, *step)) {
        // The key's steps went out by the server's time ahead of the drawing: the repeat asks for
        // no field the key has not passed already.
        return;
    }
    {
        const QScopedValueRollback<bool> fromKey(m_TargetFromKey, true);
        walkTo(target.getX(), target.getY(), target.getZ(), true, step->m_Dx != 0 && step->m_Dy != 0);
    }
    if (m_StopWait.isWaiting() && m_Plan.isTarget(target)) {
        // The server may still move the player before it reads the stop: the key steps from
        // wherever the player then stands.
        m_PendingKeyStep = step;
    }
}

void TPlayerMovementIntentHandler::stepOnWithTheHeldKey()
{
    // Only once the key repeats: a key let go within the keyboard's delay asks for one step. Not
    // while the line is held up: the steps sent may not be walked yet, and the key's next ones
    // wait for the drawing, as a click-walk's stretch waits for news. And no further ahead of the
    // drawing than the step after the one drawn: once the key is let go, the server walks no
    // more than that.
    const std::optional<TStep> step = THeldMovementKey::stepOfCommand(m_HeldKey.command());
    if (!step || !m_HeldKey.isRepeating() || !m_Plan.isFromKey() || m_StopWait.isWaiting() ||
        !hasStepDrawnAhead() || m_Plan.hasStepsLeft() || !isNextStepDue() || isLineHeldUp()) {
        return;
    }
    const worldmap::TWorldMapCoordinate end = endOfStepsSent();
    const worldmap::TWorldMapCoordinate target(end.getX() + step->m_Dx, end.getY() + step->m_Dy, end.getZ());
    if (!m_Plan.isTarget(end)) {
        // The key's way leads elsewhere than its steps sent: a turn the key handles itself.
        return;
    }
    const QScopedValueRollback<bool> fromKey(m_TargetFromKey, true);
    m_HeldKey.requested(m_HeldKey.command(), now());
    walkTo(target.getX(), target.getY(), target.getZ(), true, step->m_Dx != 0 && step->m_Dy != 0);
}

} // namespace velmo::input
