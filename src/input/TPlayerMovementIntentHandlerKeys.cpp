#include <cstdlib>
#include <optional>
#include <QScopedValueRollback>
#include "input/THeldMovementKey.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "shared/GameFormulas.h"
#include "worldmap/TWorldMapCoordinate.h"

// A movement key's steps: the press, its repeats while held, and the release.
namespace velmo::input {

void TPlayerMovementIntentHandler::releaseHeldKey()
{
    endKeysWalkOnItsStepsSent();
    m_HeldKey.release();
}

void TPlayerMovementIntentHandler::onHeldKeyMayBeLetGo(bool MayBeLetGo)
{
    if (MayBeLetGo) {
        endKeysWalkOnItsStepsSent();
    }
    m_HeldKey.setMayBeLetGo(MayBeLetGo);
    if (!MayBeLetGo) {
        // It was the keyboard's repeat: a repeat that fell due meanwhile goes now.
        callBackAt(now());
    }
}

void TPlayerMovementIntentHandler::heedKeyLetGoUnread()
{
    // The timers and the news of a pass run before the key events read in it: a step of the key
    // sent now would go out after the player let go. While the keyboard says the key is up, the
    // walk does as while the key handler holds a release back, and looks again a repeat later
    // for a keyboard that was wrong.
    if (!m_IsKeyLetGoUnread || !m_HeldKey.mayAskTheKeyboard()) {
        return;
    }
    // Asking is a round trip to the window system, and the walk runs on every frame: the keyboard
    // is asked at the key's repeats, and else at most once a repeat where the world is due for the
    // next step of the key's walk under way, as the wait for a stop's answer goes on, or while it
    // says the key is up. Each of the key's steps asks it again as it is planned.
    const bool underWay = m_Plan.isFromKey() && (m_Plan.hasTarget() || m_Plan.hasStepsLeft() || hasStepDrawnAhead());
    const bool mayStep = m_HeldKey.isRepeatDue(now(), keyboardDelay()) ||
                         (m_HeldKey.mayAskTheKeyboardAgain(now()) &&
                          (m_HeldKey.isLetGoUnread() || (underWay && isNextStepDue()) || m_StopWait.isWaiting()));
    if (mayStep) {
        askTheKeyboard();
    }
}

bool TPlayerMovementIntentHandler::askTheKeyboard()
{
    const bool wasLetGo = m_HeldKey.isLetGoUnread();
    const bool letGo = m_IsKeyLetGoUnread();
    m_HeldKey.keyboardAsked(now());
    if (letGo && !wasLetGo) {
        endKeysWalkOnItsStepsSent();
    }
    m_HeldKey.setLetGoUnread(letGo);
    if (letGo || wasLetGo) {
        callBackAt(now() + (letGo ? THeldMovementKey::RepeatInterval : shared::TMilliseconds(0)));
    }
    return letGo;
}

bool TPlayerMovementIntentHandler::isKeyLetGo()
{
    // The one gate every step of a key passes as it is planned, whatever asked for it: a repeat,
    // the world due for the next step, a stop's answer, a refusal's.
    if (!m_Plan.isFromKey() || m_HeldKey.owesItsStep()) {
        return false;
    }
    if (m_HeldKey.command() == THeldMovementKey::NoCommand || m_HeldKey.mayBeLetGo()) {
        return true;
    }
    return m_IsKeyLetGoUnread && m_HeldKey.mayAskTheKeyboard() && askTheKeyboard();
}

void TPlayerMovementIntentHandler::endKeysWalkOnItsStepsSent()
{
    // Each way a key's step could still go out after the player let go passes here, at the
    // release, or as soon as the key handler holds a release back: the field a repeat asked for
    // while the steps before were on their way, which was to go out when the world is due for it;
    // the step a repeat asked for while a stop is awaited; the key's next step, which waits for
    // the one drawn. The world walks no more than the steps already on their way. But a press
    // walks its one step however short: a key whose step has not gone out yet keeps it.
    if (!m_Plan.isFromKey() || m_HeldKey.owesItsStep()) {
        return;
    }
    m_PendingKeyStep.reset();
    if (m_StopWait.isWaiting()) {
        // The world walks what it had before it reads the stop, and no further.
        m_Plan.clearTarget();
        return;
    }
    m_Plan.endOnStepsLeft(expectedPosition());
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
    const auto beyond = [&step](const worldmap::TWorldMapCoordinate &Field) {
        return worldmap::TWorldMapCoordinate(Field.getX() + step->m_Dx, Field.getY() + step->m_Dy, Field.getZ());
    };
    worldmap::TWorldMapCoordinate target = beyond(expectedPosition());
    if (keyStepAheadOfDrawing()) {
        if (m_HeldKey.isRepeating()) {
            // The key's next step goes out once the last it sent ahead of the drawing is drawn
            // (stepOnWithTheHeldKey). Asked for by a repeat from the field drawn, it would lead
            // elsewhere than those steps after a turn; from where they end, the repeats after a
            // turn would send step after step ahead of a drawing that is not there yet.
            return;
        }
        // The key's last steps went out before they were drawn, and the server walks them: a key
        // pressed another way starts where they end, as it would had it been pressed just after
        // they were sent; one pressed the way of the last of them has its step on its way.
        const TStep last = m_Plan.stepsLeft().back();
        const bool sameWay = last.m_Dx == step->m_Dx && last.m_Dy == step->m_Dy;
        target = sameWay ? endOfStepsSent() : beyond(endOfStepsSent());
    } else if (!m_Plan.isFromKey() && isLastStepSentBegun()) {
        // So does a key pressed once the server has begun the last step of a walk sent.
        target = beyond(endOfStepsSent());
    }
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
    if (!step || !m_HeldKey.isRepeating() || m_HeldKey.mayBeLetGo() || !m_Plan.isFromKey() || m_StopWait.isWaiting() ||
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

bool TPlayerMovementIntentHandler::doesTheWalkEndFacing(quint8 Direction) const
{
    // Nothing more goes out than the steps already on their way; a diagonal step faces the player
    // as the server has it.
    if (m_StopWait.isWaiting() || (m_Plan.hasTarget() && !m_Plan.endsOnItsStepsSent())) {
        return false;
    }
    const std::vector<TStep> steps = stepsOnTheirWay();
    if (steps.empty() || std::abs(steps.back().m_Dx) + std::abs(steps.back().m_Dy) != 1) {
        return false;
    }
    const TStep &last = steps.back();
    const int facing =
        shared::lookDirectionFromMovementDirection(-1, shared::unitStepMovementDirection(last.m_Dx, last.m_Dy));
    return facing == Direction;
}

} // namespace velmo::input
