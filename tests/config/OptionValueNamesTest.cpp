/*
 * Checks the tables that turn option values into their stored names and back, with values and
 * names they do not know.
 */
#include <gtest/gtest.h>
#include "config/OptionValueNames.h"

using namespace velmo::config;

TEST(OptionValueNamesTest, oneWayTableShouldRejectUnnamedValues)
{
    EXPECT_EQ(optionvalues::UseTypes.nameOf(UseTypeEquip), QStringLiteral("Equip"));
    EXPECT_EQ(optionvalues::UseTypes.findValue(QStringLiteral("Equip")), UseTypeEquip);
    EXPECT_EQ(optionvalues::UseTypes.findValue(QStringLiteral("equip")), std::nullopt);
    EXPECT_EQ(optionvalues::TradeSortFields.findValue(QStringLiteral("amount")), 3);
    // The one-way table throws for a value without a name, where findName of a two-way table
    // answers nullopt; the message is pinned too.
    try {
        optionvalues::UseTypes.nameOf(5);
        FAIL() << "no exception";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
}

TEST(OptionValueNamesTest, twoWayTableShouldLookUpBothSides)
{
    EXPECT_EQ(optionvalues::Skills.findValue(QStringLiteral("offlinetraining")), 20);
    EXPECT_EQ(optionvalues::Skills.findName(4), QStringLiteral("magiclevel"));
    EXPECT_EQ(optionvalues::Skills.findName(3), std::nullopt);
    EXPECT_EQ(optionvalues::BattleListSortOrders.findValue(QStringLiteral("byNameDescending")), 7);
    EXPECT_EQ(optionvalues::WidgetTypes.findName(WidgetTypePrey), QStringLiteral("prey"));
    // Names match by exact case: the stored one is "buttons".
    EXPECT_EQ(optionvalues::PanelTypes.findValue(QStringLiteral("Buttons")), std::nullopt);
}
