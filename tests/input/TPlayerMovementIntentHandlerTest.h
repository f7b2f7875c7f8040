#pragma once
#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <vector>
#include <gtest/gtest.h>
#include "appearances/AppearanceTestSupport.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "chat/TTextStorage.h"
#include "config/TClientOptions.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "creatures/TCreatureStorage.h"
#include "input/pathsearch/PathSearch.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "LineModel.h"

namespace velmo::input::test {

namespace proto = appearances::test::proto;
using worldmap::TWorldMapCoordinate;

/// The player stands on (100, 100, 7) of a 50 x 20 field area of floor 7; the minimap knows
/// the fields some way beyond it. The server is played by the test: it carries out every step
/// sent, one every 50 ms, once the step has reached it after the delay on the way there, by
/// moving the player creature on the map as the creature handler does; or it refuses every step;
/// or it takes none and says nothing of them.
/// The server keeps its own clock: each step may be carried out a little later than it was due
/// (a real server's steps fall on its ticks), and the line may add jitter to each message either
/// way, keeping their order.
/// A turn takes effect when it reaches the server. A stop drops the steps it has not carried out
/// yet; it answers that with nothing, or with a snap back. A ping is answered as it arrives. Each
/// direction of the line may stall: what is sent then arrives, in its order, once the stall is
/// over. The connection's pings go through its network-quality handler, wired to the walk as the
/// session wires them.
class TPlayerMovementIntentHandlerTest : public ::testing::Test
{
protected:
    /// What the server tells the client.
    struct TAnswer
    {
        enum EKind
        {
            Move,
            SnapBack,
            Turn,
            PingBack,
            /// The player's speed changed to m_Speed.
            Speed,
            /// A change of the world the client sees, as the creatures on the way.
            Shown,
        };
        EKind m_Kind;
        TWorldMapCoordinate m_To;
        int m_Direction = 0;
        quint16 m_Speed = 0;
        std::function<void()> m_Show = nullptr;
    };

    TPlayerMovementIntentHandlerTest();

    void connectPings();

    void recordSends();
    void pressAndRelease(qint32 Direction)
    {
        intend(std::make_shared<TMovementIntentDirection>(Direction));
        intend(std::make_shared<TMovementIntentStop>());
    }
    void sent(int Code, int /*Steps*/)
    {
        m_Sent.push_back({now(), Code});
        toServer(moveDirectionOfPathStep(Code));
    }
    /// A message reaches the server after the delay, not before a stall of the line has ended,
    /// and not before what was sent earlier.
    void toServer(int Kind)
    {
        const qint64 arrival = std::max({now() + m_AnswerDelay + jitter(), m_UplinkStalledUntil,
                                         m_ServerSteps.empty() ? qint64(0) : m_ServerSteps.back().first});
        m_ServerSteps.emplace_back(arrival, Kind);
    }
    qint64 now() const { return m_pClock->getMilliseconds().count(); }

    /// The server reads the messages that have reached it; a step waits until the server is
    /// done with the one before.
    void serveMessages();
    void stepIfReady();
    /// Runs the session up to Until, a millisecond at a time: the server and the line keep their
    /// own clock, the client hears of what arrives as it arrives, its movement timer fires when it
    /// was asked to, and its frames come 60 times a second, each as late as the frame hook says.
    void runUntil(qint64 Until);
    /// The movement timer, started anew by each request as the session's single-shot timer is.
    void startTimer(qint64 When) { m_TimerAt = std::max(When, now()); }
    /// From now on until Until, the server's answers stall: what is on its way stays held with
    /// what is sent later, as on a line whose lost segment waits for its retransmission.
    void stallAnswers(qint64 Until);
    /// The same for the client's messages: what has not reached the server yet waits.
    void stallUplink(qint64 Until);
    /// The client hears of the answer after the delay back, not before a stall has ended, and
    /// not before what was sent earlier.
    void answer(const TAnswer &Answer);
    /// The client holds the part of the map the server shows around the player, 18 by 14 fields
    /// of its floor, and learns of the next row or column as the server moves the player; the
    /// minimap it finds its ways on knows the whole area.
    void showMapAround(const TWorldMapCoordinate &Centre);
    /// A busy machine holds up the client's event loop: what arrives meanwhile, the timer and the
    /// frame wait until it runs again.
    void holdUpClient(qint64 Until) { m_ClientHeldUpUntil = Until; }
    bool isClientHeldUp() const { return now() < m_ClientHeldUpUntil; }
    void deliverAnswers();
    void deliverPingBack();
    /// The field on which the map shows the player creature, checked to be its only one.
    TWorldMapCoordinate shownAt() const;
    /// How much later than the delay the line brings the next message.
    qint64 jitter()
    {
        return m_JitterMs > 0 ? std::uniform_int_distribution<qint64>(0, m_JitterMs)(m_Random) : 0;
    }
    void intend(std::shared_ptr<TPlayerMovementIntent> pIntent) { m_Handler.setIntent(std::move(pIntent)); }
    std::vector<qint64> timesOf(int Kind) const;

    // What a world does besides the line: it changes the player's speed, lays ground of other
    // speeds, answers pings late while busy; and what a slow machine does: it draws few frames.

    /// From now on the world's steps take their time from the player's speed (the world's own,
    /// which it tells the client) and the ground of the field each step reaches, on the beat the
    /// client was told at login; each step at the speed in force when the world begins it. A row
    /// may still give the world a step time of its own, whatever the speed (m_ServerStepMs).
    void walkAtThePlayersSpeed(quint16 GroundWaypoints);
    /// The world's ground, by its waypoints, field by field: the minimap learns it, and so does
    /// the map, for the fields it holds and those it is shown later. The minimap keeps a byte a
    /// field, and learns a slow ground's cost capped as the map hands it over: ground of 300
    /// waypoints passed on whole would wrap to 44 and draw the path search onto it.
    void layGround(std::function<quint16(const TWorldMapCoordinate &)> WaypointsAt);
    /// Walls on the fields WallAt names, on the ground laid: the minimap learns them, and so does
    /// the map, for the fields it holds and those it is shown later, so that the walk's ways lead
    /// round them. The world takes every step it is sent: a way into a wall is the walk's fault.
    void layWalls(std::function<bool(const TWorldMapCoordinate &)> WallAt);
    /// Ground of these waypoints on the fields from x = FromX to x = ToX, across every row.
    void layBand(qint32 FromX, qint32 ToX, quint16 Waypoints);
    quint16 groundAppearanceAt(const TWorldMapCoordinate &Field) const
    {
        return m_WorldGroundAt ? groundOfWaypoints(m_WorldGroundAt(Field)) : Ground;
    }
    /// The world changes the player's speed now to Factor times the speed the walk began with
    /// (a haste above 1, slowed below): the steps it begins from now on take the time of the new
    /// one; the client hears of it in order with the world's moves.
    void changeThePlayersSpeed(double Factor)
    {
        m_WorldSpeed = static_cast<quint16>(std::lround(m_WorldBaseSpeed * Factor));
        answer({TAnswer::Speed, m_ServerPosition, 0, m_WorldSpeed});
    }
    /// How long the world's step onto the field it just reached takes; a diagonal one costs three
    /// times the ground's waypoints, as the path search reckons a diagonal step. A world with a step
    /// time of its own takes every step in it.
    qint64 worldStepTime(bool Diagonal) const;
    /// From now until Until the world is busy: each ping it reads is answered HeldMs later, at
    /// random between the two, in order with the other ping answers, while its moves keep their
    /// pace.
    void holdPingAnswers(qint64 Until, qint64 MinHeldMs, qint64 MaxHeldMs)
    {
        m_PingsHeldUntil = Until;
        m_PingsHeldMs = {MinHeldMs, MaxHeldMs};
    }
    void answerPing();
    void deliverHeldPingAnswers();
    /// From now on the client draws between MinFps and MaxFps frames a second, each frame at
    /// random within that, as on a busy machine: drawing a frame takes nine tenths of the time
    /// until the next, and holds up the client's event loop meanwhile.
    void drawFramesAtRandom(qint64 MinFps, qint64 MaxFps)
    {
        m_FrameIntervalMs = {1000 / MaxFps, 1000 / MinFps};
    }
    void drawNextFrameWhenTheMachineCan();
    /// How many pings the client sent from From until before To.
    std::size_t pingsSentBetween(qint64 From, qint64 To) const
    {
        return static_cast<std::size_t>(std::count_if(m_PingsSentAt.begin(), m_PingsSentAt.end(),
                                                       [&](qint64 At) { return At >= From && At < To; }));
    }

    static protobuf::protocol::GameserverMessage pingBackMessage()
    {
        protobuf::protocol::GameserverMessage message;
        message.MutableExtension(protobuf::protocol::GameserverMessagePingBack::payload);
        return message;
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    /// The connection's pings.
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pPings =
        std::make_shared<network::TNetworkQualityProtocolMessageHandler>(m_pClock);
    std::shared_ptr<appearances::TAppearancesManager> m_pManager = appearances::test::loadedManager(lineModelCatalogue());
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory =
        std::make_shared<appearances::TAppearanceInstanceFactory>(
            m_pManager, std::make_shared<appearances::TAppearanceInstanceTracker>(m_pManager->getSpritesheetMapping()));
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeed =
        std::make_shared<creatures::TCreatureMovementSpeedCalculator>();
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMap = std::make_shared<worldmap::TWorldMapStorage>(m_pSpeed, m_pClock);
    std::shared_ptr<minimap::TMinimapTileStorage> m_pMinimap = std::make_shared<minimap::TMinimapTileStorage>();
    std::shared_ptr<chat::TTextStorage> m_pTexts = std::make_shared<chat::TTextStorage>(m_pClock);
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>(m_pFactory);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    TPlayerMovementIntentHandler m_Handler{input::TPlayerMovementIntentHandlerConfiguration(), m_pOptions, m_pClock,
                                           m_pWorldMap, m_pTexts, m_pCreatures, m_pSpeed};
    std::shared_ptr<creatures::TCreature> m_pPlayer;
    std::vector<TSent> m_Sent;
    std::vector<int> m_Published;
    std::vector<std::shared_ptr<IGameAction>> m_PublishedActions;
    /// What is on its way to the server or waits there, with the time it reaches the server: a
    /// step's direction, or a stop, a path's start or a turn.
    std::deque<std::pair<qint64, int>> m_ServerSteps;
    qint64 m_NextServerMove = 0;
    qint64 m_AnswerDelay = 0;
    qint64 m_UplinkStalledUntil = 0;
    /// What the server tells the client, with the time it arrives.
    std::deque<std::pair<qint64, TAnswer>> m_ToClient;
    qint64 m_ReturnDelay = 0;
    qint64 m_StalledUntil = 0;
    /// Runs after each frame.
    std::function<void()> m_OnFrame;
    static constexpr qint64 FramesPerSecond = 60;
    qint64 m_Frames = 0;
    qint64 m_NextFrameAt = 0;
    qint64 m_ClientHeldUpUntil = 0;
    /// When the movement timer fires, if it runs.
    std::optional<qint64> m_TimerAt;
    bool m_RefuseSteps = false;
    /// The server reads the steps it is sent and does nothing with them: no move, no refusal. It
    /// reads and answers everything else as ever.
    bool m_IgnoreSteps = false;
    bool m_SnapBackOnStop = false;
    /// How long each step of the world takes; 0 where it follows the player's speed and the ground.
    qint64 m_ServerStepMs = 50;
    /// The server's step timer ticks this often (0: it fires at any millisecond).
    qint64 m_ServerTickMs = 0;
    /// How much later than due on its pace the server carries out each step: always this long, or
    /// at random up to it.
    qint64 m_ServerLateMs = 0;
    bool m_ServerLateAtRandom = false;
    /// How late the step the server is to carry out next is.
    std::optional<qint64> m_StepLate;
    /// Up to how much later than the delay each message arrives, either way.
    qint64 m_JitterMs = 0;
    /// Seeded, so that a row's world is late and jittery the same way in every run.
    std::mt19937 m_Random{20261};
    /// Runs when a ping's answer reaches the client, and when any other message does.
    std::function<void()> m_OnPingBack;
    std::function<void()> m_OnGameMessage;
    /// Runs as the server has moved the player, before it tells the client.
    std::function<void()> m_OnServerStep;
    TWorldMapCoordinate m_ServerPosition{100, 100, 7};
    /// Where the player faces in the world (0 north ... 3 west).
    int m_ServerFacing = 2;
    /// When the server moved the player.
    std::vector<qint64> m_ServerMoves;
    /// When the server read each stop, and how many moves it had made by then.
    std::vector<std::pair<qint64, std::size_t>> m_StopsRead;
    int m_SnapBacksDelivered = 0;

    // The world's doings besides the line, and the slow machine's frames (see their helpers).
    /// The ground of each field, by its waypoints, where the world's steps follow the player's
    /// speed; none: every step takes m_ServerStepMs, as it does where that is set.
    std::function<quint16(const TWorldMapCoordinate &)> m_WorldGroundAt;
    /// The fields a wall stands on; none: no walls.
    std::function<bool(const TWorldMapCoordinate &)> m_WallAt;
    /// The player's speed as the world has it, and as it had it when it began walking so.
    quint16 m_WorldSpeed = 0;
    quint16 m_WorldBaseSpeed = 0;
    qint64 m_PingsHeldUntil = 0;
    std::pair<qint64, qint64> m_PingsHeldMs{0, 0};
    /// When the ping answers held by a busy world reach the client.
    std::deque<qint64> m_HeldPingAnswers;
    /// The shortest and longest time between two frames of a slow machine.
    std::optional<std::pair<qint64, qint64>> m_FrameIntervalMs;
    /// When each ping went out.
    std::vector<qint64> m_PingsSentAt;
    /// Each step the world began, one for each of its moves: where to, and how long it took.
    struct TWorldStepBegun
    {
        TWorldMapCoordinate m_To;
        qint64 m_StepTime;
        /// When the message that asked for the step reached the server.
        qint64 m_Arrived = 0;
    };
    std::vector<TWorldStepBegun> m_WorldStepsBegun;
    /// When the client heard of each of the server's moves, and when the news had reached it: a
    /// busy machine reads it later.
    std::vector<qint64> m_MovesHeardAt;
    std::vector<qint64> m_MovesArrivedAt;

    // Creatures of the world on the player's way.

    /// A creature the world has on a field for a while: it refuses the player's step onto it, and
    /// shows it to the client as it shows any creature, in order with its other news.
    struct TCreatureOnTheWay
    {
        std::shared_ptr<creatures::TCreature> m_pCreature;
        TWorldMapCoordinate m_Field;
        qint64 m_From;
        /// None: it stays.
        std::optional<qint64> m_Until;
        /// The client was told of it where it stands.
        bool m_Shown = false;
    };
    /// From From on, until Until or for good, the world has a creature standing on Field: a
    /// monster, or a person (another player), unpassable as the world sends every creature. It
    /// comes into sight there, and goes out of sight when it leaves.
    void standOnTheWay(const TWorldMapCoordinate &Field, qint64 From, std::optional<qint64> Until,
                       bool Person = false);
    bool isStoodOnInTheWorld(const TWorldMapCoordinate &Field) const;
    /// The world tells the client of the creatures that came into sight or left, as they do, in
    /// the part of the map it shows around the player; the client drops what falls out of it.
    void showCreaturesOnTheWay();
    /// A server refuses a step onto an occupied field, or for a reason of its own, and drops the
    /// rest of the walk it had read; what is still on the line comes afterwards as ever. The
    /// step's message reached it at Arrived.
    void refuseTheStep(const TWorldMapCoordinate &Onto, qint64 Arrived);
    static constexpr quint32 FirstCreatureOnTheWayId = 100;
    static constexpr quint8 PersonType = 0;
    static constexpr quint8 MonsterType = 1;
    std::vector<TCreatureOnTheWay> m_CreaturesOnTheWay;
    int m_StepsRefusedForCreatures = 0;
    /// The world refuses the next step it tries, for a reason the client cannot see, as it
    /// refuses one onto a creature.
    bool m_RefusesTheNextStep = false;
    /// The world refuses every step it tries from this field, for a reason the client cannot see.
    std::optional<TWorldMapCoordinate> m_RefusesEveryStepFrom;
    /// The world cancels the walk it has: it drops the steps that have reached it, and tells the
    /// client with a snap back, whatever is still on the line; it stands where it last stepped.
    void cancelTheWalk()
    {
        dropTheStepsRead();
        answer({TAnswer::SnapBack, m_ServerPosition});
    }
    void dropTheStepsRead();
    /// When the world refused a step, and the field it led onto.
    std::vector<std::pair<qint64, TWorldMapCoordinate>> m_StepsRefused;
    /// The field the world stood on as it refused each of them, and when their messages reached it.
    std::vector<TWorldMapCoordinate> m_StepsRefusedFrom;
    std::vector<qint64> m_StepsRefusedArrivedAt;
};

} // namespace velmo::input::test
