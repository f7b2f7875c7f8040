/*
 * Checks that sprite infos behave as values: they compare by content, equal ones hash alike, and
 * the outfit colours feed a key that both rely on. The small helpers build infos from made-up
 * sprites, so no catalogue is loaded for these tests. The last test instead converts a protobuf
 * pattern and runs an outfit sequence over it, to see whether it yields a single masked info or a
 * layered one.
 */
#include <gtest/gtest.h>
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TCustomizableOutfitAppearanceInstanceSpriteSequence.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "appearances/TWorldmapHighlightBaseplateSpriteInfo.h"
#include "appearances/TWorldmapHighlightSpriteInfo.h"
#include "appearances/SpritesInfoConversion.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "AppearanceTestSupport.h"

using namespace velmo::appearances;
using velmo::sprites::TSpriteFromSpritesheetInfo;

namespace {

// Sheet and rectangle are the same for all these sprites, so only the id can make two of them
// differ.
std::shared_ptr<const TSpriteFromSpritesheetInfo> sprite(quint32 id)
{
    return std::make_shared<TSpriteFromSpritesheetInfo>(id, QStringLiteral("a"), QRect(0, 0, 32, 32));
}

// The rectangle is separate from the sprite's own, which lets a test vary it while the sprite
// stays the same.
TSpriteInfoPointer sheetInfo(quint32 id, const QRect &rect = QRect(0, 0, 32, 32))
{
    return std::make_shared<TSpritesheetAppearanceInstanceSpriteInfo>(sprite(id), rect);
}

// Only the colour key is handed on, not the addons, so two infos that differ in addons alone come
// out equal.
TSpriteInfoPointer maskedInfo(quint32 base, quint32 mask, const TOutfitColorsAndAddons &colors)
{
    return std::make_shared<TMaskedAppearanceInstanceSpriteInfo>(sprite(base), sprite(mask), colors.colorKey(),
                                                                 QRect(0, 0, 32, 32));
}

// Four different colours, so that exchanging any two would change the key's hash.
const TOutfitColorsAndAddons s_Colors(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12), 0);

} // namespace

TEST(TSpriteInfoHashTest, combineAndColourKeyShouldFollowTheirFormulas)
{
    EXPECT_EQ(combineHash(0, 0), 0x9E3779B9u);
    // Worked through: 1 << 6 is 64 and 1 >> 2 is 0, so the sum is 0x9E3779B9 + 66 = 0x9E3779FB,
    // and the exclusive or with 1 gives 0x9E3779FA. The shifts apply to the first argument only,
    // so the order of the arguments matters.
    EXPECT_EQ(combineHash(1, 2), 1u ^ (2u + 0x9E3779B9u + (1u << 6) + (1u >> 2)));
    const TOutfitColorKey key = s_Colors.colorKey();
    // The weights are 1, 7, 11 and 13 from the first colour to the fourth, so equal colours in
    // different places do not simply cancel out. The products are unsigned and wrap at 32 bits.
    const quint32 expected = (QColor(10, 11, 12).rgba() * 13u) ^ (QColor(7, 8, 9).rgba() * 11u)
        ^ (QColor(4, 5, 6).rgba() * 7u) ^ QColor(1, 2, 3).rgba();
    EXPECT_EQ(key.m_Hash, expected);
    // The same colours with both addons set must give the same hash, as addons are not part of the
    // key.
    const TOutfitColorsAndAddons withAddons(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12), 3);
    EXPECT_EQ(withAddons.colorKey().m_Hash, expected);
}

TEST(TSpriteInfoHashTest, addonMaskShouldKeepOnlyItsTwoLowBits)
{
    struct TCase { quint8 m_Mask; bool m_Addon1; bool m_Addon2; };
    // Bit 0 stands for addon 1 and bit 1 for addon 2. Mask 4 has neither bit, so a higher bit
    // alone turns nothing on.
    for (const TCase &c : {TCase{0, false, false}, TCase{1, true, false}, TCase{2, false, true},
                           TCase{3, true, true}, TCase{4, false, false}}) {
        const TOutfitColorsAndAddons colors(Qt::red, Qt::red, Qt::red, Qt::red, c.m_Mask);
        EXPECT_EQ(colors.hasAddon1(), c.m_Addon1) << int(c.m_Mask);
        EXPECT_EQ(colors.hasAddon2(), c.m_Addon2) << int(c.m_Mask);
    }
    const TOutfitColorsAndAddons black;
    EXPECT_EQ(black.getHead(), QColor(0, 0, 0, 255));
    EXPECT_FALSE(black.hasAddon1());
}

TEST(TSpriteInfoHashTest, protobufOutfitShouldUseTheColourTableOfTheLowBits)
{
    velmo::protobuf::protocol::Outfit outfit;
    // 256 has the same low eight bits as 0, so head and legs must get the same colour.
    outfit.set_head(256 + 0);
    outfit.set_torso(134);
    outfit.set_legs(0);
    outfit.set_detail(0);
    // 258 is 256 + 2: the high bit drops out and the 2 that remains means addon 2 without addon 1.
    outfit.set_addons(256 + 2);
    const TOutfitColorsAndAddons colors = convertOutfitColorsAndAddonsFromProtobuf(outfit);
    EXPECT_EQ(colors.getHead(), colors.getLegs());
    EXPECT_EQ(colors.getTorso(), QColor(Qt::white));
    EXPECT_FALSE(colors.hasAddon1());
    EXPECT_TRUE(colors.hasAddon2());
}

TEST(TSpriteInfoEqualityTest, infosShouldCompareAndHashByContent)
{
    struct TCase
    {
        const char *m_Label;
        TSpriteInfoPointer m_A;
        TSpriteInfoPointer m_B;
        bool m_Equal;
    };
    const TOutfitColorsAndAddons addonOnly(QColor(1, 2, 3), QColor(4, 5, 6), QColor(7, 8, 9), QColor(10, 11, 12), 1);
    const auto a = sheetInfo(5);
    const auto b = sheetInfo(6);
    // The same two infos in both orders, to show that the order of layers is part of the content.
    const auto layeredAB = std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
        std::vector<TSpriteInfoPointer>{a, b}, QRect(0, 0, 32, 32));
    const auto layeredBA = std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(
        std::vector<TSpriteInfoPointer>{b, a}, QRect(0, 0, 32, 32));
    // Rectangles do not count in a comparison, neither for sheet infos nor for layered ones. Rows
    // expected to be equal use separately made objects, so comparing pointers would not pass. Base
    // plates 3 and 11 are 8 apart and count as the same plate, while 3 and 4 differ. Null pointers
    // are valid input: two are equal, and one never equals a real info.
    const std::vector<TCase> cases{
        {"sheet infos of one sprite, other rectangles", sheetInfo(5, QRect(0, 0, 32, 32)),
         sheetInfo(5, QRect(8, 8, 24, 24)), true},
        {"sheet infos of two sprites", a, b, false},
        {"masked infos differing only in addons", maskedInfo(1, 2, s_Colors), maskedInfo(1, 2, addonOnly), true},
        {"masked infos with other mask", maskedInfo(1, 2, s_Colors), maskedInfo(1, 3, s_Colors), false},
        {"masked info and sheet info", maskedInfo(1, 2, s_Colors), sheetInfo(1), false},
        {"layered [A, B] and [B, A]", layeredAB, layeredBA, false},
        {"layered [A, B] twice", layeredAB,
         std::make_shared<TLayeredAppearanceInstanceSpriteInfo>(std::vector<TSpriteInfoPointer>{sheetInfo(5), sheetInfo(6)},
                                                                QRect(1, 1, 2, 2)), true},
        {"marks without colours", std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{}),
         std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{}), true},
        {"marks of other colours",
         std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{Qt::red}),
         std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{Qt::green}), false},
        {"highlight and its inner", std::make_shared<TWorldmapHighlightSpriteInfo>(a), a, false},
        {"highlights of equal inners", std::make_shared<TWorldmapHighlightSpriteInfo>(a),
         std::make_shared<TWorldmapHighlightSpriteInfo>(sheetInfo(5)), true},
        {"base plates 3 and 11", std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(3),
         std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(11), true},
        {"base plates 3 and 4", std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(3),
         std::make_shared<TWorldmapHighlightBaseplateSpriteInfo>(4), false},
        {"null and null", nullptr, nullptr, true},
        {"null and set", nullptr, a, false},
    };
    for (const TCase &c : cases) {
        EXPECT_EQ(spriteInfosEqual(c.m_A, c.m_B), c.m_Equal) << c.m_Label;
        // The exchanged call checks that the comparison is symmetric, which matters for infos of
        // different classes and for null.
        EXPECT_EQ(spriteInfosEqual(c.m_B, c.m_A), c.m_Equal) << c.m_Label;
        // Only equal pairs are held to equal hashes, since different infos may collide. The test
        // on m_A skips the row of two nulls, which have no hash to call.
        if (c.m_Equal && c.m_A)
            EXPECT_EQ(c.m_A->hash(), c.m_B->hash()) << c.m_Label;
    }
    EXPECT_NE(layeredAB->hash(), layeredBA->hash());
    EXPECT_EQ(std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(std::vector<QColor>{})->hash(), 0u);
    // The added 1 keeps a highlight's hash apart from that of the info it wraps.
    EXPECT_EQ(TWorldmapHighlightSpriteInfo(a).hash(), a->hash() + 1);
    EXPECT_TRUE(a->isNotEqual(*b));
}

TEST(TSpriteSequenceTest, customizableOutfitShouldLayerOnlyTheAddonsItsPatternHas)
{
    struct TCase
    {
        const char *m_Label;
        quint32 m_PatternHeight;
        quint8 m_Addons;
        std::size_t m_Layers; // 1 means a single masked info
    };
    // The pattern height counts the rows: the first is the body, the second addon 1 and the third
    // addon 2. An addon adds a layer only if its row exists, so mask 3 with height 3 gives 1 + 2 =
    // 3 layers, while mask 2 with height 2 has no third row and stays at 1.
    for (const TCase &c : {TCase{"no addons", 3, 0, 1}, TCase{"addon 1", 3, 1, 2}, TCase{"both", 3, 3, 3},
                           TCase{"addon 1, height 1", 1, 1, 1}, TCase{"addon 2, height 2", 2, 2, 1}}) {
        std::vector<quint32> ids;
        // Two ids per row, one for each of the pattern's two layers, the base and its mask. Height
        // 3 gives ids 1..6, all within sheet "a".
        for (quint32 i = 0; i < c.m_PatternHeight * 2; ++i)
            ids.push_back(1 + i);
        auto info = test::spriteInfo({1, c.m_PatternHeight, 1, 2}, {});
        for (quint32 id : ids)
            info.add_sprite_id(id);
        auto pData = std::make_shared<TAppearanceTypeSpritesInfo>(
            convertSpritesInfoFromProtobuf(info, *test::sampleSheets()));
        TCustomizableOutfitAppearanceInstanceSpriteSequence sequence(pData, false);
        sequence.setColors(TOutfitColorsAndAddons(Qt::red, Qt::red, Qt::red, Qt::red, c.m_Addons));
        // The colours have to be set first, as the addons they carry decide which layers this call
        // builds.
        sequence.updateSpriteInfos({0, 0, 0}, 0);
        const auto pInfo = sequence.getCurrentSpriteInfo();
        ASSERT_TRUE(pInfo) << c.m_Label;
        // A lone picture is returned as the masked info itself, type 1, and not wrapped in a
        // layered info of one.
        if (c.m_Layers == 1) {
            EXPECT_EQ(pInfo->getType(), 1) << c.m_Label;
        } else {
            const auto pLayered = std::dynamic_pointer_cast<TLayeredAppearanceInstanceSpriteInfo>(pInfo);
            ASSERT_TRUE(pLayered) << c.m_Label;
            EXPECT_EQ(pLayered->getLayers().size(), c.m_Layers) << c.m_Label;
        }
    }
}
