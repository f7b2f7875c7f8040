/*
 * Checks the lookup tables for inventory slots, market categories, appearances, bug reports and
 * keys. Where two tables depend on each other, the tests walk the ids of one and look each up in
 * the other, so an id added to only one side is caught. A few fixed entries are also compared with
 * literals to pin order and content.
 */
#include <gtest/gtest.h>
#include "velmoshared/GameTables.h"

using namespace velmo::shared::tables;

TEST(GameTablesTest, inventorySlotsShouldHaveImagesOnlyForKnownSlots)
{
    EXPECT_EQ(inventorySlotImageSource(1), QStringLiteral("/images/inventory-head.png"));
    EXPECT_EQ(inventorySlotImageSource(11), QStringLiteral("/images/inventory-store-inbox.png"));
    EXPECT_TRUE(inventorySlotImageSource(12).isEmpty());
    EXPECT_TRUE(inventorySlotImageSource(0).isEmpty());
    // Equal sizes together with the lookups below catch a named slot missing from the list as well
    // as a listed slot without a name.
    ASSERT_EQ(InventorySlots.size(), InventorySlotNames.size());
    for (int slot : InventorySlots) {
        EXPECT_EQ(InventorySlotNames.count(slot), 1u) << slot;
    }
}

TEST(GameTablesTest, marketShouldListCategoriesInDisplayOrder)
{
    ASSERT_EQ(MarketCategoryDisplayOrder.size(), 23u);
    // The display order is not numeric: 23 is slotted in between 13 and 14, at index 13.
    EXPECT_EQ(MarketCategoryDisplayOrder.at(12), 13);
    EXPECT_EQ(MarketCategoryDisplayOrder.at(13), 23);
    EXPECT_EQ(MarketCategoryDisplayOrder.at(14), 14);
    EXPECT_EQ(MarketCategoryDisplayOrder.back(), 99);
    EXPECT_EQ(std::count(MarketCategoryDisplayOrder.begin(), MarketCategoryDisplayOrder.end(), 22), 0);
    for (int id : MarketCategoryDisplayOrder) {
        EXPECT_EQ(MarketCategoryTextIds.count(id), 1u) << id;
    }
    EXPECT_STREQ(MarketCategoryTextIds.at(23), "market_category_zevevizoze");
    EXPECT_STREQ(MarketCategoryTextIds.at(99), "market_category_all_weapons");
}

TEST(GameTablesTest, builtInAppearanceDataShouldDescribeAnEmptySprite)
{
    EXPECT_EQ(AppearanceCategoryNames.at(CreaturePlaceholderAppearanceCategory), QStringLiteral("OUTFITS"));
    EXPECT_EQ(CreaturePlaceholderAppearanceId, 99u);
    // QRect counts both corners as inside, so the width is -1 - 0 + 1 = 0, and the height
    // likewise.
    EXPECT_EQ(DefaultSpritesInfo.m_SpriteRect, QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_TRUE(DefaultSpritesInfo.m_SpriteRect.isEmpty());
    EXPECT_EQ(DefaultSpritesInfo.m_Layers, 1);
}

TEST(GameTablesTest, bugReportKindsShouldBeNamedInOrder)
{
    ASSERT_EQ(BugReportKinds, std::vector<int>({0, 1, 2, 3}));
    EXPECT_STREQ(BugReportKindTextIds.at(BugReportKinds.at(2)), "bugreport_type_technical");
}

TEST(GameTablesTest, numberPadArrowsShouldActAsCursorKeys)
{
    // The keypad flag is dropped for arrow keys only: Shift survives beside it on Key_Left, and
    // Key_8 keeps the flag.
    EXPECT_EQ(keyModifiersForInput(Qt::Key_Up, Qt::KeypadModifier), Qt::NoModifier);
    EXPECT_EQ(keyModifiersForInput(Qt::Key_Left, Qt::KeypadModifier | Qt::ShiftModifier), Qt::ShiftModifier);
    EXPECT_EQ(keyModifiersForInput(Qt::Key_Right, Qt::NoModifier), Qt::NoModifier);
    EXPECT_EQ(keyModifiersForInput(Qt::Key_8, Qt::KeypadModifier), Qt::KeypadModifier);
    EXPECT_EQ(ModifierKeys.size(), 5u);
    EXPECT_EQ(ModifierKeys.back(), TKeyEntry(0x01001103, false));
    EXPECT_EQ(ArrowKeys.at(4), TKeyEntry(0x01000013, true));
}
