/*
 * Feeds server messages to the map message handler and checks what it writes to the stored map and
 * what it tells its surroundings. The storage is the real one; the object factory, the creature
 * handler and the other receivers are fakes that record their calls. Objects are named after their
 * type id, so numbering the entries of an area shows in which order its slots are read. Many tests
 * first enter the map with a full map, since this sets the centre and the volume that later
 * messages build on.
 */
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "WorldMapTestDoubles.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "velmoshared/TCrashHandler.h"
#include "worldmap/IAmbientLightStorage.h"
#include "worldmap/IMinimapTileStorage.h"
#include "worldmap/IStoredVolumeFollower.h"
#include "worldmap/IWorldMapAppearanceInstanceFactory.h"
#include "worldmap/IWorldMapCreatureDescriptionHandler.h"
#include "worldmap/IWorldMapCreatureRegistry.h"
#include "worldmap/IWorldMapViewport.h"
#include "worldmap/TAmbientLight.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldmapProtocolMessageHandler.h"
#include "worldmap/WorldMapAreas.h"

namespace velmo::worldmap {
namespace {
using namespace testdoubles;
using namespace protobuf::protocol;

constexpr quint32 GroundType = 1;

/// Objects named after their type id; type 1 is ground, type 0 is unknown.
class TFakeFactory : public IWorldMapAppearanceInstanceFactory
{
public:
    std::shared_ptr<IWorldMapAppearanceInstance> createInstance(const AppearanceInstance &Object,
                                                                const TWorldMapCoordinate &,
                                                                shared::TMilliseconds AnimationStart) override
    {
        // Recorded before the type is looked at, so an unknown object leaves an entry too.
        m_Starts.push_back(AnimationStart);
        if (Object.type_id() == 0)
            return nullptr;
        const std::string name = std::to_string(Object.type_id());
        return Object.type_id() == GroundType ? makeGround(name) : makeObject(name);
    }
    std::vector<shared::TMilliseconds> m_Starts;
};

/// Creatures as the creature protocol handler would place them, named "creature <id>".
class TFakeCreatureHandler : public IWorldMapCreatureDescriptionHandler
{
public:
    void updateOrCreateCreatureFromProtobuf(const CreatureData &Data) override { m_Updated.push_back(Data.creature_id()); }
    std::shared_ptr<IWorldMapAppearanceInstance> placeCreatureFromProtobuf(const CreatureData &Data,
                                                                           const TWorldMapCoordinate &Coordinate) override
    {
        m_Placed.emplace_back(Data.creature_id(), Coordinate);
        // Only builds the instance; putting it into the field's stack is left to the message
        // handler.
        return makeCreature("creature " + std::to_string(Data.creature_id()));
    }
    std::vector<quint32> m_Updated;
    std::vector<std::pair<quint32, TWorldMapCoordinate>> m_Placed;
};

/// Records what the handler tells the creature storage, the effects, the light, the viewport
/// and the minimap.
class TRecorder : public IWorldMapCreatureRegistry,
                  public IStoredVolumeFollower,
                  public IAmbientLightStorage,
                  public IWorldMapViewport,
                  public IMinimapTileStorage
{
public:
    void unmarkCreatureOnMap(quint32 id) override { m_Unmarked.push_back(id); }
    void unmarkAllCreaturesOnMap() override { ++m_UnmarkAll; }
    void setStoredVolume(const TWorldMapCuboid &Volume) override { m_EffectVolumes.push_back(Volume); }
    void setAmbientLight(const TAmbientLight &Light) override { m_Light = Light; }
    void setCentreCoordinate(const TWorldMapCoordinate &Centre) override { m_ViewportCentre = Centre; }
    void onWorldMapFieldChanged(const TWorldMapCoordinate &Coordinate) override { m_Refreshed.push_back(Coordinate); }
    void setCurrentFloor(int Floor) override { m_Floors.push_back(Floor); }

    std::vector<quint32> m_Unmarked;
    int m_UnmarkAll = 0;
    std::vector<TWorldMapCuboid> m_EffectVolumes;
    TAmbientLight m_Light;
    TWorldMapCoordinate m_ViewportCentre;
    std::vector<TWorldMapCoordinate> m_Refreshed;
    std::vector<int> m_Floors;
};

/// A map area of `Slots` field slots told as one field with a skip count.
MapArea skippedArea(quint64 Slots)
{
    // An entry takes one slot for itself and skip_count more after it, so 2016 slots are one entry
    // with a skip count of 2015. For 0 slots the area stays without entries, as 0 - 1 would wrap
    // round to a huge count.
    MapArea area;
    if (Slots > 0)
        area.add_fields()->set_skip_count(static_cast<quint32>(Slots - 1));
    return area;
}

/// One field per type id, in order.
MapArea areaOfObjects(quint32 FirstType, quint32 Count)
{
    MapArea area;
    // Numbers the slots: with FirstType 1000, slot n holds the object named 1000 + n, so a name
    // found on a field tells which slot was written there.
    for (quint32 type = FirstType; type < FirstType + Count; ++type)
        area.add_fields()->add_objects()->set_type_id(type);
    return area;
}

GameserverMessageFullMap fullMap(const TWorldMapCoordinate &Centre, const MapArea &Area)
{
    GameserverMessageFullMap message;
    setProtobufCoordinate(*message.mutable_position(), Centre);
    *message.mutable_map_area() = Area;
    return message;
}

AppearanceInstance creatureObject(quint32 Id)
{
    AppearanceInstance object;
    object.set_type_id(99);
    // The extension is what makes the object a creature: the handler then passes it to the
    // creature handler, and the type id 99 does not appear in any name.
    object.MutableExtension(CreatureData::creature_data)->set_creature_id(Id);
    return object;
}

std::string namesAt(const TWorldMapStorage &Storage, const TWorldMapCoordinate &Coordinate)
{
    const auto field = Storage.getField(Coordinate);
    // Keeps a missing field apart from a field with an empty stack.
    return field ? namesOf(field->getAppearanceInstances()) : "(no field)";
}

class TWorldmapProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    TWorldmapProtocolMessageHandlerTest() { m_Handler.setMinimapTileStorage(m_pRecorder); }

    /// A full map at Centre whose fields are all skipped.
    void enterAt(const TWorldMapCoordinate &Centre)
    {
        // The slots have to match the volume exactly, or the handler throws. Their number depends
        // on the floor of Centre: 8 floors are read at the surface, 5 around floor 10.
        m_Handler.handleFullMapMessage(fullMap(Centre, skippedArea(numberOfFields(mapVolumeAroundCoordinate(Centre)))));
    }
    static quint64 numberOfFields(const TWorldMapCuboid &Volume)
    {
        const TWorldMapExtent extent = Volume.getExtent();
        // The first factor is widened so that the whole product is computed in 64 bits.
        return static_cast<quint64>(extent.getX()) * extent.getY() * extent.getZ();
    }
    /// A field on the stored map holding the named objects.
    std::shared_ptr<TWorldMapField> fieldWith(const TWorldMapCoordinate &Coordinate, const TAppearanceInstanceStack &Stack)
    {
        // The coordinate has to lie in the stored volume, so a full map must have been handled
        // first.
        auto field = m_pStorage->getOrCreateField(Coordinate);
        field->setAppearanceInstances(Stack);
        return field;
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TWorldMapStorage> m_pStorage =
        std::make_shared<TWorldMapStorage>(std::make_shared<TFakeStepDurationCalculator>(), m_pClock);
    // One recorder serves five interfaces: four are passed to the handler's constructor, the
    // minimap through its setter. The handler is declared last because it is built from the
    // members above it.
    std::shared_ptr<TRecorder> m_pRecorder = std::make_shared<TRecorder>();
    std::shared_ptr<TFakeFactory> m_pFactory = std::make_shared<TFakeFactory>();
    std::shared_ptr<TFakeCreatureHandler> m_pCreatures = std::make_shared<TFakeCreatureHandler>();
    TWorldmapProtocolMessageHandler m_Handler{m_pStorage, m_pRecorder, m_pRecorder, m_pRecorder, m_pFactory,
                                              m_pClock,   m_pRecorder, m_pCreatures};
};

TEST_F(TWorldmapProtocolMessageHandlerTest, fullMapShouldFillTheVolumeAroundTheNewCentreFromTheSurfaceUp)
{
    m_pClock->setMilliseconds(4321);
    m_Handler.handleFullMapMessage(fullMap({100, 100, 7}, areaOfObjects(1000, 2016)));

    // The fields shift by one in x and y for each floor above the centre's: floor 7 begins at
    // 92,94 and floor 0, seven floors up, at 99,101, which is the volume's origin. 18 * 14 * 8
    // gives 2016 slots, so the last type is 1000 + 2015 = 3015, at 99 + 17 = 116 and 101 + 13 =
    // 114.
    const TWorldMapCuboid expectedVolume({99, 101, 0}, {18, 14, 8});
    EXPECT_EQ(m_pStorage->getStoredVolume().getOrigin(), expectedVolume.getOrigin());
    EXPECT_EQ(m_pStorage->getStoredVolume().getExtent(), expectedVolume.getExtent());
    EXPECT_EQ(namesAt(*m_pStorage, {92, 94, 7}), "1000") << "the first slot is the surface's top-left field";
    EXPECT_EQ(namesAt(*m_pStorage, {92, 95, 7}), "1001") << "columns are read top to bottom";
    EXPECT_EQ(namesAt(*m_pStorage, {116, 114, 0}), "3015") << "the last slot is floor 0's bottom-right field";
    EXPECT_EQ(m_pFactory->m_Starts.front(), shared::TMilliseconds(4321));

    EXPECT_EQ(m_Handler.getCentre(), TWorldMapCoordinate(100, 100, 7));
    EXPECT_EQ(m_pRecorder->m_ViewportCentre, TWorldMapCoordinate(100, 100, 7));
    ASSERT_EQ(m_pRecorder->m_EffectVolumes.size(), 1u);
    EXPECT_EQ(m_pRecorder->m_EffectVolumes[0].getOrigin(), expectedVolume.getOrigin());
    EXPECT_EQ(m_pRecorder->m_UnmarkAll, 1);
    EXPECT_EQ(m_pRecorder->m_Floors, std::vector<int>{7});
    EXPECT_EQ(m_pRecorder->m_Refreshed.size(), 2016u);
    EXPECT_EQ(shared::TCrashHandler::instance().crashData()[QStringLiteral("Position")], QStringLiteral("[100,100,7]"));
}

TEST_F(TWorldmapProtocolMessageHandlerTest, fullMapUndergroundShouldBeReadFromTheTopFloorDown)
{
    m_Handler.handleFullMapMessage(fullMap({100, 100, 10}, areaOfObjects(1000, 18 * 14 * 5)));

    // The five floors around floor 10 are 8 to 12. Floor 8 lies two above the centre and is
    // shifted by two fields; it is read first here, whereas at the surface floor 7 comes first.
    EXPECT_EQ(namesAt(*m_pStorage, {92 + 2, 94 + 2, 8}), "1000");
    EXPECT_EQ(m_pStorage->getStoredVolume().getExtent(), TWorldMapExtent(18, 14, 5));
}

TEST_F(TWorldmapProtocolMessageHandlerTest, areasWhoseSlotsDoNotAddUpShouldFailAfterWritingTheirFields)
{
    // One slot too few and one too many. The two entries take a slot each, so a skip count of
    // total - 2 brings the sum to total: 1 + 1 + 2013 = 2015.
    for (const quint32 total : {2015u, 2017u}) {
        MapArea area;
        area.add_fields()->add_objects()->set_type_id(7);
        area.add_fields()->set_skip_count(total - 2);
        expectRuntimeError([&] { m_Handler.handleFullMapMessage(fullMap({100, 100, 7}, area)); },
                           "Number of processed fields (" + std::to_string(total) +
                               ") doesn't fit the number of fields in the area to read (2016)");
        EXPECT_EQ(namesAt(*m_pStorage, {92, 94, 7}), "7") << total;
        // The exception undoes nothing: the field is written and the centre has already moved when
        // the sum is found not to fit.
        EXPECT_EQ(m_Handler.getCentre(), TWorldMapCoordinate(100, 100, 7));
    }
}

TEST_F(TWorldmapProtocolMessageHandlerTest, skippedFieldsShouldStayAsTheyWere)
{
    enterAt({100, 100, 7});
    fieldWith({92, 95, 7}, {makeGround("old")});
    MapArea area;
    // The first entry takes slots 0 and 1, the object slot 2, and 2013 more are skipped: 2 + 1 +
    // 2013 = 2016. Slot 1 is 92,95,7 with the old ground, slot 2 is the field below it.
    area.add_fields()->set_skip_count(1);
    area.add_fields()->add_objects()->set_type_id(5);
    area.mutable_fields(1)->set_skip_count(2013);
    m_Handler.handleFullMapMessage(fullMap({100, 100, 7}, area));

    EXPECT_EQ(namesAt(*m_pStorage, {92, 95, 7}), "old");
    EXPECT_EQ(namesAt(*m_pStorage, {92, 96, 7}), "5");
}

struct TStepCase
{
    const char *m_Name;
    TWorldMapCoordinate m_Start;
    std::function<void(TWorldmapProtocolMessageHandler &, const MapArea &)> m_Send;
    TWorldMapCoordinate m_NewCentre;
    // Has no expectation of its own: a number that differs from what the handler reads makes it
    // throw, and that fails the test.
    quint64 m_Slots;
};

// GoogleTest picks this up for the parameter, so a failure shows the name of the case instead of
// its bytes.
void PrintTo(const TStepCase &Case, std::ostream *os)
{
    *os << Case.m_Name;
}

// The message class and the member function are both template arguments, so each instance is a
// plain function with the one signature m_Send takes, whatever message it sends.
template <typename TMessage, void (TWorldmapProtocolMessageHandler::*Slot)(const TMessage &)>
void sendStep(TWorldmapProtocolMessageHandler &Handler, const MapArea &Area)
{
    TMessage message;
    *message.mutable_map_area() = Area;
    (Handler.*Slot)(message);
}

class TWorldmapStepTest : public TWorldmapProtocolMessageHandlerTest, public ::testing::WithParamInterface<TStepCase>
{
};

TEST_P(TWorldmapStepTest, stepShouldMoveTheCentreFirstAndReadTheNewlyVisibleSlots)
{
    const TStepCase &step = GetParam();
    // A step message is sent without a position, so the handler works out the new centre from the
    // one it holds; the start has to be entered first.
    enterAt(step.m_Start);

    step.m_Send(m_Handler, skippedArea(step.m_Slots));

    EXPECT_EQ(m_Handler.getCentre(), step.m_NewCentre);
    const TWorldMapCuboid volume = mapVolumeAroundCoordinate(step.m_NewCentre);
    EXPECT_EQ(m_pStorage->getStoredVolume().getOrigin(), volume.getOrigin());
    EXPECT_EQ(m_pRecorder->m_EffectVolumes.back().getOrigin(), volume.getOrigin());
    EXPECT_EQ(m_pRecorder->m_Floors.back(), step.m_NewCentre.getZ());
}

// A column has 14 slots per floor and a row 18. A change of floor also moves the centre in x and
// y, by +1 going up and by -1 going down, in line with the shift between floors. Slots are counted
// for newly read floors alone: six from floor 8 to 7, three from 7 to 8, none from 5 to 4, where
// floors 0 to 7 are already held, and none from 14 to 15.
INSTANTIATE_TEST_SUITE_P(
    Steps, TWorldmapStepTest,
    ::testing::Values(
        TStepCase{"leftColumn", {100, 100, 7},
                  sendStep<GameserverMessageLeftColumn, &TWorldmapProtocolMessageHandler::handleLeftColumnMessage>,
                  {99, 100, 7}, 14 * 8},
        TStepCase{"rightColumn", {100, 100, 7},
                  sendStep<GameserverMessageRightColumn, &TWorldmapProtocolMessageHandler::handleRightColumnMessage>,
                  {101, 100, 7}, 14 * 8},
        TStepCase{"topRow", {100, 100, 7},
                  sendStep<GameserverMessageTopRow, &TWorldmapProtocolMessageHandler::handleTopRowMessage>,
                  {100, 99, 7}, 18 * 8},
        TStepCase{"bottomRowUnderground", {100, 100, 9},
                  sendStep<GameserverMessageBottomRow, &TWorldmapProtocolMessageHandler::handleBottomRowMessage>,
                  {100, 101, 9}, 18 * 5},
        TStepCase{"topFloorToTheSurface", {100, 100, 8},
                  sendStep<GameserverMessageTopFloor, &TWorldmapProtocolMessageHandler::handleTopFloorMessage>,
                  {101, 101, 7}, 18 * 14 * 6},
        TStepCase{"topFloorAboveGroundRevealsNothing", {100, 100, 5},
                  sendStep<GameserverMessageTopFloor, &TWorldmapProtocolMessageHandler::handleTopFloorMessage>,
                  {101, 101, 4}, 0},
        TStepCase{"bottomFloorBelowTheSurface", {100, 100, 7},
                  sendStep<GameserverMessageBottomFloor, &TWorldmapProtocolMessageHandler::handleBottomFloorMessage>,
                  {99, 99, 8}, 18 * 14 * 3},
        TStepCase{"bottomFloorAtTheBottom", {100, 100, 14},
                  sendStep<GameserverMessageBottomFloor, &TWorldmapProtocolMessageHandler::handleBottomFloorMessage>,
                  {99, 99, 15}, 0}),
    [](const ::testing::TestParamInfo<TStepCase> &info) { return std::string(info.param.m_Name); });

TEST_F(TWorldmapProtocolMessageHandlerTest, leftColumnShouldBeReadColumnWiseFromTheSurfaceUp)
{
    enterAt({100, 100, 7});
    GameserverMessageLeftColumn message;
    *message.mutable_map_area() = areaOfObjects(1000, 14 * 8);
    m_Handler.handleLeftColumnMessage(message);

    // The new centre is at x 99, so the column lies at 99 - 8 = 91 on floor 7. After 14 slots
    // floor 6 begins one field further right and down, with 1014 at 92,95. Floor 0 begins after 7
    // * 14 = 98 slots, at 98,101.
    EXPECT_EQ(namesAt(*m_pStorage, {91, 94, 7}), "1000");
    EXPECT_EQ(namesAt(*m_pStorage, {91, 95, 7}), "1001");
    EXPECT_EQ(namesAt(*m_pStorage, {92, 95, 6}), "1014");
    EXPECT_EQ(namesAt(*m_pStorage, {98, 101, 0}), "1098");
}

TEST_F(TWorldmapProtocolMessageHandlerTest, fieldDataShouldWriteOneFieldAndKeepTheCentre)
{
    enterAt({100, 100, 7});
    GameserverMessageFieldData message;
    setProtobufCoordinate(*message.mutable_position(), {95, 96, 7});
    *message.mutable_map_area() = areaOfObjects(GroundType, 1);
    m_Handler.handleFieldDataMessage(message);
    EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "1");
    EXPECT_EQ(m_Handler.getCentre(), TWorldMapCoordinate(100, 100, 7));

    // Outside the stored map the field is counted but not written.
    setProtobufCoordinate(*message.mutable_position(), {300, 300, 7});
    m_Handler.handleFieldDataMessage(message);
    EXPECT_FALSE(m_pStorage->hasField({300, 300, 7}));

    // A second field would be numbered round onto the first; it is not written over it.
    setProtobufCoordinate(*message.mutable_position(), {95, 96, 7});
    *message.mutable_map_area() = areaOfObjects(5, 2);
    expectRuntimeError([&] { m_Handler.handleFieldDataMessage(message); },
                       "Number of processed fields (2) doesn't fit the number of fields in the area to read (1)");
    // Type 5 of the first entry was written over the ground before the exception; type 6 of the
    // second was not.
    EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "5");
}

TEST_F(TWorldmapProtocolMessageHandlerTest, creaturesInMapDataShouldBePlacedThroughTheCreatureHandler)
{
    MapArea area;
    MapField *field = area.add_fields();
    field->add_objects()->set_type_id(GroundType);
    *field->add_objects() = creatureObject(42);
    // The factory returns null for this type, and null must not get into the stack.
    field->add_objects()->set_type_id(0);
    field->set_skip_count(2015);
    m_Handler.handleFullMapMessage(fullMap({100, 100, 7}, area));

    ASSERT_EQ(m_pCreatures->m_Placed.size(), 1u);
    EXPECT_EQ(m_pCreatures->m_Placed[0].first, 42u);
    EXPECT_EQ(m_pCreatures->m_Placed[0].second, TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(namesAt(*m_pStorage, {92, 94, 7}), "1 creature 42") << "the unknown object is left out";
}

TEST_F(TWorldmapProtocolMessageHandlerTest, createOnMapShouldInsertByTheStackingRuleOrAtItsPosition)
{
    enterAt({100, 100, 7});
    // 255 leaves the place to the stacking rule, 1 names it, and both end between the ground and
    // A. The stack is set anew in each round so that the second insertion meets the same two
    // objects.
    for (const quint32 stackPosition : {255u, 1u}) {
        fieldWith({95, 96, 7}, {makeGround("ground"), makeObject("A")});
        GameserverMessageCreateOnMap message;
        setProtobufCoordinate(*message.mutable_position(), {95, 96, 7});
        message.set_stack_position(stackPosition);
        message.mutable_object()->set_type_id(8);
        m_Handler.handleCreateOnMapMessage(message);
        EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "ground 8 A") << stackPosition;
    }
    EXPECT_EQ(m_pRecorder->m_Refreshed.back(), TWorldMapCoordinate(95, 96, 7));

    GameserverMessageCreateOnMap creature;
    setProtobufCoordinate(*creature.mutable_position(), {95, 96, 7});
    creature.set_stack_position(255);
    *creature.mutable_object() = creatureObject(42);
    m_Handler.handleCreateOnMapMessage(creature);
    EXPECT_EQ(m_pCreatures->m_Placed.at(0).second, TWorldMapCoordinate(95, 96, 7));
    // Only the presence is checked, as the place among the other objects is up to the stacking
    // rule.
    EXPECT_NE(namesAt(*m_pStorage, {95, 96, 7}).find("creature 42"), std::string::npos);
}

TEST_F(TWorldmapProtocolMessageHandlerTest, changeOnMapShouldReplaceAtThePositionOrOnlyUpdateACreature)
{
    enterAt({100, 100, 7});
    fieldWith({95, 96, 7}, {makeGround("ground"), makeObject("A")});
    GameserverMessageChangeOnMap message;
    setProtobufCoordinate(*message.mutable_position(), {95, 96, 7});
    message.set_stack_position(1);
    message.mutable_object()->set_type_id(8);
    m_Handler.handleChangeOnMapMessage(message);
    EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "ground 8");

    // Without a position the message only describes: the creature handler gets an update, nothing
    // is placed and the stack stays as it was.
    GameserverMessageChangeOnMap description;
    *description.mutable_object() = creatureObject(42);
    m_Handler.handleChangeOnMapMessage(description);
    EXPECT_EQ(m_pCreatures->m_Updated, std::vector<quint32>{42});
    EXPECT_TRUE(m_pCreatures->m_Placed.empty());
    EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "ground 8");
}

TEST_F(TWorldmapProtocolMessageHandlerTest, deleteOnMapShouldRemoveAtThePositionOrTakeACreatureOffTheMap)
{
    enterAt({100, 100, 7});
    fieldWith({95, 96, 7}, {makeGround("ground"), makeObject("A")});
    GameserverMessageDeleteOnMap byId;
    byId.set_creature_id(42);
    m_Handler.handleDeleteOnMapMessage(byId);
    // A message with neither a position nor an id is handled as one by id, with the protobuf
    // default of 0.
    m_Handler.handleDeleteOnMapMessage(GameserverMessageDeleteOnMap());
    EXPECT_EQ(m_pRecorder->m_Unmarked, (std::vector<quint32>{42, 0}));
    EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "ground A");

    GameserverMessageDeleteOnMap byPlace;
    setProtobufCoordinate(*byPlace.mutable_object_position()->mutable_position(), {95, 96, 7});
    byPlace.mutable_object_position()->set_stack_position(1);
    m_Handler.handleDeleteOnMapMessage(byPlace);
    EXPECT_EQ(namesAt(*m_pStorage, {95, 96, 7}), "ground");
}

TEST_F(TWorldmapProtocolMessageHandlerTest, objectMessagesOutsideTheStoredMapShouldBeLoggedAndIgnored)
{
    enterAt({100, 100, 7});
    const TWorldMapCoordinate outside{300, 300, 7};
    // Created after the map is entered, so that the warnings counted below belong to the three
    // messages.
    testsupport::TLogCapture log;
    GameserverMessageCreateOnMap create;
    setProtobufCoordinate(*create.mutable_position(), outside);
    create.set_stack_position(255);
    *create.mutable_object() = creatureObject(42);
    GameserverMessageChangeOnMap change;
    setProtobufCoordinate(*change.mutable_position(), outside);
    // A plain object, so the 42 found in m_Updated can only come from the create message.
    change.mutable_object()->set_type_id(8);
    GameserverMessageDeleteOnMap remove;
    setProtobufCoordinate(*remove.mutable_object_position()->mutable_position(), outside);

    m_Handler.handleCreateOnMapMessage(create);
    m_Handler.handleChangeOnMapMessage(change);
    m_Handler.handleDeleteOnMapMessage(remove);

    EXPECT_FALSE(m_pStorage->hasField(outside));
    EXPECT_EQ(log.warnings().size(), 3);
    EXPECT_TRUE(log.warnings().value(0).contains(QStringLiteral("[300,300,7]")));
    EXPECT_EQ(m_pCreatures->m_Updated, std::vector<quint32>{42}) << "the creature's description is still applied";
    EXPECT_TRUE(m_pCreatures->m_Placed.empty());
}

TEST_F(TWorldmapProtocolMessageHandlerTest, ambientLightShouldTakeItsColourFromTheColourCube)
{
    struct TCase
    {
        quint32 m_Index;
        QColor m_Expected;
    };
    // The expected colours follow an index of three digits to the base 6, blue last, each digit
    // worth 51: 215 = 5 * 36 + 5 * 6 + 5 gives 255 three times, and 1 gives blue 51. 216 is the
    // first index past the cube and gives black.
    for (const TCase &lightCase : {TCase{215, QColor(255, 255, 255)}, TCase{216, QColor(0, 0, 0)},
                                   TCase{1, QColor(0, 0, 51)}}) {
        GameserverMessageAmbientLight message;
        message.set_light_intensity(250);
        message.set_light_color(lightCase.m_Index);
        m_Handler.handleAmbientLightMessage(message);
        EXPECT_EQ(m_pRecorder->m_Light.m_Intensity, 250u);
        EXPECT_EQ(m_pRecorder->m_Light.m_Color, lightCase.m_Expected) << lightCase.m_Index;
    }
}

} // namespace
} // namespace velmo::worldmap
