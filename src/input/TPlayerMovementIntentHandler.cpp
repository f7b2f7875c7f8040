#include "TPlayerMovementIntentHandler.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <QScopedValueRollback>
#include "chat/ChatmessageModes.h"
#include "chat/TTextStorage.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "input/actions/EGameActionType.h"
#include "input/pathsearch/PathSearch.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/IClockService.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::input {
namespace {

constexpr quint8 Blocked = 1;

using H = TPlayerMovementIntentHandler;
/// One of the handler's messages without arguments.
using TSignal = void (H::*)();

} // namespace

TPlayerMovementIntentHandler::TPlayerMovementIntentHandler(
    const TPlayerMovementIntentHandlerConfiguration &Configuration,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<shared::IClockService> pClock,
    std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage, std::shared_ptr<chat::TTextStorage> pTextStorage,
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator)
    : m_Configuration(Configuration), m_pClientOptions(std::move(pClientOptions)), m_pClock(std::move(pClock)),
      m_pWorldMapStorage(std::move(pWorldMapStorage)), m_pTextStorage(std::move(pTextStorage)),
      m_pSpeedCalculator(std::move(pSpeedCalculator)), m_WalkStart(m_pClientOptions, std::move(pCreatureStorage)),
      m_pCurrentIntent(std::make_shared<TMovementIntentStop>()), m_DrawnStep(m_pWorldMapStorage)
{
    qRegisterMetaType<std::vector<velmo::input::ECreatureMoveDirection>>("std::vector<velmo::input::ECreatureMoveDirection>");
    qRegisterMetaType<velmo::shared::TMilliseconds>("velmo::shared::TMilliseconds");
}

TPlayerMovementIntentHandler::~TPlayerMovementIntentHandler() = default;

shared::TMilliseconds TPlayerMovementIntentHandler::now() const
{
    return m_pClock->getMilliseconds();
}

shared::TMilliseconds TPlayerMovementIntentHandler::keyboardDelay() const
{
    return shared::TMilliseconds(m_pClientOptions->getGeneralOptions()->keyboardDelayMillis());
}

void TPlayerMovementIntentHandler::setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage)
{
    m_pTileStorage = std::move(pTileStorage);
}

void TPlayerMovementIntentHandler::setPlayerCreature(std::weak_ptr<creatures::TCreature> pPlayerCreature)
{
    if (const auto pOld = player()) {
        disconnect(pOld.get(), &creatures::TCreature::positionWasUpdated, this,
                   &TPlayerMovementIntentHandler::onPlayerPositionUpdated);
    }
    m_pPlayerCreature = std::move(pPlayerCreature);
    m_LastKnownPosition.reset();
    if (const auto pPlayer = player()) {
        connect(pPlayer.get(), &creatures::TCreature::positionWasUpdated, this,
                &TPlayerMovementIntentHandler::onPlayerPositionUpdated);
        setLastKnownPosition(pPlayer->getPosition());
        m_SpeedSeen = pPlayer->getSpeed();
    }
}

void TPlayerMovementIntentHandler::setPlayerTactics(std::shared_ptr<IPlayerTactics> pPlayerTactics)
{
    m_WalkStart.setPlayerTactics(std::move(pPlayerTactics));
}

worldmap::TWorldMapCoordinate TPlayerMovementIntentHandler::playerPosition(const creatures::TCreature &Player) const
{
    return m_LastKnownPosition.value_or(Player.getPosition());
}

void TPlayerMovementIntentHandler::processFrame()
{
    m_Timing.frameDrawn(now());
    walkOn();
}

void TPlayerMovementIntentHandler::walkOn()
{
    heedKeyLetGoUnread();
    retimeStepDrawnAhead();
    heedAChangeOfSpeed();
    if (m_HeldKey.isRepeatDue(now(), keyboardDelay())) {
        requestMovement(m_HeldKey.command());
    }
    if (isReadyForNextStep()) {
        sendPendingSteps();
    }
    if (m_PendingTurn && !isUnderWay()) {
        // The steps asked for before the turn are carried out or given up.
        sendPendingTurn();
    }
    keepPinging();
}

void TPlayerMovementIntentHandler::onTimedCallback()
{
    m_Callbacks.calledBack(now());
    walkOn();
    if (const std::optional<shared::TMilliseconds> next = m_Callbacks.earliest()) {
        // Asked for, and not due yet.
        Q_EMIT requestTimedCallback(*next);
    }
}

void TPlayerMovementIntentHandler::callBackAt(shared::TMilliseconds When)
{
    if (const std::optional<shared::TMilliseconds> earliest = m_Callbacks.ask(When)) {
        Q_EMIT requestTimedCallback(*earliest);
    }
}

void TPlayerMovementIntentHandler::setIntent(std::shared_ptr<TPlayerMovementIntent> pIntent)
{
    if (!pIntent) {
        return;
    }
    const std::shared_ptr<TPlayerMovementIntent> pOld = m_pCurrentIntent;
    m_pCurrentIntent = m_pTileStorage ? std::move(pIntent) : std::make_shared<TMovementIntentStop>();
    // Decided by the intent's class rather than its kind code alone, so that an intent of an
    // unexpected class counts as a stop instead of being misread.
    const TPlayerMovementIntent *pCurrent = m_pCurrentIntent.get();
    if (const auto *pTarget = dynamic_cast<const TMovementIntentTargetCoordinate *>(pCurrent)) {
        m_pTileStorage->pruneBlockedFields();
        walkTo(pTarget->getTarget().getX(), pTarget->getTarget().getY(), pTarget->getTarget().getZ(),
               pTarget->getFlag() != 0, false);
    } else if (const auto *pDirection = dynamic_cast<const TMovementIntentDirection *>(pCurrent)) {
        const qint32 command = THeldMovementKey::stepCommandOfDirection(pDirection->getDirection());
        const auto *pOldRotate = dynamic_cast<const TMovementIntentRotate *>(pOld.get());
        const qint32 turnedWith =
            pOldRotate ? THeldMovementKey::stepCommandOfRotation(pOldRotate->getDirection()) : MovementCommandNone;
        if (turnedWith != MovementCommandNone && turnedWith == command) {
            // The turn modifier was let go while the arrow stays held. That press was the turn;
            // the walk goes on with the key's next repeat, so that an arrow let go in the same
            // instant as the modifier (a macro, a tool typing the chord) has only turned.
            m_HeldKey.holdRepeating(command, now());
            callBackAt(m_HeldKey.repeatAt(keyboardDelay()));
        } else {
            // Another arrow after a turn is a press of its own.
            m_HeldKey.hold(turnedWith);
            requestMovement(command);
        }
    } else if (const auto *pRotate = dynamic_cast<const TMovementIntentRotate *>(pCurrent)) {
        // The key's walk ends on its steps on their way: the turn comes after them.
        releaseHeldKey();
        if (isUnderWay() && !doesTheWalkEndFacing(pRotate->getDirection())) {
            // Steps asked for before may not be carried out yet: the turn follows them, once
            // their moves are back. Sent right behind them, it would overtake them at a server
            // whose steps come a little late, which turns the player at once and walks after,
            // each step facing the player its own way.
            m_PendingTurn = pRotate->getDirection();
        } else {
            // The last step on its way faces the player the turn's way: the server may turn the
            // player before it, as it reads the turn, and the step leaves the player facing so.
            m_PendingTurn.reset();
            sendRotate(pRotate->getDirection());
        }
    } else {
        releaseHeldKey();
    }
    updatePlayerKeepsMoving();
}

void TPlayerMovementIntentHandler::updatePlayerKeepsMoving()
{
    if (const auto pPlayer = player()) {
        pPlayer->setKeepsMoving(m_pCurrentIntent && m_pCurrentIntent->getType() != PlayerMovementIntentStop);
    }
}

void TPlayerMovementIntentHandler::sendRotate(quint8 Direction)
{
    static constexpr TSignal turns[] = {&H::sendRotateNorth, &H::sendRotateEast, &H::sendRotateSouth,
                                        &H::sendRotateWest};
    if (Direction < std::size(turns)) {
        Q_EMIT (this->*turns[Direction])();
    }
}

void TPlayerMovementIntentHandler::sendPath(const std::vector<int> &Steps)
{
    std::vector<ECreatureMoveDirection> directions;
    directions.reserve(Steps.size());
    for (const int step : Steps) {
        directions.push_back(moveDirectionOfPathStep(step));
    }
    Q_EMIT sendGoPath(directions);
}

void TPlayerMovementIntentHandler::sendPendingTurn()
{
    if (m_PendingTurn) {
        const quint8 direction = *m_PendingTurn;
        m_PendingTurn.reset();
        sendRotate(direction);
    }
}

void TPlayerMovementIntentHandler::sendPendingSteps()
{
    onWalkStart();
    sendSteps();
}

bool TPlayerMovementIntentHandler::isUnderWay() const
{
    if (m_Plan.hasStepsLeft() || hasStepDrawnAhead() || m_StopWait.isWaiting()) {
        return true;
    }
    // A target kept for a stop the server may never answer is no step to come while the player
    // stands on it.
    const auto pPlayer = player();
    return m_Plan.hasTarget() && !(pPlayer && m_Plan.isTarget(playerPosition(*pPlayer)));
}

void TPlayerMovementIntentHandler::sendSteps()
{
    const std::vector<int> path = m_Plan.newSteps();
    if (path.empty()) {
        return;
    }
    m_Pings.messageSent(true);
    m_LastStretchReadFirst = false;
    if (m_Plan.isFromKey()) {
        m_HeldKey.stepSent();
    }
    if (path.size() > 1 || m_NextStretchReplaces) {
        m_NextStretchReplaces = false;
        sendPath(path);
    } else if (path.front() >= PathStepEast && path.front() <= PathStepSouthEast) {
        // Path step codes run from 1 east counter-clockwise to 8 south-east.
        static constexpr TSignal steps[] = {&H::sendGoEast, &H::sendGoNorthEast, &H::sendGoNorth, &H::sendGoNorthWest,
                                            &H::sendGoWest, &H::sendGoSouthWest, &H::sendGoSouth, &H::sendGoSouthEast};
        Q_EMIT (this->*steps[path.front() - PathStepEast])();
    }
    pingWhereDue();
    keepTheDrawingInPhase();
}

void TPlayerMovementIntentHandler::onWalkStart()
{
    for (std::shared_ptr<IGameAction> &pAction : m_WalkStart.actions()) {
        Q_EMIT publishGameAction(std::move(pAction));
    }
}

void TPlayerMovementIntentHandler::walkTo(qint32 X, qint32 Y, qint32 Z, bool MayEndOnBlockedGoal,
                                          bool DiagonalNeighbourDirect)
{
    switch (setAutoWalkTarget(X, Y, Z, MayEndOnBlockedGoal, DiagonalNeighbourDirect)) {
    case 1:
        sendPendingSteps();
        break;
    case 2:
        onWalkStart();
        if (hasStepDrawnAhead() && !m_StopWait.isStepDrawnAtTheServer(now()) && !isBackOntoTheServersField({X, Y, Z}) &&
            (isStepDrawnOnTheWayTo({X, Y, Z}) ||
             (canReckonTheServersSteps() && !isStopAheadOfTheStepDrawn() && !mayAStopStillDropTheStepDrawn()))) {
            // The server may well take the step drawn ahead before it reads a stop sent now: the
            // stop waits until it has, and the step stands. Not a step that leads away, where the
            // world may still keep a wait after a refusal: the stop goes at once, and may drop it;
            // where it comes too late, the step stays drawn until the world's word.
            m_StopWait.deferStop();
            sendDeferredStopWhenDue();
        } else {
            const bool dropsTheStepDrawn = hasStepDrawnAhead() && canReckonTheServersSteps() &&
                                           (isStopAheadOfTheStepDrawn() || isBackOntoTheServersField({X, Y, Z}));
            sendStopAndWait(sentStepsOnTheirWay());
            if (dropsTheStepDrawn) {
                // The server never takes it: the drawing turns back at once, not once the stop's
                // answer has come.
                m_DrawnStepDropped = true;
                takeBackPrediction();
                m_NextStepAllowedAt = now();
            }
        }
        break;
    default:
        break;
    }
}

void TPlayerMovementIntentHandler::sendStopAndWait(std::vector<TSentStep> StepsOnTheirWay)
{
    // With a step drawn ahead that the server has carried out by its pace, at once: its move
    // confirms it, or the stop's answer shows the server stopped short; held back, the server
    // would walk on meanwhile.
    const quint64 stop = m_Pings.messageSent(false);
    Q_EMIT sendStop();
    m_LastStretchReadFirst = false;
    m_DrawnStepDropped = false;
    // The stop's answer is the world's word on steps kept after a refusal.
    m_AwaitingTheWordOnStepsKept = false;
    m_StopWait.stopSent(stop, std::move(StepsOnTheirWay));
    // Its answer comes after every move the server made before reading the stop, and after its
    // snap back: a server that drops a path without a word shows it so.
    pingBehindStop();
    awaitStopAnswer();
}

void TPlayerMovementIntentHandler::sendDeferredStopWhenDue()
{
    // Not held until the step drawn ahead is done: by then the server would be on the next one.
    // But past a wait the world may keep after a refusal: sent before, the stop could drop the
    // step it leaves be.
    if (mayAStopStillDropTheStepDrawn()) {
        callBackAt(*worldsWaitAfterItsRefusalEndsAt() + shared::TMilliseconds(1));
        return;
    }
    const TStopAnswerWait::TNext next = m_StopWait.next(now(), hasStepDrawnAhead());
    if (next.m_Next == TStopAnswerWait::ENext::Wait) {
        if (next.m_Until) {
            callBackAt(*next.m_Until + shared::TMilliseconds(1));
        }
        return;
    }
    sendStopAndWait(sentStepsOnTheirWay());
}

void TPlayerMovementIntentHandler::awaitStopAnswer()
{
    m_StepStateChanged = true;
    callBackAt(std::max(now(), m_NextStepAllowedAt) + shared::TMilliseconds(1));
}

bool TPlayerMovementIntentHandler::endStopWait()
{
    const TStopAnswerWait::TNext next = m_StopWait.next(now(), hasStepDrawnAhead());
    if (next.m_Next == TStopAnswerWait::ENext::Wait) {
        // Looked at again on the news that ends the wait, or when the stop held back is due.
        m_StepStateChanged = true;
        if (next.m_Until) {
            callBackAt(*next.m_Until + shared::TMilliseconds(1));
        }
        return false;
    }
    if (next.m_Next == TStopAnswerWait::ENext::SendStop) {
        sendStopAndWait(sentStepsOnTheirWay());
        return false;
    }
    // The server read the stop and every move it made before has come in: a step drawn ahead and
    // not carried out was dropped with the rest.
    const bool drawnStepDropped = m_DrawnStepDropped || hasStepDrawnAhead();
    m_DrawnStepDropped = false;
    takeBackPrediction();
    const worldmap::TWorldMapCoordinate expected = expectedPosition();
    if (m_PendingKeyStep && !(drawnStepDropped && m_Plan.isTargetWithinAStepOf(expected))) {
        // The key steps from where the server stopped. Where that is short of the field the
        // character was shown on as the key went down, from that field, as the player saw it, but
        // never further than a step from where the server has the player: a press asks for one.
        const QScopedValueRollback<bool> fromKey(m_TargetFromKey, true);
        setAutoWalkTarget(expected.getX() + m_PendingKeyStep->m_Dx, expected.getY() + m_PendingKeyStep->m_Dy,
                          expected.getZ(), m_Plan.mayEndOnBlockedGoal(), m_Plan.diagonalNeighbourDirect());
    }
    m_PendingKeyStep.reset();
    m_HoldFirstStepForServer = true;
    return replan() == 1;
}

void TPlayerMovementIntentHandler::takeBackPrediction()
{
    if (hasStepDrawnAhead()) {
        predictMove(0, 0);
        m_DrawnStep.forget();
    }
}

worldmap::TWorldMapCoordinate TPlayerMovementIntentHandler::expectedPosition() const
{
    const auto pPlayer = player();
    return m_DrawnStep.endFrom(pPlayer ? playerPosition(*pPlayer) : worldmap::TWorldMapCoordinate());
}

worldmap::TWorldMapCoordinate TPlayerMovementIntentHandler::endOfStepsSent() const
{
    return m_Plan.endOfStepsLeft(expectedPosition());
}

int TPlayerMovementIntentHandler::setAutoWalkTarget(qint32 X, qint32 Y, qint32 Z, bool MayEndOnBlockedGoal,
                                                    bool DiagonalNeighbourDirect)
{
    const auto pPlayer = player();
    if (!pPlayer) {
        return 0;
    }
    const worldmap::TWorldMapCoordinate target(X, Y, Z);
    // A held key's repeat asks for the field the target already is. A click on the field the
    // player creature is drawn stepping onto is a target like any other: the walk ends there.
    if (m_Plan.isTarget(target)) {
        return 0;
    }
    if (m_PendingTurn) {
        // The player walks on after the turn: it goes out first, and the walk decides the facing.
        sendPendingTurn();
    }
    const bool keyStepAhead = keyStepAheadOfDrawing();
    m_Plan.setTarget(target, MayEndOnBlockedGoal, DiagonalNeighbourDirect, m_TargetFromKey);
    m_PendingKeyStep.reset();
    quint8 state = m_pWorldMapStorage->getWalkability(target);
    const worldmap::TWorldMapCoordinate position = playerPosition(*pPlayer);
    const qint32 dx = X - position.getX();
    const qint32 dy = Y - position.getY();
    if (Z == position.getZ() && std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx != 0 || dy != 0)
        && isDirectStepAllowed(stepDirectionBetweenCoordinates(shared::TExtent(dx, dy, 0)))) {
        state = 0;
    }
    if (m_pWorldMapStorage->isInStoredVolume(target) && Z == position.getZ() && target != position && state == Blocked) {
        showStatusText("sorry_not_possible");
        m_Plan.clearTarget();
        return 0;
    }
    if (m_StopWait.isWaiting()) {
        return 0;
    }
    if (m_Plan.isEmpty()) {
        return replan();
    }
    if (!m_Plan.hasStepsLeft()) {
        // Only the step drawn ahead is on its way: the new way follows it, unless it leads away
        // and a stop sent now surely reaches the server before it begins that step, or may,
        // the world still in a wait after a refusal.
        return hasStepDrawnAhead() && !isStepDrawnOnTheWayTo(target) &&
                       (!canReckonTheServersSteps() || isStopAheadOfTheStepDrawn() || mayAStopStillDropTheStepDrawn())
                   ? 2
                   : 0;
    }
    if (keyStepAhead && m_TargetFromKey) {
        // A key's new way follows the key's step sent ahead of its drawing: nothing drawn is to
        // be dropped, and the next step goes out when it is due.
        return 0;
    }
    if (isLastStepSentBegun()) {
        // A stop sent now would drop none of the steps sent: the new way starts where they end,
        // and goes out as the next stretch does, when the server is due for it.
        return 0;
    }
    return 2;
}

int TPlayerMovementIntentHandler::replan()
{
    return planNextStretch(false);
}

int TPlayerMovementIntentHandler::planNextStretch(bool AfterStepsLeft)
{
    if (!AfterStepsLeft) {
        m_Plan.clearPath();
    }
    m_StopWait.endWait();
    if (!m_Plan.hasTarget() || !m_pTileStorage) {
        return 0;
    }
    if (isKeyLetGo()) {
        // The world walks no more of the key's steps than those on their way.
        if (!AfterStepsLeft) {
            m_Plan.clearTarget();
        }
        return 0;
    }
    if (m_DrawnStep.isDiagonal() || (hasStepDrawnAhead() && m_StopWait.hasUnansweredStops())) {
        // A diagonal step still on its way: its end is not sure enough to plan from. Nor is the
        // end of any step drawn ahead while the server may not have read a stop yet: it may
        // still drop that step.
        if (player()) {
            m_StepStateChanged = true;
        }
        return 0;
    }
    const worldmap::TWorldMapCoordinate from = AfterStepsLeft ? endOfStepsSent() : expectedPosition();
    // Judged before the new steps join those on their way.
    const bool toAWorldThatMayWalk = mayTheWorldWalkAsAMessageSentNowArrives();
    const int result =
        m_Plan.planFrom(from, walkCosts(), m_StopWait.hasUnansweredStops() || hasStepDrawnAhead() || AfterStepsLeft,
                        AfterStepsLeft);
    const std::vector<int> newSteps = m_Plan.newSteps();
    if (result > 0 && !newSteps.empty()) {
        // They go out as soon as the path search is done, which can take a while.
        m_Plan.newStepsSent(now(), toAWorldThatMayWalk);
        stepAlongPath();
        return 1;
    }
    switch (result) {
    case PathSearchNoWay:
        showStatusText("there_is_no_way");
        break;
    case PathSearchGoalOutOfRange:
        showStatusText("destination_out_of_range");
        break;
    case PathSearchGoalDownstairs:
        showStatusText("first_go_downstairs");
        break;
    case PathSearchGoalUpstairs:
        showStatusText("first_go_upstairs");
        break;
    default:
        break;
    }
    return 0;
}

void TPlayerMovementIntentHandler::stepAlongPath()
{
    const auto pPlayer = player();
    if (!pPlayer || m_StopWait.isWaiting() || pPlayer->isDead() || !m_Plan.hasStepsLeft()) {
        return;
    }
    if (hasStepDrawnAhead() || (m_AwaitingTheWordOnStepsKept && m_StepsKeptMayBeRefused)) {
        // Steps the world may have refused are drawn by its moves, should it walk them.
        m_StepStateChanged = true;
        return;
    }
    if (m_SentAheadOfDrawing && (!isNextStepToBeDrawn() || !pPlayer->allowsNextMovement())) {
        // The stretch went to the server ahead of the drawing: its first step is drawn once the
        // step before is.
        m_StepStateChanged = true;
        callBackAt(m_NextStepAllowedAt + shared::TMilliseconds(1));
        return;
    }
    if (m_HoldFirstStepForServer && now() < m_Timing.reachesTheServerReadyAt()) {
        // A path sent right after the server stopped: the server takes its first step only a
        // step after its last one. Drawn sooner, the step would run ahead of the server, and a
        // stop could drop it under the character drawn.
        m_StepStateChanged = true;
        callBackAt(m_Timing.reachesTheServerReadyAt() + shared::TMilliseconds(1));
        return;
    }
    m_HoldFirstStepForServer = false;
    m_SentAheadOfDrawing = false;
    const TStep step = m_Plan.nextStep();
    const TSentStep sent = m_Plan.nextSent();
    const worldmap::TWorldMapCoordinate position = playerPosition(*pPlayer);
    const worldmap::TWorldMapCoordinate target(position.getX() + step.m_Dx, position.getY() + step.m_Dy,
                                               position.getZ());
    const quint8 state = m_pWorldMapStorage->getWalkability(target);
    if (state == Blocked) {
        return;
    }
    if (m_pWorldMapStorage->getGroundWaypoints(target) != NoGroundSpeed) {
        confirmStep(step.m_Dx, step.m_Dy);
    } else {
        m_StepStateChanged = true;
    }
    m_DrawnStep.draw(step.m_Dx, step.m_Dy, sent);
    if (state == 0) {
        predictMove(step.m_Dx, step.m_Dy);
    }
    const std::vector<TSentStep> after = m_Plan.sentStepsLeft();
    m_StopWait.stepDrawn(m_Timing.firstStepBeginsAt());
    m_DrawnStep.setStepTime(stepDrawnNow(position, target));
    keepTheDrawingInPhase();
    if (m_Plan.isFromKey()) {
        m_HeldKey.stepDrawn(now(), after.empty() ? sent.m_SentAt : after.back().m_SentAt);
        callBackAt(m_HeldKey.repeatAt(keyboardDelay()));
    }
    // The next step of the stretch is drawn once this one is; the next stretch goes out ahead of
    // the drawing when the server is due for it.
    callBackAt(
        (isNextStretchAhead() ? std::min(m_NextStepAllowedAt, m_Timing.sendAheadAt()) : m_NextStepAllowedAt) +
        shared::TMilliseconds(1));
    if (m_Plan.isFromKey() && m_HeldKey.isRepeating()) {
        // So does a held key's next step; this one is drawn to its end all the same.
        callBackAt(m_Timing.sendAheadAt() + shared::TMilliseconds(1));
    }
}

shared::TMilliseconds TPlayerMovementIntentHandler::stepDrawnNow(const worldmap::TWorldMapCoordinate &From,
                                                                const worldmap::TWorldMapCoordinate &To)
{
    // Drawn at the speed and on the ground as they are now, from when the step was due to be
    // drawn where it follows the one before: a busy machine draws it a frame late, or a held
    // key's a little early, at the turn nearest to it, and each step reckoned from that turn
    // would put the drawing, and the held key's steps that wait for it, further behind the
    // server, or ahead of it. The creature catches up within the second half of the step.
    const shared::TMilliseconds duration = stepDuration(From, To);
    const bool followsOn =
        now() - m_NextStepAllowedAt <= duration / 2 && m_NextStepAllowedAt - now() < nextStepDrawnEarlyBy();
    m_NextStepAllowedAt = (followsOn ? m_NextStepAllowedAt : now()) + duration;
    return duration;
}

void TPlayerMovementIntentHandler::predictMove(qint32 Dx, qint32 Dy)
{
    if (const auto pPlayer = player()) {
        m_DrawnStep.moveCreature(pPlayer, playerPosition(*pPlayer), Dx, Dy);
    }
}

bool TPlayerMovementIntentHandler::isReadyForNextStep()
{
    const auto pPlayer = player();
    if (pPlayer && m_StopWait.isStopDeferred()) {
        sendDeferredStopWhenDue();
        return false;
    }
    searchNextStretchAhead();
    if (pPlayer) {
        stepOnWithTheHeldKey();
    }
    if (pPlayer && m_Plan.hasStepsLeft() && isNextStretchAhead() && isNextStepDue()) {
        // The server is about to walk the last steps sent, while the drawing is behind: the next
        // stretch goes after them, by the server's time and not by the drawing's.
        m_SentAheadOfDrawing = true;
        return planNextStretch(true) == 1;
    }
    if (!pPlayer || !m_StepStateChanged) {
        return false;
    }
    // The next step or stretch is planned from where the last step sent ends, and sent to reach
    // the server a little before the server is due for it: after the step before has begun
    // there, so that a stretch does not replace it, and late in that step, so that a fall of the
    // line's delay, or a round trip taken too high, still brings it there after that step began.
    // Only drawing waits for the drawn movement.
    const bool sendAhead = !m_StopWait.isWaiting() && !m_Plan.hasStepsLeft();
    if (sendAhead ? !isNextStepDue() : !isNextStepToBeDrawn() || !pPlayer->allowsNextMovement()) {
        return false;
    }
    m_StepStateChanged = false;
    if (m_StopWait.isWaiting()) {
        // No answer to the stop may ever come: once the steps drawn ahead are settled, walk on
        // towards the newest target.
        return endStopWait();
    }
    if (m_Plan.hasStepsLeft()) {
        stepAlongPath();
        if (!m_Plan.isFromKey() || m_Plan.hasStepsLeft() || !hasStepDrawnAhead()) {
            return false;
        }
        // A held key's next step goes out as soon as this one is drawn, where the world is due
        // for it: a busy machine's next turn may come a frame too late for the world.
        stepOnWithTheHeldKey();
        if (!m_StepStateChanged || m_StopWait.isWaiting() || !isNextStepDue()) {
            return false;
        }
        m_StepStateChanged = false;
    }
    m_SentAheadOfDrawing = true;
    if (replan() != 1) {
        m_SentAheadOfDrawing = false;
        return false;
    }
    return true;
}

TPlayerWalkCostSource TPlayerMovementIntentHandler::walkCosts() const
{
    std::vector<worldmap::TWorldMapCoordinate> playerFields;
    if (const auto pPlayer = player()) {
        playerFields = {playerPosition(*pPlayer), pPlayer->getPosition()};
    }
    return {*m_pTileStorage, std::move(playerFields)};
}

void TPlayerMovementIntentHandler::searchNextStretchAhead()
{
    if (!player() || !m_pTileStorage || !isNextStretchAhead() || m_DrawnStep.isDiagonal() ||
        !(m_Plan.hasStepsLeft() || hasStepDrawnAhead()) || now() + m_Timing.lastStepTime() < m_Timing.sendAheadAt()) {
        return;
    }
    // A step before the next stretch is due to go out, from where the steps sent end.
    const worldmap::TWorldMapCoordinate end = endOfStepsSent();
    if (!m_Plan.hasSearchedAheadFrom(end)) {
        m_Plan.searchAhead(end, walkCosts());
    }
}

void TPlayerMovementIntentHandler::confirmStep(qint32 Dx, qint32 Dy)
{
    if (!m_DrawnStep.confirm(Dx, Dy)) {
        m_Plan.advance();
        m_StepStateChanged = true;
    }
}

bool TPlayerMovementIntentHandler::replanFromCurrentPosition()
{
    m_Plan.clearPath();
    if (!player()) {
        m_DrawnStep.forget();
        return false;
    }
    if (hasStepDrawnAhead() || !m_StepStateChanged) {
        confirmStep(0, 0);
        predictMove(0, 0);
        return replan() == 1;
    }
    return false;
}

void TPlayerMovementIntentHandler::clearAutoWalk()
{
    if (stepsOnTheirWay().empty()) {
        m_Plan.clear();
        m_AwaitingTheWordOnStepsKept = false;
        m_StepsKeptMayBeRefused = false;
    } else {
        // The steps already on their way are the world's to walk, refuse or drop, whatever ends the
        // walk: it ends where they end, and follows what the world does with them, as it waits for
        // its word on those it may have refused. Forgotten, they would leave a key held on, or the
        // player's next click, to go on from a field the world walks on from.
        m_Plan.endOnStepsLeft(expectedPosition());
    }
    m_StopWait.endWait();
    m_PendingKeyStep.reset();
    m_HoldFirstStepForServer = false;
    m_SentAheadOfDrawing = false;
    m_NextStretchReplaces = false;
    m_LastStretchReadFirst = false;
    m_pCurrentIntent = std::make_shared<TMovementIntentStop>();
}

void TPlayerMovementIntentHandler::stopAutoWalkAndPrediction()
{
    // The player was put elsewhere: the steps sent lead nowhere, and what the server still answers
    // to stops sent before is moot.
    m_DrawnStep.forget();
    m_Plan.clearPath();
    clearAutoWalk();
    m_StopWait.clear();
    if (player()) {
        m_StepStateChanged = false;
    }
}

bool TPlayerMovementIntentHandler::isDirectStepAllowed(ECreatureMoveDirection Direction) const
{
    const auto pPlayer = player();
    if (!pPlayer) {
        return false;
    }
    qint32 dx = 0;
    qint32 dy = 0;
    switch (Direction) {
    case CreatureMoveNorth:
        dy = -1;
        break;
    case CreatureMoveEast:
        dx = 1;
        break;
    case CreatureMoveSouth:
        dy = 1;
        break;
    case CreatureMoveWest:
        dx = -1;
        break;
    default:
        return false;
    }
    const worldmap::TWorldMapCoordinate position = playerPosition(*pPlayer);
    const worldmap::TWorldMapCoordinate neighbour(position.getX() + dx, position.getY() + dy, position.getZ());
    // A neighbour the map has not described yet (at the edge of the stored area) may well be
    // walkable; the server decides. Beside a described field the map's judgement holds, unless
    // the player's own field is not as the server has it (a step still unconfirmed).
    return !m_pWorldMapStorage->hasField(neighbour) || m_pWorldMapStorage->getMovementFlagAt(position);
}

void TPlayerMovementIntentHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == GameActionTypeStopMovementKeyRepeat) {
        releaseHeldKey();
    }
}

void TPlayerMovementIntentHandler::showStatusText(const char *TextId)
{
    if (m_pTextStorage) {
        m_pTextStorage->setStatusLine(qtTrId(TextId),
                                      chat::textOverlayColorForChatmessageMode(chat::EChatmessageMode::StatusLineOnly));
    }
}

} // namespace velmo::input
