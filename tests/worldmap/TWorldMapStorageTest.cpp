/*
 * Checks the storage that holds the map's fields: which coordinates it accepts, what it announces,
 * how it answers queries and how it moves creatures. The base fixture sets a small volume on floor
 * 7 and a clock stopped at 1000 ms, so step times come out as fixed numbers. Two further fixtures
 * build on it: one puts a creature on a field, the next moves that creature locally, ahead of the
 * server. Results are read from the fields, the recorded signals and the fakes. A volume has to be
 * set before a field can be created.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "WorldMapTestDoubles.h"
#include "support/TManualClock.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::worldmap {
namespace {
using namespace testdoubles;
using Flags = TAppearanceTypeFlags;

std::string text(const TWorldMapCoordinate &Coordinate)
{
    return std::to_string(Coordinate.getX()) + "," + std::to_string(Coordinate.getY()) + "," +
           std::to_string(Coordinate.getZ());
}

std::shared_ptr<TFakeInstance> raisedBy(quint8 Height)
{
    Flags flags;
    flags.m_Elevation = Height;
    return makeObject("raised", flags);
}

class TWorldMapStorageTest : public ::testing::Test
{
protected:
    // Stored from the start are x 10 to 14 and y 20 to 24 on floor 7. A test that changes the
    // volume later loses the fields that lie outside the new one.
    TWorldMapStorageTest()
    {
        m_pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 7}, {5, 5, 1}));
        m_pClock->setMilliseconds(1000);
    }

    // Replaces the whole stack; a second call for the same coordinate keeps the field object and
    // refills it. The coordinate must lie in the stored volume, as getOrCreateField returns null
    // outside it and the result is used at once.
    std::shared_ptr<TWorldMapField> fieldWith(const TWorldMapCoordinate &Coordinate, const TAppearanceInstanceStack &Stack)
    {
        auto field = m_pStorage->getOrCreateField(Coordinate);
        field->setAppearanceInstances(Stack);
        return field;
    }

    /// What the storage announced, in order: "volume" or the coordinate of a field.
    void recordSignals()
    {
        // Connected when a test asks for it, so earlier preparations stay out of the list. Both
        // signals go into one vector, which lets a test check their order relative to each other.
        QObject::connect(m_pStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, m_pStorage.get(),
                         [this](const TWorldMapCuboid &) { m_Signals.push_back("volume"); });
        QObject::connect(m_pStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged,
                         m_pStorage.get(), [this](const TWorldMapCoordinate &c) { m_Signals.push_back(text(c)); });
    }

    // Declared before the storage, like the clock, because members are initialised in order of
    // declaration and the storage is built from both.
    std::shared_ptr<TFakeStepDurationCalculator> m_pCalculator = std::make_shared<TFakeStepDurationCalculator>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TWorldMapStorage> m_pStorage = std::make_shared<TWorldMapStorage>(m_pCalculator, m_pClock);
    std::vector<std::string> m_Signals;
};

// The fixture's storage already has a volume, so this test makes its own. 10,20,7 would be
// accepted by the fixture's storage; without a volume it is refused like the origin, with null and
// no signal.
TEST_F(TWorldMapStorageTest, storageWithoutVolumeShouldStoreNothing)
{
    TWorldMapStorage storage(m_pCalculator, m_pClock);
    QSignalSpy changes(&storage, &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged);

    EXPECT_EQ(storage.getOrCreateField({0, 0, 0}), nullptr);
    EXPECT_EQ(storage.getOrCreateField({10, 20, 7}), nullptr);
    EXPECT_FALSE(storage.hasField({0, 0, 0}));
    EXPECT_EQ(changes.count(), 0);
}

// Margins take effect with the next setStoredVolume. The origin moves by the left and top margin,
// 10 - 2 = 8 and 20 - 1 = 19; the extent grows by both sides, 18 + 2 + 3 = 23 and 14 + 1 + 4 = 19.
TEST_F(TWorldMapStorageTest, marginsShouldWidenTheNextVolume)
{
    m_pStorage->setHorizontalMargins(2, 3);
    m_pStorage->setVerticalMargins(1, 4);
    EXPECT_EQ(m_pStorage->getStoredVolume().getExtent(), TWorldMapExtent(5, 5, 1)) << "not before the next volume";

    m_pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 7}, {18, 14, 1}));

    EXPECT_EQ(m_pStorage->getStoredVolume().getOrigin(), TWorldMapCoordinate(8, 19, 7));
    EXPECT_EQ(m_pStorage->getStoredVolume().getExtent(), TWorldMapExtent(23, 19, 1));
}

TEST_F(TWorldMapStorageTest, newVolumeShouldBeAnnouncedOnceAndBeforeTheFieldsThatLeaveIt)
{
    for (int x = 10; x < 13; ++x)
        m_pStorage->getOrCreateField({x, 20, 7});
    recordSignals();

    m_pStorage->setStoredVolume(TWorldMapCuboid({11, 20, 7}, {1, 1, 1}));
    // The same volume again must stay silent, or a second "volume" would stand in the list.
    m_pStorage->setStoredVolume(TWorldMapCuboid({11, 20, 7}, {1, 1, 1}));

    EXPECT_EQ(m_Signals, (std::vector<std::string>{"volume", "10,20,7", "12,20,7"}));
    EXPECT_TRUE(m_pStorage->hasField({11, 20, 7}));
    EXPECT_FALSE(m_pStorage->hasField({10, 20, 7}));
}

TEST_F(TWorldMapStorageTest, fieldsShouldBeAnnouncedWhenCreatedReplacedRemovedOrChanged)
{
    recordSignals();
    const auto field = m_pStorage->getOrCreateField({11, 21, 7});
    EXPECT_EQ(m_pStorage->getOrCreateField({11, 21, 7}), field) << "existing, no signal";
    EXPECT_EQ(m_pStorage->getOrCreateField({30, 21, 7}), nullptr) << "outside the volume";
    field->insertAppearanceInstance(makeGround("ground"));
    EXPECT_EQ(m_Signals, (std::vector<std::string>{"11,21,7", "11,21,7"}));

    m_Signals.clear();
    // From here on two field objects carry the coordinate 11,21,7. The storage must listen to the
    // one it holds and let go of the other, or insertions into dropped fields would lengthen the
    // list.
    const auto replacement = std::make_shared<TWorldMapField>(TWorldMapCoordinate{11, 21, 7});
    m_pStorage->setField({11, 21, 7}, replacement);
    field->insertAppearanceInstance(makeObject("A"));
    replacement->insertAppearanceInstance(makeObject("A"));
    m_pStorage->setField({11, 21, 7}, nullptr);
    replacement->insertAppearanceInstance(makeObject("B"));
    // Outside the volume setField stores nothing, announces nothing and does not throw.
    m_pStorage->setField({30, 21, 7}, std::make_shared<TWorldMapField>(TWorldMapCoordinate{30, 21, 7}));

    EXPECT_EQ(m_Signals, (std::vector<std::string>{"11,21,7", "11,21,7", "11,21,7"}))
        << "replaced, the new field changed, removed; the dropped fields are no longer heard";
    EXPECT_FALSE(m_pStorage->hasField({11, 21, 7}));
    EXPECT_FALSE(m_pStorage->hasField({30, 21, 7}));
}

// A field must carry the coordinate it is stored under: 12,21,7 under 11,21,7 throws, and the
// field that was there before is still held afterwards.
TEST_F(TWorldMapStorageTest, setFieldShouldRefuseAFieldOfAnotherCoordinate)
{
    const auto field = m_pStorage->getOrCreateField({11, 21, 7});

    EXPECT_THROW(m_pStorage->setField({11, 21, 7}, std::make_shared<TWorldMapField>(TWorldMapCoordinate{12, 21, 7})),
                 std::invalid_argument);
    EXPECT_EQ(m_pStorage->getField({11, 21, 7}), field);
}

TEST_F(TWorldMapStorageTest, coordinateWithoutFieldShouldAnswerAsABlockedFieldWithoutGround)
{
    const TWorldMapCoordinate unknown{12, 22, 7};

    EXPECT_EQ(m_pStorage->getField(unknown), nullptr);
    EXPECT_EQ(m_pStorage->getAppearanceInstanceAt(unknown, 0), nullptr);
    EXPECT_EQ(m_pStorage->getElevation(unknown), 0);
    EXPECT_EQ(m_pStorage->getGroundWaypoints(unknown), 255);
    EXPECT_EQ(m_pStorage->getWalkability(unknown), 1);
    EXPECT_TRUE(m_pStorage->hasUnpassableObject(unknown));
    EXPECT_FALSE(m_pStorage->hasGround(unknown));
    EXPECT_FALSE(m_pStorage->isTranslucent(unknown));
    EXPECT_EQ(m_pStorage->getMinimapDataOfField(unknown), nullptr);
    EXPECT_EQ(m_pStorage->getAppearanceInstanceAtLocation(unknown, 0), nullptr);
}

// For position 1 in a stack of one, getAppearanceInstanceAt returns null while
// getAppearanceInstanceAtLocation throws. Where there is no field at all, both return null, as the
// test before this one shows.
TEST_F(TWorldMapStorageTest, locationBeyondTheStackShouldRaiseOutOfRange)
{
    const auto ground = makeGround("ground");
    fieldWith({11, 21, 7}, {ground});

    EXPECT_EQ(m_pStorage->getAppearanceInstanceAtLocation({11, 21, 7}, 0), ground.get());
    EXPECT_EQ(m_pStorage->getAppearanceInstanceAt({11, 21, 7}, 1), nullptr);
    EXPECT_THROW(m_pStorage->getAppearanceInstanceAtLocation({11, 21, 7}, 1), std::out_of_range);
}

TEST_F(TWorldMapStorageTest, minimapDataShouldCapWaypointsAndMarkAvoidedAndBlockedFields)
{
    Flags blocking = flagsWith(&Flags::m_Unpass);
    blocking.m_AutomapColor = Qt::darkGray;
    m_pStorage->setStoredVolume(TWorldMapCuboid({9, 19, 6}, {7, 7, 2}));
    fieldWith({10, 20, 7}, {makeGround("ground", 120)});
    fieldWith({11, 20, 7}, {makeGround("swamp", 300)});
    // Without ground the waypoints end at the same cap of 250 as the swamp's 300, and the field is
    // marked as one to avoid because it cannot be walked on.
    fieldWith({12, 20, 7}, {makeObject("item")});
    fieldWith({13, 20, 7}, {makeGround("ground", 100), makeObject("wall", blocking)});
    fieldWith({14, 20, 7}, {makeGround("ground", 100), makeCreature("X")});
    fieldWith({10, 19, 6}, {makeGround("upstairs")});

    const auto floor = m_pStorage->getMinimapDataOfFloor(7);
    const auto dataAt = [&floor](int x) { return floor.at({x, 20, 7}); };

    ASSERT_EQ(floor.size(), 5u) << "floor 6 left out";
    EXPECT_EQ(dataAt(10).m_Waypoints, 120);
    EXPECT_FALSE(dataAt(10).m_Avoid);
    EXPECT_FALSE(dataAt(10).m_Unpassable);
    EXPECT_EQ(dataAt(11).m_Waypoints, 250) << "capped";
    EXPECT_EQ(dataAt(12).m_Waypoints, 250) << "no ground";
    EXPECT_TRUE(dataAt(12).m_Avoid) << "not walkable";
    EXPECT_TRUE(dataAt(13).m_Avoid);
    EXPECT_TRUE(dataAt(13).m_Unpassable);
    EXPECT_EQ(dataAt(13).m_Color, QColor(Qt::darkGray));
    EXPECT_TRUE(dataAt(14).m_Avoid) << "a creature stands there";
    EXPECT_FALSE(dataAt(14).m_Unpassable);
    EXPECT_EQ(m_pStorage->getMinimapDataOfField({13, 20, 7})->m_Waypoints, 100);
}

TEST_F(TWorldMapStorageTest, pathCostMapShouldHoldTheFieldsAPathMayCross)
{
    auto me = std::make_shared<TFakeCreature>();
    me->m_Unpassable = true;
    me->m_OwnPlayer = true;
    auto monster = std::make_shared<TFakeCreature>();
    monster->m_Unpassable = true;
    const TWorldMapCoordinate start{10, 20, 7};
    const TWorldMapCoordinate blockedDestination{13, 20, 7};
    const TWorldMapCoordinate passerBy{11, 20, 7};
    fieldWith(start, {makeGround("ground", 100), makeCreature("me", me)});
    // Left out of the map are the passer-by's field, the ground with 0 waypoints, the monster's
    // field, the rock and the fire. Kept are the start with 100, the item without ground with 255
    // and the road with 80.
    fieldWith(passerBy, {makeGround("ground", 120), makeCreature("X")});
    fieldWith({12, 20, 7}, {makeGround("nowhere", 0)});
    fieldWith(blockedDestination, {makeGround("ground", 100), makeCreature("monster", monster)});
    fieldWith({10, 21, 7}, {makeGround("ground", 100), makeObject("rock", flagsWith(&Flags::m_Unpass))});
    fieldWith({11, 21, 7}, {makeObject("item")});
    fieldWith({12, 21, 7}, {makeGround("ground", 100), makeObject("fire", flagsWith(&Flags::m_Avoid))});
    fieldWith({13, 21, 7}, {makeGround("road", 80)});

    const auto costs = m_pStorage->getPathCostMap(start, blockedDestination);

    // The monster's field is missing although it is the destination, because that creature is
    // unpassable. The start is there although the own player on it is unpassable too.
    const TPathCostMap expected{{start, 100}, {{11, 21, 7}, 255}, {{13, 21, 7}, 80}};
    EXPECT_EQ(*costs, expected);
    EXPECT_EQ(m_pStorage->getPathCostMap(start, passerBy)->count(passerBy), 1u) << "a destination may be occupied";
    EXPECT_TRUE(m_pStorage->getPathCostMap({10, 20, 6}, passerBy)->empty()) << "only the start's floor";
}

class TWorldMapStorageCreatureTest : public TWorldMapStorageTest
{
protected:
    // The stack is ground at 0, the creature at 1 and the raised object at 2. The position is set
    // by hand, as the storage neither moved nor placed the creature.
    TWorldMapStorageCreatureTest()
    {
        fieldWith(m_From, {makeGround("ground"), m_pInstance, raisedBy(4)});
        m_pCreature->m_Position = m_From;
    }

    const TWorldMapCoordinate m_From{11, 21, 7};
    std::shared_ptr<TFakeCreature> m_pCreature = std::make_shared<TFakeCreature>();
    std::shared_ptr<TFakeCreatureInstance> m_pInstance = makeCreature("X", m_pCreature);
};

TEST_F(TWorldMapStorageCreatureTest, moveToANeighbourShouldStartAStepTimedByTheDestinationGround)
{
    const TWorldMapCoordinate to{12, 22, 7};
    // The 150 waypoints of this ground make the step last 1500 ms, from 1000 to 2500. The heights
    // 4 and 8 differ so that origin and destination cannot be mixed up.
    const auto destination = fieldWith(to, {makeGround("ground", 150), raisedBy(8), makeObject("A")});

    m_pStorage->moveCreature(m_From, 1, to);

    EXPECT_EQ(m_pStorage->getField(m_From)->getCreatures().size(), 0u);
    EXPECT_EQ(destination->getStackPosition(m_pInstance), 1) << "by the stacking rule";
    EXPECT_EQ(m_pCreature->m_Position, to);
    EXPECT_TRUE(m_pCreature->m_OnMap);
    EXPECT_EQ(m_pCreature->m_Direction, 1) << "a diagonal step faces east";
    ASSERT_EQ(m_pCreature->m_Steps.size(), 1u);
    const TRecordedStep &step = m_pCreature->m_Steps.front();
    EXPECT_EQ(step.m_Start.count(), 1000);
    EXPECT_EQ(step.m_End.count(), 2500);
    EXPECT_EQ(step.m_Origin, m_From);
    // The step tells diagonals apart, the creature's facing does not: 3 is this diagonal, while
    // the local moves below give 2 for east and 4 for south.
    EXPECT_EQ(step.m_Direction, 3);
    EXPECT_EQ(step.m_OriginElevation, 4);
    EXPECT_EQ(step.m_DestinationElevation, 8) << "taken before the creature arrived";
    EXPECT_EQ(m_pCalculator->m_Steps, std::vector<TWorldMapExtent>{TWorldMapExtent(1, 1, 0)});
}

TEST_F(TWorldMapStorageCreatureTest, moveFartherThanOneFieldShouldResetTheMovement)
{
    // Adds floor 6 and keeps floor 7, so the creature's field survives.
    m_pStorage->setStoredVolume(TWorldMapCuboid({10, 20, 6}, {5, 5, 2}));
    const TWorldMapCoordinate twoAway{13, 21, 7};
    const TWorldMapCoordinate upstairs{11, 20, 6};
    fieldWith(twoAway, {makeGround("ground")});
    fieldWith(upstairs, {makeGround("ground")});

    m_pStorage->moveCreature(m_From, 1, twoAway);
    // From 13,21,7 to 11,20,6 the creature goes two fields west and one north. The x part sets the
    // facing, as it does for the diagonal step.
    m_pStorage->moveCreature(twoAway, 1, upstairs);

    EXPECT_EQ(m_pCreature->m_MovementResets, 2);
    EXPECT_TRUE(m_pCreature->m_Steps.empty());
    EXPECT_EQ(m_pCreature->m_Position, upstairs);
    EXPECT_EQ(m_pCreature->m_Direction, 3) << "the last jump went west";
}

TEST_F(TWorldMapStorageCreatureTest, moveToAMissingFieldShouldLeaveTheCreatureWhereItWas)
{
    // 12,21,7 lies in the volume but has no field, and moveCreature does not create one. The
    // creature must not have left its old field when this is found out, or it would stand nowhere.
    expectRuntimeError([this] { m_pStorage->moveCreature(m_From, 1, {12, 21, 7}); }, "target field not existing");

    EXPECT_EQ(m_pStorage->getField(m_From)->getStackPosition(m_pInstance), 1);
    EXPECT_TRUE(m_pCreature->m_OnMap);
    EXPECT_EQ(m_pCreature->m_Position, m_From);
}

TEST_F(TWorldMapStorageCreatureTest, creatureOperationsShouldRefuseWhatIsNoCreature)
{
    const TWorldMapCoordinate to{12, 21, 7};
    fieldWith(to, {makeGround("ground")});

    // Position 2 is the raised object and position 0 the ground: both exist, so it is the kind of
    // instance that is refused.
    expectRuntimeError([this] { m_pStorage->getCreatureInstanceAt(m_From, 2); },
                       "no creature found at coordinate/position");
    expectRuntimeError([this, to] { m_pStorage->moveCreature(m_From, 0, to); },
                       "no creature found at coordinate/position");
    // Here the target exists and the creature is missing; the next call has a linked creature but
    // no field at 13,23,7.
    expectRuntimeError([this, to] { m_pStorage->placeCreatureInstance(std::make_shared<TFakeCreatureInstance>("orphan", nullptr), to); },
                       "pCreatureInstance is not linked to a creature");
    expectRuntimeError([this] { m_pStorage->placeCreatureInstance(m_pInstance, {13, 23, 7}); },
                       "target field not existing");
    EXPECT_EQ(m_pStorage->getField(to)->getAppearanceInstances().size(), 1u);
}

TEST_F(TWorldMapStorageCreatureTest, volumeQueriesShouldWalkTheFieldsInCoordinateOrder)
{
    const auto second = std::make_shared<TFakeCreature>();
    const auto ground = makeGround("ground");
    // Filled after m_From yet returned before it, as x 10 comes before 11: creation order does not
    // count.
    fieldWith({10, 21, 7}, {ground, makeCreature("Y", second)});
    fieldWith({14, 24, 7}, {makeGround("ground"), makeCreature("Z")});

    const TWorldMapCuboid leftPart({10, 20, 7}, {2, 5, 1});
    EXPECT_EQ(m_pStorage->getCreaturesInVolume(leftPart),
              (std::vector<std::shared_ptr<IWorldMapCreature>>{second, m_pCreature}));
    const auto fields = m_pStorage->getFieldsInVolume(leftPart);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0].first, TWorldMapCoordinate(10, 21, 7));
    EXPECT_EQ(fields[1].second, m_pStorage->getField(m_From));

    m_pStorage->updateForNextFrame(shared::TMilliseconds(16));
    EXPECT_EQ(ground->m_AnimationTimes, std::vector<shared::TMilliseconds>{shared::TMilliseconds(16)});
}

/// The creature X, second on its field after another creature Y, is moved ahead of the server
/// to the field east of it.
class TWorldMapStorageLocalMoveTest : public TWorldMapStorageCreatureTest
{
protected:
    // The base class has already filled m_From; this refills it as ground 0, Y 1, X 2 and the
    // raised object 3. The local move comes last because both fields have to exist. A test thus
    // starts with X at 1 on the field ahead, while the server still has it at 2 on m_From.
    TWorldMapStorageLocalMoveTest()
    {
        fieldWith(m_From, {makeGround("ground"), makeCreature("Y"), m_pInstance, raisedBy(4)});
        m_pAhead = fieldWith(m_AheadAt, {makeGround("ground", 150), makeObject("A")});
        fieldWith(m_SouthAt, {makeGround("ground")});
        m_pStorage->moveCreatureLocally(m_pCreature, m_From, m_AheadAt);
    }
    bool flagged(const TWorldMapCoordinate &Coordinate) const { return m_pStorage->getMovementFlagAt(Coordinate); }
    /// The creature stands on that field alone of all, at that stack position.
    void expectOnlyOn(const TWorldMapCoordinate &Coordinate, quint8 StackPosition) const
    {
        // A creature left behind on its old field would be missed by looking at the new one alone,
        // so the other two fields must answer NotOnField.
        for (const TWorldMapCoordinate &field : {m_From, m_AheadAt, m_SouthAt}) {
            EXPECT_EQ(m_pStorage->getField(field)->getStackPosition(m_pInstance),
                      field == Coordinate ? StackPosition : TWorldMapField::NotOnField)
                << text(field);
        }
        EXPECT_EQ(m_pCreature->m_Position, Coordinate);
    }

    const TWorldMapCoordinate m_AheadAt{12, 21, 7};
    const TWorldMapCoordinate m_SouthAt{11, 22, 7};
    std::shared_ptr<TWorldMapField> m_pAhead;
};

TEST_F(TWorldMapStorageLocalMoveTest, aStepAheadOfTheServerShouldFlagBothFieldsAndGoBackToItsOwnStackPosition)
{
    expectOnlyOn(m_AheadAt, 1);
    ASSERT_EQ(m_pCreature->m_Steps.size(), 1u);
    EXPECT_EQ(m_pCreature->m_Steps[0].m_Origin, m_From);
    EXPECT_EQ(m_pCreature->m_Steps[0].m_Direction, 2);
    EXPECT_EQ(m_pCreature->m_Steps[0].m_End.count(), 2500) << "timed by the ground ahead";
    EXPECT_TRUE(flagged(m_From));
    EXPECT_TRUE(flagged(m_AheadAt));
    EXPECT_FALSE(flagged(m_SouthAt));
    // The flag is also up where no field is stored, so it does not by itself prove a pending move.
    EXPECT_TRUE(flagged({14, 24, 7})) << "a field the map does not hold";

    // Back where the server has it: behind Y again, not above it as the stacking rule would put it.
    m_pStorage->moveCreatureLocally(m_pCreature, m_AheadAt, m_From);
    // The stack of m_From no longer tells position 2, so the storage has to have kept it since the
    // step ahead.
    expectOnlyOn(m_From, 2);
    ASSERT_EQ(m_pCreature->m_Steps.size(), 2u) << "the way back is a step too";
    EXPECT_EQ(m_pCreature->m_Steps[1].m_Origin, m_AheadAt);
    EXPECT_FALSE(flagged(m_From));
    EXPECT_FALSE(flagged(m_AheadAt));
}

TEST_F(TWorldMapStorageLocalMoveTest, theServersMoveToTheFieldAheadShouldConfirmTheStepWithoutRestartingIt)
{
    // Named by its place as the server has it.
    m_pStorage->moveCreature(m_From, 2, m_AheadAt);
    // With X gone, position 2 on m_From is now the raised object. The storage has to find X
    // through the pending move; looked up in the stack as it stands, the place would hold no
    // creature.
    expectOnlyOn(m_AheadAt, 1);
    EXPECT_EQ(m_pCreature->m_Steps.size(), 1u);
    EXPECT_EQ(m_pCreature->m_MovementResets, 0);
    EXPECT_FALSE(flagged(m_From));
    EXPECT_FALSE(flagged(m_AheadAt));

    // Named by its id, the next step.
    const TWorldMapCoordinate next{13, 21, 7};
    fieldWith(next, {makeGround("ground")});
    m_pStorage->moveCreatureLocally(m_pCreature, m_AheadAt, next);
    m_pStorage->moveCreatureInstance(m_pInstance, next);
    // Asked directly, as expectOnlyOn does not look at this field.
    EXPECT_EQ(m_pStorage->getField(next)->getStackPosition(m_pInstance), 1);
    EXPECT_EQ(m_pCreature->m_Steps.size(), 2u);
    EXPECT_EQ(m_pCreature->m_MovementResets, 0);
    EXPECT_FALSE(flagged(next));
}

TEST_F(TWorldMapStorageLocalMoveTest, theServersMoveElsewhereShouldStartFromTheFieldWhereTheServerHasTheCreature)
{
    // X is shown one field east of where the server moves it from. It is first put back, which
    // resets its movement, and then steps from m_From, so the direction is straight south, 4, and
    // not a diagonal from the field ahead.
    m_pStorage->moveCreatureInstance(m_pInstance, m_SouthAt);

    expectOnlyOn(m_SouthAt, 1);
    EXPECT_EQ(m_pCreature->m_MovementResets, 1) << "put back at once";
    ASSERT_EQ(m_pCreature->m_Steps.size(), 2u);
    EXPECT_EQ(m_pCreature->m_Steps[1].m_Origin, m_From);
    EXPECT_EQ(m_pCreature->m_Steps[1].m_Direction, 4);
    EXPECT_FALSE(flagged(m_From));
    EXPECT_FALSE(flagged(m_AheadAt));
}

TEST_F(TWorldMapStorageLocalMoveTest, aServerChangeOfAFlaggedFieldShouldFindTheStackTheServerCounts)
{
    // The server names the object A at its own stack position 1 on the field ahead: there the
    // creature must not stand.
    m_pStorage->revertLocalMoveAt(m_SouthAt);
    EXPECT_EQ(m_pCreature->m_Position, m_AheadAt) << "an unflagged field changes nothing";
    // The call names only the field ahead, yet it undoes the whole move: the flag on m_From goes
    // down as well.
    m_pStorage->revertLocalMoveAt(m_AheadAt);
    expectOnlyOn(m_From, 2);
    EXPECT_EQ(m_pAhead->getAppearanceInstanceAt(1), m_pAhead->getAppearanceInstances().back());
    EXPECT_EQ(m_pCreature->m_MovementResets, 1);
    EXPECT_FALSE(flagged(m_From));

    // The same, named by place, for a move of the creature the server still has there.
    m_pStorage->moveCreatureLocally(m_pCreature, m_From, m_AheadAt);
    m_pStorage->moveCreature(m_From, 2, m_SouthAt);
    expectOnlyOn(m_SouthAt, 1);
}

// What the server describes on a field of its own choosing (a creature in a map message) stands
// there alone: the move ahead is put back first, then the creature leaves the field the server
// had it on. Described where it already stands, it leaves that field too: the server names its
// place in the stack as it counts it, without the creature.
TEST_F(TWorldMapStorageLocalMoveTest, aServerPlacementShouldTakeTheCreatureOffEveryField)
{
    const auto expectOnNoField = [this] {
        for (const TWorldMapCoordinate &field : {m_From, m_AheadAt, m_SouthAt})
            EXPECT_EQ(m_pStorage->getField(field)->getStackPosition(m_pInstance), TWorldMapField::NotOnField)
                << text(field);
    };
    m_pStorage->liftCreatureForPlacement(m_pCreature);
    expectOnNoField();
    EXPECT_EQ(m_pCreature->m_MovementResets, 1);
    EXPECT_FALSE(flagged(m_From));
    EXPECT_FALSE(flagged(m_AheadAt));

    m_pStorage->placeCreatureInstance(m_pInstance, m_SouthAt);
    // No local move is pending this time, so it is the plain placement on m_SouthAt that has to be
    // undone.
    m_pStorage->liftCreatureForPlacement(m_pCreature);
    expectOnNoField();
}

} // namespace
} // namespace velmo::worldmap
