#pragma once
#include <memory>
#include "sprites/TSprite.h"
namespace velmo::appearances {
class IAppearanceInstanceSpriteInfo;
class TCreatureMarkAppearanceInstanceSpriteInfo;
class TLayeredAppearanceInstanceSpriteInfo;
class TMaskedAppearanceInstanceSpriteInfo;
class TSpritesheetAppearanceInstanceSpriteInfo;
class TWorldmapHighlightBaseplateSpriteInfo;
class TWorldmapHighlightSpriteInfo;
} // namespace velmo::appearances
namespace velmo::sprites { class TSpritesheetManager; }
namespace velmo::renderer {

/// Turns a sprite info into a sprite, fetching the sheets it needs. Every operation returns
/// null while a needed sheet is still being decompressed (the request starts it); the caller
/// asks again in a later frame.
class TAppearanceInstanceSpriteResolver
{
public:
    explicit TAppearanceInstanceSpriteResolver(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager);
    virtual ~TAppearanceInstanceSpriteResolver();

    virtual sprites::TSpritePointer resolve(const appearances::IAppearanceInstanceSpriteInfo &Info);
    virtual sprites::TSpritePointer
    resolveSpritesheetSprite(const appearances::TSpritesheetAppearanceInstanceSpriteInfo &Info);
    virtual sprites::TSpritePointer resolveMaskedSprite(const appearances::TMaskedAppearanceInstanceSpriteInfo &Info);
    /// Null as soon as one layer is null: half an outfit is never drawn.
    virtual sprites::TSpritePointer resolveLayeredSprite(const appearances::TLayeredAppearanceInstanceSpriteInfo &Info);
    virtual sprites::TSpritePointer
    resolveCreatureMarkSprite(const appearances::TCreatureMarkAppearanceInstanceSpriteInfo &Info);
    virtual sprites::TSpritePointer
    resolveHighlightBaseplateSprite(const appearances::TWorldmapHighlightBaseplateSpriteInfo &Info);
    virtual sprites::TSpritePointer resolveHighlightSprite(const appearances::TWorldmapHighlightSpriteInfo &Info);

private:
    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
};

} // namespace velmo::renderer
