#pragma once
#include <memory>
#include <QMetaType>
namespace velmo::gamewindow {

/// Hands an object's current picture to a view inside a QVariant. The handle is the
/// renderer's description of the picture; a view's image source is chosen from it.
class TAppearanceInstanceSpriteInfoWrapper
{
public:
    explicit TAppearanceInstanceSpriteInfoWrapper(std::shared_ptr<const void> pSpriteInfo)
        : m_pSpriteInfo(std::move(pSpriteInfo))
    {
    }
    const std::shared_ptr<const void> &getSpriteInfo() const { return m_pSpriteInfo; }

private:
    std::shared_ptr<const void> m_pSpriteInfo;
};

} // namespace velmo::gamewindow

Q_DECLARE_METATYPE(std::shared_ptr<velmo::gamewindow::TAppearanceInstanceSpriteInfoWrapper>)
