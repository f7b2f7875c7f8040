/*
 * Tracks one held movement command and computes when it is due again from its last request time
 * and repeat count. requested() and holdRepeating() set both, stepDrawn() can only pull the time
 * back, and repeatAt() and isRepeatDue() read them. The static functions translate between
 * directions, commands, turns and steps.
 */
#include "THeldMovementKey.h"
#include <algorithm>
#include "input/EMovementCommand.h"

namespace velmo::input {

// The tables return MovementCommandNone where the class tests for NoCommand, so the two must stay
// equal.
static_assert(MovementCommandNone == THeldMovementKey::NoCommand);

qint32 THeldMovementKey::stepCommandOfDirection(qint32 Direction)
{
    static constexpr qint32 commands[] = {StepNorth, StepNorthEast, StepEast, StepSouthEast,
                                          StepSouth, StepSouthWest, StepWest, StepNorthWest};
    return Direction >= 0 && Direction < 8 ? commands[Direction] : MovementCommandNone;
}

qint32 THeldMovementKey::stepCommandOfRotation(qint32 Direction)
{
    static constexpr qint32 commands[] = {StepNorth, StepEast, StepSouth, StepWest};
    return Direction >= 0 && Direction < 4 ? commands[Direction] : MovementCommandNone;
}

std::optional<quint8> THeldMovementKey::turnOfCommand(qint32 Command)
{
    switch (Command) {
    case TurnNorth:
        return 0;
    case TurnEast:
        return 1;
    case TurnSouth:
        return 2;
    case TurnWest:
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<TStep> THeldMovementKey::stepOfCommand(qint32 Command)
{
    struct TStepCommand
    {
        qint32 m_Command;
        TStep m_Step;
    };
    // y grows southwards, so north is {0, -1}.
    static constexpr TStepCommand steps[] = {
        {StepNorth, {0, -1}},     {StepWest, {-1, 0}},     {StepEast, {1, 0}},        {StepSouth, {0, 1}},
        {StepSouthWest, {-1, 1}}, {StepSouthEast, {1, 1}}, {StepNorthWest, {-1, -1}}, {StepNorthEast, {1, -1}},
    };
    for (const TStepCommand &step : steps) {
        if (step.m_Command == Command) {
            return step.m_Step;
        }
    }
    return std::nullopt;
}

void THeldMovementKey::requested(qint32 Command, shared::TMilliseconds Now)
{
    m_LastRequestTime = Now;
    // After release() the same key counts as a press again, but after hold() with this command it
    // counts as a repeat.
    if (Command != m_Command) {
        // A press.
        m_RepeatCount = 0;
        m_StepOwed = true;
        m_MayBeLetGo = false;
        m_LetGoUnread = false;
    } else {
        ++m_RepeatCount;
    }
    m_Command = Command;
}

void THeldMovementKey::holdRepeating(qint32 Command, shared::TMilliseconds Now)
{
    m_Command = Command;
    // One repeat already counted makes repeatAt() use RepeatInterval.
    m_RepeatCount = 1;
    m_LastRequestTime = Now;
    m_StepOwed = false;
    m_MayBeLetGo = false;
    m_LetGoUnread = false;
}

void THeldMovementKey::stepDrawn(shared::TMilliseconds Now, shared::TMilliseconds LastSentAt)
{
    if (m_Command != NoCommand && m_RepeatCount >= 1) {
        // With the last request at 1000 and now 1030, a step sent at 960 gives 980, due at 1030.
        // One sent at 990 gives 990, due at 1040.
        m_LastRequestTime = std::min(m_LastRequestTime, std::max(Now - RepeatInterval, LastSentAt));
    }
}

shared::TMilliseconds THeldMovementKey::repeatAt(shared::TMilliseconds KeyboardDelay) const
{
    // Pressed at 1000 with a delay of 250, the key is due at 1250.
    return m_LastRequestTime + (m_RepeatCount < 1 ? KeyboardDelay : RepeatInterval);
}

bool THeldMovementKey::isRepeatDue(shared::TMilliseconds Now, shared::TMilliseconds KeyboardDelay) const
{
    // Due once the wait has passed, not a millisecond after: the clock counts whole milliseconds,
    // and a repeat a millisecond late misses a world that walks on a beat by a whole beat.
    return m_Command != NoCommand && !mayBeLetGo() && Now >= repeatAt(KeyboardDelay);
}

} // namespace velmo::input
