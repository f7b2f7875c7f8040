/*
 * Checks how sprite infos become images: cut from a sheet cell, composed from other sprites by
 * masking, layering or highlighting, or drawn as a mark. Sheets are decoded in the background, so
 * a resolve returns null until the needed sheets are there, and also when a part is missing. Tests
 * that expect null for a missing part or template first wait for sheet a, so that its decoding
 * cannot be the cause.
 */
#include <gtest/gtest.h>
#include "RendererTestSheets.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldmapHighlightSpriteInfo.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "sprites/SpriteImages.h"
#include "support/TEventLoop.h"

namespace velmo::renderer {
namespace {
using namespace renderertest;
using appearances::TSpriteInfoPointer;

/// An info of a kind the resolver does not know.
class TUnknownSpriteInfo : public appearances::IAppearanceInstanceSpriteInfo
{
public:
    int getType() const override { return 6; }
    bool isEqual(const IAppearanceInstanceSpriteInfo &) const override { return false; }
    QRect getSourceRect() const override { return {}; }
    QSize getSize() const override { return {}; }
    quint32 hash() const override { return 0; }
};

class TAppearanceInstanceSpriteResolverTest : public ::testing::Test
{
protected:
    TAppearanceInstanceSpriteResolverTest()
    {
        // Both sheets are only added here, still compressed; a test that needs their pixels has to
        // trigger and await the decoding.
        m_pSheets->addCompressedSpritesheet(QStringLiteral("a"), pngOf(sheetImage(0)));
        m_pSheets->addCompressedSpritesheet(QStringLiteral("b"), pngOf(sheetImage(1)));
    }

    /// The sprite once its sheets are decoded.
    sprites::TSpritePointer resolveWhenReady(const appearances::IAppearanceInstanceSpriteInfo &Info)
    {
        // Every poll asks the resolver again and keeps its answer. A wait that gives up therefore
        // returns null, which callers check before using the sprite.
        sprites::TSpritePointer pSprite;
        testsupport::waitUntil([&] { return (pSprite = m_Resolver.resolve(Info)) != nullptr; });
        return pSprite;
    }

    TSpriteInfoPointer masked(sprites::TSpriteFromSpritesheetInfoPointer pBase,
                              sprites::TSpriteFromSpritesheetInfoPointer pMask)
    {
        // Base and mask are passed on unchecked, so a test can hand in null for either.
        appearances::TOutfitColorKey key{Qt::white, Qt::white, Qt::white, Qt::white, 0};
        return std::make_shared<appearances::TMaskedAppearanceInstanceSpriteInfo>(pBase, pMask, key,
                                                                                  QRect(0, 0, 32, 32));
    }

    std::shared_ptr<sprites::TSpritesheetManager> m_pSheets = sheetManager();
    TAppearanceInstanceSpriteResolver m_Resolver{m_pSheets};
};

TEST_F(TAppearanceInstanceSpriteResolverTest, aSheetSpriteShouldBeNullUntilItsSheetIsDecoded)
{
    const TSpriteInfoPointer pInfo = sheetSprite(QStringLiteral("a"), 7, 3, 2);

    EXPECT_EQ(m_Resolver.resolve(*pInfo), nullptr) << "the first request starts the decoding";
    const auto pSprite = resolveWhenReady(*pInfo);
    ASSERT_NE(pSprite, nullptr);
    EXPECT_EQ(pSprite->getSize(), QSize(32, 32));
    // Column 3, row 2 of sheet 0 is 60, 40, 40. Checking opposite corners shows that the cut
    // starts and ends within that cell.
    EXPECT_EQ(pSprite->getImage().pixel(0, 0), spriteColor(3, 2, 0));
    EXPECT_EQ(pSprite->getImage().pixel(31, 31), spriteColor(3, 2, 0));
}

TEST_F(TAppearanceInstanceSpriteResolverTest, aMaskedOutfitShouldWaitForItsTemplateSheet)
{
    // Decodes sheet a beforehand, so the null below can only be due to the template in sheet b.
    ASSERT_NE(resolveWhenReady(*sheetSprite(QStringLiteral("a"), 1, 0, 0)), nullptr);
    const TSpriteInfoPointer pInfo = masked(spriteRecord(QStringLiteral("a"), 1, 1, 1), spriteRecord(QStringLiteral("b"), 2, 0, 0));

    EXPECT_EQ(m_Resolver.resolve(*pInfo), nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return m_pSheets->getSpritesheet(QStringLiteral("b")) != nullptr; }))
        << "the template sheet was requested";
    // Both sheets are decoded now, so one call without waiting has to succeed.
    const auto pSprite = m_Resolver.resolve(*pInfo);
    ASSERT_NE(pSprite, nullptr);
    // The template pixel is no marker colour, so the white multiplies the base unchanged.
    EXPECT_EQ(pSprite->getImage().pixel(5, 5), spriteColor(1, 1, 0));
}

TEST_F(TAppearanceInstanceSpriteResolverTest, missingPartsShouldResolveToNothing)
{
    const TSpriteInfoPointer pReady = sheetSprite(QStringLiteral("a"), 1, 0, 0);
    ASSERT_NE(resolveWhenReady(*pReady), nullptr);
    // No sheet of this name is added to the manager, so waiting would not help this sprite.
    const TSpriteInfoPointer pNeverThere = sheetSprite(QStringLiteral("missing"), 9, 0, 0);
    const auto pRecord = spriteRecord(QStringLiteral("a"), 1, 0, 0);

    EXPECT_EQ(m_Resolver.resolve(*masked(nullptr, pRecord)), nullptr);
    EXPECT_EQ(m_Resolver.resolve(*masked(pRecord, sprites::TSpriteFromSpritesheetInfo::empty())), nullptr);
    // The missing layer lies between two that resolve: one gap voids the whole stack instead of
    // being skipped.
    const appearances::TLayeredAppearanceInstanceSpriteInfo layered({pReady, pNeverThere, pReady}, QRect(0, 0, 32, 32));
    EXPECT_EQ(m_Resolver.resolve(layered), nullptr);
    // Here the gap sits one level deeper, inside a masked layer without a template.
    const appearances::TLayeredAppearanceInstanceSpriteInfo withMissingAddon({pReady, masked(pRecord, nullptr)},
                                                                             QRect(0, 0, 32, 32));
    EXPECT_EQ(m_Resolver.resolve(withMissingAddon), nullptr);
    EXPECT_EQ(m_Resolver.resolve(TUnknownSpriteInfo()), nullptr);
}

TEST_F(TAppearanceInstanceSpriteResolverTest, composedInfosShouldBuildOnTheirParts)
{
    const TSpriteInfoPointer pLower = sheetSprite(QStringLiteral("a"), 1, 2, 0);
    ASSERT_NE(resolveWhenReady(*pLower), nullptr);

    // Both layers are the same opaque sprite, so the stack must look like a single one: 40, 0, 40.
    const appearances::TLayeredAppearanceInstanceSpriteInfo layered({pLower, pLower}, QRect(0, 0, 32, 32));
    const auto pLayered = m_Resolver.resolve(layered);
    ASSERT_NE(pLayered, nullptr);
    EXPECT_EQ(pLayered->getImage().pixel(0, 0), spriteColor(2, 0, 0));

    const auto pHighlight = m_Resolver.resolve(appearances::TWorldmapHighlightSpriteInfo(pLower));
    ASSERT_NE(pHighlight, nullptr);
    // The expected image comes from the same helper applied to the resolved base, so this checks
    // the wiring and not the look of the effect.
    EXPECT_EQ(pHighlight->getImage(), sprites::createHighlightImage(m_Resolver.resolve(*pLower)->getImage()));

    const auto pMark = m_Resolver.resolve(appearances::TCreatureMarkAppearanceInstanceSpriteInfo({Qt::red}));
    ASSERT_NE(pMark, nullptr);
    // Opaque red in the order alpha, red, green, blue. A mark needs no sheet, hence no waiting.
    EXPECT_EQ(pMark->getImage().pixel(0, 0), 0xFFFF0000u);
}

} // namespace
} // namespace velmo::renderer
