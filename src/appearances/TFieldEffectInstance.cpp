/*
 * Gives an effect its place on a field and lets its animator decide when it is over.
 */
#include "TFieldEffectInstance.h"
#include "animation/TAnimator.h"
#include "appearances/TAppearanceInstanceSpriteSequence.h"

namespace velmo::appearances {

TFieldEffectInstance::TFieldEffectInstance(const TAppearanceType *pType,
                                           const worldmap::TWorldMapCoordinate &coordinate, quint8 elevation,
                                           qint64 startTime)
    : TEffectInstance(pType, coordinate, startTime), m_Position(subfieldPositionOf(coordinate, elevation))
{
}

// Without an animator there is no end to wait for, so such an effect counts as finished from the
// start.
bool TFieldEffectInstance::isFinished() const
{
    const auto pAnimator = m_pSpriteSequence->getAnimator();
    return !pAnimator || pAnimator->isFinished();
}

} // namespace velmo::appearances
