#pragma once
#include <memory>
#include <vector>
#include "creatures/ICreatureAppearancePartsFactory.h"
#include "creatures/ICreatureMovementTween.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/IOutfitAppearanceInstance.h"
#include "creatures/MovementDirections.h"
#include "creatures/TCreature.h"
#include "worldmap/TAppearanceTypeFlags.h"

namespace velmo::creatures::testing {

/// A step animation whose answers the test sets and whose starts it records.
class TFakeMovementTween : public ICreatureMovementTween
{
public:
    // Moves nothing. The return value is whatever the test chose, so a test decides whether the
    // creature sees a change.
    bool update(qint64 time) override
    {
        m_LastUpdate = time;
        return m_ChangesOnUpdate;
    }
    worldmap::TWorldMapExtent getFieldOffset() const override { return m_FieldOffset; }
    worldmap::TWorldMapSubfieldExtent getDisplacement() const override { return m_Displacement; }
    quint8 getCurrentElevation() const override { return m_Elevation; }
    void setMode(qint32 mode) override { m_Mode = mode; }
    qint32 getMode() const override { return m_Mode; }
    // Derives origin, destination and mode from the request but leaves m_StartTime, m_EndTime and
    // m_StepRunning alone. A test that needs a running step must set those itself, and finds the
    // requested times in m_Starts.
    void startMovement(const TCreatureMovement &movement, qint32 mode) override
    {
        m_Starts.push_back({movement, mode});
        m_Origin = movement.m_Origin;
        m_Destination = movement.m_Origin + stepOfMovementDirection(movement.m_Direction);
        m_Mode = mode;
    }
    qint64 getEndTime() const override { return m_EndTime; }
    // Hands back m_StartTime, which startMovement does not fill, so the result is 0 unless the
    // test has set it.
    qint64 changeEndTime(qint64 /*now*/, qint64 end) override
    {
        m_EndTime = end;
        return m_StartTime;
    }
    bool isStepRunning() const override { return m_StepRunning; }
    // Shares its flag with isStepRunning, so the two answers cannot differ in a test.
    bool isDurationTweenRunning() const override { return m_StepRunning; }
    bool isInSecondHalf() const override { return m_InSecondHalf; }
    worldmap::TWorldMapCoordinate getOrigin() const override { return m_Origin; }
    worldmap::TWorldMapCoordinate getDestination() const override { return m_Destination; }

    struct TStart
    {
        TCreatureMovement m_Movement;
        qint32 m_Mode;
    };
    std::vector<TStart> m_Starts;
    bool m_ChangesOnUpdate = false;
    // Stays -1 until the first update, which keeps "not updated yet" apart from an update at time
    // 0.
    qint64 m_LastUpdate = -1;
    worldmap::TWorldMapExtent m_FieldOffset;
    worldmap::TWorldMapSubfieldExtent m_Displacement;
    quint8 m_Elevation = 0;
    qint32 m_Mode = 1;
    qint64 m_StartTime = 0;
    qint64 m_EndTime = 0;
    bool m_StepRunning = false;
    bool m_InSecondHalf = true;
    worldmap::TWorldMapCoordinate m_Origin;
    worldmap::TWorldMapCoordinate m_Destination;
};

class TFakePlaceholder : public ICreaturePlaceholderAppearanceInstance
{
public:
    explicit TFakePlaceholder(std::weak_ptr<TCreature> pCreature) : m_pCreature(std::move(pCreature)) {}
    // Null once the creature has been destroyed, because the placeholder does not own it.
    std::shared_ptr<worldmap::IWorldMapCreature> getCreature() const override { return m_pCreature.lock(); }
    const worldmap::TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds) override {}
    // Before any setElevation the stored -1 wraps to 255 here; read m_Elevation directly to see
    // that nothing was set.
    quint8 getElevation() const override { return static_cast<quint8>(m_Elevation); }
    void setElevation(quint8 elevation) override { m_Elevation = elevation; }
    bool isCreatureInstance() const override { return true; }
    worldmap::TWorldMapSubfieldExtent getDisplacement() const override { return m_Displacement; }
    worldmap::TWorldMapSubfieldExtent getCreatureExtent() const override { return m_Extent; }
    void setResetFlag(int flag) override { m_ResetFlags.push_back(flag); }

    // Weak, so the factory's hold on its last placeholder does not keep a creature alive.
    std::weak_ptr<TCreature> m_pCreature;
    worldmap::TAppearanceTypeFlags m_Flags;
    int m_Elevation = -1;
    worldmap::TWorldMapSubfieldExtent m_Displacement;
    worldmap::TWorldMapSubfieldExtent m_Extent;
    std::vector<int> m_ResetFlags;
};

/// Records what the creature hands to an outfit or mount.
class TFakeOutfit : public IOutfitAppearanceInstance
{
public:
    struct TState
    {
        quint8 m_Direction;
        quint8 m_AnimationDirection;
        bool m_Mounted;
        bool m_Force;
    };
    void updateAnimation(qint64 time) override { m_AnimationTimes.push_back(time); }
    void setAnimationState(quint8 direction, quint8 animationDirection, bool mounted, bool force) override
    {
        m_States.push_back({direction, animationDirection, mounted, force});
    }
    void startWalkAnimation(qint64 duration, qint64 startTime) override { m_Walks.push_back({duration, startTime}); }

    std::vector<qint64> m_AnimationTimes;
    std::vector<TState> m_States;
    // Duration first, start time second, in the order of the calls.
    std::vector<std::pair<qint64, qint64>> m_Walks;
};

/// Hands out fake parts and keeps the latest of each so a test can reach them.
class TFakePartsFactory : public ICreatureAppearancePartsFactory
{
public:
    // A further call replaces m_pLastPlaceholder, so fetch the pointer before creating the next
    // creature if the earlier one is still needed.
    std::shared_ptr<ICreaturePlaceholderAppearanceInstance> createPlaceholderInstance(std::weak_ptr<TCreature> pCreature) override
    {
        m_pLastPlaceholder = std::make_shared<TFakePlaceholder>(std::move(pCreature));
        return m_pLastPlaceholder;
    }
    std::shared_ptr<ICreatureMovementTween> createMovementTween() override
    {
        m_pLastTween = std::make_shared<TFakeMovementTween>();
        ++m_TweensMade;
        return m_pLastTween;
    }

    // Typed as the fakes rather than the interfaces, so tests reach the recorded fields without a
    // cast.
    std::shared_ptr<TFakePlaceholder> m_pLastPlaceholder;
    std::shared_ptr<TFakeMovementTween> m_pLastTween;
    int m_TweensMade = 0;
};

} // namespace velmo::creatures::testing
