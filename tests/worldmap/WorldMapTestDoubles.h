/*
 * Lets map tests run against recording fakes. Values the map sets land in public fields that a
 * test reads back, and repeated calls such as animation updates and movement steps are appended in
 * call order. The make functions build objects, grounds and creatures ready to be placed, while
 * the remaining helpers fill protocol coordinates, check exceptions and turn instance lists into
 * comparable text.
 */
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "shared/TimeUnits.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "worldmap/ICreatureStepDurationCalculator.h"
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/IWorldMapHangableInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapExtent.h"
// Stand-ins for the appearance instances and creatures of later modules: plain records of what
// the map sets on them, with the flags a test gives.
namespace velmo::worldmap::testdoubles {

// Takes pointers to boolean members, as in flagsWith(&TAppearanceTypeFlags::m_Ground), and sets
// them to true through a fold over the comma operator. Without arguments it returns default flags.
template <typename... Members> TAppearanceTypeFlags flagsWith(Members... members)
{
    TAppearanceTypeFlags flags;
    ((flags.*members = true), ...);
    return flags;
}

// The interface is a virtual base, so a fake that also implements an interface inheriting it
// virtually has one shared base, and the overrides here serve both. It also means that getting
// from the interface back to this class takes a dynamic_cast, as in namesOf.
class TFakeInstance : public virtual IWorldMapAppearanceInstance
{
public:
    TFakeInstance(std::string Name, TAppearanceTypeFlags Flags) : m_Name(std::move(Name)), m_Flags(std::move(Flags)) {}
    const TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds FrameTime) override { m_AnimationTimes.push_back(FrameTime); }
    quint8 getElevation() const override { return m_Elevation; }
    void setElevation(quint8 Elevation) override { m_Elevation = Elevation; }
    bool isCreatureInstance() const override { return false; }

    std::string m_Name;
    TAppearanceTypeFlags m_Flags;
    quint8 m_Elevation = 0;
    std::vector<shared::TMilliseconds> m_AnimationTimes;
};

class TFakeHangableInstance : public TFakeInstance, public IWorldMapHangableInstance
{
public:
    using TFakeInstance::TFakeInstance;
    void setHookDirection(quint8 HookDirection) override { m_HookDirection = HookDirection; }
    quint8 m_HookDirection = 0;
};

// Filled by position in TFakeCreature::startMovementStep, so the field order must match that list.
// Swapping fields of equal type, such as the two elevations, would still compile and record wrong
// values.
struct TRecordedStep
{
    shared::TMilliseconds m_Start;
    shared::TMilliseconds m_End;
    TWorldMapCoordinate m_Origin;
    qint32 m_Direction;
    qint32 m_OriginElevation;
    qint32 m_DestinationElevation;
};

class TFakeCreature : public IWorldMapCreature
{
public:
    bool isOwnPlayer() const override { return m_OwnPlayer; }
    quint8 getCreatureType() const override { return m_CreatureType; }
    bool isUnpassable() const override { return m_Unpassable; }
    quint16 getSpeed() const override { return m_Speed; }
    void setOnMap() override { m_OnMap = true; }
    void clearOnMap() override { m_OnMap = false; }
    TWorldMapCoordinate getPosition() const override { return m_Position; }
    void setPosition(const TWorldMapCoordinate &Position) override { m_Position = Position; }
    quint8 getDirection() const override { return m_Direction; }
    void setDirection(quint8 Direction) override { m_Direction = Direction; }
    // Counted rather than flagged, so a test can tell one reset from several.
    void resetMovement() override { ++m_MovementResets; }
    // Only records the step; position and direction change solely through their own setters.
    void startMovementStep(shared::TMilliseconds StartTime, shared::TMilliseconds EndTime,
                           const TWorldMapCoordinate &Origin, qint32 Direction, qint32 OriginElevation,
                           qint32 DestinationElevation) override
    {
        m_Steps.push_back({StartTime, EndTime, Origin, Direction, OriginElevation, DestinationElevation});
    }

    bool m_OwnPlayer = false;
    quint8 m_CreatureType = 1; ///< A monster unless a test says otherwise.
    bool m_Unpassable = false;
    quint16 m_Speed = 0;
    bool m_OnMap = false;
    TWorldMapCoordinate m_Position;
    quint8 m_Direction = 0;
    int m_MovementResets = 0;
    std::vector<TRecordedStep> m_Steps;
};

class TFakeCreatureInstance : public TFakeInstance, public IWorldMapCreatureInstance
{
public:
    // Passes default flags to the base. The creature is kept under its concrete type, so a test
    // can read the recorded fields, while getCreature hands out the same object as the interface.
    TFakeCreatureInstance(std::string Name, std::shared_ptr<TFakeCreature> pCreature)
        : TFakeInstance(std::move(Name), {}), m_pCreature(std::move(pCreature))
    {
    }
    bool isCreatureInstance() const override { return true; }
    std::shared_ptr<IWorldMapCreature> getCreature() const override { return m_pCreature; }
    std::shared_ptr<TFakeCreature> m_pCreature;
};

/// Steps take ten milliseconds per waypoint of the destination ground.
class TFakeStepDurationCalculator : public ICreatureStepDurationCalculator
{
public:
    // Ignores the creature and its speed, so durations depend on the ground alone: 150 waypoints
    // give 1500 ms. The product is computed as int and cannot overflow 16 bits.
    shared::TMilliseconds getStepDuration(const IWorldMapCreature &, const TWorldMapExtent &Step,
                                          quint16 GroundWaypoints) const override
    {
        m_Steps.push_back(Step);
        return shared::TMilliseconds(GroundWaypoints * 10);
    }
    // Mutable because the interface's method is const yet has to record its calls.
    mutable std::vector<TWorldMapExtent> m_Steps;
};

inline std::shared_ptr<TFakeInstance> makeObject(const std::string &Name, const TAppearanceTypeFlags &Flags = {})
{
    return std::make_shared<TFakeInstance>(Name, Flags);
}

// With the default of 100 waypoints, TFakeStepDurationCalculator yields 1000 ms for a step onto
// this ground.
inline std::shared_ptr<TFakeInstance> makeGround(const std::string &Name, quint16 Waypoints = 100)
{
    TAppearanceTypeFlags flags;
    flags.m_Ground = true;
    flags.m_Waypoints = Waypoints;
    return makeObject(Name, flags);
}

inline std::shared_ptr<TFakeCreatureInstance> makeCreature(const std::string &Name,
                                                           std::shared_ptr<TFakeCreature> pCreature = nullptr)
{
    // A null creature is replaced by a fresh one, so getCreature has an object to return. Passing
    // an existing creature lets several instances share it.
    return std::make_shared<TFakeCreatureInstance>(Name, pCreature ? pCreature : std::make_shared<TFakeCreature>());
}

/// Fills a protocol coordinate with a map coordinate.
inline void setProtobufCoordinate(protobuf::protocol::Coordinate &Target, const TWorldMapCoordinate &Source)
{
    // The protocol fields are unsigned, so a negative coordinate wraps: -1 becomes 4294967295.
    Target.set_x(static_cast<quint32>(Source.getX()));
    Target.set_y(static_cast<quint32>(Source.getY()));
    Target.set_z(static_cast<quint32>(Source.getZ()));
}

// Fails the test if nothing is thrown or the message differs, but lets it continue. Exceptions not
// derived from std::runtime_error pass through to the caller.
inline void expectRuntimeError(const std::function<void()> &Operation, const std::string &Expected)
{
    try {
        Operation();
        ADD_FAILURE() << "no exception, expected: " << Expected;
    } catch (const std::runtime_error &error) {
        // Compares characters, not pointers, because Expected is a std::string.
        EXPECT_EQ(error.what(), Expected);
    }
}

/// The names of the instances, in order, as one text ("ground wall A").
std::string namesOf(const std::vector<std::shared_ptr<IWorldMapAppearanceInstance>> &Instances);

} // namespace velmo::worldmap::testdoubles
