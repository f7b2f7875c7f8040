/*
 * The fixture plays the world server, the line and the client's clock around the movement intent
 * handler. What the handler sends is recorded and queued in m_ServerSteps with an arrival time;
 * serveMessages reads that queue, and stepIfReady walks or refuses the steps. Replies go through
 * answer into m_ToClient, from where deliverAnswers applies them to the client's map, player,
 * handler and pings. runUntil drives all of this one millisecond at a time, the server before the
 * client. The world's own position and facing are kept apart from what the client shows, so the
 * two may differ while messages are on their way.
 */
#include "TPlayerMovementIntentHandlerTest.h"

namespace velmo::input::test {

// The fixture: the client's sends and pings wired to the line as the session wires them.

TPlayerMovementIntentHandlerTest::TPlayerMovementIntentHandlerTest()
{
    // worldStepTime reads this same object, so the simulated world paces its steps by the formula
    // and beat set here.
    m_pSpeed->setFormula(857.36, 261.29, -4795.01);
    m_pSpeed->setBeatDuration(50);
    // The fields have to exist before the player is placed on one of them below.
    showMapAround(m_ServerPosition);
    // The minimap is known from 70 to 139 and 80 to 119 on floor 7, well beyond the 18 x 14 fields
    // in sight. layGround and layWalls cover the same area.
    for (qint32 x = 70; x < 140; ++x) {
        for (qint32 y = 80; y < 120; ++y) {
            m_pMinimap->setFieldData({x, y, 7}, QColor(Qt::gray), GroundWaypoints, false, false);
        }
    }
    m_pMinimap->setWorldMapStorage(m_pWorldMap);
    m_pCreatures->setPlayerCreatureId(1);
    m_pPlayer = m_pCreatures->createCreature(1);
    m_pPlayer->setUnpassable(true);
    m_pPlayer->setSpeed(220);
    m_pPlayer->setHealthPercent(100);
    m_pWorldMap->placeCreatureInstance(m_pPlayer->getPlaceholderInstance(), m_ServerPosition);
    // As the session's map handler does on the first map: the minimap follows the fields of
    // the player's floor from then on, the creatures that stand on them too.
    m_pMinimap->setCurrentFloor(m_ServerPosition.getZ());
    m_Handler.setPlayerCreature(m_pPlayer);
    m_Handler.setMinimapTileStorage(m_pMinimap);
    QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::requestTimedCallback, &m_Handler,
                     [this](shared::TMilliseconds When) { startTimer(When.count()); });
    recordSends();
    connectPings();
}

void TPlayerMovementIntentHandlerTest::connectPings()
{
    using Pings = network::TNetworkQualityProtocolMessageHandler;
    // Pings wait in the same queue as steps and stops, so the server reads them in their place
    // among those.
    QObject::connect(m_pPings.get(), &Pings::sendPingMessage, m_pPings.get(), [this] {
        m_PingsSentAt.push_back(now());
        toServer(PingToServer);
    });
    QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendPing, m_pPings.get(), &Pings::pingNow);
    QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendPingOverUnanswered, m_pPings.get(),
                     &Pings::pingOverUnanswered);
    QObject::connect(m_pPings.get(), &Pings::pingSent, &m_Handler, &TPlayerMovementIntentHandler::onPingSent);
    QObject::connect(m_pPings.get(), &Pings::pingAnswered, &m_Handler,
                     &TPlayerMovementIntentHandler::onPingAnswered);
    // Comes last, so that whatever the login sets off already finds the connections in place.
    m_pPings->handleLoginSuccessMessage({});
}

void TPlayerMovementIntentHandlerTest::recordSends()
{
    using H = TPlayerMovementIntentHandler;
    // Code is captured by value in the returned slot, because the outer call is long over when the
    // signal fires.
    const auto single = [this](int Code) { return [this, Code] { sent(Code, 1); }; };
    QObject::connect(&m_Handler, &H::sendGoEast, &m_Handler, single(PathStepEast));
    QObject::connect(&m_Handler, &H::sendGoNorthEast, &m_Handler, single(PathStepNorthEast));
    QObject::connect(&m_Handler, &H::sendGoNorth, &m_Handler, single(PathStepNorth));
    QObject::connect(&m_Handler, &H::sendGoNorthWest, &m_Handler, single(PathStepNorthWest));
    QObject::connect(&m_Handler, &H::sendGoWest, &m_Handler, single(PathStepWest));
    QObject::connect(&m_Handler, &H::sendGoSouthWest, &m_Handler, single(PathStepSouthWest));
    QObject::connect(&m_Handler, &H::sendGoSouth, &m_Handler, single(PathStepSouth));
    QObject::connect(&m_Handler, &H::sendGoSouthEast, &m_Handler, single(PathStepSouthEast));
    QObject::connect(&m_Handler, &H::sendGoPath, &m_Handler, [this](const std::vector<ECreatureMoveDirection> &Steps) {
        // The number of steps is part of the kind: a path of three is recorded as PathSent + 3.
        m_Sent.push_back({now(), PathSent + static_cast<int>(Steps.size())});
        // The marker goes in ahead of the steps. When the server reads it, it drops what was
        // queued before it, so a new path replaces the rest of the old one.
        toServer(PathToServer);
        // One message: its steps reach the server together, however the line's jitter falls.
        const qint64 arrival = m_ServerSteps.back().first;
        for (const ECreatureMoveDirection direction : Steps) {
            toServer(direction);
            m_ServerSteps.back().first = arrival;
        }
    });
    const auto turn = [this](int Direction) {
        return [this, Direction] {
            m_Sent.push_back({now(), turnSent(Direction)});
            toServer(turnToServer(Direction));
        };
    };
    QObject::connect(&m_Handler, &H::sendRotateNorth, &m_Handler, turn(0));
    QObject::connect(&m_Handler, &H::sendRotateEast, &m_Handler, turn(1));
    QObject::connect(&m_Handler, &H::sendRotateSouth, &m_Handler, turn(2));
    QObject::connect(&m_Handler, &H::sendRotateWest, &m_Handler, turn(3));
    QObject::connect(&m_Handler, &H::sendStop, &m_Handler, [this] {
        m_Sent.push_back({now(), StopSent});
        toServer(StopToServer);
    });
    // A cancel is only recorded. Nothing is queued for the server.
    QObject::connect(&m_Handler, &H::sendCancel, &m_Handler, [this] { m_Sent.push_back({now(), CancelSent}); });
    QObject::connect(&m_Handler, &H::publishGameAction, &m_Handler,
                     [this](const std::shared_ptr<IGameAction> &pAction) {
                         m_Published.push_back(pAction->getType());
                         m_PublishedActions.push_back(pAction);
                     });
}

// The server's side: the messages it reads in their order, the steps it takes, refuses or drops.

void TPlayerMovementIntentHandlerTest::serveMessages()
{
    // Comes before the steps, so news of a creature is queued ahead of the answer to a step taken
    // or refused in the same millisecond.
    showCreaturesOnTheWay();
    // Each message in its order: a step the server is ready for is walked before what came
    // after it is read.
    stepIfReady();
    for (;;) {
        // Finds the first message that has arrived and is not a step. Steps queued ahead of it may
        // still be waiting for their time.
        const auto order = std::find_if(m_ServerSteps.begin(), m_ServerSteps.end(), [this](const auto &Message) {
            return (Message.second == StopToServer || Message.second == PathToServer
                    || Message.second == PingToServer || isTurnToServer(Message.second))
                && now() >= Message.first;
        });
        if (order == m_ServerSteps.end()) {
            break;
        }
        if (isTurnToServer(order->second)) {
            // A turn's code is -10 minus its direction, so the same sum gives the direction back:
            // -13 becomes 3, which is west.
            m_ServerFacing = -10 - order->second;
            // Only the turn itself is removed. Steps waiting ahead of it stay queued and the walk
            // goes on, unlike with a stop or a path.
            m_ServerSteps.erase(order);
            answer({TAnswer::Turn, m_ServerPosition, m_ServerFacing});
            continue;
        }
        if (order->second == PingToServer) {
            m_ServerSteps.erase(order);
            answerPing();
            continue;
        }
        // True if anything was still queued ahead of the order. With east, east, stop the stop
        // cuts the walk and all three entries go; a stop at the front cuts nothing and brings no
        // snap back.
        const bool cut = order != m_ServerSteps.begin();
        const bool stop = order->second == StopToServer;
        if (stop) {
            // Keeps the number of moves made so far too, so a test can tell which moves came after
            // the stop.
            m_StopsRead.push_back({now(), m_ServerMoves.size()});
        }
        m_ServerSteps.erase(m_ServerSteps.begin(), order + 1);
        if (stop && cut && m_SnapBackOnStop) {
            answer({TAnswer::SnapBack, m_ServerPosition});
        }
        // With a path marker gone, its first step may be at the front and due at once.
        stepIfReady();
    }
}

// Takes at most one step, and only from the front of the queue. Codes from 0 up are steps,
// negative ones are orders, so a step behind an unread order has to wait.
void TPlayerMovementIntentHandlerTest::stepIfReady()
{
    while (m_IgnoreSteps && !m_ServerSteps.empty() && m_ServerSteps.front().second >= 0 &&
           now() >= m_ServerSteps.front().first) {
        // Read, and neither walked nor refused.
        m_ServerSteps.pop_front();
    }
    if (m_ServerSteps.empty() || m_ServerSteps.front().second < 0) {
        return;
    }
    // Due on the server's pace, or as it arrives; carried out when the server's clock gets to it.
    if (!m_StepLate) {
        // Drawn once per step and kept until the step is carried out. A new draw each millisecond
        // would let the small values win.
        m_StepLate = m_ServerLateAtRandom && m_ServerLateMs > 0
                         ? std::uniform_int_distribution<qint64>(0, m_ServerLateMs)(m_Random)
                         : m_ServerLateMs;
    }
    // The later of the server's pace and the arrival counts. With the next move at 500, an arrival
    // at 430 and a lateness of 20, the step is due at 520; an arrival at 540 makes it 560.
    const qint64 due = std::max(m_NextServerMove, m_ServerSteps.front().first) + *m_StepLate;
    // A server that steps on its ticks takes the step at the first tick from then on.
    if (now() < due || (m_ServerTickMs > 0 && now() % m_ServerTickMs != 0)) {
        // With ticks of 50 ms, a step due at 520 is taken at 550.
        return;
    }
    m_StepLate.reset();
    // Directions run clockwise from 0 for north, with y growing southwards. Even codes are
    // straight and odd ones diagonal.
    static constexpr qint32 dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
    static constexpr qint32 dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
    const int direction = m_ServerSteps.front().second;
    const qint64 arrived = m_ServerSteps.front().first;
    m_ServerSteps.pop_front();
    bool diagonalTaken = false;
    if (m_RefuseSteps) {
        // A refusal ends the whole walk the server was given, as a server does.
        m_ServerSteps.clear();
        answer({TAnswer::SnapBack, m_ServerPosition});
    } else if (const TWorldMapCoordinate onto(m_ServerPosition.getX() + dx[direction],
                                              m_ServerPosition.getY() + dy[direction], m_ServerPosition.getZ());
               isStoodOnInTheWorld(onto) || m_RefusesTheNextStep || m_ServerPosition == m_RefusesEveryStepFrom) {
        // A refusal forced by m_RefusesTheNextStep is left out of the count, so the flag is read
        // before it is cleared. It serves a single step.
        m_StepsRefusedForCreatures += m_RefusesTheNextStep ? 0 : 1;
        m_RefusesTheNextStep = false;
        refuseTheStep(onto, arrived);
    } else {
        m_ServerPosition = {m_ServerPosition.getX() + dx[direction], m_ServerPosition.getY() + dy[direction],
                            m_ServerPosition.getZ()};
        // Straight steps turn the player: 6 gives facing 3, west. A diagonal step leaves the
        // facing as it was.
        if (direction % 2 == 0) {
            m_ServerFacing = direction / 2;
        }
        diagonalTaken = direction % 2 == 1;
        m_ServerMoves.push_back(now());
        // The position is already the new one, so the step time comes from the ground stepped
        // onto.
        m_WorldStepsBegun.push_back({m_ServerPosition, worldStepTime(diagonalTaken), arrived});
        // Runs with the world's position already changed but before the answer is queued, so
        // anything the hook answers goes ahead of the move.
        if (m_OnServerStep) {
            m_OnServerStep();
        }
        answer({TAnswer::Move, m_ServerPosition});
    }
    // Applies after a refusal too. The server then waits the time of a straight step from where it
    // still stands.
    m_NextServerMove = now() + worldStepTime(diagonalTaken);
}

void TPlayerMovementIntentHandlerTest::refuseTheStep(const TWorldMapCoordinate &Onto, qint64 Arrived)
{
    dropTheStepsRead();
    // This list and the two below are filled together, so one index describes the same refusal in
    // all three.
    m_StepsRefused.push_back({now(), Onto});
    m_StepsRefusedFrom.push_back(m_ServerPosition);
    m_StepsRefusedArrivedAt.push_back(Arrived);
    answer({TAnswer::SnapBack, m_ServerPosition});
}

// Removes only steps that have arrived. Orders, and steps still on the line, stay queued.
void TPlayerMovementIntentHandlerTest::dropTheStepsRead()
{
    m_ServerSteps.erase(std::remove_if(m_ServerSteps.begin(), m_ServerSteps.end(),
                                       [this](const auto &Message) {
                                           return Message.first <= now() && Message.second >= 0;
                                       }),
                        m_ServerSteps.end());
}

// The line and the client's clock: stalls, answers on their way, and what the client hears of them.

void TPlayerMovementIntentHandlerTest::runUntil(qint64 Until)
{
    while (now() < Until) {
        m_pClock->setMilliseconds(now() + 1);
        // The server goes on even while the client is held up. Its answers then pile up in
        // m_ToClient.
        serveMessages();
        if (isClientHeldUp()) {
            continue;
        }
        // After a hold-up, the frame and the timer that were due may come before the news that
        // waited for the client meanwhile.
        if (now() > m_ClientHeldUpUntil) {
            // In the very millisecond the hold-up ends this is skipped, and the call after the
            // frame delivers the news instead.
            deliverAnswers();
        }
        if (m_TimerAt && now() >= *m_TimerAt) {
            // As the session's timer does: walking goes on between frames, with the steps on
            // the map as the last frame left them.
            m_TimerAt.reset();
            // The time is cleared before the call, so that a new one asked for during the callback
            // is not wiped out.
            m_Handler.onTimedCallback();
        }
        if (now() >= m_NextFrameAt) {
            // As the session's frame does: the steps on the map advance, then walking goes on.
            m_pWorldMap->updateForNextFrame(shared::TMilliseconds(now()));
            m_Handler.processFrame();
            m_pPings->checkPingTimeout();
            if (m_OnFrame) {
                m_OnFrame();
            }
            // A frame held up is drawn once; the next comes on the screen's own beat.
            while (m_NextFrameAt <= now()) {
                ++m_Frames;
                // Worked out from the frame count and not by adding a rounded interval, so no
                // error builds up: at 60 frames a second the times would be 16, 33, 50.
                m_NextFrameAt = m_Frames * 1000 / FramesPerSecond;
            }
            drawNextFrameWhenTheMachineCan();
        }
        // Drawing may just have held up the client again, in which case this does nothing until
        // the hold-up is over.
        deliverAnswers();
        if (!isClientHeldUp() && m_TimerAt && now() >= *m_TimerAt) {
            // A timer asked for no later than now fires once the client is done with what it
            // read, as the session's does on its next turn.
            m_TimerAt.reset();
            m_Handler.onTimedCallback();
        }
    }
}

void TPlayerMovementIntentHandlerTest::stallAnswers(qint64 Until)
{
    m_StalledUntil = Until;
    // Answers already on their way are held back too. Raising each to at least Until keeps their
    // times in order.
    for (auto &message : m_ToClient) {
        message.first = std::max(message.first, Until);
    }
}

void TPlayerMovementIntentHandlerTest::stallUplink(qint64 Until)
{
    m_UplinkStalledUntil = Until;
    for (auto &message : m_ServerSteps) {
        // A message that has arrived is past the stall and keeps its time.
        if (message.first > now()) {
            message.first = std::max(message.first, Until);
        }
    }
}

void TPlayerMovementIntentHandlerTest::answer(const TAnswer &Answer)
{
    // No answer arrives before the one queued last, whatever the jitter. At 1000 with a delay of
    // 40 and a jitter of 5 it would be 1045, but behind an answer due at 1060 it becomes 1060.
    const qint64 arrival = std::max({now() + m_ReturnDelay + jitter(), m_StalledUntil,
                                     m_ToClient.empty() ? qint64(0) : m_ToClient.back().first});
    m_ToClient.emplace_back(arrival, Answer);
    // Lets an answer without delay reach the client in the same millisecond.
    deliverAnswers();
}

void TPlayerMovementIntentHandlerTest::deliverAnswers()
{
    if (isClientHeldUp()) {
        return;
    }
    deliverHeldPingAnswers();
    while (!m_ToClient.empty() && m_ToClient.front().first <= now()) {
        // Copied before it is taken off the queue, as a reference would dangle after pop_front.
        const TAnswer answer = m_ToClient.front().second;
        const qint64 arrived = m_ToClient.front().first;
        m_ToClient.pop_front();
        switch (answer.m_Kind) {
        case TAnswer::Speed:
            m_pPlayer->setSpeed(answer.m_Speed);
            break;
        case TAnswer::Move:
            // The time heard and the time arrived differ if the client was held up in between.
            m_MovesHeardAt.push_back(now());
            m_MovesArrivedAt.push_back(arrived);
            // The map moves first, so that the field the player steps onto exists.
            showMapAround(answer.m_To);
            m_pWorldMap->moveCreatureInstance(m_pPlayer->getPlaceholderInstance(), answer.m_To);
            break;
        case TAnswer::SnapBack:
            ++m_SnapBacksDelivered;
            m_Handler.snapBack(0);
            break;
        case TAnswer::Turn:
            m_pPlayer->setDirection(static_cast<quint8>(answer.m_Direction));
            break;
        case TAnswer::Shown:
            answer.m_Show();
            break;
        case TAnswer::PingBack:
            deliverPingBack();
            break;
        }
        // deliverPingBack tells the ping handler of its own message, so a ping answer passed on
        // here would count twice.
        if (answer.m_Kind != TAnswer::PingBack) {
            m_pPings->handleMessage(std::make_shared<protobuf::protocol::GameserverMessage>());
        }
        if (answer.m_Kind != TAnswer::PingBack && m_OnGameMessage) {
            m_OnGameMessage();
        }
    }
}

void TPlayerMovementIntentHandlerTest::drawNextFrameWhenTheMachineCan()
{
    // An interval of 100 ms puts the next frame 100 ms ahead and holds the client up for 90 of
    // them, which leaves 10 for answers and timers. Without a range the regular beat set in
    // runUntil stays.
    if (m_FrameIntervalMs) {
        const qint64 interval =
            std::uniform_int_distribution<qint64>(m_FrameIntervalMs->first, m_FrameIntervalMs->second)(m_Random);
        m_NextFrameAt = now() + interval;
        holdUpClient(now() + interval * 9 / 10);
    }
}

// The pings and their answers.

void TPlayerMovementIntentHandlerTest::answerPing()
{
    // While an earlier answer is still held, a later one has to join that queue even after the
    // holding time is over, or it would overtake.
    if (now() >= m_PingsHeldUntil && m_HeldPingAnswers.empty()) {
        answer({TAnswer::PingBack, m_ServerPosition});
        return;
    }
    const qint64 held = now() < m_PingsHeldUntil
                            ? std::uniform_int_distribution<qint64>(m_PingsHeldMs.first, m_PingsHeldMs.second)(m_Random)
                            : 0;
    // One line carries all the world sends, in order: an answer never overtakes what the world
    // sent before it, such as the snap back that answers a stop read just before the ping.
    const qint64 arrival = std::max({now() + held + m_ReturnDelay + jitter(), m_StalledUntil,
                                     m_HeldPingAnswers.empty() ? qint64(0) : m_HeldPingAnswers.back(),
                                     m_ToClient.empty() ? qint64(0) : m_ToClient.back().first});
    m_HeldPingAnswers.push_back(arrival);
}

void TPlayerMovementIntentHandlerTest::deliverHeldPingAnswers()
{
    while (!m_HeldPingAnswers.empty() && m_HeldPingAnswers.front() <= now()) {
        m_HeldPingAnswers.pop_front();
        deliverPingBack();
    }
}

void TPlayerMovementIntentHandlerTest::deliverPingBack()
{
    m_pPings->handleMessage(std::make_shared<protobuf::protocol::GameserverMessage>(pingBackMessage()));
    m_pPings->handlePingBackMessage({});
    if (m_OnPingBack) {
        m_OnPingBack();
    }
}

// The ground, the walls and the player's speed.

void TPlayerMovementIntentHandlerTest::showMapAround(const TWorldMapCoordinate &Centre)
{
    // The 18 x 14 fields reach 8 west and 9 east, 6 north and 7 south of the centre.
    const TWorldMapCoordinate origin(Centre.getX() - 8, Centre.getY() - 6, Centre.getZ());
    m_pWorldMap->setStoredVolume({origin, {18, 14, 1}});
    for (qint32 x = origin.getX(); x < origin.getX() + 18; ++x) {
        for (qint32 y = origin.getY(); y < origin.getY() + 14; ++y) {
            const TWorldMapCoordinate field(x, y, Centre.getZ());
            // Fields that exist already are left alone, so the creatures on them stay.
            if (!m_pWorldMap->hasField(field)) {
                m_pWorldMap->getOrCreateField(field)->setAppearanceInstances(
                    {m_pFactory->createObjectInstance(groundAppearanceAt(field), field, 0)});
                if (m_WallAt && m_WallAt(field)) {
                    m_pWorldMap->getField(field)->insertAppearanceInstance(m_pFactory->createObjectInstance(Wall, field, 0));
                }
            }
        }
    }
}

void TPlayerMovementIntentHandlerTest::walkAtThePlayersSpeed(quint16 GroundWaypoints)
{
    // Zero lets worldStepTime use the formula in place of a fixed time.
    m_ServerStepMs = 0;
    // A copy: a later change of the client's player speed does not alter the world's pace by
    // itself.
    m_WorldSpeed = m_pPlayer->getSpeed();
    m_WorldBaseSpeed = m_WorldSpeed;
    layGround([GroundWaypoints](const TWorldMapCoordinate &) { return GroundWaypoints; });
}

void TPlayerMovementIntentHandlerTest::layGround(std::function<quint16(const TWorldMapCoordinate &)> WaypointsAt)
{
    m_WorldGroundAt = std::move(WaypointsAt);
    for (qint32 x = 70; x < 140; ++x) {
        for (qint32 y = 80; y < 120; ++y) {
            const quint16 waypoints = m_WorldGroundAt({x, y, 7});
            // The minimap takes a single byte, so the cost is capped at its highest value, while
            // m_WorldGroundAt keeps the full number for the step times.
            m_pMinimap->setFieldData({x, y, 7}, QColor(Qt::gray),
                                     static_cast<quint8>(std::min<quint16>(
                                         waypoints, minimap::TMinimapTile::HighestWaypointCost)),
                                     false, false);
        }
    }
    // Fields in sight are changed here, because showMapAround passes over fields it finds in
    // place.
    for (const auto &entry : m_pWorldMap->getFieldsInVolume(m_pWorldMap->getStoredVolume())) {
        // The ground lies at the bottom of the field, under the creatures on it.
        const TWorldMapCoordinate field = entry.second->getCoordinate();
        entry.second->replaceAppearanceInstanceAt(0, m_pFactory->createObjectInstance(groundAppearanceAt(field), field, 0));
    }
}

void TPlayerMovementIntentHandlerTest::layWalls(std::function<bool(const TWorldMapCoordinate &)> WallAt)
{
    // Kept for the fields that come into sight later. Lay walls after the ground: layGround sets
    // the flag that marks a wall back to false over the whole minimap area.
    m_WallAt = std::move(WallAt);
    for (qint32 x = 70; x < 140; ++x) {
        for (qint32 y = 80; y < 120; ++y) {
            if (m_WallAt({x, y, 7})) {
                m_pMinimap->setFieldData({x, y, 7}, QColor(Qt::darkGray), 0, true, false);
            }
        }
    }
    for (const auto &entry : m_pWorldMap->getFieldsInVolume(m_pWorldMap->getStoredVolume())) {
        const TWorldMapCoordinate field = entry.second->getCoordinate();
        if (m_WallAt(field)) {
            entry.second->insertAppearanceInstance(m_pFactory->createObjectInstance(Wall, field, 0));
        }
    }
}

void TPlayerMovementIntentHandlerTest::layBand(qint32 FromX, qint32 ToX, quint16 Waypoints)
{
    // A copy is needed, because layGround replaces m_WorldGroundAt: calling the member from the
    // new function would have it call itself without end. Ground must have been laid before, as
    // calling an empty function throws. Both ends belong to the band, so 100 to 102 covers three
    // columns, and bands can be laid over one another.
    const std::function<quint16(const TWorldMapCoordinate &)> before = m_WorldGroundAt;
    layGround([=](const TWorldMapCoordinate &Field) {
        return Field.getX() >= FromX && Field.getX() <= ToX ? Waypoints : before(Field);
    });
}

qint64 TPlayerMovementIntentHandlerTest::worldStepTime(bool Diagonal) const
{
    // A fixed step time takes precedence. Without one and without laid ground this gives
    // m_ServerStepMs as it is, which may be zero.
    if (m_ServerStepMs > 0 || !m_WorldGroundAt) {
        return m_ServerStepMs;
    }
    // The formula and beat the world told the client at login, at the world's own speed.
    return m_pSpeed->getStepDurationAtSpeed(m_WorldSpeed, {1, Diagonal ? 1 : 0, 0}, m_WorldGroundAt(m_ServerPosition))
        .count();
}

// Creatures on the way.

void TPlayerMovementIntentHandlerTest::standOnTheWay(const TWorldMapCoordinate &Field, qint64 From,
                                                     std::optional<qint64> Until, bool Person)
{
    // The id comes from the number of creatures so far, so it stays unique as long as none is
    // taken out of the list.
    const auto pCreature = m_pCreatures->createCreature(FirstCreatureOnTheWayId +
                                                        static_cast<quint32>(m_CreaturesOnTheWay.size()));
    pCreature->setCreatureType(Person ? PersonType : MonsterType);
    pCreature->setUnpassable(true);
    pCreature->setHealthPercent(100);
    m_CreaturesOnTheWay.push_back({pCreature, Field, From, Until});
    // Sends the news at once if the creature already stands there, without waiting for the next
    // turn of the server.
    showCreaturesOnTheWay();
}

bool TPlayerMovementIntentHandlerTest::isStoodOnInTheWorld(const TWorldMapCoordinate &Field) const
{
    return std::any_of(m_CreaturesOnTheWay.begin(), m_CreaturesOnTheWay.end(),
                       [this, &Field](const TCreatureOnTheWay &Creature) {
                           // Until is the first millisecond without the creature: from 1000 until
                           // 1500 it blocks the field up to 1499.
                           return Creature.m_Field == Field && now() >= Creature.m_From &&
                                  (!Creature.m_Until || now() < *Creature.m_Until);
                       });
}

void TPlayerMovementIntentHandlerTest::showCreaturesOnTheWay()
{
    for (TCreatureOnTheWay &creature : m_CreaturesOnTheWay) {
        const bool standing = now() >= creature.m_From && (!creature.m_Until || now() < *creature.m_Until);
        // The 18 x 14 fields of showMapAround.
        const qint32 dx = creature.m_Field.getX() - m_ServerPosition.getX();
        const qint32 dy = creature.m_Field.getY() - m_ServerPosition.getY();
        const bool inSight = dx >= -8 && dx <= 9 && dy >= -6 && dy <= 7;
        if (standing && inSight && !creature.m_Shown) {
            // The creature and the field are captured by value, because the answer acts later and
            // the list may have grown by then, which would leave a reference dangling.
            answer({TAnswer::Shown, creature.m_Field, 0, 0, [this, pCreature = creature.m_pCreature,
                                                          Field = creature.m_Field] {
                        m_pWorldMap->placeCreatureInstance(pCreature->getPlaceholderInstance(), Field);
                    }});
        } else if (!standing && creature.m_Shown && inSight) {
            // Removal is only told for fields in sight.
            answer({TAnswer::Shown, creature.m_Field, 0, 0, [this, pCreature = creature.m_pCreature,
                                                          Field = creature.m_Field] {
                        const auto pField = m_pWorldMap->getField(Field);
                        // 255 means the creature is not on the field. A field that no longer
                        // exists is treated the same, so pField is only used when it is there.
                        const quint8 position =
                            pField ? pField->getStackPosition(pCreature->getPlaceholderInstance()) : quint8(255);
                        if (position != 255) {
                            pField->removeCreatureInstanceAt(position);
                        }
                    }});
        }
        // Set after both checks, which compare with the former state. A creature that goes out of
        // sight counts as not shown, so it is announced again when the player comes back.
        creature.m_Shown = standing && inSight;
    }
}

// What the tests read of the session.

TWorldMapCoordinate TPlayerMovementIntentHandlerTest::shownAt() const
{
    int fields = 0;
    for (const auto &entry : m_pWorldMap->getFieldsInVolume(m_pWorldMap->getStoredVolume())) {
        fields += entry.second->getStackPosition(m_pPlayer->getPlaceholderInstance()) != 255 ? 1 : 0;
    }
    // Reports a player shown on no field or on several, for instance left behind by a move, but
    // still returns the position so the test goes on.
    EXPECT_EQ(fields, 1) << "fields that show the player";
    return m_pPlayer->getPosition();
}

// Gives the times in the order of sending. For a path, Kind has to include the number of steps, as
// in PathSent + 3.
std::vector<qint64> TPlayerMovementIntentHandlerTest::timesOf(int Kind) const
{
    std::vector<qint64> times;
    for (const TSent &sent : m_Sent) {
        if (sent.m_Kind == Kind)
            times.push_back(sent.m_Time);
    }
    return times;
}

} // namespace velmo::input::test
