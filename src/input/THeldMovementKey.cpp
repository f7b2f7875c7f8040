#include "THeldMovementKey.h"
#include "input/TPlayerMovementIntentHandler.h"

namespace velmo::input {
namespace {

using H = TPlayerMovementIntentHandler;
static_assert(H::MovementCommandNone == THeldMovementKey::NoCommand);

} // namespace

qint32 THeldMovementKey::stepCommandOfDirection(qint32 Direction)
{
    static constexpr qint32 commands[] = {H::StepNorth, H::StepNorthEast, H::StepEast, H::StepSouthEast,
                                          H::StepSouth, H::StepSouthWest, H::StepWest, H::StepNorthWest};
    return Direction >= 0 && Direction < 8 ? commands[Direction] : H::MovementCommandNone;
}

qint32 THeldMovementKey::stepCommandOfRotation(qint32 Direction)
{
    static constexpr qint32 commands[] = {H::StepNorth, H::StepEast, H::StepSouth, H::StepWest};
    return Direction >= 0 && Direction < 4 ? commands[Direction] : H::MovementCommandNone;
}

std::optional<quint8> THeldMovementKey::turnOfCommand(qint32 Command)
{
    switch (Command) {
    case H::TurnNorth:
        return 0;
    case H::TurnEast:
        return 1;
    case H::TurnSouth:
        return 2;
    case H::TurnWest:
        return 3;
    default:
        return std::nullopt;
    }
}

std::optional<THeldMovementKey::TStep> THeldMovementKey::stepOfCommand(qint32 Command)
{
    struct TStepCommand
    {
        qint32 m_Command;
        TStep m_Step;
    };
    static constexpr TStepCommand steps[] = {
        {H::StepNorth, {0, -1}},      {H::StepWest, {-1, 0}},      {H::StepEast, {1, 0}},
        {H::StepSouth, {0, 1}},       {H::StepSouthWest, {-1, 1}}, {H::StepSouthEast, {1, 1}},
        {H::StepNorthWest, {-1, -1}}, {H::StepNorthEast, {1, -1}},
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
    m_RepeatCount = Command == m_Command ? m_RepeatCount + 1 : 0;
    m_Command = Command;
}

shared::TMilliseconds THeldMovementKey::repeatAt(shared::TMilliseconds KeyboardDelay) const
{
    return m_LastRequestTime + (m_RepeatCount < 1 ? KeyboardDelay : RepeatInterval);
}

bool THeldMovementKey::isRepeatDue(shared::TMilliseconds Now, shared::TMilliseconds KeyboardDelay) const
{
    return m_Command != NoCommand && Now > repeatAt(KeyboardDelay);
}

} // namespace velmo::input
