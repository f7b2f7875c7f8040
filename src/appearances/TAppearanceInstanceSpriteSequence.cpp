/*
 * Turns a pattern position into one picture per animation phase and tells which of them to show.
 * updateSpriteInfos rebuilds the picture list and then prepares the animator; from there
 * updateAnimation moves the phase on, and the getters use that phase as an index into the list. A
 * walking sequence takes its pace from setMovementDuration, any other from the phase table and
 * start time its animator was made with.
 */
#include "TAppearanceInstanceSpriteSequence.h"
#include "animation/TMovingOutfitAnimator.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace velmo::appearances {
namespace {
constexpr qint64 s_MinimumWalkCycleMs = 280;
constexpr qint64 s_MaximumWalkCycleMs = 720;
} // namespace

TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence(
    std::shared_ptr<TAppearanceTypeSpritesInfo> pSpritesInfo, bool moving)
    : m_pSpritesInfo(std::move(pSpritesInfo)), m_Moving(moving)
{
}

void TAppearanceInstanceSpriteSequence::resetAnimator(qint64 startTime)
{
    // A sequence that has never had an animator stays without one here, and so keeps showing its
    // first picture.
    if (!m_pSpritesInfo->hasAnimation())
        return;
    const animation::TAnimationStaticData table = m_pSpritesInfo->animationData();
    if (m_Moving) {
        // A walking animator keeps its walking state across pattern changes (a turn mid-step).
        if (auto pMoving = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(m_pAnimator))
            pMoving->setPhaseCount(table.getPhaseCount());
        else
            m_pAnimator = std::make_shared<animation::TMovingOutfitAnimator>(
                table.getPhaseCount(), s_MinimumWalkCycleMs, s_MaximumWalkCycleMs);
        return;
    }
    // A new animator instead of a restarted one: copies may still hold the old one and keep their
    // phase.
    m_pAnimator = std::make_shared<animation::TAnimator>(table, startTime);
}

void TAppearanceInstanceSpriteSequence::updateSpriteInfos(const TPatternPosition &position, qint64 startTime)
{
    m_SpriteInfos.clear();
    // One box, chosen by the x pattern alone, serves all phases of the position.
    const QRect rect = m_pSpritesInfo->boundingBox(position.m_X);
    for (const auto &pSprite : m_pSpritesInfo->spriteSequence(position, 0))
        m_SpriteInfos.push_back(std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(pSprite, rect));
    resetAnimator(startTime);
}

TSpriteInfoPointer TAppearanceInstanceSpriteSequence::getCurrentSpriteInfo() const
{
    return currentSpriteInfo();
}

const TSpriteInfoPointer &TAppearanceInstanceSpriteSequence::currentSpriteInfo() const
{
    if (m_SpriteInfos.empty()) {
        // The function returns a reference, so the null pointer needs a lifetime beyond the call.
        static const TSpriteInfoPointer none;
        return none;
    }
    // Without an animator the first picture shows. A catalogue whose phase table is longer than
    // its sprite list shows its last picture rather than reading past the list.
    const std::size_t phase = m_pAnimator ? m_pAnimator->getCurrentPhase() : 0;
    // With three pictures, phase 4 gives min(4, 2) = 2, the last one. The check for an empty list
    // above keeps size() - 1 from wrapping around.
    return m_SpriteInfos[std::min(phase, m_SpriteInfos.size() - 1)];
}

TSpriteInfoPointer TAppearanceInstanceSpriteSequence::getFirstSpriteInfo() const
{
    return m_SpriteInfos.empty() ? nullptr : m_SpriteInfos.front();
}

void TAppearanceInstanceSpriteSequence::updateAnimation(qint64 time)
{
    if (m_pAnimator)
        m_pAnimator->update(time);
}

void TAppearanceInstanceSpriteSequence::setMovementDuration(qint64 duration, qint64 time)
{
    // The cast yields null for a missing animator as well as for one that is not walking.
    if (auto pMoving = std::dynamic_pointer_cast<animation::TMovingOutfitAnimator>(m_pAnimator))
        pMoving->setStepDuration(duration, time);
}

std::shared_ptr<TAppearanceInstanceSpriteSequence> TAppearanceInstanceSpriteSequence::clone() const
{
    return std::make_shared<TAppearanceInstanceSpriteSequence>(*this);
}

} // namespace velmo::appearances
