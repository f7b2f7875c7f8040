/*
 * Builds the sprite that a sprite info describes. resolve() picks the builder by the info's type
 * code, and the layered and highlight builders call resolve() again for the infos they wrap, so
 * such infos can be nested. Sheets come from the spritesheet manager; a missing one makes the
 * builder return null, which the wrapping builders pass on, so the caller gets a complete sprite
 * or none. The resolver keeps no results, so a repeated call starts again from the info.
 */
#include "TAppearanceInstanceSpriteResolver.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "appearances/TWorldmapHighlightSpriteInfo.h"
#include "sprites/SpriteImages.h"
#include "sprites/TSingleSprite.h"
#include "sprites/TSpriteInSpritesheet.h"
#include "sprites/TSpritesheetManager.h"

namespace velmo::renderer {

using sprites::TSpritePointer;

namespace {
// Filters out records that are null or name no sheet before the manager is asked for one.
bool hasSheet(const sprites::TSpriteFromSpritesheetInfoPointer &pRecord)
{
    return pRecord && !pRecord->getSpritesheet().isEmpty();
}

template <typename TInfo> const TInfo *as(const appearances::IAppearanceInstanceSpriteInfo &Info)
{
    // The pointer form of dynamic_cast gives null on a mismatch instead of throwing, which lets
    // the switch in resolve() run on to its break.
    return dynamic_cast<const TInfo *>(&Info);
}
} // namespace

TAppearanceInstanceSpriteResolver::TAppearanceInstanceSpriteResolver(
    std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager)
    : m_pSpritesheetManager(std::move(pSpritesheetManager))
{
}

TAppearanceInstanceSpriteResolver::~TAppearanceInstanceSpriteResolver() = default;

TSpritePointer TAppearanceInstanceSpriteResolver::resolve(const appearances::IAppearanceInstanceSpriteInfo &Info)
{
    // A type code whose class does not match is treated like an unknown code: nothing to draw.
    switch (Info.getType()) {
    case 0:
        if (const auto *pInfo = as<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(Info))
            return resolveSpritesheetSprite(*pInfo);
        break;
    case 1:
        if (const auto *pInfo = as<appearances::TMaskedAppearanceInstanceSpriteInfo>(Info))
            return resolveMaskedSprite(*pInfo);
        break;
    case 2:
        if (const auto *pInfo = as<appearances::TLayeredAppearanceInstanceSpriteInfo>(Info))
            return resolveLayeredSprite(*pInfo);
        break;
    case 3:
        if (const auto *pInfo = as<appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(Info))
            return resolveCreatureMarkSprite(*pInfo);
        break;
    case 4:
        if (const auto *pInfo = as<appearances::TWorldmapHighlightSpriteInfo>(Info))
            return resolveHighlightSprite(*pInfo);
        break;
    case 5:
        if (const auto *pInfo = as<appearances::TWorldmapHighlightBaseplateSpriteInfo>(Info))
            return resolveHighlightBaseplateSprite(*pInfo);
        break;
    // A new type code needs a case of its own above; without one its infos resolve to null.
    default:
        break;
    }
    return nullptr;
}

TSpritePointer TAppearanceInstanceSpriteResolver::resolveSpritesheetSprite(
    const appearances::TSpritesheetAppearanceInstanceSpriteInfo &Info)
{
    // Two causes of null look alike to the caller: a record without a sheet, where asking again
    // does not help, and a sheet that is not ready, where it does.
    const auto &pRecord = Info.getSprite();
    if (!hasSheet(pRecord))
        return nullptr;
    auto pSheet = m_pSpritesheetManager->getSpritesheet(pRecord->getSpritesheet());
    if (!pSheet)
        return nullptr;
    return std::make_shared<sprites::TSpriteInSpritesheet>(std::move(pSheet), pRecord->getRect());
}

TSpritePointer TAppearanceInstanceSpriteResolver::resolveMaskedSprite(
    const appearances::TMaskedAppearanceInstanceSpriteInfo &Info)
{
    const auto &pBase = Info.getBaseSprite();
    const auto &pMask = Info.getMaskSprite();
    // Both records are checked before either request, so an info with one unusable half requests
    // no sheet at all.
    if (!hasSheet(pBase) || !hasSheet(pMask))
        return nullptr;
    // Both requests before the test, so both decompressions start in the same frame.
    auto pBaseSheet = m_pSpritesheetManager->getSpritesheet(pBase->getSpritesheet());
    auto pMaskSheet = m_pSpritesheetManager->getSpritesheet(pMask->getSpritesheet());
    if (!pBaseSheet || !pMaskSheet)
        return nullptr;
    const appearances::TOutfitColorKey &colors = Info.getColorKey();
    // Base and mask are passed as the same type, so swapping them would still compile.
    return sprites::createMaskedSprite(colors.m_Head, colors.m_Torso, colors.m_Legs, colors.m_Detail,
                                       sprites::TSpriteInSpritesheet(std::move(pBaseSheet), pBase->getRect()),
                                       sprites::TSpriteInSpritesheet(std::move(pMaskSheet), pMask->getRect()));
}

TSpritePointer TAppearanceInstanceSpriteResolver::resolveLayeredSprite(
    const appearances::TLayeredAppearanceInstanceSpriteInfo &Info)
{
    TSpritePointer pResult;
    for (const auto &pLayer : Info.getLayers()) {
        TSpritePointer pSprite = pLayer ? resolve(*pLayer) : nullptr;
        // A null layer pointer counts as a missing sprite. Leaving here also means that the sheets
        // of later layers are not requested in this call, unlike the two sheets of a masked
        // sprite.
        if (!pSprite)
            return nullptr;
        // The first layer is taken as it is and each later one is combined with the result so far:
        // A, B and C give layerSprites(layerSprites(A, B), C).
        pResult = pResult ? sprites::layerSprites(*pResult, *pSprite) : std::move(pSprite);
    }
    // Still null when the info has no layers.
    return pResult;
}

TSpritePointer TAppearanceInstanceSpriteResolver::resolveCreatureMarkSprite(
    const appearances::TCreatureMarkAppearanceInstanceSpriteInfo &Info)
{
    // Needs only the colours and requests no sheet, so there is no decompression to wait for.
    return sprites::createCreatureMarkSprite(Info.getColors());
}

TSpritePointer TAppearanceInstanceSpriteResolver::resolveHighlightBaseplateSprite(
    const appearances::TWorldmapHighlightBaseplateSpriteInfo &Info)
{
    return sprites::highlightBaseplateSprite(Info.getValue());
}

TSpritePointer TAppearanceInstanceSpriteResolver::resolveHighlightSprite(
    const appearances::TWorldmapHighlightSpriteInfo &Info)
{
    const auto pInner = Info.getInnerSpriteInfo();
    TSpritePointer pSprite = pInner ? resolve(*pInner) : nullptr;
    if (!pSprite)
        return nullptr;
    // Works on the finished inner image, so the highlight can wrap other kinds of info, a layered
    // one included. The image is made anew on each call.
    return std::make_shared<sprites::TSingleSprite>(sprites::createHighlightImage(pSprite->getImage()));
}

} // namespace velmo::renderer
