/*
 * Checks the price and amount arithmetic of a single good, and when two goods count as equal. The
 * tables cover bags of 20 places at 20 gold each, where a cumulative good takes one place per
 * stack of 100. Prices and money reach the limits of their types, so sums must be formed in 64
 * bits and must not wrap.
 */
#include <gtest/gtest.h>
#include "trade/TNPCTradableGood.h"
#include "TradeTestObjects.h"

namespace velmo::trade {
namespace {

TNPCTradableGood good(quint16 TypeId, quint32 BuyPrice, quint32 Weight)
{
    TNPCTradableGood result;
    // Coin is the cumulative type and gets a count of 1; -1 stands for an object without a count.
    result.m_pAppearanceInstance = test::tradeInstance(TypeId, TypeId == test::Coin ? 1 : -1);
    result.m_Name = QStringLiteral("good");
    result.m_BuyPrice = BuyPrice;
    result.m_SellPrice = 1;
    result.m_Weight = Weight;
    return result;
}

TEST(TNPCTradableGoodTest, shoppingBagsAddTwentyPerTwentyObjectsOrStacks)
{
    struct Case
    {
        // A started bag is paid in full: 30 bags of goods need two shopping bags, so 5 * 30 + 2 *
        // 20 = 190, while exactly 20 need only one. For coins the stacks are counted first: 101
        // coins are two stacks and still one bag.
        quint16 type;
        quint32 price;
        quint8 amount;
        quint64 expected;
    } const cases[] = {
        {test::Bag, 5, 30, 150 + 2 * 20},
        {test::Bag, 5, 20, 100 + 20},
        {test::Bag, 5, 21, 105 + 2 * 20},
        {test::Coin, 1, 100, 100 + 20},  // one stack, one bag
        {test::Coin, 1, 101, 101 + 20},  // two stacks still fit one bag
        {test::Bag, 0xFFFFFFFFu, 100, 100ull * 0xFFFFFFFFu + 5 * 20}, // no 32-bit wrap
    };
    for (const Case &c : cases) {
        EXPECT_EQ(good(c.type, c.price, 100).priceIncludingBackpacks(c.amount), c.expected)
            << c.type << " x" << int(c.amount);
    }
}

TEST(TNPCTradableGoodTest, maximumBuyAmountIsTheSmallestLimitAndNeverAboveOneHundred)
{
    // Without bags the limits are whole quotients: 75 / 10 gives 7 by money, 350 / 100 gives 3 by
    // capacity. A price or weight of 0 sets no limit of its own, and must not be divided by.
    struct Case
    {
        const char *what;
        quint16 type;
        quint32 price;
        quint32 weight;
        quint64 money;
        quint32 capacity;
        bool ignoreCapacity;
        bool bags;
        quint8 expected;
    } const cases[] = {
        {"money limits", test::Bag, 10, 100, 75, 100000, false, false, 7},
        {"capacity limits", test::Bag, 10, 100, 100000, 350, false, false, 3},
        {"ignored capacity", test::Bag, 10, 100, 500, 0, true, false, 50},
        {"unlimited money and ignored capacity", test::Bag, 1, 1, ~0ull, 0, true, false, 100},
        {"unlimited money with bags", test::Bag, 1, 1, ~0ull, 0, true, true, 100},
        {"free goods", test::Bag, 0, 100, 0, 1000, false, false, 10},
        {"weightless goods", test::Bag, 10, 0, 80, 0, false, false, 8},
        {"free and weightless", test::Bag, 0, 0, 0, 0, false, true, 100},
        // One full bag of 20 at 10 costs 220; 230 leaves 230 - 240 < 0 after the next bag.
        {"money exactly for full bags", test::Bag, 10, 1, 220, 100000, false, true, 20},
        // 300 - (220 + 20) = 60 buys 6 more in a second bag.
        {"rest after full bags", test::Bag, 10, 1, 300, 100000, false, true, 26},
        // A full bag weighs 1800 + 20 * 100; 5800 leaves 200 after it and the next bag.
        {"capacity with bags", test::Bag, 1, 100, 100000, 5800, false, true, 22},
        {"too little capacity for a bag", test::Bag, 1, 100, 100000, 1700, false, true, 0},
        {"stacks of a cumulative good per bag", test::Coin, 1, 1, 5000, 100000, false, true, 100},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(good(c.type, c.price, c.weight).maximumBuyAmount(c.money, c.capacity, c.ignoreCapacity, c.bags),
                  c.expected)
            << c.what;
    }
}

TEST(TNPCTradableGoodTest, goodsAreEqualOnlyWithEquivalentObjectsAndEqualValues)
{
    const TNPCTradableGood a = good(test::Bag, 10, 100);
    // A re-sorted copy of the list holds the same objects.
    const TNPCTradableGood copy = a;
    EXPECT_EQ(a, copy);
    TNPCTradableGood otherPrice = a;
    otherPrice.m_BuyPrice = 11;
    EXPECT_NE(a, otherPrice);
    TNPCTradableGood otherType = a;
    // Price, name and weight stay the same here, so the object's type alone must make the
    // difference.
    otherType.m_pAppearanceInstance = test::tradeInstance(test::Flask);
    EXPECT_NE(a, otherType);
    TNPCTradableGood noObject = a;
    noObject.m_pAppearanceInstance.reset();
    // A good without an object equals nothing, not even itself, so code that searches a list by
    // equality will not find it.
    EXPECT_NE(noObject, noObject);
}

} // namespace
} // namespace velmo::trade
