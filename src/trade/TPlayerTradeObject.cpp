/*
 * Holds the values the trade widget shows for one object and signals only real changes, so that
 * bindings are not evaluated again for nothing.
 */
#include "TPlayerTradeObject.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"

namespace velmo::trade {

TPlayerTradeObject::TPlayerTradeObject() = default;

TPlayerTradeObject::~TPlayerTradeObject() = default;

void TPlayerTradeObject::setSlotID(uint SlotID)
{
    if (SlotID != m_SlotID) {
        m_SlotID = SlotID;
        Q_EMIT itemChanged();
    }
}

void TPlayerTradeObject::setObjectCount(uint Count)
{
    if (Count != m_ObjectCount) {
        m_ObjectCount = Count;
        Q_EMIT itemChanged();
    }
}

QVariant TPlayerTradeObject::getDisplaySprite() const
{
    if (!m_pSpriteInfo) {
        return QVariant();
    }
    // Each call creates a new wrapper, so two results are different pointers even for the same
    // picture.
    return QVariant::fromValue(std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(m_pSpriteInfo));
}

void TPlayerTradeObject::setDisplaySprite(appearances::TSpriteInfoPointer pSpriteInfo)
{
    if (pSpriteInfo == m_pSpriteInfo) {
        return;
    }
    m_pSpriteInfo = std::move(pSpriteInfo);
    Q_EMIT displaySpriteChanged();
}

} // namespace velmo::trade
