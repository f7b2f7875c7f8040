/*
 * Checks how sprite ids are mapped to spritesheet files and how a manager keeps its sheets. A
 * fixture fills one manager with two sheets for the lookup tests, while the remaining tests build
 * their own manager to check the listing order and the refusal of a repeated file. An id that no
 * sheet covers is expected to give a marker file name, not an exception.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "sprites/TSpritesheetsMetadataManager.h"

using velmo::sprites::TSpritesheetMetadata;
using velmo::sprites::TSpritesheetsMetadataManager;

namespace {

struct TLookupCase
{
    const char *m_Label;
    quint32 m_SpriteId;
    const char *m_File;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TLookupCase. Without it a failing case would be printed as raw bytes instead of its label.
void PrintTo(const TLookupCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TSpritesheetLookupTest : public ::testing::TestWithParam<TLookupCase>
{
protected:
    TSpritesheetLookupTest()
    {
        // The sheet with the higher ids goes in first, so a lookup that merely followed the adding
        // order would answer "high.lzma" for id 1.
        m_pManager->addSpritesheet(QStringLiteral("high.lzma"), 201, 300, 1);
        m_pManager->addSpritesheet(QStringLiteral("low.lzma"), 1, 100, 0);
    }
    std::shared_ptr<TSpritesheetsMetadataManager> m_pManager = std::make_shared<TSpritesheetsMetadataManager>();
};

} // namespace

TEST_P(TSpritesheetLookupTest, shouldFindFirstSheetWhoseLastIdIsNotBelowTheId)
{
    EXPECT_EQ(m_pManager->getSpritesheetFileForSpriteId(GetParam().m_SpriteId), QString(GetParam().m_File));
}

// The last id alone decides. Id 0 lies before the first sheet's range but gives "low.lzma" since 0
// <= 100; id 150 passes that sheet (100 < 150) and stops at the next (300 >= 150).
INSTANTIATE_TEST_SUITE_P(
    TwoSheets, TSpritesheetLookupTest,
    ::testing::Values(TLookupCase{"below the first sheet", 0, "low.lzma"}, TLookupCase{"first id", 1, "low.lzma"},
                      TLookupCase{"last id", 100, "low.lzma"},
                      TLookupCase{"gap between the sheets gives the next one", 150, "high.lzma"},
                      TLookupCase{"last id of the last sheet", 300, "high.lzma"},
                      TLookupCase{"after the last sheet", 301, "invalid_spritesheet_id"},
                      TLookupCase{"largest id", 0xffffffffu, "invalid_spritesheet_id"}));

TEST_F(TSpritesheetLookupTest, recordOfAnUnknownIdShouldHaveAllBitsSetAndTypeZero)
{
    const TSpritesheetMetadata found = m_pManager->getSpritesheetMetadataForSpriteId(220);
    EXPECT_EQ(found.m_File, "high.lzma");
    EXPECT_EQ(found.m_FirstSpriteId, 201u);
    EXPECT_EQ(found.m_LastSpriteId, 300u);
    EXPECT_EQ(found.m_SpriteType, 1);

    const TSpritesheetMetadata missing = m_pManager->getSpritesheetMetadataForSpriteId(301);
    EXPECT_EQ(missing.m_File, TSpritesheetsMetadataManager::InvalidSpritesheetFile);
    EXPECT_EQ(missing.m_FirstSpriteId, 4294967295u);
    EXPECT_EQ(missing.m_LastSpriteId, 4294967295u);
    EXPECT_EQ(missing.m_SpriteType, 0);
}

TEST(TSpritesheetsMetadataManagerTest, sheetsShouldBeListedByFirstIdWithEqualFirstIdsInAddingOrder)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(QStringLiteral("c"), 201, 300, 0);
    manager.addSpritesheet(QStringLiteral("a"), 1, 100, 0);
    manager.addSpritesheet(QStringLiteral("b"), 101, 200, 0);
    // Shares its first id with "b" and overlaps its range: overlapping sheets are accepted, and
    // the tie is settled by adding order.
    manager.addSpritesheet(QStringLiteral("b2"), 101, 101, 0);
    EXPECT_EQ(manager.getSpritesheetFiles(), (std::vector<QString>{"a", "b", "b2", "c"}));
}

TEST(TSpritesheetsMetadataManagerTest, secondSheetWithTheSameFileShouldBeRefusedAndChangeNothing)
{
    TSpritesheetsMetadataManager manager;
    manager.addSpritesheet(QStringLiteral("a"), 1, 100, 0);
    try {
        manager.addSpritesheet(QStringLiteral("a"), 500, 600, 3);
        FAIL() << "no exception";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "Spritesheet already stored");
    }
    EXPECT_EQ(manager.getSpritesheetFiles(), std::vector<QString>{"a"});
    // Id 550 lies in the refused range 500 to 600, so finding nothing there shows that the range
    // was not stored either.
    EXPECT_EQ(manager.getSpritesheetFileForSpriteId(550), "invalid_spritesheet_id");
}
