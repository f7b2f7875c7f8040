/*
 * Plays one walk of the player against a simulated world on a millisecond clock and hands what
 * happened to TGridWalkVerdict. The constructor builds the world and hooks the callbacks; run()
 * then schedules inputs and line events, works through them, waits for the walk to settle and
 * completes m_Record. Events queued with at() drive both sides, and runOn() takes them from the
 * front of m_Events. onWorldStep() and onDrawnFieldChanged() compare the world's steps with the
 * drawn ones through shared state such as m_WorldFields, m_DrawnOn and m_DrawnBefore. A case's
 * class is handled in two places: setUpTheClass() for what holds from the start,
 * scheduleInputsAndLine() for what comes at a given moment.
 */
#include "TGridWalk.h"

namespace velmo::input::test {

// The walk: the case's world set up, the walk run, and what it kept judged.

TGridWalk::TGridWalk(const TGridWalkCase &Case, bool Trace)
    : TWalkingOnTheWorldsClock(worldsClockOf(Case)), m_Case(Case), m_Trace(Trace)
{
    m_SnapBackOnStop = Case.m_SnapBackOnStop;
    m_Random.seed(Case.m_Seed);
    // The world puts the player on the walk's first field, as it does on entering the game.
    showMapAround(Case.m_Start);
    // The player is moved before positionWasUpdated is connected below, so being placed on the
    // start field does not count as a drawn step.
    m_pWorldMap->moveCreatureInstance(m_pPlayer->getPlaceholderInstance(), Case.m_Start);
    m_ServerPosition = Case.m_Start;
    // No world step leads onto the start field, so it is entered by hand. Without it, a drawing
    // that left the start and went back to the field before would look like one from a field the
    // world never stood on.
    m_WorldFields.insert(key(Case.m_Start));
    m_OnServerStep = [this] { onWorldStep(); };
    m_OnGameMessage = [this] {
        // The callback comes for game messages in general. One was a snap back only if the count
        // delivered has run ahead of the times kept, so a time is added just then.
        if (m_SnapBacksDelivered > static_cast<int>(m_Record.m_SnapBacksHeardAt.size())) {
            m_Record.m_SnapBacksHeardAt.push_back(now());
        }
    };
    m_Handler.setKeyLetGoUnreadTest([this] { return m_KeyLetGoUnread; });
    QObject::connect(m_pPlayer.get(), &creatures::TCreature::positionWasUpdated, &m_Handler,
                     [this] { onDrawnFieldChanged(); });
    // From here on m_DrawnOn holds the last field drawn; onDrawnFieldChanged() compares against it
    // to tell a new field from a mere update.
    m_DrawnOn = m_pPlayer->getPosition();
    if (Case.m_Speed > 0) {
        enterAtSpeed(Case.m_Speed);
    }
    if (m_Trace) {
        QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoPath, &m_Handler,
                         [this](const std::vector<ECreatureMoveDirection> &Steps) {
                             // Clockwise from north, so way 2 is E and way 6 is W, as in
                             // scheduleKeys(). The remainder by 8 keeps the index inside the
                             // table.
                             static const char *const ways[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
                             std::string path;
                             for (const ECreatureMoveDirection step : Steps) {
                                 path += std::string(path.empty() ? "" : " ") + ways[step % 8];
                             }
                             trace("the client sends the path " + path);
                         });
    }
    setUpTheClass();
}

// Runs the walk to its end, then fills in what can be told only afterwards: when each step was
// heard of, the refusals, the end positions and the counts over all messages sent. The verdict
// reads m_Record, so judging has to come last.
TGridWalkOutcome TGridWalk::run()
{
    scheduleInputsAndLine();
    runEvents();
    settle();
    // The nth step of the world pairs with the nth move the client heard of. With five steps and
    // four moves heard, the loop ends after four and the fifth keeps the empty times onWorldStep()
    // gave it.
    for (std::size_t step = 0; step < m_Record.m_WorldSteps.size() && step < m_MovesHeardAt.size(); ++step) {
        m_Record.m_WorldSteps[step].m_HeardAt = m_MovesHeardAt[step];
        m_Record.m_WorldSteps[step].m_NewsArrivedAt = m_MovesArrivedAt[step];
    }
    // The three lists of refusals run in parallel: one index names the same refusal in each, so
    // whatever adds to one must add to the others.
    for (std::size_t refused = 0; refused < m_StepsRefused.size(); ++refused) {
        m_Record.m_RefusedOnto.push_back(m_StepsRefused[refused].second);
        m_Record.m_RefusedAt.push_back(m_StepsRefused[refused].first);
        m_Record.m_RefusedFrom.push_back(m_StepsRefusedFrom[refused]);
        m_Record.m_RefusedArrivedAt.push_back(m_StepsRefusedArrivedAt[refused]);
    }
    for (const TGridStand &stand : m_Stands) {
        // Stands that were over before the first input belong to the idle time, not to the walk.
        // One under way at that moment is kept whole.
        if (stand.m_To >= m_Record.m_ClickAt) {
            m_Record.m_Stands.push_back(stand);
        }
    }
    m_Record.m_WorldEnd = m_ServerPosition;
    m_Record.m_DrawnEnd = m_pPlayer->getPosition();
    m_Record.m_FieldsShowingThePlayer = fieldsShowingThePlayer();
    for (std::size_t index = 0; index < m_Sent.size(); ++index) {
        const TSent &sent = m_Sent[index];
        // The kind of a sent message also carries its length: above 0 it moves the player, below
        // PathSent it is a single step, and above PathSent the excess is the number of steps in
        // the path.
        m_Record.m_Stops += sent.m_Kind == StopSent && sent.m_Time >= m_Record.m_ClickAt ? 1 : 0;
        if (sent.m_Kind == CancelSent) {
            m_Record.m_CancelsAt.push_back(sent.m_Time);
        }
        // Counts messages, not steps: a path of five steps sent to a world that ignores steps adds
        // one here.
        m_Record.m_StepMessagesIgnored +=
            m_Record.m_StepsIgnoredFrom && sent.m_Kind > 0 && sent.m_Time >= *m_Record.m_StepsIgnoredFrom ? 1 : 0;
        // Compared by position in m_Sent, not by time, because a message may go out in the same
        // millisecond as the key-up and only the order tells which came first.
        if (sent.m_Kind > 0 && m_SentAtKeyUp && index >= *m_SentAtKeyUp) {
            // A path counts each of its steps: the press's own step is one.
            const int steps = sent.m_Kind > PathSent ? sent.m_Kind - PathSent : 1;
            // The send time is entered once for each step, so a path of three steps sent at 2100
            // ms adds 2100 three times and the list's size is the number of steps.
            m_Record.m_StepsSentAfterTheKeyUp.insert(m_Record.m_StepsSentAfterTheKeyUp.end(),
                                                     static_cast<std::size_t>(steps), sent.m_Time);
        }
    }
    if (m_SentAtLastPress) {
        // The index was taken in pressKey() before the press was passed on, so steps sent at once
        // by the press itself are included.
        for (std::size_t index = *m_SentAtLastPress; index < m_Sent.size(); ++index) {
            const int kind = m_Sent[index].m_Kind;
            m_Record.m_StepsSentSinceThePress += kind > PathSent ? kind - PathSent : kind > 0 ? 1 : 0;
        }
    }
    // The press's step is still owed if no step or path went out between the last press and the
    // key-up. The range is valid only with the press first and the key-up after it, since both
    // marks are positions in m_Sent.
    if (m_SentAtLastPress && m_SentAtKeyUp) {
        m_Record.m_PressStepOwed = std::none_of(m_Sent.begin() + static_cast<std::ptrdiff_t>(*m_SentAtLastPress),
                                                m_Sent.begin() + static_cast<std::ptrdiff_t>(*m_SentAtKeyUp),
                                                [](const TSent &Sent) { return Sent.m_Kind > 0; });
    }
    return TGridWalkVerdict(m_Case, m_Record).judge();
}

// The case's world: what its class does from the start and at the class's moment.

void TGridWalk::setUpTheClass()
{
    // The side of the start on which the target lies, used to put a person ahead of a held key.
    // Equal columns count as west.
    const qint32 sign = m_Case.m_Target.getX() > m_Case.m_Start.getX() ? 1 : -1;
    switch (m_Case.m_Line) {
    case EGridLine::Ramp: {
        // The earlier frame callback is copied and called from the new one, so its work is kept.
        // The delay is set first, so that whatever the frame does already goes by the delay of
        // that moment.
        const auto onFrame = m_OnFrame;
        m_OnFrame = [this, onFrame] {
            setDelayEachWay(m_Case.delayAfter(now() - m_Record.m_ClickAt));
            onFrame();
        };
        break;
    }
    case EGridLine::Ground: {
        const auto [first, last] = m_Case.bandColumns();
        layBand(first, last, static_cast<quint16>(m_Case.m_Change));
        break;
    }
    case EGridLine::Creature:
    case EGridLine::RefusedOnAField:
        // For a held key the field ahead is known beforehand, so the person is placed now. For
        // clicks the field depends on where the world has got to, and scheduleInputsAndLine()
        // deals with it later.
        if (m_Case.m_Walk == EGridWalk::HeldKey) {
            // An event may lie before the first input, but not before the clock starts: with 500
            // ms idle and an event at -800, the person stands from 0 rather than -300.
            const qint64 from = std::max<qint64>(m_Case.m_IdleMs + m_Case.m_EventAfter, 0);
            standHere({m_Case.m_Start.getX() + sign * m_Case.m_PersonAhead, m_Case.m_Start.getY(), 7}, from, true);
        }
        break;
    case EGridLine::SlowFrames:
        drawFramesAtRandom(10, 15);
        break;
    case EGridLine::SnapBacksAtOnePlace:
        if (m_Case.m_SnapBacks.m_Kind == TSnapBacksAtOnePlace::EKind::KeyIntoAPersonWhoLetsThrough) {
            standHere({m_Case.m_Start.getX() + sign * m_Case.m_SnapBacks.m_PersonAhead, m_Case.m_Start.getY(), 7}, 0,
                      true);
        }
        break;
    case EGridLine::Diagonal:
        if (m_Case.m_Walk != EGridWalk::HeldKey) {
            layCorridor();
        }
        break;
    default:
        break;
    }
    if (m_Case.m_PingsLate) {
        // From before the first ping, and for as long as the walk may take.
        holdPingAnswers(std::numeric_limits<qint64>::max(), 50, 300);
    }
}

void TGridWalk::layCorridor()
{
    // Walls every field in the rectangle around start and target, widened by two on each side,
    // except those of the corridor. From (100, 100) to (105, 103) that covers columns 98 to 107
    // and rows 98 to 105.
    const std::vector<worldmap::TWorldMapCoordinate> corridor = m_Case.corridor();
    const qint32 left = std::min(m_Case.m_Start.getX(), m_Case.m_Target.getX()) - 2;
    const qint32 right = std::max(m_Case.m_Start.getX(), m_Case.m_Target.getX()) + 2;
    const qint32 top = std::min(m_Case.m_Start.getY(), m_Case.m_Target.getY()) - 2;
    const qint32 bottom = std::max(m_Case.m_Start.getY(), m_Case.m_Target.getY()) + 2;
    // Captured by copy, corridor included, so the test for a wall does not lean on locals that end
    // with this function.
    layWalls([=](const worldmap::TWorldMapCoordinate &Field) {
        return Field.getX() >= left && Field.getX() <= right && Field.getY() >= top && Field.getY() <= bottom &&
               std::find(corridor.begin(), corridor.end(), Field) == corridor.end();
    });
}

void TGridWalk::standHere(const worldmap::TWorldMapCoordinate &Field, qint64 From, bool Person)
{
    // A change of 0 or less means the creature stays for good. With a change of 3000, one standing
    // from 500 ms leaves at 3500 ms.
    const std::optional<qint64> until =
        m_Case.m_Change > 0 ? std::optional<qint64>(From + m_Case.m_Change) : std::nullopt;
    standOnTheWay(Field, From, until, Person);
    // The record gets the same field and times as the world. isThePersonToLetThrough() later
    // changes the end time of the last entry in both lists, so the two must be filled together.
    m_Record.m_Creatures.push_back({Field, From, until});
    trace("a creature stands on " + text(Field) + " from " + std::to_string(From) + " ms" +
          (until ? " until " + std::to_string(*until) + " ms" : ""));
}

void TGridWalk::standOnTheWorldsNextField()
{
    // Offsets by direction, clockwise from north, with rows growing southwards: direction 0 is (0,
    // -1) and direction 2 is (1, 0).
    static constexpr qint32 dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr qint32 dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    // Only values from 0 up are step directions and may index the tables above; paths and pings
    // share the queue and must be passed over.
    const auto next = std::find_if(m_ServerSteps.begin(), m_ServerSteps.end(),
                                   [](const auto &Message) { return Message.second >= 0; });
    worldmap::TWorldMapCoordinate field = m_Record.m_Target;
    // The best guess comes first: the step already queued at the world. Failing that, a held key
    // leads along the row, and a click leads one field towards the target: from (100, 100) to
    // (103, 98) that is (101, 99). With m_OnTheTarget set the queue is not asked, and a click's
    // creature stands on the target itself.
    if (!m_Case.m_OnTheTarget && next != m_ServerSteps.end()) {
        field = {m_ServerPosition.getX() + dx[next->second], m_ServerPosition.getY() + dy[next->second], 7};
    } else if (m_Case.m_Walk == EGridWalk::HeldKey) {
        field = {m_ServerPosition.getX() + (m_Case.m_Target.getX() > m_Case.m_Start.getX() ? 1 : -1),
                 m_ServerPosition.getY(), 7};
    } else if (!m_Case.m_OnTheTarget) {
        const auto towards = [](qint32 From, qint32 To) { return To > From ? 1 : To < From ? -1 : 0; };
        field = {m_ServerPosition.getX() + towards(m_ServerPosition.getX(), m_Record.m_Target.getX()),
                 m_ServerPosition.getY() + towards(m_ServerPosition.getY(), m_Record.m_Target.getY()), 7};
    }
    // On its target the world has no next field: both offsets are 0 and the result is the player's
    // own field, where no creature is put.
    if (field != m_ServerPosition) {
        standHere(field, now(), false);
    }
}

void TGridWalk::cancelOnceAStretchIsOnItsWay()
{
    // Finds a path that has been sent but has not arrived yet, so that the cancel crosses it on
    // the line.
    const auto stretch = std::find_if(m_ServerSteps.begin(), m_ServerSteps.end(), [this](const auto &Message) {
        return Message.second == PathToServer && Message.first > now();
    });
    if (stretch == m_ServerSteps.end()) {
        // Asks again each millisecond until the world's last step ended on the target. The end
        // matters: a pending event keeps isQuietFor() false, and a search without end would hold
        // settle() until it gives up.
        if (m_Record.m_WorldSteps.empty() || m_Record.m_WorldSteps.back().m_To != m_Record.m_Target) {
            at(now() + 1, false, [this] { cancelOnceAStretchIsOnItsWay(); });
        }
        return;
    }
    // The cancel comes at the latest 1 ms before the path arrives. At 1000 ms with a change after
    // 80 ms and an arrival at 1050 ms, that is 1049, not 1080.
    at(std::min(now() + m_Case.m_ChangeAfter, stretch->first - 1), false, [this] {
        // The walk may have ended in the meantime, which leaves nothing to cancel; the search then
        // starts over for another path.
        if (!isTheWorldWalking()) {
            at(now() + 1, false, [this] { cancelOnceAStretchIsOnItsWay(); });
            return;
        }
        worldCancels();
    });
}

void TGridWalk::worldCancels()
{
    trace("the world cancels its walk");
    m_Record.m_WorldCancelsAt.push_back(now());
    m_Record.m_WorldCancelledOn.push_back(m_ServerPosition);
    // A step that has arrived but is not yet taken is lost with the cancel. Its field and arrival
    // are noted before cancelTheWalk() runs, so the record shows the queue as the cancel met it.
    const auto dropped = std::find_if(m_ServerSteps.begin(), m_ServerSteps.end(), [this](const auto &Message) {
        return Message.second >= 0 && Message.first <= now();
    });
    if (dropped != m_ServerSteps.end()) {
        static constexpr qint32 dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        static constexpr qint32 dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        m_Record.m_DroppedOnto.push_back(
            {m_ServerPosition.getX() + dx[dropped->second], m_ServerPosition.getY() + dy[dropped->second], 7});
        m_Record.m_DroppedArrivedAt.push_back(dropped->first);
    }
    cancelTheWalk();
}

void TGridWalk::scheduleSnapBacksAtOnePlace(qint64 LineAt)
{
    const TSnapBacksAtOnePlace &snapBacks = m_Case.m_SnapBacks;
    // A key walk counts its cancels from the press and takes them until the end of the hold; a
    // click counts from the line's event. With a press at 500 ms, a hold of 4000 and a cancel
    // after 1200, the cancel is tried from 1700 ms with 4500 as its limit.
    const qint64 from = snapBacks.isKeyWalk() ? m_Record.m_ClickAt : LineAt;
    const qint64 until = from + (snapBacks.isKeyWalk() ? m_Case.m_HoldMs : snapBacks.m_RefusingMs);
    for (const qint64 after : snapBacks.m_CancelsAfter) {
        at(from + after, false, [this, until] { cancelOnceTheWorldHasAWalk(until); });
    }
    if (snapBacks.m_Kind == TSnapBacksAtOnePlace::EKind::ClickRefusedAndCancelled) {
        // The field is read when the event runs, not when it is scheduled, so it is wherever the
        // walk has brought the world by then.
        at(LineAt, false, [this] {
            m_RefusesEveryStepFrom = m_ServerPosition;
            trace("the world refuses every step from " + text(m_ServerPosition));
        });
        at(LineAt + snapBacks.m_RefusingMs, false, [this] {
            m_RefusesEveryStepFrom.reset();
            trace("the world lets the walk through");
        });
    }
}

bool TGridWalk::isThePersonToLetThrough()
{
    // More than a question: once enough steps have been refused, the call itself sends the person
    // away. It returns true while it waits and on the call that sets the leaving time, and false
    // from then on, since m_PersonLeaves is set.
    if (m_Case.m_Line != EGridLine::SnapBacksAtOnePlace || m_PersonLeaves ||
        m_Case.m_SnapBacks.m_Kind != TSnapBacksAtOnePlace::EKind::KeyIntoAPersonWhoLetsThrough) {
        return false;
    }
    if (static_cast<int>(m_StepsRefused.size()) >= m_Case.m_SnapBacks.m_Refusals) {
        // With the last refusal needed seen at 2400 ms, a leave after 300 and a hold of 1000 more,
        // the person goes at 2700 ms and the key at 3700 ms. Taking the last creature is right
        // only because this class places a single one, in setUpTheClass().
        m_PersonLeaves = now() + m_Case.m_SnapBacks.m_LeavesAfterMs;
        m_CreaturesOnTheWay.back().m_Until = m_PersonLeaves;
        m_Record.m_Creatures.back().m_Until = m_PersonLeaves;
        trace("the person steps aside at " + std::to_string(*m_PersonLeaves) + " ms");
        at(*m_PersonLeaves + m_Case.m_SnapBacks.m_HeldAfterMs, true, [this] { letGoOfTheKey(); });
    }
    return true;
}

// What the walk keeps of the world's steps and of the drawing.

void TGridWalk::onWorldStep()
{
    const worldmap::TWorldMapCoordinate from =
        m_Record.m_WorldSteps.empty() ? m_Case.m_Start : m_Record.m_WorldSteps.back().m_To;
    // A held key sends each step alone: the world's steps are its single steps sent, in order.
    const qint64 arrived = m_WorldStepsBegun.back().m_Arrived;
    std::vector<qint64> singleSteps;
    // A click's step came with the last stretch or step sent that could have reached the world
    // by then.
    std::optional<qint64> clickSentAt;
    // One pass serves both kinds of walk: single steps are gathered in order, and for a click each
    // later send that fits replaces the one before. With 100 ms each way and an arrival at 1300,
    // sends at 900 and 1200 fit, 1250 does not, and 1200 is kept.
    for (const TSent &sent : m_Sent) {
        const bool step = sent.m_Kind > 0 && sent.m_Kind < PathSent;
        if (step) {
            singleSteps.push_back(sent.m_Time);
        }
        if ((step || sent.m_Kind > PathSent) && sent.m_Time + m_Case.m_DelayEachWay <= arrived) {
            clickSentAt = sent.m_Time;
        }
    }
    // Taken before the step is added, so it is this step's own index, counted from 0, and picks
    // the matching single step. Where no send matches, the arrival time stands in for the send
    // time.
    const std::size_t step = m_Record.m_WorldSteps.size();
    const qint64 sentAt = m_Case.isKeyWalk()
                              ? (step < singleSteps.size() ? singleSteps[step] : arrived)
                              : clickSentAt.value_or(arrived);
    // A fixed lateness is no chance and is taken off; a random one is left in. Due at 2000 ms,
    // arrived at 1900 and taken at 2037 with a fixed 10 ms, the step was 27 ms late by chance,
    // held between 0 and the case's spread.
    const qint64 leastLateness = m_ServerLateAtRandom ? 0 : m_ServerLateMs;
    const qint64 lateByChance =
        std::clamp(now() - std::max(m_NextServerMove, arrived) - leastLateness, qint64(0), m_Case.latenessSpread());
    m_Record.m_WorldSteps.push_back({now(), from, m_ServerPosition, m_WorldStepsBegun.back().m_StepTime, sentAt,
                                     arrived, std::nullopt, std::nullopt, lateByChance});
    m_WorldFields.insert(key(m_ServerPosition));
    trace("the world steps " + text(from) + " -> " + text(m_ServerPosition) + " (" +
          std::to_string(m_WorldStepsBegun.back().m_StepTime) + " ms)");
    // Settles what onDrawnFieldChanged() left open. If the character was drawn back from (102,
    // 100) to (101, 100) and the world now makes just that step, the drawing had taken back a real
    // step. A refusal since then explains the turn, and any other step clears it. Either way the
    // question lasts for one world step.
    if (m_TakenBackPending) {
        const TTurnBack back = *m_TakenBackPending;
        m_TakenBackPending.reset();
        const bool refusedSince = !m_StepsRefused.empty() && m_StepsRefused.back().first >= back.m_At;
        if (from == back.m_To && m_ServerPosition == back.m_From && !refusedSince) {
            takenBack("drawn back from " + text(back.m_From) + " to " + text(back.m_To) + " at " +
                      std::to_string(back.m_At) + " ms, and the world steps onto it at " + std::to_string(now()) +
                      " ms");
        }
    }
    // Placed after the step, so the creature blocks the field following the new position. The flag
    // is cleared first, as one creature is wanted and not one at every step.
    if (m_CreatureAtTheNextStep) {
        m_CreatureAtTheNextStep = false;
        standOnTheWorldsNextField();
    }
    if (m_TurnedBack) {
        // A drawing turned back at a change of mind shows the step dropped: the world taking it
        // all the same, before it read the stop, makes the character go there and back twice.
        const TTurnBack turnBack = *m_TurnedBack;
        m_TurnedBack.reset();
        // Once the world has read a stop after the turn, its step is no longer one taken in
        // ignorance of the change of mind.
        const bool stopReadSince = std::any_of(m_StopsRead.begin(), m_StopsRead.end(), [&turnBack](const auto &Read) {
            return Read.first >= turnBack.m_At;
        });
        // Only where the world would have stepped first however late its timer had made it:
        // how late it takes a step is chance, and the walk goes by the likely.
        const TGridWorldStep &step = m_Record.m_WorldSteps.back();
        // Uses the latest moment chance allows. A step due at 2000 at the earliest with a spread
        // of 30 is taken by 2030; with the turn at 1990 and a delay of 50, the news arrives at
        // 2040, so the world was sure to step first.
        const bool firstWhateverTheChance =
            step.leastAt() + m_Case.latenessSpread() < turnBack.m_At + m_AnswerDelay;
        if (from == turnBack.m_To && m_ServerPosition == turnBack.m_From && !stopReadSince &&
            firstWhateverTheChance) {
            takenBack("drawn back from " + text(turnBack.m_From) + " to " + text(turnBack.m_To) + " at " +
                      std::to_string(turnBack.m_At) + " ms, and the world steps onto it at " +
                      std::to_string(now()) + " ms before it reads the stop");
        }
    }
}

void TGridWalk::onDrawnFieldChanged()
{
    const worldmap::TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    // The position signal may come without a change of field, which is no drawn step and must not
    // disturb the pair of m_DrawnBefore and m_DrawnOn.
    if (drawn == m_DrawnOn) {
        return;
    }
    // Drawn back onto the field it came from, off one the world never stood on: a step taken back;
    // unless the player changed their mind and the drawing turned back to the new field at once.
    const bool atOnceTowardsTheNewTarget =
        m_Record.m_ChangesOfMind > 0 && now() - m_Record.m_LastClickAt <= TurnBackAtOnceMs &&
        TGridWalkVerdict::distance(drawn, m_Record.m_Target) < TGridWalkVerdict::distance(m_DrawnOn, m_Record.m_Target);
    // Every return to the field before is recorded here, also one onto ground the world has stood
    // on. Whether it counts as a step taken back is decided separately below.
    if (m_DrawnBefore && drawn == *m_DrawnBefore) {
        m_Record.m_TakeBacks.push_back({m_DrawnOn, drawn, now()});
    }
    if (m_TakenBackPending && drawn == m_TakenBackPending->m_From && now() == m_TakenBackPending->m_At) {
        // Drawn on again before a frame could show it taken back.
        m_TakenBackPending.reset();
    } else if (m_DrawnBefore && drawn == *m_DrawnBefore && !m_WorldFields.count(key(m_DrawnOn))) {
        // Three outcomes: left to the world's next step, reported at once, or, for a turn towards
        // a target just clicked, kept in m_TurnedBack until onWorldStep() can tell whether the
        // world took the dropped step.
        if (isTakenBackJudgedByTheWorldsNextStep()) {
            m_TakenBackPending = TTurnBack{m_DrawnOn, drawn, now()};
        } else if (!atOnceTowardsTheNewTarget) {
            takenBack("drawn back from " + text(m_DrawnOn) + " to " + text(drawn) + " at " + std::to_string(now()) +
                      " ms, the world on " + text(m_ServerPosition));
        } else {
            m_TurnedBack = TTurnBack{m_DrawnOn, drawn, now()};
        }
    }
    trace("drawn " + text(m_DrawnOn) + " -> " + text(drawn));
    // The order matters: the old field moves into m_DrawnBefore before m_DrawnOn is overwritten.
    // Both are updated only after the checks above, which need the previous pair.
    m_DrawnBefore = m_DrawnOn;
    m_DrawnOn = drawn;
    if (now() >= m_Record.m_ClickAt) {
        m_Record.m_Drawn.push_back({now(), drawn});
        // The list grows by one at a time, so equality fires once, at the drawn step the case
        // names. With m_ChangeAtStep at 3 it is the third field drawn since the first input; with
        // 0 it never fires.
        if (static_cast<int>(m_Record.m_Drawn.size()) == m_Case.m_ChangeAtStep) {
            if (m_Case.m_Line == EGridLine::ChangeOfMind) {
                at(now() + m_Case.m_ChangeAfter, true, [this] { changeMindAsTheStepGoes(); });
            } else if (m_Case.isLetGoAsTheStepGoes()) {
                at(now() + m_Case.m_ChangeAfter, true, [this] { letGoOfTheKey(); });
            }
        }
    }
}

// The player's inputs: clicks, changes of mind, keys pressed and let go.

void TGridWalk::scheduleInputsAndLine()
{
    // Set before anything else, because the events below and scheduleSnapBacksAtOnePlace() count
    // from it.
    m_Record.m_ClickAt = m_Case.m_IdleMs;
    // An event may be set before the first input but is kept at 1 ms or later: 500 ms idle and an
    // event at -800 give 1.
    const qint64 lineAt = std::max<qint64>(m_Record.m_ClickAt + m_Case.m_EventAfter, 1);
    switch (m_Case.m_Line) {
    case EGridLine::StepChange:
        at(lineAt, false, [this] { setDelayEachWay(m_Case.m_DelayEachWay + m_Case.m_Change); });
        break;
    case EGridLine::Stall:
        at(lineAt, false, [this] {
            const qint64 until = now() + m_Case.m_Change;
            // Each test leaves out the one kind that spares its direction, so a stall that is
            // neither Uplink nor Answers stops both.
            if (m_Case.m_Stall != EGridStall::Uplink) {
                stallAnswers(until);
            }
            if (m_Case.m_Stall != EGridStall::Answers) {
                stallUplink(until);
                // A stop that may still be travelling can be held until the stall ends, so the
                // latest arrival is moved out to that time. The maximum keeps a later limit
                // already set.
                if (m_Record.m_StopCouldArriveBy > now() || isAStopOnItsWay()) {
                    m_Record.m_StopCouldArriveBy = std::max(m_Record.m_StopCouldArriveBy, until);
                }
            }
            trace("the line stalls until " + std::to_string(until));
        });
        // Keeps isQuietFor() false until the stall is over, so that settle() does not take a walk
        // that is merely stalled for one that has ended.
        m_QuietAfter = lineAt + m_Case.m_Change;
        break;
    case EGridLine::HeldUp:
        at(lineAt, false, [this] { holdUpClient(now() + m_Case.m_Change); });
        m_QuietAfter = lineAt + m_Case.m_Change;
        break;
    case EGridLine::Speed:
        at(lineAt, false, [this] {
            // The change is given in percent: 150 makes the factor 1.5.
            changeThePlayersSpeed(static_cast<double>(m_Case.m_Change) / 100.0);
            trace("the world changes the player's speed to " + std::to_string(m_WorldSpeed));
        });
        break;
    case EGridLine::Creature:
        // A held key's creature was already placed in setUpTheClass(); only clicks need the
        // world's next field looked up at the moment itself.
        if (m_Case.m_Walk != EGridWalk::HeldKey) {
            at(lineAt, false, [this] { standOnTheWorldsNextField(); });
            if (m_Case.m_SecondCreatureAfter > 0) {
                at(lineAt + m_Case.m_SecondCreatureAfter, false, [this] { standOnTheWorldsNextField(); });
            }
        }
        break;
    case EGridLine::Refusal:
    case EGridLine::KeyAsTheWalkGoesRound:
        at(lineAt, false, [this] {
            // Refusal comes about in two ways: the world turns down its next step by itself, or a
            // creature is put in the way once that step is done, through the flag onWorldStep()
            // reads.
            if (m_Case.m_Refusal == EGridRefusal::WorldCancels) {
                m_RefusesTheNextStep = true;
                trace("the world is to refuse its next step");
            } else {
                m_CreatureAtTheNextStep = true;
            }
        });
        break;
    case EGridLine::CancelsInFlight:
        at(lineAt, false, [this] { cancelOnceAStretchIsOnItsWay(); });
        break;
    case EGridLine::SnapBacksAtOnePlace:
        scheduleSnapBacksAtOnePlace(lineAt);
        break;
    case EGridLine::RefusedOnAField:
        if (m_Case.m_Walk != EGridWalk::HeldKey) {
            at(lineAt, false, [this] {
                m_RefusesEveryStepFrom = m_ServerPosition;
                trace("the world refuses every step from " + text(m_ServerPosition));
            });
        }
        break;
    case EGridLine::IgnoredSteps:
        at(lineAt, false, [this] {
            m_IgnoreSteps = true;
            m_Record.m_StepsIgnoredFrom = now();
            trace("the world ignores every step from now on");
        });
        break;
    case EGridLine::BusyWorld:
        at(lineAt, false, [this] {
            holdPingAnswers(now() + m_Case.m_Change, 300, 800);
            trace("the world holds its ping answers up until " + std::to_string(now() + m_Case.m_Change));
        });
        m_QuietAfter = lineAt + m_Case.m_Change;
        break;
    default:
        break;
    }
    m_Record.m_Target = m_Case.m_Target;
    // Classes about keys let go bring their own presses and releases, so neither the single held
    // key nor a click is scheduled as well.
    if (m_Case.m_Line == EGridLine::KeysLetGo) {
        scheduleKeys();
        return;
    }
    if (m_Case.m_Walk == EGridWalk::HeldKey) {
        const int direction = stepDirectionBetweenCoordinates(shared::TExtent(m_Case.keyDx(), m_Case.keyDy(), 0));
        at(m_Record.m_ClickAt, true, [this, direction] { pressKey(direction); });
        at(m_Record.m_ClickAt + m_Case.m_HoldMs, true, [this] { letGoOfTheKey(); });
        return;
    }
    at(m_Record.m_ClickAt, true, [this] { clickOn(m_Case.m_Target); });
    if (m_Case.m_Walk == EGridWalk::SecondClick) {
        at(m_Record.m_ClickAt + m_Case.m_SecondClickAfter, true, [this] {
            // The second target is counted from where the character is drawn at that moment, as a
            // player would see it, and kept within fixed bounds: drawn on column 126 with an
            // offset of 5, it becomes 128 and not 131.
            const worldmap::TWorldMapCoordinate drawn = m_pPlayer->getPosition();
            m_Record.m_Target = {std::clamp(drawn.getX() + m_Case.m_SecondDx, 81, 128),
                                 std::clamp(drawn.getY() + m_Case.m_SecondDy, 91, 108), 7};
            ++m_Record.m_ChangesOfMind;
            clickOn(m_Record.m_Target);
        });
    }
}

void TGridWalk::changeMindAsTheStepGoes()
{
    const worldmap::TWorldMapCoordinate drawn = m_pPlayer->getPosition();
    const worldmap::TWorldMapCoordinate before = m_DrawnBefore.value_or(drawn);
    // The last drawn step gives the way the character is going. With no field before, both parts
    // are 0 and the click lands on the field it is drawn on.
    const qint32 wayX = drawn.getX() - before.getX();
    const qint32 wayY = drawn.getY() - before.getY();
    qint32 x = drawn.getX();
    qint32 y = drawn.getY();
    // After a step from (100, 100) to (101, 100), three fields back is (98, 100) and three fields
    // aside is (101, 103); a negative number of fields aside gives the other side, (101, 97). The
    // result is then kept within bounds.
    if (m_Case.m_Walk == EGridWalk::ClickBack) {
        x -= wayX * m_Case.m_ChangeFields;
        y -= wayY * m_Case.m_ChangeFields;
    } else if (m_Case.m_Walk == EGridWalk::ClickAside) {
        // Across the way: a quarter turn to the side the case names.
        x -= wayY * m_Case.m_ChangeFields;
        y += wayX * m_Case.m_ChangeFields;
    }
    m_Record.m_Target = {std::clamp(x, 81, 128), std::clamp(y, 91, 108), 7};
    ++m_Record.m_ChangesOfMind;
    clickOn(m_Record.m_Target);
}

void TGridWalk::scheduleKeys()
{
    const int way = m_Case.m_Target.getX() > m_Case.m_Start.getX() ? 2 : 6;
    const qint64 firstAt = m_Record.m_ClickAt;
    switch (m_Case.m_Walk) {
    case EGridWalk::KeysInTurn:
        for (const TGridWalkCase::TKeyPress &press : m_Case.m_Presses) {
            const qint64 pressAt = firstAt + press.m_At;
            if (press.m_LetGoBefore) {
                // The next key's press lets the release held back go first.
                at(pressAt - *press.m_LetGoBefore, true, [this] {
                    trace("key let go");
                    m_Handler.onHeldKeyMayBeLetGo(true);
                });
                // The release held back goes when its wait is over or when the next key is
                // pressed, whichever is first. If the wait were 50 ms, a key let go 20 ms before a
                // press at 1000 would go at 1000, not 1030.
                at(std::min(pressAt, pressAt - *press.m_LetGoBefore + ReleaseHeldBackMs), true,
                   [this] { releaseHeldBackGoes(); });
            }
            at(pressAt, true, [this, direction = press.m_Direction] { pressKey(direction); });
        }
        // Keys in turn are let go at a fixed time, so the return skips the fallback below, which
        // serves releases tied to a drawn step.
        at(firstAt + m_Case.m_HoldMs, true, [this] { letGoOfTheKey(); });
        return;
    case EGridWalk::TurnThenKey:
        at(firstAt, true, [this, way] {
            trace("arrow pressed with the turn modifier");
            // Halving turns the eight ways into four: 2 becomes 1 and 6 becomes 3.
            intend(std::make_shared<TMovementIntentRotate>(static_cast<quint8>(way / 2)));
        });
        if (m_Case.m_LetGoTogetherAfter) {
            // Keys without the keyboard's time, as a tool may make them: nothing is held back, and
            // the walk hears the modifier let go, then the arrow.
            at(firstAt + m_Case.m_TurnFor, true, [this, way] { arrowWalksOnAfterTheTurn(way); });
            at(firstAt + m_Case.m_TurnFor + *m_Case.m_LetGoTogetherAfter, true, [this] {
                letGoOfTheKey(false);
            });
            break;
        }
        // The key handler holds the modifier's release back a moment for the arrow's; none
        // coming, the arrow walks on.
        at(firstAt + m_Case.m_TurnFor + ReleaseHeldBackMs, true, [this, way] { arrowWalksOnAfterTheTurn(way); });
        break;
    default:
        at(firstAt, true, [this, way] { pressKey(way); });
        break;
    }
    // Let go as a drawn step goes; should the walk never draw that step, a while after it was due.
    at(firstAt + m_Case.m_TurnFor + (m_Case.m_ChangeAtStep + 2) * m_Case.m_PaceMs + 2 * m_Case.m_DelayEachWay + 1000,
       true, [this] {
           // Usually onDrawnFieldChanged() has let the key go by now. Without this fallback a walk
           // that never draws the step would keep the key down.
           if (!m_Record.m_ReleasedAt) {
               trace("the step to let go at was never drawn");
               letGoOfTheKey();
           }
       });
}

void TGridWalk::pressKey(int Direction)
{
    trace("key pressed, way " + std::to_string(Direction));
    m_Record.m_LastPressAt = now();
    // Taken before the press is passed on below, so that a step the press sends at once counts as
    // coming after it.
    m_SentAtLastPress = m_Sent.size();
    // Zero means no press yet, so with several presses the arrival of the first one is kept.
    if (m_Record.m_Key.m_PressArrives == 0) {
        m_Record.m_Key.m_PressArrives = whenASendReachesTheWorld();
    }
    m_Record.m_Key.m_RepeatsFrom = now() + m_pOptions->getGeneralOptions()->keyboardDelayMillis();
    intend(std::make_shared<TMovementIntentDirection>(Direction));
    // This is an input event, and runOn() puts those off while the client is held up. With a press
    // at 1000 ms and a keyboard delay of 300, repeats are expected from 1300; if the client is
    // held up until 1450, the event corrects that to 1450. After a newer press the old event
    // changes nothing.
    at(m_Record.m_Key.m_RepeatsFrom, true, [this, pressedAt = now()] {
        if (m_Record.m_LastPressAt == pressedAt) {
            m_Record.m_Key.m_RepeatsFrom = now();
        }
    });
}

void TGridWalk::pressAsTheWalkGoesRound(qint64 At)
{
    at(At, true, [this] {
        ++m_Record.m_ChangesOfMind;
        m_Record.m_WorldAtThePress = m_ServerPosition;
        m_Record.m_DrawnAtThePress = m_pPlayer->getPosition();
        // Away from the creature's row, where the player sees a free field: the way the walk drew
        // where the character is on that row.
        const qint32 creatureY = m_Record.m_Creatures.empty() ? m_ServerPosition.getY()
                                                              : m_Record.m_Creatures.back().m_Field.getY();
        // Rows grow southwards, so a creature on a greater row is to the south and the key goes
        // north, way 0; one to the north sends it south, way 4. On the same row the case's own
        // direction is used.
        m_Record.m_KeyDirection = creatureY > m_ServerPosition.getY()   ? 0
                                  : creatureY < m_ServerPosition.getY() ? 4
                                                                        : m_Case.m_KeyDirection;
        trace("drawn on " + text(m_pPlayer->getPosition()) + ", the world on " + text(m_ServerPosition));
        pressKey(m_Record.m_KeyDirection);
    });
    at(At + m_Case.m_HoldMs, true, [this] { letGoOfTheKey(); });
}

void TGridWalk::letGoOfTheKey(bool Stamped)
{
    // Several events may ask for the release, such as a drawn step and its fallback. The first one
    // counts, and the later ones must not overwrite its time and field.
    if (m_Record.m_ReleasedAt) {
        return;
    }
    m_Record.m_ReleasedOn = m_pPlayer->getPosition();
    m_Record.m_ReleasedAt = now();
    m_SentAtKeyUp = m_Sent.size();
    m_Record.m_Key.m_ReleaseArrives = whenASendReachesTheWorld();
    trace("key let go, drawn on " + text(*m_Record.m_ReleasedOn));
    if (m_Case.m_ReadLateMs > 0) {
        // What the walk sends before the keyboard or the release tells of the key-up, it could
        // not know to hold: the steps after the key-up, and the field it was let go on, count
        // from the first of the two.
        const bool behind = m_Case.m_KeyboardBehindMs > 0;
        // The handler asks for this flag through the test set in the constructor. It goes up at
        // once unless the keyboard itself lags behind the real key-up.
        m_KeyLetGoUnread = !behind;
        if (behind) {
            // Never later than the reading itself. Let go at 2000 ms with the keyboard 30 behind
            // and the reading 80 late, the key-up counts from 2030 and is read at 2080, and the
            // marks taken at 2000 are replaced.
            at(now() + std::min(m_Case.m_KeyboardBehindMs, m_Case.m_ReadLateMs), true, [this] {
                m_KeyLetGoUnread = true;
                m_SentAtKeyUp = m_Sent.size();
                m_Record.m_ReleasedOn = m_pPlayer->getPosition();
                m_Record.m_ReleasedAt = now();
                trace("the keyboard tells the key is up, drawn on " + text(*m_Record.m_ReleasedOn));
            });
        }
        at(now() + m_Case.m_ReadLateMs, true, [this, Stamped] {
            // Lowered before the release is passed on, so the handler no longer hears of an unread
            // key-up while it deals with that very release.
            m_KeyLetGoUnread = false;
            trace("the client reads the key's release");
            readTheKeyUp(Stamped);
        });
        return;
    }
    readTheKeyUp(Stamped);
}

void TGridWalk::readTheKeyUp(bool Stamped)
{
    // A release without the keyboard's time stops the walk at once. A stamped one is first
    // announced as a possible release and goes through only after the hold-back time.
    if (!Stamped) {
        intend(std::make_shared<TMovementIntentStop>());
        return;
    }
    m_Handler.onHeldKeyMayBeLetGo(true);
    at(now() + ReleaseHeldBackMs, true, [this] { releaseHeldBackGoes(); });
}

void TGridWalk::clickOn(const worldmap::TWorldMapCoordinate &Field)
{
    trace("click on " + text(Field) + ", drawn on " + text(m_pPlayer->getPosition()) + ", the world on " +
          text(m_ServerPosition));
    // Everything about the click is noted before it is made, because click() may already change
    // the drawing or send messages, and onDrawnFieldChanged() judges a turn by the time of the
    // last click.
    m_Record.m_LastClickAt = now();
    m_Record.m_DrawnAtTheLastClick = m_pPlayer->getPosition();
    // When a stop sent now would reach the world at the latest.
    m_Record.m_StopCouldArriveBy = std::max({now() + m_AnswerDelay + m_JitterMs, m_UplinkStalledUntil,
                                             m_ServerSteps.empty() ? qint64(0) : m_ServerSteps.back().first});
    click(Field.getX(), Field.getY());
}

bool TGridWalk::isAStopOnItsWay() const
{
    std::optional<qint64> sentAt;
    for (const TSent &sent : m_Sent) {
        // Only a stop sent within one StepMs after the last click is taken as that click's stop;
        // if several fit, the last one is kept.
        if (sent.m_Kind == StopSent && sent.m_Time >= m_Record.m_LastClickAt &&
            sent.m_Time <= m_Record.m_LastClickAt + TGridWalkCase::StepMs) {
            sentAt = sent.m_Time;
        }
    }
    // A stop read at or after the time of sending means it has arrived. With a stop sent at 1500
    // and the only reading at 1480, it is still on its way.
    return sentAt && std::none_of(m_StopsRead.begin(), m_StopsRead.end(),
                                  [&sentAt](const auto &Read) { return Read.first >= *sentAt; });
}

// The event clock: the events run in their order, and the walk run on until it has settled.

void TGridWalk::runOn(qint64 Until)
{
    // Events due exactly at Until are still run, as the loop goes on for them after the clock has
    // reached it.
    while (now() < Until || isAnEventDue()) {
        if (isAnEventDue()) {
            // The event is moved out and erased before it runs, because its action may call at()
            // and change m_Events under a reference.
            TEvent event = std::move(m_Events.front());
            m_Events.erase(m_Events.begin());
            // A client that is held up takes no input, so the event is queued again for the end of
            // the hold, still marked as an input. The world's own events run on time.
            if (event.m_Input && isClientHeldUp()) {
                at(m_ClientHeldUpUntil, true, std::move(event.m_Do));
            } else {
                event.m_Do();
            }
            continue;
        }
        // A drawn step may call for a change of mind sooner than the next event: until it has,
        // a millisecond at a time.
        if (m_Case.m_Line == EGridLine::KeyAsTheWalkGoesRound && !m_KeyPressDue && m_SnapBacksDelivered > 0) {
            // Set before the press is scheduled, so one snap back leads to one press however often
            // the loop passes here.
            m_KeyPressDue = true;
            pressAsTheWalkGoesRound(now() + m_Case.m_ChangeAfter);
        }
        // A world that refused a step lets the client hear of it any moment.
        const bool mayComeSooner = isThePersonToLetThrough() ||
                                   (m_Case.m_Line == EGridLine::ChangeOfMind && m_Record.m_ChangesOfMind == 0) ||
                                   (m_Case.isLetGoAsTheStepGoes() && !m_Record.m_ReleasedAt) ||
                                   (m_Case.m_Line == EGridLine::KeyAsTheWalkGoesRound && !m_KeyPressDue &&
                                    !m_StepsRefused.empty());
        // With nothing that could come sooner, the clock jumps straight to the next event or to
        // Until. Otherwise it moves 1 ms, so that the checks above and isThePersonToLetThrough(),
        // which acts when asked, see each moment.
        advance(mayComeSooner ? now() + 1
                              : std::min(Until, m_Events.empty() ? Until : m_Events.front().m_At));
    }
}

void TGridWalk::advance(qint64 Until)
{
    // Without a trace one jump is enough. With it the clock moves by single milliseconds, so each
    // line is written close to when the thing happened; the counters remember what has been told
    // already.
    if (!m_Trace) {
        runUntil(Until);
        return;
    }
    while (now() < Until) {
        runUntil(now() + 1);
        for (; m_SentTraced < m_Sent.size(); ++m_SentTraced) {
            const int kind = m_Sent[m_SentTraced].m_Kind;
            // Paths are told of as they go out.
            static const char *const steps[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
            if (kind == StopSent) {
                trace("the client sends a stop");
            } else if (kind > 0 && kind <= 8) {
                // A single step is numbered from 1, counter-clockwise from east: 1 is E and 3 is
                // N. This differs from the order of path steps in the constructor, so the two
                // tables cannot be shared.
                trace(std::string("the client sends the step ") + steps[kind - 1]);
            } else if (kind <= 0) {
                trace("the client sends message " + std::to_string(kind));
            }
        }
        for (; m_StopsTraced < m_StopsRead.size(); ++m_StopsTraced) {
            trace("the world reads a stop");
        }
        for (; m_SnapBacksTraced < m_SnapBacksDelivered; ++m_SnapBacksTraced) {
            trace("the client hears of a snap back");
        }
    }
}

bool TGridWalk::isQuietFor(qint64 Span) const
{
    // Pings and their answers go on whether the player walks or not.
    const bool lineEmpty =
        std::all_of(m_ToClient.begin(), m_ToClient.end(),
                    [](const auto &Message) { return Message.second.m_Kind == TAnswer::PingBack; }) &&
        std::all_of(m_ServerSteps.begin(), m_ServerSteps.end(),
                    [](const auto &Message) { return Message.second == PingToServer; });
    // With no world step yet, the quiet time is counted from the start of the clock; the same
    // holds for messages sent.
    const qint64 lastMove = m_Record.m_WorldSteps.empty() ? 0 : m_Record.m_WorldSteps.back().m_At;
    const qint64 lastSent = m_Sent.empty() ? 0 : m_Sent.back().m_Time;
    // A slow machine's frames hold the client up most of the time; its walk stands still all the same.
    return lineEmpty && m_Events.empty() && now() >= m_QuietAfter && now() - lastMove >= Span &&
           now() - lastSent >= Span && m_pPlayer->isMovementFinished() &&
           (m_Case.m_Line == EGridLine::SlowFrames || !isClientHeldUp());
}

void TGridWalk::settle()
{
    // Given up 25 s after the line's doing ends and the world last stepped, and two minutes in at
    // the latest: a walk slowed to a third of the player's speed takes half a minute. Against a
    // world that takes no step, the five tries of a far walk take half a minute.
    const qint64 settleFrom = now();
    // Where the world ignores steps there is no last move to count from, so the client's slow
    // series of tries needs the longer wait.
    const qint64 wait = m_Case.m_Line == EGridLine::IgnoredSteps ? 110000 : 25000;
    const auto givenUp = [this, settleFrom, wait] {
        const qint64 lastMove = m_Record.m_WorldSteps.empty() ? 0 : m_Record.m_WorldSteps.back().m_At;
        // Counts from the latest of the three moments: with the world's last step at 20000 ms and
        // a wait of 25000, the walk is given up at 45000. The second limit holds even if the world
        // never stops stepping.
        return now() >= std::max({settleFrom, m_QuietAfter, lastMove}) + wait || now() >= 120000;
    };
    // Between its tries against a world that takes no step, the walk stands as long as a try
    // of a far walk takes: it has ended only once nothing more comes for longer than that.
    const qint64 endedAfter = m_Case.m_Line == EGridLine::IgnoredSteps ? 30000 : 1500;
    // A walk that ended well is done after the short quiet time; one that stands still in a wrong
    // state gets at least 8000 ms to right itself. Where steps are ignored both times are 30000.
    while (!givenUp() && !(isQuietFor(endedAfter) && endsWell()) && !isQuietFor(std::max<qint64>(endedAfter, 8000))) {
        // Short stretches of 10 ms, so the conditions are asked again soon after the walk comes to
        // rest.
        runOn(now() + 10);
    }
    // Asked anew, because the loop also ends by giving up. A walk still moving then counts as not
    // stopped, while one that stands still in a wrong state counts as stopped and is left to the
    // verdict.
    m_Record.m_Stopped = isQuietFor(endedAfter);
}

} // namespace velmo::input::test
