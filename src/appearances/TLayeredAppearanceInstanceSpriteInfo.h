#pragma once
#include <vector>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::appearances {

/// Several pictures drawn on top of each other, bottom layer first (an outfit with its addons).
class TLayeredAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    /// At least one layer.
    TLayeredAppearanceInstanceSpriteInfo(std::vector<TSpriteInfoPointer> layers, const QRect &rect);
    virtual ~TLayeredAppearanceInstanceSpriteInfo() = default;

    int getType() const override { return 2; }
    /// Order matters: the same layers stacked otherwise are another picture.
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override;
    QRect getSourceRect() const override { return m_Rect; }
    QSize getSize() const override { return m_Layers.front()->getSize(); }
    quint32 hash() const override;
    const std::vector<TSpriteInfoPointer> &getLayers() const { return m_Layers; }

private:
    std::vector<TSpriteInfoPointer> m_Layers;
    QRect m_Rect;
};

} // namespace velmo::appearances
