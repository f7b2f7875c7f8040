/*
 * Makes a field effect repeat without end and adds a stop flag that finishes it. Both the animated
 * and the unanimated marker obey the flag.
 */
#include "TTutorialFieldEffectInstance.h"
#include "animation/TAnimator.h"
#include "appearances/TAppearanceInstanceSpriteSequence.h"

namespace velmo::appearances {

TTutorialFieldEffectInstance::TTutorialFieldEffectInstance(const TAppearanceType *pType,
                                                           const worldmap::TWorldMapCoordinate &coordinate,
                                                           quint8 elevation, qint64 startTime)
    : TFieldEffectInstance(pType, coordinate, elevation, startTime)
{
    // An effect without animation has no animator to set; isFinished handles that case itself.
    if (const auto pAnimator = m_pSpriteSequence->getAnimator())
        pAnimator->setRepeatForever(true);
}

bool TTutorialFieldEffectInstance::isFinished() const
{
    // A marker without animation would otherwise end at once; it stays until stopped.
    if (!m_pSpriteSequence->getAnimator())
        return m_Stopped;
    // Once stopped, it is finished whatever the animation's state.
    return m_Stopped || TFieldEffectInstance::isFinished();
}

} // namespace velmo::appearances
