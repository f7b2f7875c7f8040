#include <cstdlib>
#include <utility>
#include <vector>
#include "creatures/TCreature.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "worldmap/TWorldMapStorage.h"

// What the server tells the walk: where it moved the player, and the steps it refused.
namespace velmo::input {

void TPlayerMovementIntentHandler::onPlayerPositionUpdated()
{
    const auto pPlayer = player();
    if (!pPlayer || m_DrawnStep.isMovingCreature()) {
        return;
    }
    const worldmap::TWorldMapCoordinate position = pPlayer->getPosition();
    m_DrawWhenHeardFrom = false;
    if (m_LastKnownPosition && *m_LastKnownPosition != position) {
        const qint32 dx = position.getX() - m_LastKnownPosition->getX();
        const qint32 dy = position.getY() - m_LastKnownPosition->getY();
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || position.getZ() != m_LastKnownPosition->getZ()) {
            // Teleported, or moved to another floor: the path no longer leads anywhere.
            stopAutoWalkAndPrediction();
        } else if (m_pWorldMapStorage->getGroundWaypoints(position) != NoGroundSpeed) {
            onServerStep(position, dx, dy);
        } else {
            m_StepStateChanged = true;
        }
    }
    setLastKnownPosition(position);
    // A stop held back for the step drawn ahead is as unanswered as one sent: the server walks
    // on until it reads it.
    m_Plan.serverPutPlayerOn(position, m_StopWait.hasUnansweredStops() || m_StopWait.isStopDeferred());
    if (m_StopWait.isStopDeferred() && !hasStepDrawnAhead()) {
        sendStopAndWait(stepsOnTheirWay());
    } else if (m_StopWait.isWaiting()) {
        // A step the server carried out may be the answer the stop waits for.
        awaitStopAnswer();
    }
}

void TPlayerMovementIntentHandler::onServerStep(const worldmap::TWorldMapCoordinate &Position, qint32 Dx, qint32 Dy)
{
    const worldmap::TWorldMapCoordinate from(Position.getX() - Dx, Position.getY() - Dy, Position.getZ());
    const shared::TMilliseconds stepTime = stepDuration(from, Position);
    const bool drawnStep = m_DrawnStep.isStep(Dx, Dy);
    const std::size_t stepsSent = stepsOnTheirWay().size();
    if (drawnStep) {
        m_Timing.serverStepped(now(), stepTime, stepsSent - 1, m_Timing.stepDrawnAsSent());
    } else if (!hasStepDrawnAhead() && m_DrawnStep.isExpectedMove(m_Plan, Dx, Dy)) {
        // The server took the next step of the stretch before it was drawn.
        m_Timing.serverStepped(now(), stepTime, stepsSent - 1, m_Plan.nextSent());
    } else {
        m_Timing.serverStepped(now(), stepTime, stepsSent, std::nullopt);
    }
    const bool walking = hasStepDrawnAhead() || m_Plan.hasStepsLeft();
    const shared::TMilliseconds firstMoveAt = m_Timing.stepsSentAt() + m_Timing.roundTrip();
    if (drawnStep && m_StopWait.hasUnansweredStops() && !m_StopWait.isWaiting() && now() >= firstMoveAt &&
        now() <= firstMoveAt + m_Timing.stepTime() / 2 + TStopAnswerWait::ServerTimerSlack) {
        // The step drawn of the walk planned anew, back a round trip after it went out, as the
        // server takes the first step of a path it stands for: the server read the stops before
        // it. A move of the old path that a stalled line held up comes at any time.
        m_StopWait.clear();
    }
    if (m_StopWait.onMove(now(), Dx, Dy) == TStopAnswerWait::EMove::BeforeAStop) {
        // A step of the walk the server had before it read a stop.
        if (drawnStep) {
            m_StopWait.stepDrawnCarriedOut(now());
        }
        if (!m_StopWait.isWaiting() && m_Plan.hasTarget()) {
            // The walk planned anew from where the server stood is late: the server walks it from
            // here. Or the walk stands on a target kept for the stop, and the server walked on
            // past it. Stop it again, and plan from where it stops.
            std::vector<TStep> steps = stepsOnTheirWay();
            m_DrawnStep.forget();
            m_Plan.clearPath();
            setLastKnownPosition(Position);
            sendStopAndWait(std::move(steps));
            return;
        }
        // The move took the player creature where the server has it.
        m_DrawnStep.forget();
        return;
    }
    const bool expected = m_DrawnStep.isExpectedMove(m_Plan, Dx, Dy);
    if (drawnStep) {
        m_StopWait.stepDrawnCarriedOut(now());
    }
    std::vector<TStep> steps = stepsOnTheirWay();
    if (!steps.empty()) {
        // The server carried out one of them, from another field than planned.
        steps.erase(steps.begin());
    }
    confirmStep(Dx, Dy);
    if (!expected && walking && !m_StopWait.isWaiting() && m_Plan.hasTarget()) {
        // The server walks the path from another field than it was planned from (a move it made
        // before it read a stop): stop it, and plan anew from the field it reports.
        m_Plan.clearPath();
        setLastKnownPosition(Position);
        sendStopAndWait(std::move(steps));
    }
}

void TPlayerMovementIntentHandler::setLastKnownPosition(const worldmap::TWorldMapCoordinate &Position)
{
    m_LastKnownPosition = Position;
}

void TPlayerMovementIntentHandler::onSnapBack(quint8 /*Direction*/)
{
    m_NextStepAllowedAt = now() + shared::TMilliseconds(1);
    m_DrawWhenHeardFrom = false;
    switch (m_StopWait.onSnapBack()) {
    case TStopAnswerWait::ESnapBack::EarlierStop:
    case TStopAnswerWait::ESnapBack::LateAnswer:
        // The server stands where it last put the player, which the walk since starts from.
        return;
    case TStopAnswerWait::ESnapBack::EndsTheWait:
        // A step drawn ahead and not carried out was dropped with the rest.
        m_DrawnStepDropped = hasStepDrawnAhead();
        takeBackPrediction();
        awaitStopAnswer();
        return;
    case TStopAnswerWait::ESnapBack::Refusal:
        break;
    }
    if (m_Plan.reachesTarget()) {
        // A refused walk onto a field is not tried again by itself.
        m_Plan.clearTarget();
    }
    const worldmap::TWorldMapCoordinate lastKnown = m_LastKnownPosition.value_or(worldmap::TWorldMapCoordinate());
    if (m_SnapBackCount > 0 && lastKnown == m_SnapBackPosition) {
        ++m_SnapBackCount;
    } else {
        m_SnapBackCount = 1;
    }
    m_SnapBackPosition = lastKnown;
    if (m_SnapBackCount > SnapBacksBeforeCancel) {
        clearAutoWalk();
        Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GameActionTypeStopAttacking, 0));
        Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GameActionTypeStopFollowing, 0));
        Q_EMIT sendCancel();
        m_SnapBackCount = 0;
    }
    if (replanFromCurrentPosition()) {
        sendPendingSteps();
    }
}

} // namespace velmo::input
