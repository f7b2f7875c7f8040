/*
 * Builds one tinted picture for each animation phase of an outfit, from a base sprite and its
 * colour mask, and stacks the worn addons on top. setColors only stores the colours, so it has to
 * come before the updateSpriteInfos call that should show them.
 */
#include "TCustomizableOutfitAppearanceInstanceSpriteSequence.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"

namespace velmo::appearances {

void TCustomizableOutfitAppearanceInstanceSpriteSequence::updateSpriteInfos(const TPatternPosition &position,
                                                                            qint64 startTime)
{
    m_SpriteInfos.clear();
    const TOutfitColorKey key = m_Colors.colorKey();
    const auto &data = *m_pSpritesInfo;
    // Layer 0 holds the base sprites and layer 1 their masks; the loop pairs them by phase.
    const auto bases = data.spriteSequence(position, 0);
    const auto masks = data.spriteSequence(position, 1);
    // The box is chosen by the column alone and serves the outfit and its addons in every phase.
    const QRect rect = data.boundingBox(position.m_X);
    const auto appendAddon = [&](std::vector<TSpriteInfoPointer> &layers, quint32 addonRow, quint32 phase) {
        // Addons are further rows of the pattern, at the same column and depth as the outfit
        // itself.
        const TPatternPosition addon{position.m_X, addonRow, position.m_Z};
        auto pBase = data.spriteAt(addon, 0, phase);
        auto pMask = data.spriteAt(addon, 1, phase);
        // An addon outside the sprite data (mounted on an outfit without a mounted posture)
        // has nothing to show; a layer without its sprites could be neither hashed nor drawn.
        if (pBase && pMask)
            layers.push_back(std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(pBase, pMask, key, rect));
    };
    for (quint32 phase = 0; phase < bases.size(); ++phase) {
        std::vector<TSpriteInfoPointer> layers{
            std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(bases[phase], masks[phase], key, rect)};
        if (m_Colors.hasAddon1() && data.patternHeight() > 1)
            appendAddon(layers, 1, phase);
        // Row 2 needs a height of 3: with a height of 2 the first addon can be shown, but the
        // second is left out even when worn.
        if (m_Colors.hasAddon2() && data.patternHeight() > 2)
            appendAddon(layers, 2, phase);
        if (layers.size() >= 2)
            m_SpriteInfos.push_back(std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(layers, rect));
        else
            m_SpriteInfos.push_back(layers.front());
    }
    resetAnimator(startTime);
}

std::shared_ptr<TAppearanceInstanceSpriteSequence> TCustomizableOutfitAppearanceInstanceSpriteSequence::clone() const
{
    // The copy takes the colours along, so it can be moved to another position and keep its tint.
    return std::make_shared<TCustomizableOutfitAppearanceInstanceSpriteSequence>(*this);
}

} // namespace velmo::appearances
