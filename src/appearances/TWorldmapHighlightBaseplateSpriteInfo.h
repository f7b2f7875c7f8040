#pragma once
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::appearances {

/// The base plate drawn under a highlighted field; the value picks one of eight plates.
class TWorldmapHighlightBaseplateSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    /// Only the low three bits of value are kept.
    explicit TWorldmapHighlightBaseplateSpriteInfo(quint8 value) : m_Value(value & 7) {}
    virtual ~TWorldmapHighlightBaseplateSpriteInfo() = default;

    int getType() const override { return 5; }
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override;
    QRect getSourceRect() const override { return QRect(0, 0, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    quint32 hash() const override { return m_Value; }
    virtual quint8 getValue() const { return m_Value; }

private:
    quint8 m_Value;
};

} // namespace velmo::appearances
