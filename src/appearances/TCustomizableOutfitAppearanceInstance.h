/*
 * Adds colours to an outfit instance; they are stored on construction and passed on whenever the
 * pattern is set anew.
 */
#pragma once
#include "appearances/TOutfitAppearanceInstance.h"
#include "appearances/TOutfitColorsAndAddons.h"
namespace velmo::appearances {

/// An outfit tinted in four colours, with the addons it wears.
class TCustomizableOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TCustomizableOutfitAppearanceInstance(const TAppearanceType *pType, quint8 direction,
                                          const TOutfitColorsAndAddons &colors, qint64 startTime);

    // With force the sequences are recomputed even if the directions and the mounted state stay
    // the same.
    void setPattern(quint8 idleDirection, quint8 movingDirection, bool mounted, bool force) override;
    // Needs the idle sequence to exist, for it works on a clone of it.
    void updateFrontViewSpriteInfo() override;
    const TOutfitColorsAndAddons &getColors() const { return m_Colors; }

private:
    TOutfitColorsAndAddons m_Colors;
};

} // namespace velmo::appearances
