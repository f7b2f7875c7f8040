/*
 * Holds one creature's state and passes it on to the objects that draw it. startMovement sets up a
 * step, updateAnimation advances it with the frame time, and the sub-field getters add the
 * movement tween's offset to the stored field. Changes of direction, mount state or instance reach
 * the outfit and the mount through refreshAnimationState. Tween, placeholder, outfit and mount may
 * each be null, and placeholder and tween are made by separate calls after construction.
 */
#include "TCreature.h"
#include "creatures/CreatureMarkSettings.h"
#include "creatures/ICreatureAppearancePartsFactory.h"
#include "creatures/ICreatureMovementTween.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/IOutfitAppearanceInstance.h"
#include "creatures/MovementDirections.h"
#include "shared/ColorHelpers.h"
#include "shared/TextHelpers.h"

namespace velmo::creatures {
namespace {

/// Shared by every creature of the process; GUI thread only.
qint32 s_SequenceCounter = 0;

constexpr quint8 s_DefaultLightColorIndex = 2;
/// A step that follows the previous one within this time keeps its walk animation running.
constexpr qint64 s_WalkAnimationContinuationMs = 1000;

} // namespace

// Reads the shared counter without advancing it, so creatures made between two calls of
// assignSequenceNumber() carry the same number.
TCreature::TCreature(std::shared_ptr<ICreatureAppearancePartsFactory> pPartsFactory)
    : m_pPartsFactory(std::move(pPartsFactory)), m_SequenceNumber(s_SequenceCounter)
{
    m_Light.m_Color = shared::creatures::eightBitColorToQColor(s_DefaultLightColorIndex);
}

TCreature::~TCreature() = default;

// Kept out of the constructor because weak_from_this() is still empty there.
void TCreature::createPlaceholderInstance()
{
    if (m_pPartsFactory) {
        m_pPlaceholderInstance = m_pPartsFactory->createPlaceholderInstance(weak_from_this());
    }
}

// Replaces the present tween and with it any step under way, which resetMovement() relies on.
// Without a factory the old tween stays.
void TCreature::createMovementTween()
{
    if (m_pPartsFactory) {
        m_pMovementTween = m_pPartsFactory->createMovementTween();
    }
}

QString TCreature::getName() const
{
    return isPlayer() ? m_Name : m_DisplayName;
}

// Both forms are stored and getName() picks one when asked, so the name and the creature type may
// be set in either order.
void TCreature::setName(const QString &name)
{
    m_Name = name;
    m_DisplayName = shared::capitalizeWords(name);
}

void TCreature::setPosition(const worldmap::TWorldMapCoordinate &position)
{
    // A step animation cannot cross floors.
    if (position.getZ() != m_Position.getZ()) {
        // This emits positionWasUpdated itself, before the new position is stored: a floor change
        // signals twice, and listeners of the first signal still read the old position.
        resetMovement();
    }
    m_Position = position;
    Q_EMIT positionWasUpdated();
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    if (!m_pMovementTween) {
        return m_Position.toSubfieldCoordinate({0, 0, 0});
    }
    return (m_Position + m_pMovementTween->getFieldOffset()).toSubfieldCoordinate(m_pMovementTween->getDisplacement());
}

worldmap::TWorldMapSubfieldCoordinate TCreature::getDrawingSubfieldPosition() const
{
    // The walking offset is already in the sub-field position; the picture is drawn from there,
    // moved by the outfit's shift and the elevation, just as the map draws the creature.
    const worldmap::TWorldMapSubfieldExtent extent =
        m_pPlaceholderInstance ? m_pPlaceholderInstance->getCreatureExtent() : worldmap::TWorldMapSubfieldExtent{};
    // The third component, the elevation, counts on both axes: a shift of 8 by 8 with an elevation
    // of 4 draws the picture 12 further left and 12 further up. The floor is unchanged.
    return getSubfieldPosition() + worldmap::TWorldMapSubfieldExtent{-(extent.getX() + extent.getZ()),
                                                                     -(extent.getY() + extent.getZ()), 0};
}

void TCreature::setGuildFlag(quint8 flag)
{
    // A repeated value emits nothing, so listeners run only on a real change; the inspection state
    // and the skull follow the same rule.
    if (m_GuildFlag != flag) {
        m_GuildFlag = flag;
        Q_EMIT playerGuildFlagChanged();
    }
}

void TCreature::setInspectionState(const quint8 &state)
{
    if (m_InspectionState != state) {
        m_InspectionState = state;
        Q_EMIT inspectionStateChanged();
    }
}

void TCreature::setSkull(quint8 skull)
{
    if (m_Skull != skull) {
        m_Skull = skull;
        Q_EMIT playerKillerMarkChanged();
    }
}

void TCreature::setDirection(quint8 direction)
{
    // The animation direction is left as it is, so the two may differ until the next step sets
    // both.
    m_Direction = direction;
    refreshAnimationState(false);
}

void TCreature::setAnimationDirection(quint8 direction)
{
    m_AnimationDirection = direction;
    refreshAnimationState(false);
}

void TCreature::setMounted(bool mounted)
{
    m_Mounted = mounted;
    refreshAnimationState(false);
}

bool TCreature::isMovementFinished() const
{
    return !m_pMovementTween || !m_pMovementTween->isStepRunning();
}

bool TCreature::allowsNextMovement() const
{
    // The order matters: isMovementFinished() is true without a tween, so the tween is only
    // dereferenced when there is one.
    return isMovementFinished() || (m_KeepsMoving && m_pMovementTween->isInSecondHalf());
}

qint64 TCreature::getMovementEndTime() const
{
    return m_pMovementTween ? m_pMovementTween->getEndTime() : 0;
}

void TCreature::changeMovementEndTime(qint64 Now, qint64 EndTime)
{
    if (!m_pMovementTween || !m_pMovementTween->isStepRunning()) {
        return;
    }
    // The returned start is used for the walk animations too, so that they span the same time as
    // the step: a start of 1000 and an end of 1400 give 400 ms.
    const qint64 start = m_pMovementTween->changeEndTime(Now, EndTime);
    // The end time is read back because the tween may not have taken the new one; the walk
    // animations then keep their timing.
    if (m_pMovementTween->getEndTime() != EndTime) {
        return;
    }
    // The walking figure's steps keep up with the step, from the phase they show now.
    if (m_pOutfitInstance) {
        m_pOutfitInstance->startWalkAnimation(EndTime - start, start);
    }
    if (m_pMountInstance) {
        m_pMountInstance->startWalkAnimation(EndTime - start, start);
    }
}

void TCreature::resetMovement()
{
    // The tween is replaced before the signal goes out, so that listeners asking for the sub-field
    // position get that of the new tween.
    createMovementTween();
    if (m_pPlaceholderInstance) {
        m_pPlaceholderInstance->setResetFlag(1);
    }
    refreshAnimationState(true);
    Q_EMIT positionWasUpdated();
}

void TCreature::updateAnimation(qint64 time)
{
    // The elevation is handed on only when the tween's update returns true.
    if (m_pMovementTween && m_pMovementTween->update(time) && m_pPlaceholderInstance) {
        m_pPlaceholderInstance->setElevation(m_pMovementTween->getCurrentElevation());
    }
    if (m_pOutfitInstance) {
        m_pOutfitInstance->updateAnimation(time);
    }
    if (m_pMountInstance) {
        m_pMountInstance->updateAnimation(time);
    }
    // The end itself is excluded: a mark ending at 5000 is hidden at 5000. The result is stored
    // because the frame queries are given no time.
    m_Marks.m_TimedMarkVisible = time < m_Marks.m_TimedMarkEnd;
}

worldmap::TWorldMapSubfieldExtent TCreature::getMovementSubfieldOffset() const
{
    return m_pMovementTween ? m_pMovementTween->getDisplacement() : worldmap::TWorldMapSubfieldExtent{};
}

void TCreature::setOutfitInstance(std::shared_ptr<IOutfitAppearanceInstance> pInstance)
{
    if (pInstance != m_pOutfitInstance) {
        m_pOutfitInstance = std::move(pInstance);
        // A new instance has not been told direction and mount state yet, hence the forced
        // refresh. Setting the same instance again skips it.
        refreshAnimationState(true);
    }
}

void TCreature::setMountInstance(std::shared_ptr<IOutfitAppearanceInstance> pInstance)
{
    if (pInstance != m_pMountInstance) {
        m_pMountInstance = std::move(pInstance);
        refreshAnimationState(true);
    }
}

// Dereferences the tween unchecked; the caller must have made sure that there is one.
bool TCreature::tweenRunsStep(const worldmap::TWorldMapCoordinate &origin, qint32 direction) const
{
    return m_pMovementTween->getOrigin() == origin &&
           m_pMovementTween->getDestination() == origin + stepOfMovementDirection(direction);
}

void TCreature::startMovement(const TCreatureMovement &movement)
{
    // The look direction depends on the present animation direction, so it is worked out before
    // that is overwritten.
    const quint8 look = lookDirectionFromMovementDirection(m_AnimationDirection, movement.m_Direction);
    // Must be read before the tween takes the new step, which changes its end time. With a
    // previous end of 5000, a start at 6000 keeps the walk animation running and one at 6001
    // forces a refresh.
    const bool forceRefresh = movement.m_StartTime > getMovementEndTime() + s_WalkAnimationContinuationMs;
    m_AnimationDirection = look;
    m_Direction = look;

    if (!m_pMovementTween) {
        refreshAnimationState(forceRefresh);
    } else {
        const bool atOrigin = m_Position == movement.m_Origin;
        const bool running = m_pMovementTween->isStepRunning();
        if (!atOrigin && m_pMovementTween->getMode() == 0 && !running &&
            tweenRunsStep(movement.m_Origin, movement.m_Direction)) {
            // The step was already shown while the creature waited on the origin; now that it
            // stands on the destination the same animation carries on.
            m_pMovementTween->setMode(1);
        } else if (!(atOrigin && !running)) {
            // The mode tells the tween where the stored position stands: 0 while it is still the
            // step's origin, 1 once it is not.
            m_pMovementTween->startMovement(movement, atOrigin ? 0 : 1);
            refreshAnimationState(forceRefresh);
        }
    }

    // This lies outside the branches above, so outfit and mount get the step's timing even when
    // the tween merely carries on.
    const qint64 duration = movement.m_EndTime - movement.m_StartTime;
    if (m_pOutfitInstance) {
        m_pOutfitInstance->startWalkAnimation(duration, movement.m_StartTime);
    }
    if (m_pMountInstance) {
        m_pMountInstance->startWalkAnimation(duration, movement.m_StartTime);
    }
}

void TCreature::setTimedMarkColor(const QColor &color, qint64 time)
{
    m_Marks.m_TimedMarkColor = color;
    // The time must come from the same clock as the one given to updateAnimation(), which ends the
    // mark. A second mark replaces the colour and starts the display time anew.
    m_Marks.m_TimedMarkEnd = time + instances::TemporaryMarkDisplayDurationMs;
    m_Marks.m_TimedMarkVisible = true;
}

bool TCreature::hasVisibleFrame() const
{
    return m_Marks.isMarkFrameVisible() || m_Marks.isPvpFrameVisible() || m_Marks.isTimedMarkShown();
}

qint32 TCreature::assignSequenceNumber()
{
    // The creature takes the value from before the increment while the caller gets the one after
    // it: at 7 the creature becomes 7 and 8 is returned.
    m_SequenceNumber = s_SequenceCounter;
    // Wraps like the unsigned counter it stands for instead of overflowing.
    s_SequenceCounter = qint32(quint32(s_SequenceCounter) + 1u);
    return s_SequenceCounter;
}

bool TCreature::isPartyLeader() const
{
    // Flag 1 is a leader outside the member range 3 to 10 and is therefore counted separately by
    // isInParty(); within that range the leaders are the even values.
    switch (m_PartyFlag) {
    case 1:
    case 4:
    case 6:
    case 8:
    case 10:
        return true;
    default:
        return false;
    }
}

bool TCreature::hasGuildFlagSet() const
{
    // Flag 4 counts as not set, just like 0, so the cases cannot be folded into a range.
    switch (m_GuildFlag) {
    case 1:
    case 2:
    case 3:
    case 5:
        return true;
    default:
        return false;
    }
}

void TCreature::refreshAnimationState(bool force)
{
    if (m_pOutfitInstance) {
        m_pOutfitInstance->setAnimationState(m_Direction, m_AnimationDirection, m_Mounted, force);
    }
    if (m_pMountInstance) {
        // The mount is told false whatever m_Mounted says; only the outfit learns that it rides.
        m_pMountInstance->setAnimationState(m_Direction, m_AnimationDirection, false, force);
    }
}

} // namespace velmo::creatures
