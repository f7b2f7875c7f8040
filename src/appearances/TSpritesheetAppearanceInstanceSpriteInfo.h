#pragma once
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
namespace velmo::appearances {

/// A plain sprite of a sheet, identified by its sprite id alone.
class TSpritesheetAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    TSpritesheetAppearanceInstanceSpriteInfo(sprites::TSpriteFromSpritesheetInfoPointer pSprite, const QRect &rect);
    virtual ~TSpritesheetAppearanceInstanceSpriteInfo() = default;

    int getType() const override { return 0; }
    /// The rectangle does not take part: one sprite is one texture.
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override;
    QRect getSourceRect() const override { return m_Rect; }
    QSize getSize() const override { return m_Size; }
    quint32 hash() const override { return getSpriteId(); }
    virtual quint32 getSpriteId() const;
    const sprites::TSpriteFromSpritesheetInfoPointer &getSprite() const { return m_pSprite; }

private:
    sprites::TSpriteFromSpritesheetInfoPointer m_pSprite;
    QRect m_Rect;
    /// The sprite's, kept here: the renderer asks it of every sprite on screen in every frame.
    QSize m_Size;
};

} // namespace velmo::appearances
