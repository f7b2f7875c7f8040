#pragma once
#include <memory>
#include <QMetaType>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::appearances {

/// Hands an object's current picture to a view inside a QVariant; a view draws the picture
/// the sprite info names. A null info means no picture.
class TAppearanceInstanceSpriteInfoWrapper
{
public:
    explicit TAppearanceInstanceSpriteInfoWrapper(std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> pSpriteInfo)
        : m_pSpriteInfo(std::move(pSpriteInfo))
    {
    }
    const std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> &getSpriteInfo() const
    {
        return m_pSpriteInfo;
    }

private:
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
};

/// The frame step of a shown picture: advances the instance's animation to Timestamp and wraps
/// its picture anew when it changed. True when it changed, so the view must be told.
template <typename TInstance>
bool advanceDisplaySprite(TInstance &Instance, qint64 Timestamp,
                          std::shared_ptr<TAppearanceInstanceSpriteInfoWrapper> &pDisplaySprite)
{
    Instance.updateAnimation(Timestamp);
    auto pSpriteInfo = Instance.getCurrentSpriteInfo();
    if (pDisplaySprite && pDisplaySprite->getSpriteInfo() == pSpriteInfo) {
        return false;
    }
    pDisplaySprite = std::make_shared<TAppearanceInstanceSpriteInfoWrapper>(std::move(pSpriteInfo));
    return true;
}

} // namespace velmo::appearances

Q_DECLARE_METATYPE(std::shared_ptr<velmo::appearances::TAppearanceInstanceSpriteInfoWrapper>)
