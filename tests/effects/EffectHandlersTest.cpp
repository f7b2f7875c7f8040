/*
 * Sends effect messages and tutorial marker actions through their two handlers and checks which
 * effects end up in the storage. Both handlers share the storage and a factory double whose
 * effects carry their creation arguments as text, so a test compares whole descriptions in stored
 * order. The map supplies the pile height at an effect's field, and the manual clock supplies the
 * start time.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "worldmap/WorldMapTestDoubles.h"
#include "support/TManualClock.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TLocationWorldMapGameActionContext.h"
#include "velmoprotobuf/server-messages.pb.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "effects/IEffectInstance.h"
#include "effects/IEffectInstanceFactory.h"
#include "effects/TEffectGameActionHandler.h"
#include "effects/TEffectProtocolMessageHandler.h"
#include "effects/TEffectStorage.h"

namespace velmo::effects {
namespace {

using worldmap::testdoubles::setProtobufCoordinate;

using namespace protobuf::protocol;
using worldmap::TWorldMapCoordinate;

/// An effect that says how it was made: "field 7 at 100,100,7 raised 16 from 500".
class TMadeEffect : public IEffectInstance
{
public:
    TMadeEffect(std::string Description, const TWorldMapCoordinate &Position)
        : m_Description(std::move(Description)), m_Position(Position)
    {
    }
    // Time does nothing here: an effect is finished only once stop() has been called, so none runs
    // out in the middle of a test.
    void updateAnimation(shared::TMilliseconds) override {}
    worldmap::TSubfieldPosition getSubfieldPosition() const override
    {
        // A field is 32 subfields wide in x and y, so field 100 starts at 3200; z stays the floor.
        return {m_Position.getX() * 32, m_Position.getY() * 32, m_Position.getZ()};
    }
    bool isFinished() const override { return m_Stopped; }
    void stop() override { m_Stopped = true; }

    std::string m_Description;
    TWorldMapCoordinate m_Position;
    bool m_Stopped = false;
};

std::string text(const TWorldMapCoordinate &Coordinate)
{
    return std::to_string(Coordinate.getX()) + "," + std::to_string(Coordinate.getY()) + "," +
           std::to_string(Coordinate.getZ());
}

// Takes the place of a real factory and writes the arguments it gets into the description. A wrong
// type, position, elevation or start time from the handler thus shows up directly in the compared
// text.
class TDescribingFactory : public IEffectInstanceFactory
{
public:
    std::shared_ptr<IEffectInstance> createFieldEffect(quint16 TypeId, const TWorldMapCoordinate &Position, quint8 Elevation,
                                                       shared::TMilliseconds StartTime) override
    {
        return std::make_shared<TMadeEffect>("field " + std::to_string(TypeId) + " at " + text(Position) + " raised " +
                                                 std::to_string(Elevation) + " from " +
                                                 std::to_string(StartTime.count()),
                                             Position);
    }
    std::shared_ptr<IEffectInstance> createMissileEffect(quint16 TypeId, const TWorldMapCoordinate &From,
                                                         quint8 FromElevation, const TWorldMapCoordinate &To,
                                                         quint8 ToElevation, shared::TMilliseconds StartTime) override
    {
        return std::make_shared<TMadeEffect>("missile " + std::to_string(TypeId) + " from " + text(From) + " raised " +
                                                 std::to_string(FromElevation) + " to " + text(To) + " raised " +
                                                 std::to_string(ToElevation) + " from " +
                                                 std::to_string(StartTime.count()),
                                             From);
    }
    // Markers get neither elevation nor start time, so their text has neither. Kind is written as
    // 57 for TutorialMarkerEffect57 and as 56 for anything else.
    std::shared_ptr<IEffectInstance> createTutorialMarker(int Kind, const TWorldMapCoordinate &Position) override
    {
        return std::make_shared<TMadeEffect>("marker " + std::to_string(Kind == TutorialMarkerEffect57 ? 57 : 56) +
                                                 " at " + text(Position),
                                             Position);
    }
};

// Lists the descriptions in the order the storage returns the effects. The static cast does not
// check the type; it holds because TDescribingFactory, the only factory used here, makes nothing
// but TMadeEffect.
std::vector<std::string> descriptionsOf(const TEffectStorage &Storage)
{
    std::vector<std::string> descriptions;
    for (const auto &pEffect : Storage.getGraphicalEffects())
        descriptions.push_back(std::static_pointer_cast<TMadeEffect>(pEffect)->m_Description);
    return descriptions;
}

class TEffectHandlersTest : public ::testing::Test
{
protected:
    // Prepares two fields on floor 7: 100,100 with a table of elevation 16 on the ground, and
    // 101,100 with bare ground, whose height is 0. The clock then stands at 500, which each timed
    // effect must report.
    TEffectHandlersTest()
    {
        m_pMap->setStoredVolume(worldmap::TWorldMapCuboid({95, 95, 7}, {10, 10, 1}));
        worldmap::TAppearanceTypeFlags table;
        table.m_Elevation = 16;
        m_pMap->getOrCreateField({100, 100, 7})->setAppearanceInstances(
            {worldmap::testdoubles::makeGround("ground"), worldmap::testdoubles::makeObject("table", table)});
        m_pMap->getOrCreateField({101, 100, 7})->setAppearanceInstances({worldmap::testdoubles::makeGround("ground")});
        m_pClock->setMilliseconds(500);
    }

    // Declared first because the map and the protocol handler are built from it; members are
    // initialised in this order.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<worldmap::TWorldMapStorage> m_pMap = std::make_shared<worldmap::TWorldMapStorage>(
        std::make_shared<worldmap::testdoubles::TFakeStepDurationCalculator>(), m_pClock);
    std::shared_ptr<TEffectStorage> m_pEffects = std::make_shared<TEffectStorage>(200);
    std::shared_ptr<TDescribingFactory> m_pFactory = std::make_shared<TDescribingFactory>();
    TEffectProtocolMessageHandler m_ProtocolHandler{m_pEffects, m_pMap, m_pFactory, m_pClock};
    TEffectGameActionHandler m_ActionHandler{m_pEffects, m_pFactory};
};

TEST_F(TEffectHandlersTest, effectsShouldStartOnTopOfThePilesOfTheirFields)
{
    GameserverMessageGraphicalEffect effect;
    effect.mutable_effect()->set_type_id(7);
    // The position sits in an extension of the appearance instance. The pointer stays valid while
    // the message lives, so the second send just writes a new position through it.
    auto *position = effect.mutable_effect()->MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect);
    setProtobufCoordinate(*position->mutable_position(), {100, 100, 7});
    m_ProtocolHandler.handleGraphicalEffectMessage(effect);
    // No field was created there, so the effect is still made, but with elevation 0.
    setProtobufCoordinate(*position->mutable_position(), {300, 300, 7});
    m_ProtocolHandler.handleGraphicalEffectMessage(effect);

    GameserverMessageMissileEffect missile;
    missile.mutable_effect()->set_type_id(3);
    auto *flight = missile.mutable_effect()->MutableExtension(MissileEffectAppearanceInstance::missile_effect);
    setProtobufCoordinate(*flight->mutable_from_position(), {101, 100, 7});
    // The flight ends on the table's field. Each end has its elevation looked up separately: 0 at
    // the start and 16 at the target.
    setProtobufCoordinate(*flight->mutable_to_position(), {100, 100, 7});
    m_ProtocolHandler.handleMissileEffectMessage(missile);

    EXPECT_EQ(descriptionsOf(*m_pEffects),
              (std::vector<std::string>{"field 7 at 100,100,7 raised 16 from 500", "field 7 at 300,300,7 raised 0 from 500",
                                        "missile 3 from 101,100,7 raised 0 to 100,100,7 raised 16 from 500"}));
}

TEST_F(TEffectHandlersTest, effectsWithoutAFactoryShouldNotBeMade)
{
    // Same storage as the fixture's handler but a null factory. A missing position alone would not
    // stop an effect, as the next test shows, so the count of 0 comes from the missing factory.
    TEffectProtocolMessageHandler handler(m_pEffects, m_pMap, nullptr, m_pClock);
    handler.handleGraphicalEffectMessage(GameserverMessageGraphicalEffect());
    handler.handleMissileEffectMessage(GameserverMessageMissileEffect());
    EXPECT_EQ(m_pEffects->currentNumberOfGraphicalEffects(), 0);
}

TEST_F(TEffectHandlersTest, markersShouldBeAddedOnMapFieldsAndRemovedAllAtOnce)
{
    // No position is set, so the effect lands at 0,0,0 with elevation 0. Its presence shows that
    // removing the markers leaves other effects alone.
    GameserverMessageGraphicalEffect effect;
    effect.mutable_effect()->set_type_id(7);
    m_ProtocolHandler.handleGraphicalEffectMessage(effect);

    using input::TGameActionAddGUITutorialMarker;
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(100, 100, 7)), nullptr));
    // A location with a stack position works like the plain one; the stack position 2 leaves no
    // trace in the result.
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(101, 100, 7), 2),
        nullptr));
    // Not a map field: the map as a whole, or no location at all.
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapGameActionContext>(), nullptr));
    m_ActionHandler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(nullptr, nullptr));

    // Each action on a map field adds two markers, 57 before 56; the two actions without a field
    // add nothing.
    EXPECT_EQ(descriptionsOf(*m_pEffects),
              (std::vector<std::string>{"field 7 at 0,0,0 raised 0 from 500", "marker 57 at 100,100,7",
                                        "marker 56 at 100,100,7", "marker 57 at 101,100,7", "marker 56 at 101,100,7"}));

    // One action removes all four markers, from both fields.
    m_ActionHandler.handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(descriptionsOf(*m_pEffects), std::vector<std::string>{"field 7 at 0,0,0 raised 0 from 500"});
}

} // namespace
} // namespace velmo::effects
