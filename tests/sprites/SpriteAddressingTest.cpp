/*
 * Checks the way from a sprite id to its sheet and on to its pixel rectangle, for the four sprite
 * sizes. The metadata manager finds the sheet whose id range holds the id, and the offset from the
 * first id then selects the cell, row by row. A second test checks that each size divides the
 * sheet evenly.
 */
#include <gtest/gtest.h>
#include "shared/SpriteGeometry.h"
#include "sprites/TSpritesheetsMetadataManager.h"

using velmo::sprites::TSpritesheetsMetadataManager;

namespace {

struct TAddressCase
{
    const char *m_Label;
    quint32 m_SpriteId;
    QRect m_Rect;
};

void PrintTo(const TAddressCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

// From a sprite id to its sheet and its rectangle there, as the appearance types resolve sprites.
class TSpriteAddressingTest : public ::testing::TestWithParam<TAddressCase>
{
protected:
    TSpriteAddressingTest()
    {
        // Both ends of a range are included, so 1000 to 1143 are 144 sprites. The last argument is
        // the sprite type, which sets the cell size, and the ranges are not added in ascending
        // order.
        m_Manager.addSpritesheet(QStringLiteral("small"), 1000, 1143, 0);
        m_Manager.addSpritesheet(QStringLiteral("tall"), 2000, 2071, 1);
        m_Manager.addSpritesheet(QStringLiteral("wide"), 500, 571, 2);
        m_Manager.addSpritesheet(QStringLiteral("large"), 3000, 3035, 3);
    }
    TSpritesheetsMetadataManager m_Manager;
};

} // namespace

TEST_P(TSpriteAddressingTest, spriteIdShouldGiveItsRectangleInItsSheet)
{
    const auto sheet = m_Manager.getSpritesheetMetadataForSpriteId(GetParam().m_SpriteId);
    EXPECT_EQ(velmo::sprites::spriteRectInSpritesheet(sheet, GetParam().m_SpriteId), GetParam().m_Rect);
}

// A row holds twelve cells of width 32 or six of width 64. Id 1012 has offset 12 and so opens the
// second row at (0, 32); id 3035 has offset 35, which is column 5 and row 5, hence (320, 320).
INSTANTIATE_TEST_SUITE_P(
    AllSpriteTypes, TSpriteAddressingTest,
    ::testing::Values(TAddressCase{"32x32 first", 1000, QRect(0, 0, 32, 32)},
                      TAddressCase{"32x32 second row", 1012, QRect(0, 32, 32, 32)},
                      TAddressCase{"32x32 last", 1143, QRect(352, 352, 32, 32)},
                      TAddressCase{"32x64 end of first row", 2011, QRect(352, 0, 32, 64)},
                      TAddressCase{"32x64 last", 2071, QRect(352, 320, 32, 64)},
                      TAddressCase{"64x32 end of first row", 505, QRect(320, 0, 64, 32)},
                      TAddressCase{"64x32 second row", 506, QRect(0, 32, 64, 32)},
                      TAddressCase{"64x64 last", 3035, QRect(320, 320, 64, 64)}));

TEST(SpriteSizeTest, eachSpriteTypeShouldFillTheSheetWithoutGaps)
{
    const int sheet = velmo::shared::SpritesheetSize;
    // Sprites per sheet for types 0 to 3, equal to the lengths of the id ranges above.
    const int counts[] = {144, 72, 72, 36};
    for (int type = 0; type < 4; ++type) {
        const QSize size = velmo::shared::spriteSizeForSpriteType(type);
        EXPECT_EQ(sheet % size.width(), 0) << type;
        EXPECT_EQ(sheet % size.height(), 0) << type;
        EXPECT_EQ((sheet / size.width()) * (sheet / size.height()), counts[type]) << type;
    }
    // Types outside 0 to 3 give an empty size, which a caller must not divide by.
    EXPECT_TRUE(velmo::shared::spriteSizeForSpriteType(4).isEmpty());
    EXPECT_TRUE(velmo::shared::spriteSizeForSpriteType(-1).isEmpty());
}
