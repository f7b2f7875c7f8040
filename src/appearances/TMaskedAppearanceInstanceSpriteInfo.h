/*
 * Carries what is needed to draw a tinted sprite: a base, a mask and the colours. The tinting is
 * not done here; the getters hand out the parts. The members are set once by the constructor and
 * no method changes them, so the hash stays stable.
 */
#pragma once
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TOutfitColorsAndAddons.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
namespace velmo::appearances {

/// An outfit sprite tinted through its colour mask.
class TMaskedAppearanceInstanceSpriteInfo : public IAppearanceInstanceSpriteInfo
{
public:
    /// Both sprites are set: the sequences leave out layers that lack one.
    TMaskedAppearanceInstanceSpriteInfo(sprites::TSpriteFromSpritesheetInfoPointer pBase,
                                        sprites::TSpriteFromSpritesheetInfoPointer pMask, const TOutfitColorKey &key,
                                        const QRect &rect);
    virtual ~TMaskedAppearanceInstanceSpriteInfo() = default;

    // Must differ from the 0 of plain sprites, whose isEqual casts on this number alone.
    int getType() const override { return 1; }
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override;
    QRect getSourceRect() const override { return m_Rect; }
    QSize getSize() const override;
    quint32 hash() const override;
    // A reference into this object; copy the pointer to keep the sprite alive longer.
    const sprites::TSpriteFromSpritesheetInfoPointer &getBaseSprite() const { return m_pBase; }
    const sprites::TSpriteFromSpritesheetInfoPointer &getMaskSprite() const { return m_pMask; }
    const TOutfitColorKey &getColorKey() const { return m_Key; }

private:
    sprites::TSpriteFromSpritesheetInfoPointer m_pBase;
    sprites::TSpriteFromSpritesheetInfoPointer m_pMask;
    TOutfitColorKey m_Key;
    QRect m_Rect;
};

} // namespace velmo::appearances
