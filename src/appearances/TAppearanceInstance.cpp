/*
 * Ties an appearance type to the sprite sequence that holds its current picture and animation. The
 * constructor builds the sequence from the ObjectInitial group and selects a first picture; later
 * calls forward time and pattern changes to it.
 */
#include "TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TAppearanceType.h"

namespace velmo::appearances {

TAppearanceInstance::TAppearanceInstance(const TAppearanceType *pType, qint64 startTime)
    : m_pType(pType), m_AnimationStart(startTime)
{
    m_pSpriteSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(
        std::make_shared<TAppearanceTypeSpritesInfo>(m_pType->spritesInfo(EFrameGroup::ObjectInitial)), false);
    m_pSpriteSequence->updateSpriteInfos({0, 0, 0}, m_AnimationStart);
}

TAppearanceInstance::~TAppearanceInstance() = default;

TSpriteInfoPointer TAppearanceInstance::getCurrentSpriteInfo() const
{
    return m_pSpriteSequence ? m_pSpriteSequence->getCurrentSpriteInfo() : nullptr;
}

const IAppearanceInstanceSpriteInfo *TAppearanceInstance::peekCurrentSpriteInfo() const
{
    return m_pSpriteSequence ? m_pSpriteSequence->currentSpriteInfo().get() : nullptr;
}

void TAppearanceInstance::updateAnimation(qint64 time)
{
    if (m_pSpriteSequence)
        m_pSpriteSequence->updateAnimation(time);
}

worldmap::TWorldMapSubfieldExtent TAppearanceInstance::getExtent() const
{
    return {m_pType->getShiftX(), m_pType->getShiftY(), m_Elevation};
}

// Needs a sequence, which the picture getters and updateAnimation can do without. The pattern
// changes, the origin of the animation does not.
void TAppearanceInstance::updateSpriteInfos(const TPatternPosition &position)
{
    m_pSpriteSequence->updateSpriteInfos(position, m_AnimationStart);
}

bool TAppearanceInstance::isEquivalent(const TAppearanceInstance &other) const
{
    // Sequences are compared by pointer, so two instances made separately by this constructor
    // differ even with the same type and start time.
    return m_pType->getId() == other.m_pType->getId() && m_pType->getCategory() == other.m_pType->getCategory()
        && m_pSpriteSequence == other.m_pSpriteSequence;
}

} // namespace velmo::appearances
