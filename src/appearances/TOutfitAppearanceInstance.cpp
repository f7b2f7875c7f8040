/*
 * Keeps two sprite sequences for a creature, one standing and one walking, and turns and animates
 * them separately. Setting a pattern stores the directions and the mount flag, then passes them to
 * both sequences. The front view is taken from a turned copy, so it does not follow the creature.
 * An object look shares one sequence for both roles.
 */
#include "TOutfitAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

namespace velmo::appearances {

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType *pType, quint8 direction, qint64 startTime)
    : TAppearanceInstance(pType, startTime)
{
    // The sequences must exist before the two calls below use them.
    createSequences(false);
    updateFrontViewSpriteInfo();
    // Forced, because direction 0 equals the initial members and would otherwise return before the
    // sequences got their pattern.
    setPattern(direction, direction, false, true);
}

TOutfitAppearanceInstance::TOutfitAppearanceInstance(const TAppearanceType *pType, qint64 startTime, TObjectLook)
    : TAppearanceInstance(pType, startTime)
{
    // Both roles point to the one sequence of the base class, so no outfit frame groups are looked
    // up.
    m_pIdleSequence = m_pSpriteSequence;
    m_pMovingSequence = m_pSpriteSequence;
}

void TOutfitAppearanceInstance::createSequences(bool customizable)
{
    const auto make = [&](EFrameGroup group, bool moving) -> std::shared_ptr<TAppearanceInstanceSpriteSequence> {
        auto pData = std::make_shared<TAppearanceTypeSpritesInfo>(m_pType->spritesInfo(group));
        if (customizable)
            return std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(pData, moving);
        return std::make_shared<TAppearanceInstanceSpriteSequence>(pData, moving);
    };
    // Only an unsynchronised walking animation is created as a moving one; the idle sequence never
    // is.
    const bool walkingFollowsSteps =
        !m_pType->spritesInfo(EFrameGroup::OutfitMoving).animationData().isSynchronised();
    m_pIdleSequence = make(EFrameGroup::OutfitIdle, false);
    m_pMovingSequence = make(EFrameGroup::OutfitMoving, walkingFollowsSteps);
    // Base class code that reads m_pSpriteSequence sees the standing picture from here on.
    m_pSpriteSequence = m_pIdleSequence;
}

void TOutfitAppearanceInstance::updateAnimation(qint64 time)
{
    m_pIdleSequence->updateAnimation(time);
    // With an object look both pointers are equal, and the shared sequence must not be updated
    // twice.
    if (m_pMovingSequence != m_pIdleSequence)
        m_pMovingSequence->updateAnimation(time);
}

void TOutfitAppearanceInstance::setPattern(quint8 idleDirection, quint8 movingDirection, bool mounted, bool force)
{
    if (!force && idleDirection == m_IdleDirection && movingDirection == m_MovingDirection && mounted == m_Mounted)
        return;
    m_IdleDirection = idleDirection;
    m_MovingDirection = movingDirection;
    m_Mounted = mounted;
    recomputeSequences();
}

void TOutfitAppearanceInstance::recomputeSequences()
{
    // Outfit animations are timed from 0, so every creature of one outfit walks in step.
    m_pIdleSequence->updateSpriteInfos({m_IdleDirection, 0, m_Mounted ? 1u : 0u}, 0);
    m_pMovingSequence->updateSpriteInfos({m_MovingDirection, 0, m_Mounted ? 1u : 0u}, 0);
}

TSpriteInfoPointer TOutfitAppearanceInstance::getIdleSpriteInfo() const
{
    return m_pIdleSequence->getCurrentSpriteInfo();
}

TSpriteInfoPointer TOutfitAppearanceInstance::getMovingSpriteInfo() const
{
    return m_pMovingSequence->getCurrentSpriteInfo();
}

void TOutfitAppearanceInstance::setMovementDuration(qint64 duration, qint64 time)
{
    // The standing animation keeps its own timing, whatever the step takes.
    m_pMovingSequence->setMovementDuration(duration, time);
}

void TOutfitAppearanceInstance::updateFrontViewSpriteInfo()
{
    // The copy is turned to column 2, unmounted, leaving the idle sequence's direction alone; its
    // first picture keeps the view still.
    auto pCopy = m_pIdleSequence->clone();
    pCopy->updateSpriteInfos({2, 0, 0}, 0);
    m_pFrontView = pCopy->getFirstSpriteInfo();
}

} // namespace velmo::appearances
