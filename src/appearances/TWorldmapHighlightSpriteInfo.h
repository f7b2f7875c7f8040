#pragma once
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::appearances {

/// The highlighted version of another picture (an object under the mouse).
class TWorldmapHighlightSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    /// pInner is set.
    explicit TWorldmapHighlightSpriteInfo(TSpriteInfoPointer pInner);
    virtual ~TWorldmapHighlightSpriteInfo() = default;

    int getType() const override { return 4; }
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override;
    QRect getSourceRect() const override { return m_pInner->getSourceRect(); }
    QSize getSize() const override { return m_pInner->getSize(); }
    /// Never the inner's own hash, so the two textures do not share a bucket.
    quint32 hash() const override { return m_pInner->hash() + 1; }
    virtual TSpriteInfoPointer getInnerSpriteInfo() const { return m_pInner; }

private:
    TSpriteInfoPointer m_pInner;
};

} // namespace velmo::appearances
