/*
 * Tests the market's state apart from protocol and dialog: category and name listings, offer
 * lists, depot counts, price statistics and the limits for new offers. Each test drives a
 * TMarketStorage through its setters and compares the resulting lists by id, or counts the change
 * signals with a spy. The storage reads level, vocation and bank balance from the fixture's player
 * data, so a test changes those before it asks for a result. Categories are given as numbers cast
 * to the enum.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "MarketTestCatalogue.h"
#include "support/TGeneratedAppearances.h"
#include "appearances/TAppearanceInstance.h"
#include "game/TPlayerData.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"

namespace velmo::market {
namespace {

using namespace test;

// The type is fixed to Coin even when a test files the offer under another object. The kind
// defaults to sell and does not decide which side the offer lands on; the caller does that by
// choosing the list.
TMarketOffer offer(quint32 timestamp, quint16 counter, quint32 amount, quint32 price, quint8 kind = MarketOfferKindSell)
{
    TMarketOffer result;
    result.m_OfferID = TMarketOfferID{timestamp, counter};
    result.m_Kind = kind;
    result.m_AppearanceTypeID = Coin;
    result.m_Amount = amount;
    result.m_PiecePrice = price;
    return result;
}

// Reduces the items to their ids in listed order, so one comparison covers both content and
// sorting.
std::vector<int> listedIds(const std::vector<TMarketCategoryItem> &items)
{
    std::vector<int> ids;
    for (const TMarketCategoryItem &item : items) {
        ids.push_back(item.m_AppearanceTypeID);
    }
    return ids;
}

// Timestamp and counter together identify an offer, as two offers may share either one.
std::vector<std::pair<quint32, quint16>> offerIds(const std::vector<TMarketOffer> &offers)
{
    std::vector<std::pair<quint32, quint16>> ids;
    for (const TMarketOffer &each : offers) {
        ids.emplace_back(each.m_OfferID.m_Timestamp, each.m_OfferID.m_Counter);
    }
    return ids;
}

// The storage comes last because it is built from the two members above it, which are initialised
// in declaration order.
class TMarketStorageTest : public ::testing::Test
{
protected:
    static std::shared_ptr<appearances::TAppearancesManager> appearances()
    {
        // Generated once and shared by the tests of this suite, so they must not change it. Player
        // data and storages are made anew for each test.
        static const auto pAppearances = marketTestAppearances();
        return pAppearances;
    }

    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
    // Runs at once as the member's initialiser, because the storage needs its traded types set
    // before the market storage is built on it.
    std::shared_ptr<TMarketAppearanceStorage> m_pAppearanceStorage = [] {
        auto pStorage =
            std::make_shared<TMarketAppearanceStorage>(testsupport::generatedAppearanceInstanceFactory(appearances()));
        pStorage->setAppearanceTypes(appearances()->getMarketAppearances());
        return pStorage;
    }();
    TMarketStorage m_Storage{m_pAppearanceStorage, m_pPlayerData};
};

// Category 99 gathers the weapon categories, here ammunition, axes, swords and wands, in one list
// sorted by name and not by category. Category 22 has no type in the catalogue and gives an empty
// list.
TEST_F(TMarketStorageTest, categoriesShouldListTheirTypesByNameAndAllWeaponsEveryWeapon)
{
    const struct
    {
        int m_Category;
        std::vector<int> m_Expected;
    } cases[] = {
        {4, {Bag, BigBag}}, // equal names in id order
        {20, {GiantSword}},
        {99, {Arrow, Axe, GiantSword, Wand}},
        {22, {}},
    };
    for (const auto &each : cases) {
        m_Storage.selectCategory(static_cast<EMarketCategory>(each.m_Category), TMarketFilters());
        EXPECT_EQ(listedIds(m_Storage.getCategoryItems()), each.m_Expected) << "category " << each.m_Category;
    }
    // The search ignores case and matches inside a name: "A" finds "giant sword" and "wand of
    // vortex". Sorting ignores case too, or the two bags would come before "arrow". An empty text
    // lists nothing instead of everything.
    m_Storage.searchByName(QStringLiteral("A"), TMarketFilters());
    EXPECT_EQ(listedIds(m_Storage.getCategoryItems()), (std::vector<int>{Arrow, Axe, Bag, BigBag, GiantSword, Wand}));
    // This refers into the current list, so it must be read before the next search replaces that
    // list.
    const TMarketCategoryItem &first = m_Storage.getCategoryItems().front();
    ASSERT_NE(first.m_pAppearanceInstance, nullptr);
    EXPECT_EQ(first.m_pAppearanceInstance->getAppearanceType()->getId(), Arrow);
    EXPECT_EQ(first.m_MarketProperties.m_Name, QStringLiteral("arrow"));
    m_Storage.searchByName(QString(), TMarketFilters());
    EXPECT_TRUE(m_Storage.getCategoryItems().empty());
}

// The first two filters each drop the giant sword, which needs level 55 and a knight, and keep the
// wand, which is open from level 7 and to this vocation. The hand filters also drop the arrow,
// which has no hand slot. Both together leave nothing, because a weapon cannot be one-handed and
// two-handed at once.
TEST_F(TMarketStorageTest, filtersShouldNarrowTheListByLevelProfessionAndHands)
{
    m_pPlayerData->setLevel(20);
    m_pPlayerData->setVocation(3);
    const struct
    {
        TMarketFilters m_Filters;
        std::vector<int> m_Expected;
    } cases[] = {
        {{true, false, false, false}, {Arrow, Axe, Wand}},
        {{false, true, false, false}, {Arrow, Axe, Wand}},
        {{false, false, true, false}, {Axe, Wand}},
        {{false, false, false, true}, {GiantSword}},
        {{false, false, true, true}, {}},
    };
    for (const auto &each : cases) {
        m_Storage.selectCategory(static_cast<EMarketCategory>(99), each.m_Filters);
        EXPECT_EQ(listedIds(m_Storage.getCategoryItems()), each.m_Expected);
    }
}

// A repeated request with the same filters does not list again. The signals come from the first
// selection, the changed filter and the first search, which makes three for five calls.
TEST_F(TMarketStorageTest, theSameCategoryAndFiltersShouldBeListedOnce)
{
    QSignalSpy listed(&m_Storage, &TMarketStorage::categoryItemListUpdated);
    m_Storage.selectCategory(static_cast<EMarketCategory>(4), TMarketFilters());
    m_Storage.selectCategory(static_cast<EMarketCategory>(4), TMarketFilters());
    EXPECT_EQ(listed.count(), 1);
    m_Storage.selectCategory(static_cast<EMarketCategory>(4), TMarketFilters{true, false, false, false});
    m_Storage.searchByName(QStringLiteral("bag"), TMarketFilters{true, false, false, false});
    m_Storage.searchByName(QStringLiteral("bag"), TMarketFilters{true, false, false, false});
    EXPECT_EQ(listed.count(), 3);
}

// A day holds the number of transactions, the total, the highest and the lowest price. Two sales
// for 25 average 12.5, which is rounded up to 13. Without any day the prices are 0, so nothing is
// divided by a count of zero.
TEST_F(TMarketStorageTest, statisticsShouldAverageRoundedAndSumInSixtyFourBits)
{
    EXPECT_EQ(TMarketTransactionStatistics().getLowestPrice(), 0u);
    EXPECT_EQ(TMarketTransactionStatistics().getAveragePrice(), 0u);
    const TMarketTransactionStatistics twelveAndAHalf({{2, 25, 20, 5}});
    EXPECT_EQ(twelveAndAHalf.getAveragePrice(), 13u);
    // Two days whose totals overflow 32 bits together.
    const TMarketTransactionStatistics busy(
        {{2, 4000000000u, 3000000000u, 1000000000u}, {2, 4000000000u, 2500000000u, 900u}});
    // The total of 8,000,000,000 is above the 32-bit maximum of 4,294,967,295. Divided by the 4
    // transactions of both days it gives 2,000,000,000, while the highest price comes from the
    // first day and the lowest from the second.
    EXPECT_EQ(busy.getTotalPrice(), 8000000000ull);
    EXPECT_EQ(busy.getAveragePrice(), 2000000000u);
    EXPECT_EQ(busy.getHighestPrice(), 3000000000u);
    EXPECT_EQ(busy.getLowestPrice(), 900u);
}

// A second answer for the same object is a change to the list: amount 0 removes offer 2, offer 3
// goes from 5 to 7 pieces, offer 4 is new and offer 1, which is not mentioned, stays. Sorted by
// price the rest is 9, 10 and 12.
TEST_F(TMarketStorageTest, refreshingOneObjectShouldMergeAndAnotherObjectShouldReplace)
{
    m_Storage.setMarketOffers(Coin,
                              TMarketOfferList{{}, {offer(100, 1, 5, 10), offer(100, 2, 5, 11), offer(100, 3, 5, 12)}});
    QSignalSpy changed(&m_Storage, &TMarketStorage::marketOffersChanged);
    m_Storage.setMarketOffers(Coin,
                              TMarketOfferList{{}, {offer(100, 2, 0, 11), offer(100, 3, 7, 12), offer(90, 4, 1, 9)}});
    ASSERT_EQ(changed.count(), 1);
    const std::vector<TMarketOffer> &sells = m_Storage.getMarketOffers().m_SellOffers;
    EXPECT_EQ(offerIds(sells), (std::vector<std::pair<quint32, quint16>>{{90, 4}, {100, 1}, {100, 3}}));
    EXPECT_EQ(sells[2].m_Amount, 7u);

    // Another object replaces both sides, so the coin's sell offers go although this answer has
    // none of its own.
    m_Storage.setMarketOffers(Bag, TMarketOfferList{{offer(50, 1, 1, 3, MarketOfferKindBuy)}, {}});
    EXPECT_TRUE(m_Storage.getMarketOffers().m_SellOffers.empty());
    EXPECT_EQ(m_Storage.getMarketOffers().m_BuyOffers.size(), 1u);

    // The own offers are another listing: browsing the bag again replaces its offers too.
    m_Storage.setMarketOwnOffers(TMarketOfferList{{offer(1, 1, 1, 1)}, {}});
    // Had the storage still treated the bag as the current listing, this answer would be merged
    // and offer 50 would stay beside offer 60.
    m_Storage.setMarketOffers(Bag, TMarketOfferList{{offer(60, 1, 1, 3, MarketOfferKindBuy)}, {}});
    EXPECT_EQ(offerIds(m_Storage.getMarketOffers().m_BuyOffers), (std::vector<std::pair<quint32, quint16>>{{60, 1}}));
}

// Both sides get the same offers, with each tie in reverse order. The best price is the highest
// for buy offers and the lowest for sell offers, so 8 leads on one side and 5 on the other. Equal
// prices go by the earlier timestamp, then by the lower counter.
TEST_F(TMarketStorageTest, offersShouldSortByBestPriceThenTimestampThenCounter)
{
    m_Storage.setMarketOffers(
        Coin, TMarketOfferList{{offer(9, 1, 1, 5, 0), offer(3, 2, 1, 8, 0), offer(3, 1, 1, 8, 0), offer(1, 1, 1, 5, 0)},
                               {offer(9, 1, 1, 5), offer(3, 2, 1, 8), offer(3, 1, 1, 8), offer(1, 1, 1, 5)}});
    using Ids = std::vector<std::pair<quint32, quint16>>;
    EXPECT_EQ(offerIds(m_Storage.getMarketOffers().m_BuyOffers), (Ids{{3, 1}, {3, 2}, {1, 1}, {9, 1}}));
    EXPECT_EQ(offerIds(m_Storage.getMarketOffers().m_SellOffers), (Ids{{1, 1}, {9, 1}, {3, 1}, {3, 2}}));
}

// Category 23 lists just the store coin, whose count is set by its own method but read through
// getDepotCount like the others.
TEST_F(TMarketStorageTest, depotAndCoinCountsShouldRefreshTheListedObjectsWhenTheirCountChanges)
{
    m_Storage.selectCategory(static_cast<EMarketCategory>(23), TMarketFilters());
    ASSERT_EQ(listedIds(m_Storage.getCategoryItems()), (std::vector<int>{StoreCoin}));
    QSignalSpy refreshed(&m_Storage, &TMarketStorage::categoryItemPropertyUpdated);
    QSignalSpy offers(&m_Storage, &TMarketStorage::marketOffersChanged);

    m_Storage.setDepotCounts({{Coin, 10}});
    EXPECT_EQ(refreshed.count(), 0); // the coin object is not listed
    m_Storage.setStoreCoinCount(250);
    EXPECT_EQ(refreshed.count(), 1);
    EXPECT_EQ(m_Storage.getDepotCount(StoreCoin), 250);
    m_Storage.setStoreCoinCount(250);
    EXPECT_EQ(refreshed.count(), 1);
    // The three calls that set counts give three of these signals, though just one of them changed
    // the count of a listed object.
    EXPECT_EQ(offers.count(), 3);

    // Resetting keeps the known counts. A type without a count reads as 0.
    m_Storage.reset();
    EXPECT_EQ(m_Storage.getDepotCount(Coin), 10);
    EXPECT_EQ(m_Storage.getDepotCount(StoreCoin), 250);
    EXPECT_EQ(m_Storage.getDepotCount(Bag), 0);
}

// The allowed amount is the smallest of several limits: the type's maximum per offer, the depot
// when selling, and the gold. A seller needs gold for the fee alone, a buyer for price and fee
// together: 1020 gold buys 1000 pieces at 1 plus the smallest fee of 20, and 1019 buys 999. A
// price of 0 allows nothing.
TEST_F(TMarketStorageTest, newOffersShouldBeLimitedByTypeGoldFeeAndDepot)
{
    // 70000 coins exceed the 64000 allowed for a cumulative type, so there the type decides; 3
    // bags are below the 2000 of a single object, so there the depot does.
    m_Storage.setDepotCounts({{Coin, 70000}, {Bag, 3}});
    const struct
    {
        quint64 m_Balance;
        quint16 m_Type;
        quint8 m_Kind;
        quint32 m_Price;
        quint32 m_Expected;
    } cases[] = {
        {19, Coin, MarketOfferKindSell, 1, 0},       // too poor for the smallest fee
        {1000, Coin, MarketOfferKindSell, 1, 64000}, // no fee limit; the cumulative limit
        {1000, Bag, MarketOfferKindSell, 1, 3},      // the depot
        {500, Coin, MarketOfferKindSell, 100, 499},  // (500 * 100 - 99) / 100
        {100, Coin, MarketOfferKindSell, 0, 0},
        {1020, Coin, MarketOfferKindBuy, 1, 1000}, // 1000 pieces and the fee of 20
        {1019, Coin, MarketOfferKindBuy, 1, 999},
        {10, Coin, MarketOfferKindBuy, 1, 0},
        {100000000, Bag, MarketOfferKindBuy, 1, 2000},  // the limit of a single object
        {100000000, Axe + 1, MarketOfferKindBuy, 1, 0}, // not traded
        {100, Coin, MarketOfferKindBuy, 0, 0},
    };
    for (const auto &each : cases) {
        // The balance is read when the amount is asked for, so setting it here is enough for each
        // case.
        m_pPlayerData->setBankBalance(each.m_Balance);
        EXPECT_EQ(m_Storage.getMaximumOfferCreationAmount(each.m_Type, each.m_Kind, each.m_Price), each.m_Expected)
            << "balance " << each.m_Balance << " type " << each.m_Type << " kind " << int(each.m_Kind);
    }
}

// Category 4 holds two bags without an animation and category 9 the animated torch. The same time
// step refreshes only the second list, and selecting a category gives no refresh signal itself.
TEST_F(TMarketStorageTest, framesShouldAdvanceOnlyListsWithAnAnimatedObject)
{
    QSignalSpy refreshed(&m_Storage, &TMarketStorage::categoryItemPropertyUpdated);
    m_Storage.selectCategory(static_cast<EMarketCategory>(4), TMarketFilters());
    m_Storage.updateForNextFrame(1000);
    EXPECT_EQ(refreshed.count(), 0);
    m_Storage.selectCategory(static_cast<EMarketCategory>(9), TMarketFilters());
    ASSERT_EQ(listedIds(m_Storage.getCategoryItems()), (std::vector<int>{Torch}));
    m_Storage.updateForNextFrame(1000);
    EXPECT_EQ(refreshed.count(), 1);
}

// An id that is not traded, here 1, gets a placeholder name and a null type. Cumulative types may
// be offered up to 64000 at once, others up to 2000.
TEST_F(TMarketStorageTest, theAppearanceStorageShouldNameAndLimitItsTypes)
{
    EXPECT_EQ(m_pAppearanceStorage->getName(GiantSword), QStringLiteral("giant sword"));
    EXPECT_EQ(m_pAppearanceStorage->getName(1), QStringLiteral("unknown item"));
    EXPECT_EQ(m_pAppearanceStorage->getMaximumOfferAmount(StoreCoin), 64000u);
    EXPECT_EQ(m_pAppearanceStorage->getMaximumOfferAmount(Wand), 2000u);
    EXPECT_EQ(m_pAppearanceStorage->findType(1), nullptr);
}

} // namespace
} // namespace velmo::market
