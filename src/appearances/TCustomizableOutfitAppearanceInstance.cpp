/*
 * Hands an outfit's colours to its idle and moving sequences and keeps a front view picture beside
 * them. The constructor creates the sequences first, because setPattern works on them.
 */
#include "TCustomizableOutfitAppearanceInstance.h"
#include "appearances/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"

namespace velmo::appearances {

TCustomizableOutfitAppearanceInstance::TCustomizableOutfitAppearanceInstance(const TAppearanceType *pType,
                                                                             quint8 direction,
                                                                             const TOutfitColorsAndAddons &colors,
                                                                             qint64 startTime)
    : TOutfitAppearanceInstance(pType, direction, startTime), m_Colors(colors)
{
    createSequences(true);
    // Forced, because the values asked for may equal those already stored, and the colours would
    // then never reach the new sequences.
    setPattern(direction, direction, false, true);
}

void TCustomizableOutfitAppearanceInstance::setPattern(quint8 idleDirection, quint8 movingDirection, bool mounted,
                                                       bool force)
{
    if (force || idleDirection != m_IdleDirection || movingDirection != m_MovingDirection || mounted != m_Mounted) {
        m_IdleDirection = idleDirection;
        m_MovingDirection = movingDirection;
        m_Mounted = mounted;
        // The colours have to be set before recomputeSequences, as a sequence uses them only when
        // it rebuilds its pictures. Sequences of another class take no colours and are skipped.
        for (const auto &pSequence : {m_pIdleSequence, m_pMovingSequence}) {
            if (auto pCustomizable =
                    std::dynamic_pointer_cast<TCustomizableOutfitAppearanceInstanceSpriteSequence>(pSequence))
                pCustomizable->setColors(m_Colors);
        }
        recomputeSequences();
    }
    updateFrontViewSpriteInfo();
}

void TCustomizableOutfitAppearanceInstance::updateFrontViewSpriteInfo()
{
    // The view is made on a clone moved to pattern column 2, so the idle sequence keeps its own
    // direction.
    auto pCopy = m_pIdleSequence->clone();
    pCopy->updateSpriteInfos({2, 0, 0}, 0);
    m_pFrontView = pCopy->getCurrentSpriteInfo();
}

} // namespace velmo::appearances
