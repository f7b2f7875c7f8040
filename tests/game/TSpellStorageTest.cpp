/*
 * Checks the spell table and the bookkeeping of running cooldowns that builds on it. The storage
 * is given absolute times in milliseconds, both for the ends and for the current moment, so no
 * clock is involved and the results are exact. A spell's remaining time is its stored end minus
 * now, and its total comes from the table; a group's total comes from its own start and end.
 * Expired entries stay stored until they are removed, and a spy counts the announced changes.
 */
#include <set>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "game/SpellTable.h"
#include "game/TSpellStorage.h"

namespace velmo::game {

// Stands outside the unnamed namespace because googletest finds it through the namespace of the
// type. The int() prints the id as a number even if its type is a character type.
void PrintTo(const TSpellCooldownInfo &info, std::ostream *os)
{
    *os << "{" << int(info.m_Id) << ", " << info.m_RemainingMilliseconds << ", " << info.m_TotalMilliseconds << "}";
}

namespace {

using TCooldowns = std::vector<TSpellCooldownInfo>;

/// Id, group, second group, icon, values 1 to 3, flag, mask, values 4 and 5, the three cooldowns.
using TSpellNumbers =
    std::tuple<int, int, int, int, qint32, qint32, qint32, int, int, qint32, qint32, qint64, qint64, qint64>;

// The order has to match TSpellNumbers. Neighbours of the same type could be swapped without a
// compile error, and the rows below would then be compared with the wrong fields.
TSpellNumbers numbersOf(const TSpellInfo &spell)
{
    return {spell.m_Id,
            spell.m_Group,
            spell.m_SecondGroup,
            spell.m_Icon,
            spell.m_Value1,
            spell.m_Value2,
            spell.m_Value3,
            spell.m_Flag,
            spell.m_Mask,
            spell.m_Value4,
            spell.m_Value5,
            spell.m_Cooldown,
            spell.m_GroupCooldown,
            spell.m_SecondGroupCooldown};
}

TEST(SpellTableTest, tableShouldHaveItsShapeAndTheKnownRowsExactly)
{
    const std::map<quint8, TSpellInfo> &table = getSpellTable();
    // 136 spells have ids between 1 and 178, so the ids have gaps. 34 is one of them, and a
    // storage test below uses it as the spell without a row.
    ASSERT_EQ(table.size(), 136u);
    EXPECT_EQ(table.begin()->first, 1);
    EXPECT_EQ(table.rbegin()->first, 178);
    EXPECT_EQ(table.count(34), 0u);

    // Sets drop duplicates, so a size equal to the table's proves that no two spells share an icon
    // or a name id.
    std::set<quint8> icons;
    std::set<QString> textIds;
    std::map<quint8, std::set<qint64>> groupCooldowns;
    int secondGroups = 0;
    int parameterWords = 0;
    for (const auto &[id, spell] : table) {
        SCOPED_TRACE(id);
        EXPECT_EQ(spell.m_Id, id);
        EXPECT_TRUE(spell.m_NameTextId.startsWith("spell_name_"));
        EXPECT_FALSE(spell.m_Name.isEmpty());
        EXPECT_FALSE(spell.m_Words.isEmpty());
        EXPECT_GE(spell.m_Group, SpellGroupAttack);
        EXPECT_LE(spell.m_Group, SpellGroupSupport);
        EXPECT_LE(spell.m_Icon, 137);
        EXPECT_GE(spell.m_Cooldown, 1000);
        EXPECT_LE(spell.m_Cooldown, 600000);
        // Even and at most 30 leaves bits 1 to 4 for the mask: 28 in the row of spell 1 is 16 + 8
        // + 4.
        EXPECT_EQ(spell.m_Mask % 2, 0);
        EXPECT_LE(spell.m_Mask, 30);
        icons.insert(spell.m_Icon);
        textIds.insert(spell.m_NameTextId);
        groupCooldowns[spell.m_Group].insert(spell.m_GroupCooldown);
        // A second group of 0 stands for none, and its cooldown then has to be 0 too.
        if (spell.m_SecondGroup != 0) {
            ++secondGroups;
            EXPECT_EQ(spell.m_SecondGroup, SpellGroupSpecial);
            EXPECT_EQ(spell.m_SecondGroupCooldown, 8000);
        } else {
            EXPECT_EQ(spell.m_SecondGroupCooldown, 0);
        }
        // The bool adds 0 or 1. A text has one ending, so a spell is counted at most once.
        parameterWords += spell.m_Words.endsWith("{0:-creature}") || spell.m_Words.endsWith("{0:-name}") ||
                          spell.m_Words.endsWith("{0:-up|down}");
    }
    EXPECT_EQ(icons.size(), table.size()) << "every spell has an icon of its own";
    EXPECT_EQ(textIds.size(), table.size());
    EXPECT_EQ(secondGroups, 5);
    EXPECT_EQ(parameterWords, 5);
    EXPECT_EQ(groupCooldowns[SpellGroupAttack], (std::set<qint64>{2000, 4000}));
    EXPECT_EQ(groupCooldowns[SpellGroupHealing], (std::set<qint64>{1000}));
    EXPECT_EQ(groupCooldowns[SpellGroupSupport].size(), 1u);

    // The first number is both the expected id and the key for the lookup. Spell 149 is a row with
    // a second group: group 4 with 8000, as the loop above demands.
    for (const TSpellNumbers &row : {TSpellNumbers{1, 2, 0, 5, 0, 1, 8, 0, 28, 20, 0, 1000, 1000, 0},
                                     TSpellNumbers{149, 1, 4, 50, 5000, 1, 55, 1, 8, 60, 0, 8000, 2000, 8000},
                                     TSpellNumbers{158, 2, 0, 3, 6000, 1, 80, 1, 2, 200, 0, 600000, 1000, 0}}) {
        EXPECT_EQ(numbersOf(table.at(std::get<0>(row))), row);
    }
}

class TSpellStorageTest : public ::testing::Test
{
protected:
    TSpellStorage m_Storage;
    // Declared after m_Storage because it is constructed with a pointer to it.
    QSignalSpy m_Changes{&m_Storage, &TSpellStorage::runningCooldownsHaveChanged};
};

TEST_F(TSpellStorageTest, spellCooldownShouldOnlyLengthen)
{
    // 2000 at 10000, then 1000 at 10500: the end stays at 12000.
    m_Storage.setSpellCooldown(1, 12000);
    m_Storage.setSpellCooldown(1, 11500);
    // 12000 - 10500 leaves 1500, while the total stays the table's 1000. The remaining time can
    // therefore exceed the total.
    EXPECT_EQ(m_Storage.getRunningSpellCooldowns(10500), (TCooldowns{{1, 1500, 1000}}));
    // 5000 at 10500: the end moves to 15500.
    m_Storage.setSpellCooldown(1, 15500);
    EXPECT_EQ(m_Storage.getRunningSpellCooldowns(10500), (TCooldowns{{1, 5000, 1000}}));
    EXPECT_EQ(m_Changes.count(), 3) << "every delay is announced, kept or not";
}

TEST_F(TSpellStorageTest, spellShouldStopRunningAtItsEndAndBeForgottenOnlyAfterIt)
{
    m_Storage.setSpellCooldown(158, 12000);
    m_Storage.setSpellCooldown(1, 11000);
    EXPECT_EQ(m_Storage.getRunningSpellCooldowns(10000), (TCooldowns{{1, 1000, 1000}, {158, 2000, 600000}}))
        << "ascending ids, the table's cooldown as the total";
    m_Changes.clear();

    // Spell 1 ended at 11000 and is dropped. Spell 158 ends exactly at 12000 and is kept, since
    // removal needs an end before now.
    m_Storage.removeExpiredCooldowns(12000);
    EXPECT_EQ(m_Changes.count(), 1) << "spell 1 expired";
    EXPECT_TRUE(m_Storage.getRunningSpellCooldowns(12000).empty()) << "an end equal to now is not running";
    // Still stored at 12000: a shorter delay does not shorten it.
    m_Storage.setSpellCooldown(158, 11000);
    // 12000 - 11999 leaves 1. Had spell 158 been forgotten, its end would now be 11000 and the
    // list would be empty.
    EXPECT_EQ(m_Storage.getRunningSpellCooldowns(11999), (TCooldowns{{158, 1, 600000}}));

    m_Storage.removeExpiredCooldowns(12001);
    m_Storage.setSpellCooldown(158, 11000);
    EXPECT_EQ(m_Storage.getRunningSpellCooldowns(10000), (TCooldowns{{158, 1000, 600000}}))
        << "forgotten, so the shorter delay starts afresh";
    // Counted since the clear: two removals and two delays, one of which changed nothing.
    EXPECT_EQ(m_Changes.count(), 4);
}

TEST_F(TSpellStorageTest, spellMissingFromTheTableShouldBeKeptButNeverListed)
{
    m_Storage.setSpellCooldown(34, 20000);
    EXPECT_TRUE(m_Storage.getRunningSpellCooldowns(10000).empty());
    m_Storage.removeExpiredCooldowns(20001);
    EXPECT_EQ(m_Changes.count(), 2) << "it was stored, so its expiry is a change";
}

TEST_F(TSpellStorageTest, groupCooldownsShouldReportAllFourGroupsUntilReset)
{
    // An idle group is listed with 0 remaining and a total of 1, so dividing by the total stays
    // defined.
    EXPECT_EQ(m_Storage.getRunningSpellGroupCooldowns(0), (TCooldowns{{1, 0, 1}, {2, 0, 1}, {3, 0, 1}, {4, 0, 1}}));

    m_Storage.setSpellGroupCooldown(SpellGroupHealing, 5000, 7000);
    // The result holds groups 1 to 4 in order, so index 1 is group 2. From 5000 to 7000 the total
    // is 2000, and at 6000 half of it remains.
    EXPECT_EQ(m_Storage.getRunningSpellGroupCooldowns(6000)[1], (TSpellCooldownInfo{2, 1000, 2000}));
    // Past the end the remaining time stops at 0 and does not become -1000. The total is kept
    // until the removal below resets the group.
    EXPECT_EQ(m_Storage.getRunningSpellGroupCooldowns(8000)[1], (TSpellCooldownInfo{2, 0, 2000}));
    m_Storage.removeExpiredCooldowns(8000);
    EXPECT_EQ(m_Storage.getRunningSpellGroupCooldowns(8000)[1], (TSpellCooldownInfo{2, 0, 1}));

    m_Storage.setSpellGroupCooldown(SpellGroupAttack, 9000, 11000);
    m_Storage.setSpellGroupCooldown(SpellGroupAttack, 9500, 10000);
    EXPECT_EQ(m_Storage.getRunningSpellGroupCooldowns(9500)[0], (TSpellCooldownInfo{1, 500, 500}))
        << "a group's times are replaced, not lengthened";
    m_Storage.setSpellGroupCooldown(9, 0, 5000);
    EXPECT_EQ(m_Storage.getRunningSpellGroupCooldowns(0).size(), 4u) << "an unknown group is kept, not listed";
    // Four group cooldowns were set and one removal found something expired.
    EXPECT_EQ(m_Changes.count(), 5);
}

TEST_F(TSpellStorageTest, removingWithNothingExpiredShouldAnnounceNothing)
{
    m_Storage.setSpellCooldown(1, 5000);
    m_Storage.setSpellGroupCooldown(SpellGroupSupport, 1000, 5000);
    m_Changes.clear();
    // Both ends equal 5000, so neither the spell nor the group has expired yet; one millisecond
    // later both have.
    m_Storage.removeExpiredCooldowns(5000);
    m_Storage.removeExpiredCooldowns(0);
    EXPECT_EQ(m_Changes.count(), 0);
    m_Storage.removeExpiredCooldowns(5001);
    EXPECT_EQ(m_Changes.count(), 1) << "a spell and a group in one announcement";
}

} // namespace
} // namespace velmo::game
