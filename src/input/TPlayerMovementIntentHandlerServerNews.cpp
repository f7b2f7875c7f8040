#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>
#include "creatures/TCreature.h"
#include "input/THeldMovementKey.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

// What the server tells the walk: where it moved the player, and the steps it refused.
namespace velmo::input {

void TPlayerMovementIntentHandler::onPlayerPositionUpdated()
{
    const auto pPlayer = player();
    if (!pPlayer || m_DrawnStep.isMovingCreature()) {
        return;
    }
    // What came before this news is heard of before it.
    retimeStepDrawnAhead();
    heedAChangeOfSpeed();
    const worldmap::TWorldMapCoordinate position = pPlayer->getPosition();
    if (m_LastKnownPosition && *m_LastKnownPosition != position) {
        const qint32 dx = position.getX() - m_LastKnownPosition->getX();
        const qint32 dy = position.getY() - m_LastKnownPosition->getY();
        if (std::abs(dx) > 1 || std::abs(dy) > 1 || position.getZ() != m_LastKnownPosition->getZ()) {
            // Teleported, or moved to another floor: the path no longer leads anywhere.
            stopAutoWalkAndPrediction();
        } else if (m_pWorldMapStorage->getGroundWaypoints(position) != NoGroundSpeed) {
            onServerStep(position, dx, dy);
            if (m_Plan.isFromKey()) {
                // A held key's next step waits for this news: the step before it is drawn no
                // more than a step ahead of what the world is known to have walked. It goes out
                // as soon as the rest of what came with the move is read, not at the next frame,
                // which a busy machine may draw too late for the world. A click's stretches go
                // out by the world's time, not by the news.
                callBackAt(now());
            }
        } else {
            m_StepStateChanged = true;
        }
    }
    setLastKnownPosition(position);
    // A stop held back for the step drawn ahead is as unanswered as one sent: the server walks
    // on until it reads it; and on along steps sent that it has not taken yet, where a new way
    // was to follow them.
    m_Plan.serverPutPlayerOn(position, m_StopWait.hasUnansweredStops() || m_StopWait.isStopDeferred() ||
                                           !stepsOnTheirWay().empty());
    if (m_StopWait.isStopDeferred() && !hasStepDrawnAhead()) {
        sendStopAndWait(sentStepsOnTheirWay());
    } else if (m_StopWait.isWaiting()) {
        // A step the server carried out may be the answer the stop waits for.
        awaitStopAnswer();
    }
}

void TPlayerMovementIntentHandler::onServerStep(const worldmap::TWorldMapCoordinate &Position, qint32 Dx, qint32 Dy)
{
    if (const std::size_t skipped = stepsSkippedToTheLastStretch(Dx, Dy)) {
        // The world read the last stretch before it began a step sent before it.
        onStepsSkippedToTheLastStretch(skipped, Dx, Dy);
    }
    m_LastStretchReadFirst = false;
    // The world walks: the steps sent after a refusal, or others it had, which the walk goes on
    // from. But of a held key's steps kept after a snap back that may have been a cancel, each
    // leading the same way, the move does not tell which the world walks, the first or one sent
    // after it, where it refused the first: only its moves of them all, or its pings showing the
    // last of them untaken, do.
    m_AwaitingTheWordOnStepsKept = m_AwaitingTheWordOnStepsKept && m_StepsKeptMayBeRefused && m_Plan.wasLastTargetFromKey() &&
                                   m_DrawnStep.sentStepsOnTheirWay(m_Plan).size() > 1;
    const bool drawnStep = m_DrawnStep.isStep(Dx, Dy);
    // Which step sent the server took, where the walk knows it: the one drawn ahead, or the next
    // of the stretch when the server took it before it was drawn.
    std::optional<TSentStep> sent;
    if (drawnStep) {
        sent = m_DrawnStep.sent();
    } else if (!hasStepDrawnAhead() && m_DrawnStep.isExpectedMove(m_Plan, Dx, Dy)) {
        sent = m_Plan.nextSent();
    }
    const worldmap::TWorldMapCoordinate from(Position.getX() - Dx, Position.getY() - Dy, Position.getZ());
    // The server began this step a one-way trip ago, at the speed the client has now: what
    // changed the speed came before the move. The step takes what it took then, on the ground
    // the map now shows.
    m_Timing.serverStepped(now(), stepDuration(from, Position), sent);
    const bool walking = hasStepDrawnAhead() || m_Plan.hasStepsLeft();
    if (m_StopWait.onMove(Dx, Dy) == TStopAnswerWait::EMove::BeforeAStop) {
        // A step of the walk the server had before it read a stop.
        if (drawnStep) {
            m_StopWait.stepDrawnCarriedOut(now());
        }
        if (!m_StopWait.isWaiting() && m_Plan.hasTarget()) {
            // The walk planned anew from where the server stood is late: the server walks it from
            // here. Or the walk stands on a target kept for the stop, and the server walked on
            // past it. Stop it again, and plan from where it stops.
            std::vector<TSentStep> steps = sentStepsOnTheirWay();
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
    std::vector<TSentStep> steps = sentStepsOnTheirWay();
    if (!steps.empty()) {
        // The server carried out one of them, from another field than planned.
        steps.erase(steps.begin());
    }
    confirmStep(Dx, Dy);
    if (sent && !drawnStep) {
        // The world took the walk's next step before it was drawn, as it does on a line without
        // delay when its step comes a moment before the walk's turn: its move draws that step now,
        // and the next is drawn once this one is, not as the walk's turn was, half way through it.
        stepDrawnNow(from, Position);
    }
    keepTheDrawingInPhase();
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
    const shared::TMilliseconds nextStepAllowedBefore = m_NextStepAllowedAt;
    const bool awaitingTheWordBefore = m_AwaitingTheWordOnStepsKept;
    m_LastSnapBackAt = now();
    // The first step on its way is the one refused, if any; else the world stood as it snapped back.
    m_LastSnapBackStepTime = m_Timing.firstStepTime();
    m_NextStepAllowedAt = now() + shared::TMilliseconds(1);
    m_AwaitingTheWordOnStepsKept = false;
    switch (m_StopWait.onSnapBack()) {
    case TStopAnswerWait::ESnapBack::EarlierStop:
    case TStopAnswerWait::ESnapBack::LateAnswer:
        // The server stands where it last put the player, which the walk since starts from.
        return;
    case TStopAnswerWait::ESnapBack::EndsTheWait:
    case TStopAnswerWait::ESnapBack::RefusalBeforeTheStop:
        // A step drawn ahead and not carried out was dropped with the rest, as was one taken back
        // when the stop went.
        m_DrawnStepDropped = m_DrawnStepDropped || hasStepDrawnAhead();
        takeBackPrediction();
        awaitStopAnswer();
        return;
    case TStopAnswerWait::ESnapBack::Refusal:
        break;
    }
    const std::vector<TSentStep> onTheirWay = m_DrawnStep.sentStepsOnTheirWay(m_Plan);
    if (!onTheirWay.empty() && isSoonerThanAnyAnswer(onTheirWay.front().m_SentAt)) {
        // No answer to the first step on its way can have come yet: the world cancelled what it
        // had before, and stands where it last put the player. The steps on their way reach it
        // after that, and it walks them from there, or refuses them in turn: taken for refused,
        // they would be sent again, and walked twice. The fifth snap back there ends the walk on
        // them.
        if (countStepNotTaken()) {
            giveUpTheWalk(true);
        }
        m_NextStepAllowedAt = nextStepAllowedBefore;
        m_AwaitingTheWordOnStepsKept = awaitingTheWordBefore;
        return;
    }
    // A world that stood as a stretch reached it had no walk to cancel. A key's steps go out one
    // by one as the key repeats: whether the world walked as one came is judged as the news comes.
    const bool mayBeACancel = !onTheirWay.empty() && (m_Plan.wasLastTargetFromKey()
                                                          ? mayBeTheWorldsCancelOfTheKeysWalk(onTheirWay.front())
                                                          : onTheirWay.front().m_ToAWorldThatMayWalk);
    if (mayBeACancel && isWithinTheJitterOfAnAnswer(onTheirWay.front().m_SentAt)) {
        // As soon as a refusal of the first step on its way could come, and as soon as a cancel
        // could that left the world before that step reached it, where the world may still have
        // been walking then: which it was, only what the world does with the step tells. Taken
        // for a refusal, the way sent anew from the field the world stands on is walked from a
        // field further on where it was a cancel, the world walking the message on its way
        // meanwhile: the walk ends a field past the one clicked, a held key's a field past the
        // one it was let go on. A stop would cost every refusal a stop. So the refusal counts
        // now, as refusals do, the fifth ending the walk as its news comes, and the steps stay on
        // their way until the world walks them or is seen to have left the first of them untaken.
        // A world that stood as they reached it had no walk to cancel: it refused them, and the
        // walk goes round as the news comes.
        if (countStepNotTaken()) {
            giveUpTheWalk(true);
        }
        keepTheStepsOfARefusalOrACancel(nextStepAllowedBefore);
        return;
    }
    // The world refused the first step on its way, and dropped the rest of that step's message.
    std::size_t refusedMessage = 1;
    while (refusedMessage < onTheirWay.size() && onTheirWay[refusedMessage].m_Index != 0) {
        ++refusedMessage;
    }
    if (refusedMessage < onTheirWay.size()) {
        // Messages sent after it reach the world after it refused: they are walked, or refused in
        // turn, as the world will say.
        keepTheStepsSentAfterARefusal(refusedMessage, awaitingTheWordBefore && m_StepsKeptMayBeRefused,
                                      nextStepAllowedBefore);
        if (countStepNotTaken()) {
            giveUpTheWalk(true);
            return;
        }
        if (m_Plan.hasTarget() && !m_Plan.isFromKey() && !m_Plan.endsOnItsStepsSent() &&
            !m_Plan.doStepsLeftLeadNearer()) {
            // Planned from a field the world never reached, they would take it off the way to the
            // field clicked, or past it, as after a change of mind back: a stop drops what it has
            // not walked of them, and the walk goes on from where it stops.
            sendStopAndWait(sentStepsOnTheirWay());
        }
        return;
    }
    if (m_Plan.isFromKey() || m_Plan.endsOnItsStepsSent() || isRefusalOfTheStepOntoTheTarget()) {
        // A key walks its own steps, and none round a field it was refused; nor is a walk onto a
        // field refused tried again by itself: whoever stands there may well stay; nor one given
        // up. A step refused on the way is walked round, from where the world stands.
        m_Plan.clearTarget();
    }
    if (countStepNotTaken()) {
        // Nothing of the refused step's message is on its way any longer.
        m_Plan.clearPath();
        takeBackPrediction();
        giveUpTheWalk(true);
        return;
    }
    if (replanFromCurrentPosition()) {
        sendPendingSteps();
    }
}

bool TPlayerMovementIntentHandler::mayBeTheWorldsCancelOfTheKeysWalk(const TSentStep &Step) const
{
    // A world cancels a walk it has: one that stood as the key's step came, as when it refused the
    // key's try before, had none, and refused it. Nor is it a cancel where the map shows someone on
    // the field the step leads onto: whoever stands there refused it, as they refuse the key's
    // next try, which goes out at once.
    if (!player() || isSomeoneShownOn(Step.m_To)) {
        return false;
    }
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Timing.lastMoveAt();
    if (!lastMoveAt) {
        return false;
    }
    // The world had a step under way as this one came: its last move heard of had not come yet
    // when the step left, or that move's step, begun a one-way trip before the news of it, was not
    // done a one-way trip after the step left, as late as the line's jitter, a frame and the
    // clock's grain make it.
    const std::optional<TSentStep> &lastMoveSent = m_Timing.lastMoveSent();
    if (lastMoveSent && lastMoveSent->m_SentAt < Step.m_SentAt && *lastMoveAt > Step.m_SentAt) {
        return true;
    }
    const shared::TMilliseconds lastStep = m_Timing.lastMoveStepTime().value_or(m_Timing.lastStepTime());
    return *lastMoveAt + m_Timing.pace(lastStep) + m_Timing.latenessAtMost() + answerLeeway(lineJitterAsFarAsKnown()) >=
           Step.m_SentAt + m_Timing.leastRoundTrip();
}

bool TPlayerMovementIntentHandler::isSomeoneShownOn(const worldmap::TWorldMapCoordinate &Field) const
{
    // The character drawn stepping there is no one in the way.
    const std::shared_ptr<worldmap::TWorldMapField> pField = m_pWorldMapStorage->getField(Field);
    if (!pField) {
        return false;
    }
    const std::vector<std::shared_ptr<worldmap::IWorldMapCreature>> creatures = pField->getCreatures();
    return std::any_of(creatures.begin(), creatures.end(), [](const std::shared_ptr<worldmap::IWorldMapCreature> &Creature) {
        return Creature->isUnpassable() && !Creature->isOwnPlayer();
    });
}

shared::TMilliseconds TPlayerMovementIntentHandler::answerLeeway(shared::TMilliseconds Jitter) const
{
    // The least round trip holds as much of the line's jitter both ways as the pings it comes from
    // had, and as much of the client's own lateness as it read their answers with: a busy machine
    // reads them up to its longest time between frames late. Both it and the span since the send
    // are read off the client's own clock.
    return 2 * std::min(Jitter, TStepSendTiming::LineJitterAtMost) + m_Timing.longestFrameGap() +
           TStepSendTiming::SessionClockGrain;
}

bool TPlayerMovementIntentHandler::isSoonerThanAnyAnswer(shared::TMilliseconds SentAt) const
{
    // Until the pings have shown the line's spread, the least of a few of them may lie well above
    // the line's least: a refusal comes as soon after its step as the line's jitter lets it.
    return now() - SentAt <= m_Timing.leastRoundTrip() - answerLeeway(lineJitterAsFarAsKnown());
}

bool TPlayerMovementIntentHandler::isWithinTheJitterOfAnAnswer(shared::TMilliseconds SentAt) const
{
    // Reckoned from the line as the news comes, as the sooner bound is: a cancel that left the
    // world just before the message reached it comes no later than the message's own answer
    // would, which the same leeway holds. Before any ping has measured the line, as with the
    // walk's first stretch, the walk cannot tell when an answer could come at all; and before
    // they have shown the line's spread, which a few of them read as next to none, an answer may
    // come as late as the most jitter a line has makes it.
    return !isSoonerThanAnyAnswer(SentAt) &&
           (!m_RoundTrip.isMeasured() ||
            now() - SentAt <= m_Timing.leastRoundTrip() + answerLeeway(lineJitterAsFarAsKnown()));
}

shared::TMilliseconds TPlayerMovementIntentHandler::lineJitterAsFarAsKnown() const
{
    return m_RoundTrip.isJitterMeasured() ? m_RoundTrip.jitter() : TStepSendTiming::LineJitterAtMost;
}

bool TPlayerMovementIntentHandler::mayTheWorldWalkAsAMessageSentNowArrives() const
{
    if (!sentStepsOnTheirWay().empty()) {
        // It may be walking them, or have them queued.
        return true;
    }
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Timing.lastMoveAt();
    if (!lastMoveAt || (m_LastSnapBackAt && *m_LastSnapBackAt >= *lastMoveAt)) {
        // It has not moved, or has stood since it refused a step or dropped its walk.
        return false;
    }
    // It began the step of its last move a way back before the news came, and the message reaches
    // it a way there after now: within that step where the news came less than the step's time
    // before now and the round trip. Its lateness only puts off a step queued behind, which it has
    // none of. By the least round trip, and by the news as a busy machine read it, late: both err
    // towards a world still walking, whose word costs a wait, where a cancel taken for a refusal
    // makes the walk end a field past the one clicked.
    const shared::TMilliseconds stepOfTheMove = m_Timing.lastMoveStepTime().value_or(shared::TMilliseconds(0));
    return now() + m_Timing.leastRoundTrip() < *lastMoveAt + stepOfTheMove;
}

std::optional<shared::TMilliseconds> TPlayerMovementIntentHandler::worldsWaitAfterItsRefusalEndsAt() const
{
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Timing.lastMoveAt();
    if (!m_LastSnapBackAt || (lastMoveAt && *lastMoveAt > *m_LastSnapBackAt)) {
        return std::nullopt;
    }
    // The world refused a way back before the news came, and may begin its next step a step after
    // that, as late as its steps come: a message sent a way there before then reaches it first. By
    // the least round trip and the leeway of an answer, both erring towards a world still in its
    // wait: a stop sent then that comes after all leaves the step drawn to the world's word.
    return *m_LastSnapBackAt + m_LastSnapBackStepTime + m_Timing.latenessAtMost() +
           answerLeeway(lineJitterAsFarAsKnown()) - m_Timing.leastRoundTrip();
}

bool TPlayerMovementIntentHandler::mayAStopStillDropTheStepDrawn() const
{
    const std::optional<shared::TMilliseconds> endsAt = worldsWaitAfterItsRefusalEndsAt();
    return hasStepDrawnAhead() && endsAt && now() < *endsAt;
}

bool TPlayerMovementIntentHandler::countStepNotTaken()
{
    // Every refusal on the field counts, a key's step as a click's, and one of a stretch sent
    // before the refusal before was heard of too: the world refused each.
    const worldmap::TWorldMapCoordinate lastKnown = m_LastKnownPosition.value_or(worldmap::TWorldMapCoordinate());
    if (m_SnapBackCount > 0 && lastKnown == m_SnapBackPosition) {
        ++m_SnapBackCount;
    } else {
        m_SnapBackCount = 1;
    }
    m_SnapBackPosition = lastKnown;
    if (m_SnapBackCount <= SnapBacksBeforeCancel) {
        return false;
    }
    m_SnapBackCount = 0;
    return true;
}

void TPlayerMovementIntentHandler::giveUpTheWalk(bool Refused)
{
    const bool fromKey = m_Plan.wasLastTargetFromKey();
    clearAutoWalk();
    if (fromKey && !Refused) {
        // A world that neither walks nor refuses a key's steps: the key asks for nothing more
        // until it is pressed anew; what else the player does goes on.
        m_HeldKey.release();
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GameActionTypeStopAttacking, 0));
    Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GameActionTypeStopFollowing, 0));
    Q_EMIT sendCancel();
}

void TPlayerMovementIntentHandler::keepTheStepsSentAfterARefusal(std::size_t Refused, bool InDoubt,
                                                                 shared::TMilliseconds NextStepAllowedBefore)
{
    // The world reads each message sent after the refused one's anew, once it has refused: it
    // walks it from where it stands, once whoever stood there has gone or where it refused for
    // another reason, or refuses it in turn. Forgotten here, steps the world then walks would be
    // followed by a new way from the field it stood on, which takes it on from further on: past
    // the field clicked, or, for a key, a field more than it asked for, on past its release. So
    // they stay on their way, from the field the world stands on, drawn as they come and judged
    // by the world's news as any step sent; and nothing more goes out until the world has said
    // what it does with them.
    std::size_t dropped = Refused;
    std::optional<TStep> drawn;
    const shared::TMilliseconds drawnStepTime = m_DrawnStep.stepTime();
    const auto pPlayer = player();
    // Where the map shows someone on the field drawn, the world refused the step onto them, and
    // refuses it again: the character is not drawn standing on another's field meanwhile.
    const bool drawnOntoSomeone =
        hasStepDrawnAhead() && pPlayer && isSomeoneShownOn(m_DrawnStep.endFrom(playerPosition(*pPlayer)));
    if (hasStepDrawnAhead()) {
        drawn = stepsOnTheirWay().front();
        m_DrawnStep.forget();
        --dropped;
    }
    m_Plan.keepStepsAfterARefusal(dropped, pPlayer ? playerPosition(*pPlayer) : worldmap::TWorldMapCoordinate());
    m_AwaitingTheWordOnStepsKept = true;
    // Where the snap back before may have been a refusal of the first step then on its way, this
    // one may be of the steps sent after it: they stay in doubt, undrawn.
    m_StepsKeptMayBeRefused = InDoubt;
    if (drawn && (m_Plan.wasLastTargetFromKey() || !drawnOntoSomeone) && m_Plan.hasStepsLeft() &&
        m_Plan.nextStep().m_Dx == drawn->m_Dx && m_Plan.nextStep().m_Dy == drawn->m_Dy) {
        // The next step kept leads from the field the world stands on where the one refused was
        // drawn: the world's next try is that step, whether it refused it or cancelled the walk it
        // had. The character stays drawn there, for that step, in doubt or not, as a key's step
        // kept in doubt stays drawn: taken back, it would be drawn again as the world takes it
        // after a cancel.
        m_DrawnStep.draw(drawn->m_Dx, drawn->m_Dy, m_Plan.nextSent());
        m_DrawnStep.setStepTime(drawnStepTime);
        m_Plan.advance();
        m_StopWait.stepDrawn(m_Timing.firstStepBeginsAt());
        m_NextStepAllowedAt = NextStepAllowedBefore;
    } else if (drawn) {
        predictMove(0, 0);
    }
    m_StepStateChanged = true;
    callBackAt(m_NextStepAllowedAt + shared::TMilliseconds(1));
}

void TPlayerMovementIntentHandler::keepTheStepsOfARefusalOrACancel(shared::TMilliseconds NextStepAllowedBefore)
{
    // The world walked as the steps reached it: a cancel is as likely as a refusal. The step drawn
    // ahead stays drawn, as the world takes it after a cancel: taken back now, it would be drawn
    // again as the world's move of it comes, there and back and there within a round trip. After
    // a refusal it is taken back once the world is seen to have left it untaken. Nothing more is
    // drawn ahead of that word, and nothing more goes out until it has come.
    m_NextStepAllowedAt = NextStepAllowedBefore;
    m_AwaitingTheWordOnStepsKept = true;
    m_StepsKeptMayBeRefused = true;
    m_StepStateChanged = true;
    callBackAt(m_NextStepAllowedAt + shared::TMilliseconds(1));
}

void TPlayerMovementIntentHandler::onStepsKeptRefused()
{
    // The snap back was the refusal it was counted for as it came: the world dropped the message
    // with the step it refused. The walk does now what it does at a refusal, counting it no
    // second time: a key's refused step ends the key's walk, as does one refused onto the field
    // clicked, or of a walk given up, and one on the way is walked round, from where the world
    // stands.
    m_AwaitingTheWordOnStepsKept = false;
    m_Timing.stepsDropped();
    m_SentAheadOfDrawing = false;
    if (m_Plan.isFromKey() || m_Plan.endsOnItsStepsSent() || isRefusalOfTheStepOntoTheTarget()) {
        m_Plan.clearTarget();
    }
    takeBackPrediction();
    m_Plan.clearPath();
    if (replan() == 1) {
        sendPendingSteps();
    }
}

bool TPlayerMovementIntentHandler::isRefusalOfTheStepOntoTheTarget() const
{
    const auto pPlayer = player();
    const std::vector<TStep> steps = stepsOnTheirWay();
    if (!pPlayer || steps.empty()) {
        // The world was not known to have a step to take: the refusal is of the last one sent.
        return m_Plan.reachesTarget();
    }
    // The world refused the first of the steps it was sent and has not been seen to take.
    const worldmap::TWorldMapCoordinate from = playerPosition(*pPlayer);
    return m_Plan.isTarget({from.getX() + steps.front().m_Dx, from.getY() + steps.front().m_Dy, from.getZ()});
}

void TPlayerMovementIntentHandler::onPingSent(shared::TMilliseconds At)
{
    m_Pings.pingSent(At);
}

void TPlayerMovementIntentHandler::onPingAnswered(shared::TMilliseconds SentAt, shared::TMilliseconds EndsUpTo)
{
    const bool stepsReadBefore = m_Pings.stepsReadAt().has_value();
    const TWalkPings::TAnswer answer = m_Pings.pingAnswered(SentAt, EndsUpTo, now());
    if (!answer.m_Heard) {
        return;
    }
    if (answer.m_Measures) {
        // An answer that ended pings sent over its own may be one of theirs: no measure of the line.
        m_RoundTrip.sample(SentAt, now());
    }
    if (!stepsReadBefore && m_Pings.stepsReadAt() && !m_DrawnStep.sentStepsOnTheirWay(m_Plan).empty()) {
        // The server read the steps sent last a one-way trip ago, and had not taken any of those
        // on their way before: a line held up made it read them later than the walk reckoned.
        m_Timing.stepsRead(now());
        // Every move it made before has come in: steps sent before a stretch that are still on
        // their way it had not begun as it read the stretch, which replaced them. Unless it walks
        // no more, which only its silence would tell: so its next move, the stretch's, settles it.
        m_LastStretchReadFirst = stepsBeforeTheLastStretch() > 0;
    }
    // Every move the server made before reading the ping has come in, and every answer to a stop
    // read before it.
    m_StopWait.messagesRead(m_Pings.messagesRead());
    if (m_StopWait.isWaiting() && !m_StopWait.isStopDeferred() && !m_StopWait.hasUnansweredStops()) {
        awaitStopAnswer();
    }
    const std::optional<shared::TMilliseconds> takenBy = stepsTakenBy();
    if (takenBy && SentAt >= *takenBy) {
        onStepsDropped();
    }
    keepPinging();
}

void TPlayerMovementIntentHandler::pingBehindStop()
{
    Q_EMIT sendPing();
}

void TPlayerMovementIntentHandler::pingWhereDue()
{
    // No more than one a step: all the walk needs to follow the line and to judge a step lost.
    const std::optional<shared::TMilliseconds> lastPing = m_Pings.lastPingSentAt();
    if (!lastPing || now() >= *lastPing + stepTimeBetweenPings()) {
        Q_EMIT sendPing();
    }
}

shared::TMilliseconds TPlayerMovementIntentHandler::stepTimeBetweenPings() const
{
    const shared::TMilliseconds lastStep = m_Timing.lastStepTime();
    const auto pPlayer = player();
    if (lastStep > shared::TMilliseconds(0) || !pPlayer) {
        return lastStep;
    }
    // No step on its way, and the world seen to take none yet, as after steps judged lost at a
    // walk's start: a step from the field the world has the player on. Without one, each answer
    // would send the next ping at once, as fast as the line carries them.
    const worldmap::TWorldMapCoordinate from = playerPosition(*pPlayer);
    return stepDuration(from, {from.getX() + 1, from.getY(), from.getZ()});
}

void TPlayerMovementIntentHandler::keepPinging()
{
    if (!player() || !isUnderWay()) {
        return;
    }
    const std::optional<shared::TMilliseconds> lastPing = m_Pings.lastPingSentAt();
    const std::optional<shared::TMilliseconds> oldestPing = m_Pings.oldestPingSentAt();
    if (oldestPing && lastPing && m_RoundTrip.isMeasured() && isLineHeldUp()) {
        const shared::TMilliseconds lostSince = *oldestPing + 2 * m_RoundTrip.answerTime() + PingLostAfter;
        if (now() > lostSince && *lastPing <= lostSince) {
            // The oldest ping is long overdue and nothing else came meanwhile: it may never be
            // answered, and every later answer would be taken for the ping before its own. One
            // more goes out over it; the next answer is taken for both, and the order is whole.
            Q_EMIT sendPingOverUnanswered();
            return;
        }
    }
    const std::optional<shared::TMilliseconds> takenBy = stepsTakenBy();
    if (takenBy && (!lastPing || *lastPing < *takenBy)) {
        // The server has surely taken the steps on their way by then, unless it dropped them: the
        // answer to a ping sent from then on tells which.
        if (now() >= *takenBy) {
            pingWhereDue();
            return;
        }
    }
    // A fresh measure of the line for the next join. Looked at on every frame: no timer of its
    // own, which would put off the walk's next turn.
    pingWhereDue();
}

std::optional<shared::TMilliseconds> TPlayerMovementIntentHandler::stepsTakenBy(bool FirstOnly) const
{
    const std::optional<shared::TMilliseconds> readAt = m_Pings.stepsReadAt();
    if (!readAt || m_StopWait.isWaiting() || m_StopWait.hasUnansweredStops()) {
        return std::nullopt;
    }
    std::vector<TStepOnItsWay> steps = timedStepsOnTheirWay();
    if (steps.empty()) {
        return std::nullopt;
    }
    if (m_AwaitingTheWordOnStepsKept) {
        // Steps sent after a refused one: had the world read them after it refused, it would have
        // begun the first of them by then. It read them before, and dropped them with the step it
        // refused, where it has not.
        steps.resize(1);
    }
    // The server had them all since it read the last of them, and was at most a step on from its
    // last move; a server that takes each of them as late as a step more still has by then. The
    // step of its last move takes what it took when the server began it, which may be longer than
    // the steps after it take now.
    shared::TMilliseconds by = *readAt;
    if (m_AwaitingTheWordOnStepsKept && m_StepsKeptMayBeRefused) {
        // Steps kept after a snap back that may have been a cancel: a world that cancelled had
        // nothing queued before them, and began the first of them as it read them, or as the step
        // of its last move ended, as late as its steps come at the most; a world that refused
        // left them untaken for good. A step more, as waited out for steps judged dropped
        // otherwise, would only put off walking round what the world refused.
        const shared::TMilliseconds first = steps.front().m_StepTime;
        if (const std::optional<shared::TMilliseconds> lastMoveAt = m_Timing.lastMoveAt()) {
            by = std::max(by, *lastMoveAt + m_Timing.pace(m_Timing.lastMoveStepTime().value_or(first)));
        }
        return by + std::max(m_Timing.latenessAtMost() - (m_Timing.pace(first) - first), shared::TMilliseconds(0));
    }
    if (const std::optional<shared::TMilliseconds> lastMoveAt = m_Timing.lastMoveAt()) {
        const shared::TMilliseconds stepOfTheMove = m_Timing.lastMoveStepTime().value_or(steps.front().m_StepTime);
        by = std::max(by, *lastMoveAt + std::max(m_Timing.pace(stepOfTheMove) - m_Timing.pace(steps.front().m_StepTime),
                                                 shared::TMilliseconds(0)));
    }
    for (const TStepOnItsWay &step : steps) {
        by += m_Timing.pace(step.m_StepTime) + step.m_StepTime;
        if (FirstOnly) {
            break;
        }
    }
    return by;
}

bool TPlayerMovementIntentHandler::isFirstStepOnItsWayLeftUntaken() const
{
    const std::optional<shared::TMilliseconds> takenBy = stepsTakenBy(true);
    const std::optional<shared::TMilliseconds> answered = m_Pings.lastAnsweredPingSentAt();
    return takenBy && answered && *answered >= *takenBy;
}

void TPlayerMovementIntentHandler::onStepsDropped()
{
    if (m_AwaitingTheWordOnStepsKept && m_StepsKeptMayBeRefused) {
        onStepsKeptRefused();
        return;
    }
    // A stretch that reached the server before its last step of the stretch before replaced
    // that step, or the server dropped them otherwise: it stands where it last put the player.
    // The character is drawn there, and the walk goes on from there to the target.
    takeBackPrediction();
    m_Plan.clearPath();
    m_AwaitingTheWordOnStepsKept = false;
    m_Timing.stepsDropped();
    m_SentAheadOfDrawing = false;
    const std::optional<TStep> keysStep = THeldMovementKey::stepOfCommand(m_HeldKey.command());
    const auto pPlayer = player();
    if (m_Plan.isFromKey() && keysStep && !m_HeldKey.mayBeLetGo() && pPlayer) {
        // A key walks its own steps: the next from where the world stands, the key's way, and
        // none round a field it was refused, wherever the steps left untaken were to end.
        const worldmap::TWorldMapCoordinate from = playerPosition(*pPlayer);
        m_Plan.setTarget({from.getX() + keysStep->m_Dx, from.getY() + keysStep->m_Dy, from.getZ()}, true,
                         keysStep->m_Dx != 0 && keysStep->m_Dy != 0, true);
    } else if (m_Plan.isFromKey() || m_Plan.endsOnItsStepsSent()) {
        // Let go, the key walks no more than the world took of its steps on their way, and nothing
        // goes out after the key-up, a step the world left untaken neither. A walk given up ends
        // where the world stands.
        m_Plan.clearTarget();
    }
    if (countStepNotTaken()) {
        // The world left a step of the walk from this field untaken again and again, as a world
        // does that neither walks nor refuses: sent again, it would be without end.
        giveUpTheWalk(false);
        return;
    }
    m_HoldFirstStepForServer = true;
    m_StepStateChanged = true;
    callBackAt(std::max(now(), m_NextStepAllowedAt) + shared::TMilliseconds(1));
}

} // namespace velmo::input
