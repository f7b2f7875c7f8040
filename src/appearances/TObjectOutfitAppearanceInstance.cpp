/*
 * Shows an object's current picture as the front view of a creature.
 */
#include "TObjectOutfitAppearanceInstance.h"
#include "appearances/TAppearanceInstanceSpriteSequence.h"

namespace velmo::appearances {

TObjectOutfitAppearanceInstance::TObjectOutfitAppearanceInstance(const TAppearanceType *pObjectType, qint64 startTime)
    : TOutfitAppearanceInstance(pObjectType, startTime, TObjectLook{})
{
    // The base constructor used here leaves m_pFrontView unset, so it is filled now.
    updateFrontViewSpriteInfo();
}

void TObjectOutfitAppearanceInstance::updateFrontViewSpriteInfo()
{
    m_pFrontView = m_pSpriteSequence->getCurrentSpriteInfo();
}

} // namespace velmo::appearances
