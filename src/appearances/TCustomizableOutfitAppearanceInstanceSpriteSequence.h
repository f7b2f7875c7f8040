#pragma once
#include "appearances/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TOutfitColorsAndAddons.h"
namespace velmo::appearances {

/// The sequence of an outfit with a colour mask: every phase is the tinted outfit, with the
/// tinted addons on top when they are worn.
class TCustomizableOutfitAppearanceInstanceSpriteSequence : public TAppearanceInstanceSpriteSequence
{
public:
    using TAppearanceInstanceSpriteSequence::TAppearanceInstanceSpriteSequence;

    void updateSpriteInfos(const TPatternPosition &position, qint64 startTime) override;
    /// Takes effect at the next updateSpriteInfos.
    virtual void setColors(const TOutfitColorsAndAddons &colors) { m_Colors = colors; }
    std::shared_ptr<TAppearanceInstanceSpriteSequence> clone() const override;

private:
    TOutfitColorsAndAddons m_Colors;
};

} // namespace velmo::appearances
