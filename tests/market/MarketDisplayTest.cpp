/*
 * Checks what the market display shows for depot counts, categories, offers, and an item's details
 * and statistics. The category test installs the English translation and takes it out again; the
 * offer and detail tests expect text identifiers with their placeholders, so they do not hang on
 * any wording.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QDateTime>
#include <QSignalSpy>
#include <QTranslator>
#include "support/TIdTextsTranslation.h"
#include "support/TLogCapture.h"
#include "market/TMarketItemDetails.h"
#include "market/marketdisplay/MarketTexts.h"
#include "market/marketdisplay/TDisplayMarketCategory.h"
#include "market/marketdisplay/TDisplayMarketItem.h"
#include "market/marketdisplay/TDisplayMarketOffer.h"

namespace velmo::market {
namespace {

TEST(MarketDisplayTest, depotCountsShouldShortenFromTenThousandAndCapAtSixtyFiveThousand)
{
    // Thousands are cut, not rounded: 64999 gives 64k, and from 65000 on the text stays the same.
    const std::pair<int, const char *> cases[] = {{0, "0"},       {9999, "9999"},  {10000, "10k"},
                                                  {64999, "64k"}, {65000, "65k+"}, {2000000, "65k+"}};
    TDisplayMarketItem item(3031, QStringLiteral("coin"), nullptr);
    QSignalSpy changed(&item, &TDisplayMarketItem::itemCountInDepotChanged);
    for (const auto &[count, expected] : cases) {
        item.setItemCountInDepot(count);
        EXPECT_EQ(item.getPrettyItemCountInDepot(), QLatin1String(expected)) << count;
    }
    // The signal follows the count, not the text: 65000 and 2000000 both show 65k+, yet each of
    // the five rows after the first counts as a change.
    EXPECT_EQ(changed.count(), 5); // 0 was already the count
    EXPECT_TRUE(item.getDisplayItemCountInDepot());
    EXPECT_FALSE(TDisplayMarketItem(22118, QStringLiteral("store coin"), nullptr).getDisplayItemCountInDepot());
}

TEST(MarketDisplayTest, categoriesShouldFollowTheTableInDisplayOrderWithTheirEnglishNames)
{
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    QCoreApplication::installTranslator(&english);
    std::vector<int> order;
    for (const auto &pCategory : TDisplayMarketCategory::allCategories()) {
        order.push_back(pCategory->getCategoryIdentifier());
        EXPECT_FALSE(pCategory->getText().startsWith(QLatin1String("market_category")))
            << pCategory->getCategoryIdentifier();
    }
    // The order is not numeric: 23 stands between 13 and 14, and 99 comes last.
    EXPECT_EQ(order,
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 99}));
    EXPECT_EQ(TDisplayMarketCategory(1).getText(), QStringLiteral("Armors"));
    {
        testsupport::TLogCapture log;
        EXPECT_EQ(TDisplayMarketCategory::translateCategoryIdentifier(24), QStringLiteral("Unknown"));
        EXPECT_TRUE(log.warnings().join(QLatin1Char('\n')).contains(QStringLiteral("Unknown category identifier 24")));
    }
    // An installed translator serves the whole application, so it must not outlast this test:
    // others expect identifiers as texts.
    QCoreApplication::removeTranslator(&english);
    EXPECT_FALSE(TDisplayMarketCategory(16).isHandWeaponCategory());
    EXPECT_TRUE(TDisplayMarketCategory(17).isHandWeaponCategory());
    EXPECT_TRUE(TDisplayMarketCategory(99).isHandWeaponCategory());
}

TEST(MarketDisplayTest, offersShouldShowGroupedNumbersAnExactTotalAndTheirState)
{
    const testsupport::TIdTextsTranslation texts;
    TMarketOffer offer;
    offer.m_OfferID = TMarketOfferID{1700000000, 3};
    offer.m_Kind = MarketOfferKindBuy;
    offer.m_Amount = 64000;
    // This price fits 32 bits only unsigned, and the total, 64000 * 4000000000 = 256000000000000,
    // needs 64, so a narrower type on the way would show.
    offer.m_PiecePrice = 4000000000u;
    offer.m_State = 3;
    offer.m_CharacterName = QStringLiteral("Trader");
    const TDisplayMarketOffer display(offer, QStringLiteral("coin"), 12, true);
    EXPECT_EQ(display.getAmountText(), QStringLiteral("64,000"));
    EXPECT_EQ(display.getTotalPriceText(), QStringLiteral("256,000,000,000,000"));
    EXPECT_EQ(display.formatTotalValue(3), QStringLiteral("12,000,000,000"));
    // A negative amount gives 0, not a negative total or one wrapped around.
    EXPECT_EQ(display.formatTotalValue(-3), QStringLiteral("0"));
    EXPECT_EQ(display.getAuctionStatus(), QStringLiteral("market_status_bought %1 %2"));
    // The expected text is built in local time from the same seconds since the epoch, so the check
    // holds in whatever time zone it runs.
    EXPECT_EQ(display.getEndsAtTime(),
              QDateTime::fromSecsSinceEpoch(1700000000).toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    EXPECT_EQ(display.getTerminationTimestampUniqueIdentifier(), 3);
    // State 3 reads as sold here and as bought for the buy offer above; state 4 falls back to the
    // unknown text.
    EXPECT_EQ(marketOfferStateText(3, MarketOfferKindSell), QStringLiteral("market_status_sold %1 %2"));
    EXPECT_EQ(marketOfferStateText(4, MarketOfferKindSell), QStringLiteral("unknown"));
}

TEST(MarketDisplayTest, detailAndStatisticsLinesShouldShowOnlyTheSentTextsAndBothSides)
{
    const testsupport::TIdTextsTranslation texts;
    TMarketItemDetails details;
    // Two texts are set, so two lines are expected; the value takes the place of %1, and %2 stays
    // as it is.
    details.m_Texts[TMarketItemDetails::Armor] = QStringLiteral("2");
    details.m_Texts[TMarketItemDetails::Description] = QStringLiteral("shiny");
    // The rows add up to 2 + 1 = 3 transactions and 25 + 3000 = 3025 in price, and 3025 / 3 is cut
    // to 1008. Averaging the rows' own averages would give about 1506 instead.
    details.m_BuyStatistics = TMarketTransactionStatistics({{2, 25, 20, 5}, {1, 3000, 3000, 3000}});
    EXPECT_EQ(marketItemDetailsLines(details), (QStringList{QStringLiteral("market_stats_armor 2 %2"),
                                                            QStringLiteral("market_stats_description shiny %2.")}));
    // No sell statistics are set, yet their block appears with zeros; the average over 0
    // transactions must come out as 0.
    EXPECT_EQ(marketStatisticsLines(details), (QStringList{QStringLiteral("market_buy_offers_nocount %1 %2"),
                                                           QStringLiteral("  market_stats_number_of_transactions 3 %2"),
                                                           QStringLiteral("  market_stats_highest_price 3,000 %2"),
                                                           QStringLiteral("  market_stats_average_price 1,008 %2"),
                                                           QStringLiteral("  market_stats_lowest_price 5 %2"),
                                                           QStringLiteral("market_sell_offers_nocount %1 %2"),
                                                           QStringLiteral("  market_stats_number_of_transactions 0 %2"),
                                                           QStringLiteral("  market_stats_highest_price 0 %2"),
                                                           QStringLiteral("  market_stats_average_price 0 %2"),
                                                           QStringLiteral("  market_stats_lowest_price 0 %2")}));
}

} // namespace
} // namespace velmo::market
