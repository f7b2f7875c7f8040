#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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
#include "input/actions/EGameActionType.h"
#include "input/actions/IPlayerTactics.h"
#include "input/pathsearch/PathSearch.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "input/TPlayerMovementGameActionHandler.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "minimap/TMinimapTileStorage.h"
#include "support/TDrawnWay.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::input {
namespace {

namespace proto = appearances::test::proto;
using appearances::test::simpleAppearance;
using worldmap::TWorldMapCoordinate;

constexpr quint16 Ground = 100;
constexpr quint16 Wall = 101;
/// Slow enough ground for the player's speed to take one beat of 50 ms per step.
constexpr quint16 GroundWaypoints = 10;

proto::Appearances catalogue()
{
    proto::Appearances catalogue;
    proto::Appearance ground = simpleAppearance(Ground);
    ground.mutable_flags()->mutable_bank()->set_waypoints(GroundWaypoints);
    *catalogue.add_object() = ground;
    proto::Appearance wall = simpleAppearance(Wall);
    wall.mutable_flags()->set_unpass(true);
    *catalogue.add_object() = wall;
    return catalogue;
}

/// What the server is sent, with the session time of each message.
struct TSent
{
    qint64 m_Time;
    int m_Kind; ///< a path step code for single steps, 100 + n for a path of n steps, 0 otherwise
};

constexpr int RotateNorthSent = -1;
constexpr int StopSent = -2;
constexpr int CancelSent = -3;
constexpr int PathSent = 100;
/// A stop on its way to the server, among the steps.
constexpr int StopToServer = -1;
/// The start of a path among the steps: it replaces what the server still had to walk.
constexpr int PathToServer = -2;

/// The player stands on (100, 100, 7) of a 50 x 20 field area of floor 7; the minimap knows
/// the fields some way beyond it. The server is played by the test: it carries out every step
/// sent, one every 50 ms, once the step has reached it after the answer delay, by moving the
/// player creature on the map as the creature handler does; or it refuses every step. A stop
/// drops the steps it has not carried out yet; it answers that with nothing, or with a snap back.
class TPlayerMovementIntentHandlerTest : public ::testing::Test
{
protected:
    TPlayerMovementIntentHandlerTest()
    {
        m_pSpeed->setFormula(857.36, 261.29, -4795.01);
        m_pSpeed->setBeatDuration(50);
        m_pWorldMap->setStoredVolume({{80, 90, 7}, {50, 20, 1}});
        for (qint32 x = 80; x < 130; ++x) {
            for (qint32 y = 90; y < 110; ++y) {
                m_pWorldMap->getOrCreateField({x, y, 7})->setAppearanceInstances({m_pFactory->createObjectInstance(Ground, {x, y, 7}, 0)});
            }
        }
        for (qint32 x = 70; x < 140; ++x) {
            for (qint32 y = 80; y < 120; ++y) {
                m_pMinimap->setFieldData({x, y, 7}, QColor(Qt::gray), GroundWaypoints, false, false);
            }
        }
        m_pMinimap->setWorldMapStorage(m_pWorldMap);
        m_pCreatures->setPlayerCreatureId(1);
        m_pPlayer = m_pCreatures->createCreature(1);
        m_pPlayer->setSpeed(220);
        m_pPlayer->setHealthPercent(100);
        m_pWorldMap->placeCreatureInstance(m_pPlayer->getPlaceholderInstance(), m_ServerPosition);
        m_Handler.setPlayerCreature(m_pPlayer);
        m_Handler.setMinimapTileStorage(m_pMinimap);
        recordSends();
    }

    void recordSends()
    {
        using H = TPlayerMovementIntentHandler;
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
            m_Sent.push_back({now(), PathSent + static_cast<int>(Steps.size())});
            m_ServerSteps.push_back({now() + m_AnswerDelay, PathToServer});
            for (const ECreatureMoveDirection direction : Steps) {
                m_ServerSteps.push_back({now() + m_AnswerDelay, direction});
            }
        });
        QObject::connect(&m_Handler, &H::sendRotateNorth, &m_Handler, [this] { m_Sent.push_back({now(), RotateNorthSent}); });
        QObject::connect(&m_Handler, &H::sendStop, &m_Handler, [this] {
            m_Sent.push_back({now(), StopSent});
            m_ServerSteps.push_back({now() + m_AnswerDelay, StopToServer});
        });
        QObject::connect(&m_Handler, &H::sendCancel, &m_Handler, [this] { m_Sent.push_back({now(), CancelSent}); });
        QObject::connect(&m_Handler, &H::publishGameAction, &m_Handler,
                         [this](const std::shared_ptr<IGameAction> &pAction) {
                             m_Published.push_back(pAction->getType());
                             m_PublishedActions.push_back(pAction);
                         });
    }
    void pressAndRelease(qint32 Direction)
    {
        intend(std::make_shared<TMovementIntentDirection>(Direction));
        intend(std::make_shared<TMovementIntentStop>());
    }
    void sent(int Code, int /*Steps*/)
    {
        m_Sent.push_back({now(), Code});
        m_ServerSteps.push_back({now() + m_AnswerDelay, moveDirectionOfPathStep(Code)});
    }
    qint64 now() const { return m_pClock->getMilliseconds().count(); }

    /// Frames every millisecond up to Until; the server carries out one sent step every 50 ms.
    void runUntil(qint64 Until)
    {
        while (now() < Until) {
            m_pClock->setMilliseconds(now() + 1);
            for (;;) {
                const auto order = std::find_if(m_ServerSteps.begin(), m_ServerSteps.end(), [this](const auto &Message) {
                    return (Message.second == StopToServer || Message.second == PathToServer) && now() >= Message.first;
                });
                if (order == m_ServerSteps.end()) {
                    break;
                }
                const bool cut = order != m_ServerSteps.begin();
                const bool stop = order->second == StopToServer;
                m_ServerSteps.erase(m_ServerSteps.begin(), order + 1);
                if (stop && cut && m_SnapBackOnStop) {
                    answer(std::nullopt);
                }
            }
            if (!m_ServerSteps.empty() && now() >= m_NextServerMove && now() >= m_ServerSteps.front().first) {
                static constexpr qint32 dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
                static constexpr qint32 dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
                const int direction = m_ServerSteps.front().second;
                m_ServerSteps.pop_front();
                if (m_RefuseSteps) {
                    // A refusal ends the whole walk the server was given, as a server does.
                    m_ServerSteps.clear();
                    answer(std::nullopt);
                } else {
                    m_ServerPosition = {m_ServerPosition.getX() + dx[direction], m_ServerPosition.getY() + dy[direction],
                                        m_ServerPosition.getZ()};
                    answer(m_ServerPosition);
                }
                m_NextServerMove = now() + m_ServerStepMs;
            }
            deliverAnswers();
            // As the session's frame does: the steps on the map advance, then walking goes on.
            m_pWorldMap->updateForNextFrame(shared::TMilliseconds(now()));
            m_Handler.processFrame();
            if (m_OnFrame) {
                m_OnFrame();
            }
        }
    }
    /// The server moved the player there, or (none) snapped it back; the client hears of it
    /// after the delay back, and not before a stall has ended.
    void answer(const std::optional<TWorldMapCoordinate> &Move)
    {
        const qint64 arrival = std::max({now() + m_ReturnDelay, m_StalledUntil,
                                         m_ToClient.empty() ? qint64(0) : m_ToClient.back().first});
        m_ToClient.emplace_back(arrival, Move);
        deliverAnswers();
    }
    void deliverAnswers()
    {
        while (!m_ToClient.empty() && m_ToClient.front().first <= now()) {
            const std::optional<TWorldMapCoordinate> move = m_ToClient.front().second;
            m_ToClient.pop_front();
            if (move) {
                m_pWorldMap->moveCreatureInstance(m_pPlayer->getPlaceholderInstance(), *move);
            } else {
                m_Handler.snapBack(0);
            }
        }
    }
    /// The field on which the map shows the player creature, checked to be its only one.
    TWorldMapCoordinate shownAt() const
    {
        int fields = 0;
        for (const auto &entry : m_pWorldMap->getFieldsInVolume(m_pWorldMap->getStoredVolume())) {
            fields += entry.second->getStackPosition(m_pPlayer->getPlaceholderInstance()) != 255 ? 1 : 0;
        }
        EXPECT_EQ(fields, 1) << "fields that show the player";
        return m_pPlayer->getPosition();
    }
    void intend(std::shared_ptr<TPlayerMovementIntent> pIntent) { m_Handler.setIntent(std::move(pIntent)); }
    std::vector<qint64> timesOf(int Kind) const
    {
        std::vector<qint64> times;
        for (const TSent &sent : m_Sent) {
            if (sent.m_Kind == Kind)
                times.push_back(sent.m_Time);
        }
        return times;
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<appearances::TAppearancesManager> m_pManager = appearances::test::loadedManager(catalogue());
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
    /// When each sent step reaches the server, and its direction.
    std::deque<std::pair<qint64, int>> m_ServerSteps;
    qint64 m_NextServerMove = 0;
    qint64 m_AnswerDelay = 0;
    /// What the server tells the client, with the time it arrives: a move, or a snap back.
    std::deque<std::pair<qint64, std::optional<TWorldMapCoordinate>>> m_ToClient;
    qint64 m_ReturnDelay = 0;
    qint64 m_StalledUntil = 0;
    /// Runs after each frame.
    std::function<void()> m_OnFrame;
    bool m_RefuseSteps = false;
    bool m_SnapBackOnStop = false;
    qint64 m_ServerStepMs = 50;
    TWorldMapCoordinate m_ServerPosition{100, 100, 7};
};

TEST_F(TPlayerMovementIntentHandlerTest, heldKeyShouldStepAtOnceThenAfterTheDelayThenEvery50Milliseconds)
{
    ASSERT_EQ(m_pOptions->getGeneralOptions()->keyboardDelayMillis(), 250u);
    intend(std::make_shared<TMovementIntentDirection>(0));
    runUntil(410);
    EXPECT_EQ(timesOf(PathStepNorth), (std::vector<qint64>{0, 251, 302, 353, 404}));
    EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(100, 95, 7));

    // Released: no further step.
    intend(std::make_shared<TMovementIntentStop>());
    runUntil(700);
    EXPECT_EQ(timesOf(PathStepNorth).size(), 5u);
}

TEST_F(TPlayerMovementIntentHandlerTest, releasingTheTurnModifierShouldWalkOnWithoutTheDelay)
{
    intend(std::make_shared<TMovementIntentRotate>(0));
    runUntil(100);
    EXPECT_EQ(timesOf(RotateNorthSent), (std::vector<qint64>{0}));
    EXPECT_TRUE(timesOf(PathStepNorth).empty());

    intend(std::make_shared<TMovementIntentDirection>(0));
    runUntil(260);
    EXPECT_EQ(timesOf(PathStepNorth), (std::vector<qint64>{100, 151, 202, 253}));
}

TEST_F(TPlayerMovementIntentHandlerTest, farGoalShouldBeWalkedInPathsOfAtMostTenSteps)
{
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(120, 100, 7), 1));
    runUntil(3000);
    EXPECT_EQ(m_pPlayer->getPosition(), TWorldMapCoordinate(120, 100, 7));
    int paths = 0;
    for (const TSent &sent : m_Sent) {
        ASSERT_GE(sent.m_Kind, 1);
        if (sent.m_Kind > PathSent) {
            ++paths;
            EXPECT_LE(sent.m_Kind - PathSent, 10);
        }
    }
    EXPECT_GE(paths, 2);
}

TEST_F(TPlayerMovementIntentHandlerTest, unreachableGoalsShouldSayWhyAndSendNothing)
{
    m_pWorldMap->getField({101, 100, 7})->insertAppearanceInstance(m_pFactory->createObjectInstance(Wall, {101, 100, 7}, 0));
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(101, 100, 7), 1));
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("sorry_not_possible"));

    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(104, 104, 6), 1));
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("first_go_upstairs"));
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(96, 96, 8), 1));
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("first_go_downstairs"));
    runUntil(500);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(TPlayerMovementIntentHandlerTest, fifthSnapBackOnOneFieldShouldCancelAttackAndFollow)
{
    for (int snapBack = 0; snapBack < 4; ++snapBack) {
        m_Handler.snapBack(0);
    }
    EXPECT_TRUE(timesOf(CancelSent).empty());
    EXPECT_TRUE(m_Published.empty());
    m_Handler.snapBack(0);
    EXPECT_EQ(timesOf(CancelSent).size(), 1u);
    EXPECT_EQ(m_Published, (std::vector<int>{GameActionTypeStopAttacking, GameActionTypeStopFollowing}));
    // The count starts again.
    m_Handler.snapBack(0);
    EXPECT_EQ(timesOf(CancelSent).size(), 1u);
}

/// Tactics the player has set: secure mode off, red fist.
class TPlayerTacticsDouble : public IPlayerTactics
{
public:
    bool isSecureModeEnabled() const override { return false; }
    qint32 getPvPMode() const override { return 3; }
};

TEST_F(TPlayerMovementIntentHandlerTest, walkingShouldEndTheChaseAndTheFollowing)
{
    m_pCreatures->createCreature(7);
    ASSERT_FALSE(m_pOptions->getGeneralOptions()->autoChase());
    config::TPlayerOptions playerOptions = m_pOptions->getPlayerOptions();
    ASSERT_TRUE(playerOptions.m_ChaseModeEnabled);
    playerOptions.m_CombatMode = 1;
    m_pOptions->setPlayerOptions(playerOptions);
    m_Handler.setPlayerTactics(std::make_shared<TPlayerTacticsDouble>());
    m_pCreatures->setAttackTargetId(7);
    intend(std::make_shared<TMovementIntentDirection>(6));
    EXPECT_EQ(timesOf(PathStepWest).size(), 1u);
    ASSERT_EQ(m_Published, std::vector<int>{GameActionTypeSetTactics});
    // Only the chase is switched off; the rest stays as the player set it.
    const auto &tactics = static_cast<const TGameActionSetTactics &>(*m_PublishedActions.front());
    EXPECT_EQ(tactics.getCombatMode(), 1);
    EXPECT_FALSE(tactics.isChaseEnabled());
    EXPECT_FALSE(tactics.isSecureModeEnabled());
    EXPECT_EQ(tactics.getPvPMode(), 3);

    // Once that step is done, the next walk stops the following.
    runUntil(200);
    m_Published.clear();
    m_pCreatures->setFollowTargetId(7);
    intend(std::make_shared<TMovementIntentDirection>(2));
    EXPECT_EQ(m_Published, (std::vector<int>{GameActionTypeStopFollowing, GameActionTypeStopAttacking}));
}

TEST_F(TPlayerMovementIntentHandlerTest, aStepShouldShowOnTheMapBeforeTheServerAnswersAndStayWhenItAgrees)
{
    m_AnswerDelay = 120;
    intend(std::make_shared<TMovementIntentDirection>(2));
    EXPECT_TRUE(m_pPlayer->keepsMoving());
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_FALSE(m_pPlayer->keepsMoving());
    EXPECT_EQ(timesOf(PathStepEast), std::vector<qint64>{0});
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7)) << "ahead of the server";
    EXPECT_TRUE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_TRUE(m_pWorldMap->getMovementFlagAt({101, 100, 7}));

    runUntil(119);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(100, 100, 7)) << "the server has not answered yet";
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7));
    runUntil(200);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(101, 100, 7));
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({101, 100, 7}));
    EXPECT_EQ(timesOf(PathStepEast).size(), 1u);
}

TEST_F(TPlayerMovementIntentHandlerTest, aRefusedStepShouldPutThePlayerBackOnItsField)
{
    m_AnswerDelay = 120;
    m_RefuseSteps = true;
    const auto stackPosition = [this] {
        return m_pWorldMap->getField({100, 100, 7})->getStackPosition(m_pPlayer->getPlaceholderInstance());
    };
    const quint8 before = stackPosition();
    intend(std::make_shared<TMovementIntentDirection>(4));
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(100, 101, 7));

    runUntil(200);
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(stackPosition(), before);
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 101, 7}));
    EXPECT_EQ(timesOf(PathStepSouth).size(), 1u) << "a refused key step is not tried again";
}

TEST_F(TPlayerMovementIntentHandlerTest, aJumpWhileAStepIsAheadShouldLeaveThePlayerWhereTheServerPutIt)
{
    m_AnswerDelay = 1000;
    intend(std::make_shared<TMovementIntentDirection>(0));
    intend(std::make_shared<TMovementIntentStop>());
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(100, 99, 7));

    // The server teleports the player instead.
    m_ServerSteps.clear();
    m_ServerPosition = {110, 105, 7};
    m_pWorldMap->moveCreatureInstance(m_pPlayer->getPlaceholderInstance(), m_ServerPosition);
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(110, 105, 7));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 100, 7}));
    EXPECT_FALSE(m_pWorldMap->getMovementFlagAt({100, 99, 7}));

    // The next step starts from there.
    intend(std::make_shared<TMovementIntentDirection>(2));
    EXPECT_EQ(timesOf(PathStepEast).size(), 1u);
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(111, 105, 7));
}

TEST_F(TPlayerMovementIntentHandlerTest, aStepIntoAWallShouldBeLeftToTheServerOnlyWhileTheOwnFieldAwaitsConfirmation)
{
    m_pWorldMap->getField({100, 99, 7})->insertAppearanceInstance(m_pFactory->createObjectInstance(Wall, {100, 99, 7}, 0));
    m_pWorldMap->setField({99, 100, 7}, nullptr);
    EXPECT_FALSE(m_Handler.isDirectStepAllowed(CreatureMoveNorth)) << "the map knows the wall";
    EXPECT_TRUE(m_Handler.isDirectStepAllowed(CreatureMoveWest)) << "a field the map does not hold";

    m_AnswerDelay = 1000;
    intend(std::make_shared<TMovementIntentDirection>(2));
    intend(std::make_shared<TMovementIntentStop>());
    ASSERT_EQ(shownAt(), TWorldMapCoordinate(101, 100, 7));
    EXPECT_TRUE(m_Handler.isDirectStepAllowed(CreatureMoveNorth)) << "the player's own field is not as the server has it";
    EXPECT_FALSE(m_Handler.isDirectStepAllowed(CreatureMoveNorthEast)) << "never a diagonal";
}

TEST_F(TPlayerMovementIntentHandlerTest, withoutMinimapEveryIntentShouldBeAStop)
{
    m_Handler.setMinimapTileStorage(nullptr);
    intend(std::make_shared<TMovementIntentDirection>(2));
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(105, 100, 7), 1));
    EXPECT_EQ(m_Handler.currentIntent()->getType(), PlayerMovementIntentStop);
    runUntil(400);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(TPlayerMovementIntentHandlerTest, movementActionsShouldStopFollowingUnlessTheyTurn)
{
    TPlayerMovementGameActionHandler actions(std::shared_ptr<TPlayerMovementIntentHandler>(&m_Handler, [](auto *) {}));
    std::vector<int> published;
    QObject::connect(&actions, &TPlayerMovementGameActionHandler::publishGameAction, &actions,
                     [&](const std::shared_ptr<IGameAction> &pAction) { published.push_back(pAction->getType()); });
    actions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentRotate>(1)));
    actions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentStop>()));
    EXPECT_TRUE(published.empty());
    actions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(std::make_shared<TMovementIntentDirection>(4)));
    EXPECT_EQ(published, (std::vector<int>{GameActionTypePlayerStartedMoving, GameActionTypeStopFollowing}));
    EXPECT_EQ(timesOf(PathStepSouth).size(), 1u);

    bool cancelled = false;
    QObject::connect(&actions, &TPlayerMovementGameActionHandler::sendCancel, &actions, [&] { cancelled = true; });
    actions.handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeStopPlayer));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(m_Handler.currentIntent()->getType(), PlayerMovementIntentStop);
}

/// How the server answers a stop, how fast it walks and how late it reads: as fast as the client
/// reckons, so that no step is drawn ahead when the stop is sent; slower, so that the stop cuts
/// the step drawn ahead; or late, so that the step drawn ahead is carried out after the stop
/// was sent.
struct TStopAnswer
{
    const char *m_Name;
    bool m_SnapBack;
    qint64 m_ServerStepMs;
    qint64 m_AnswerDelay;
    bool m_DrawnAhead; ///< a step is drawn ahead of the server when the stop is sent
};

void PrintTo(const TStopAnswer &Answer, std::ostream *pStream)
{
    *pStream << Answer.m_Name;
}

class TStopAnswerTest : public TPlayerMovementIntentHandlerTest, public ::testing::WithParamInterface<TStopAnswer>
{
protected:
    TStopAnswerTest()
    {
        m_SnapBackOnStop = GetParam().m_SnapBack;
        m_ServerStepMs = GetParam().m_ServerStepMs;
        m_AnswerDelay = GetParam().m_AnswerDelay;
    }
    /// A click on a field far east, and a second one south-east of the player while the
    /// character is on its way.
    void clickTwice()
    {
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(110, 100, 7), 1));
        runUntil(120);
        ASSERT_GT(m_ServerPosition.getX(), 100) << "under way";
        ASSERT_LT(m_ServerPosition.getX(), 104);
        ASSERT_EQ(m_pPlayer->getPosition() != m_ServerPosition, GetParam().m_DrawnAhead) << "a step drawn ahead";
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(104, 106, 7), 1));
        ASSERT_EQ(timesOf(StopSent).size(), GetParam().m_DrawnAhead ? 0u : 1u) << "the stop waits for the step drawn ahead";
    }
};

TEST_P(TStopAnswerTest, aSecondClickDuringAWalkShouldWalkThereAndTheKeysShouldStepAfterwards)
{
    clickTwice();
    runUntil(3000);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(104, 106, 7));
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(104, 106, 7));

    pressAndRelease(2);
    runUntil(3500);
    EXPECT_EQ(m_ServerPosition, TWorldMapCoordinate(105, 106, 7));
    EXPECT_EQ(shownAt(), TWorldMapCoordinate(105, 106, 7));
}

TEST_P(TStopAnswerTest, anArrowKeyRightAfterTheSecondClickShouldStepFromWhereThePlayerIsShown)
{
    clickTwice();
    const TWorldMapCoordinate shown = shownAt();
    pressAndRelease(2);
    runUntil(3000);
    const TWorldMapCoordinate east(shown.getX() + 1, shown.getY(), shown.getZ());
    EXPECT_EQ(m_ServerPosition, east);
    EXPECT_EQ(shownAt(), east);

    // Held, the key walks on.
    intend(std::make_shared<TMovementIntentDirection>(4));
    runUntil(3400);
    intend(std::make_shared<TMovementIntentStop>());
    runUntil(4000);
    EXPECT_EQ(m_ServerPosition.getX(), east.getX());
    EXPECT_GE(m_ServerPosition.getY(), east.getY() + 2);
    EXPECT_EQ(shownAt(), m_ServerPosition);
}

INSTANTIATE_TEST_SUITE_P(
    Servers, TStopAnswerTest,
    ::testing::Values(TStopAnswer{"silent", false, 50, 0, false}, TStopAnswer{"snapBack", true, 50, 0, false},
                      TStopAnswer{"silentCuttingTheStepDrawnAhead", false, 80, 0, true},
                      TStopAnswer{"snapBackCuttingTheStepDrawnAhead", true, 80, 0, true},
                      TStopAnswer{"silentLate", false, 50, 30, true}, TStopAnswer{"snapBackLate", true, 50, 30, true}),
    [](const ::testing::TestParamInfo<TStopAnswer> &Info) { return std::string(Info.param.m_Name); });

using testsupport::TLine;

/// Walks in a world whose steps take 300 ms, as the client reckons them and as the server walks
/// them; the server answers a stop that cuts a path with a snap back. Every walk here leads
/// east and south, so the character drawn must never move west or north, and it must end where
/// the player asked, whenever the server's answers arrive.
class TWalkOverALineTest : public TPlayerMovementIntentHandlerTest, public ::testing::WithParamInterface<TLine>
{
protected:
    static constexpr qint64 StepMs = 300;

    TWalkOverALineTest()
    {
        // One beat per step on this ground.
        m_pSpeed->setBeatDuration(StepMs);
        m_ServerStepMs = StepMs;
        m_SnapBackOnStop = true;
        m_AnswerDelay = GetParam().m_DelayEachWay;
        m_ReturnDelay = GetParam().m_DelayEachWay;
        // What the connection's pings measure on such a line.
        m_Handler.setRoundTripTime(shared::TMilliseconds(2 * GetParam().m_DelayEachWay));
        m_pCreatures->createCreature(7);
        m_pCreatures->setAttackTargetId(7);
        m_OnFrame = [this] { watchDrawnPosition(); };
    }

    void click(qint32 X, qint32 Y)
    {
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(X, Y, 7), 1));
    }
    /// The player changes their mind now: from here on the server's answers may stall.
    void changeMind()
    {
        if (GetParam().m_Stall > 0) {
            m_StalledUntil = now() + GetParam().m_Stall;
        }
    }
    /// Runs until the condition holds, at most the given (simulated) time.
    bool runUntilThat(const std::function<bool()> &Condition, qint64 Within = 10000)
    {
        const qint64 until = now() + Within;
        while (!Condition() && now() < until) {
            runUntil(now() + 1);
        }
        return Condition();
    }
    /// A click far east, and the walk under way.
    void walkEast()
    {
        click(110, 100);
        ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() >= 102; })) << "no walk east";
    }
    bool isSettled() const
    {
        return m_ServerSteps.empty() && m_ToClient.empty() && m_pPlayer->getPosition() == m_ServerPosition
            && m_pPlayer->isMovementFinished();
    }
    /// Runs until the player stands still for a few steps' time, and answers where.
    TWorldMapCoordinate standingField()
    {
        for (int tries = 0; tries < 10; ++tries) {
            const TWorldMapCoordinate field = m_ServerPosition;
            runUntilThat([this] { return isSettled(); });
            runUntil(now() + 4 * StepMs);
            if (isSettled() && m_ServerPosition == field) {
                break;
            }
        }
        return m_ServerPosition;
    }
    /// Runs until the player stands on the field, then checks that it stays there, as drawn and
    /// as the server has it, having walked there without going back.
    void expectToEndOn(const TWorldMapCoordinate &Field)
    {
        const bool arrived = runUntilThat([&] { return m_ServerPosition == Field && isSettled(); }, 20000);
        EXPECT_TRUE(arrived) << "the server has the player on " << m_ServerPosition.getX() << ","
                             << m_ServerPosition.getY();
        EXPECT_EQ(standingField(), Field);
        EXPECT_EQ(shownAt(), Field);
        EXPECT_EQ(m_DrawnWay.backMoves(), std::vector<std::string>{}) << "the character drawn went back";
        EXPECT_TRUE(timesOf(CancelSent).empty());
        EXPECT_EQ(std::count(m_Published.begin(), m_Published.end(), GameActionTypeStopAttacking), 0);
        EXPECT_EQ(m_pCreatures->getAttackTargetId(), 7u);
    }
    void watchDrawnPosition() { m_DrawnWay.sample(m_pPlayer->getSubfieldPosition(), "at " + std::to_string(now()) + " ms"); }

    testsupport::TDrawnWay m_DrawnWay{1, 1};
};

TEST_P(TWalkOverALineTest, aSecondClickShouldWalkOnceToTheSecondField)
{
    walkEast();
    changeMind();
    click(106, 106);
    expectToEndOn({106, 106, 7});
}

TEST_P(TWalkOverALineTest, aSecondClickBeyondTenStepsShouldWalkOnceToTheSecondField)
{
    walkEast();
    changeMind();
    click(118, 108);
    expectToEndOn({118, 108, 7});
}

TEST_P(TWalkOverALineTest, fiveQuickClicksShouldWalkOnceToTheLastAndKeepTheAttackTarget)
{
    for (qint32 click = 0; click < 5; ++click) {
        if (click == 1) {
            changeMind();
        }
        this->click(104 + click, 101 + click);
        runUntil(now() + 200);
    }
    expectToEndOn({108, 105, 7});
}

TEST_P(TWalkOverALineTest, aKeyAfterAClickShouldStepFromWhereTheWalkStopped)
{
    walkEast();
    changeMind();
    pressAndRelease(4);
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getY() == 101; })) << "no step south";
    expectToEndOn({standingField().getX(), 101, 7});
}

TEST_P(TWalkOverALineTest, aHeldKeyShouldEndWhereItTookThePlayer)
{
    intend(std::make_shared<TMovementIntentDirection>(4));
    ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getY() >= 102; })) << "no walk south";
    changeMind();
    runUntil(now() + 1000);
    const TWorldMapCoordinate releasedOn = m_pPlayer->getPosition();
    intend(std::make_shared<TMovementIntentStop>());
    const TWorldMapCoordinate end = standingField();
    // A repeat may have asked for the next field before the key was let go.
    const qint32 beyond = end.getY() - releasedOn.getY();
    EXPECT_TRUE(beyond == 0 || beyond == 1) << "released on " << releasedOn.getY() << ", ended on " << end.getY();
    expectToEndOn({100, end.getY(), 7});
}

INSTANTIATE_TEST_SUITE_P(Lines, TWalkOverALineTest,
                         ::testing::Values(TLine{"local", 0, 0}, TLine{"delayed50", 50, 0}, TLine{"delayed150", 150, 0},
                                           TLine{"stalled1500", 0, 1500}),
                         [](const ::testing::TestParamInfo<TLine> &Info) { return std::string(Info.param.m_Name); });

} // namespace
} // namespace velmo::input
