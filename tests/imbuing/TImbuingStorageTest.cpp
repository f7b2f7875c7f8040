/*
 * Checks what an imbuing storage answers after one call to setImbuingData: its categories, its
 * imbuements by category or id, and the player's astral sources held against an imbuement's needs.
 * Each test fills its own storage, so no state passes between them.
 */
#include <gtest/gtest.h>
#include "imbuing/TImbuingStorage.h"

namespace velmo::imbuing {
namespace {

TImbuementInfo imbuement(quint32 id, const char *category, std::vector<TAstralSourceAmount> required = {})
{
    TImbuementInfo info;
    info.m_ImbuementID = id;
    info.m_Category = QString::fromUtf8(category);
    info.m_RequiredAstralSources = std::move(required);
    return info;
}

TEST(TImbuingStorageTest, categoriesShouldBeSortedByCodeUnitsAndEachListedOnce)
{
    TImbuingStorage storage;
    storage.setImbuingData(1, {}, {imbuement(1, "b"), imbuement(2, "a"), imbuement(3, "b"), imbuement(4, "B")}, {});

    // Code units put capitals before small letters: "B" is 66, "a" 97 and "b" 98. "B" and "b" are
    // therefore two categories.
    EXPECT_EQ(storage.imbuementCategories(), (std::vector<QString>{"B", "a", "b"}));
    const std::vector<TImbuementInfo> ofB = storage.imbuementsOfCategory("b");
    ASSERT_EQ(ofB.size(), 2u);
    EXPECT_EQ(ofB[0].m_ImbuementID, 1u);
    EXPECT_EQ(ofB[1].m_ImbuementID, 3u);
    EXPECT_TRUE(storage.imbuementsOfCategory("c").empty());
    ASSERT_NE(storage.findImbuement(3), nullptr);
    EXPECT_EQ(storage.findImbuement(3)->m_Category, QStringLiteral("b"));
    EXPECT_EQ(storage.findImbuement(9), nullptr);
}

TEST(TImbuingStorageTest, astralSourcesShouldTellWhetherThePlayerHoldsEnough)
{
    struct TCase
    {
        const char *m_Name;
        std::vector<TAstralSourceAmount> m_Owned;
        bool m_Enough;
        std::vector<int> m_OwnedCounts;
    };
    // Every case faces the same need: 5 of type 11 and 3 of type 12. In the last one the first
    // entry of type 11 holds 1, and the later 50 is neither added nor returned, so the counts are
    // 1 and 3.
    const std::vector<TCase> cases = {
        {"all there", {{11, 5, {}}, {12, 9, {}}}, true, {5, 9}},
        {"one short", {{11, 4, {}}, {12, 9, {}}}, false, {4, 9}},
        {"one missing entirely", {{12, 9, {}}}, false, {9}},
        {"none at all", {}, false, {}},
        {"first owned entry of a type counts", {{11, 1, {}}, {11, 50, {}}, {12, 3, {}}}, false, {1, 3}},
    };
    for (const TCase &testCase : cases) {
        TImbuingStorage storage;
        storage.setImbuingData(1, {}, {imbuement(7, "x", {{11, 5, "Claw"}, {12, 3, "Fang"}})}, testCase.m_Owned);
        // Starts as the opposite of the expected result, so a call that never writes it fails.
        bool enough = !testCase.m_Enough;
        const std::vector<TAstralSourceAmount> owned = storage.astralSourcesForImbuement(7, enough);
        EXPECT_EQ(enough, testCase.m_Enough) << testCase.m_Name;
        std::vector<int> counts;
        for (const TAstralSourceAmount &amount : owned) {
            counts.push_back(amount.m_Count);
        }
        EXPECT_EQ(counts, testCase.m_OwnedCounts) << testCase.m_Name;
    }
}

TEST(TImbuingStorageTest, anImbuementNotOnOfferShouldNeverBeEnough)
{
    TImbuingStorage storage;
    storage.setImbuingData(1, {}, {imbuement(7, "x")}, {{11, 5, {}}});
    // Starts true, so the unknown id 8 must actively set it to false.
    bool enough = true;
    EXPECT_TRUE(storage.astralSourcesForImbuement(8, enough).empty());
    EXPECT_FALSE(enough);
    // Needing nothing is enough.
    EXPECT_TRUE(storage.astralSourcesForImbuement(7, enough).empty());
    EXPECT_TRUE(enough);
}

} // namespace
} // namespace velmo::imbuing
