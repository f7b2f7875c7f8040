/*
 * Checks the objects that present store data to QML: offers, products, categories, balances and
 * the transaction history. Each test fills a plain store struct, wraps it in its QML counterpart
 * and compares the texts and states that come out. Offers also share a clock that the tests set by
 * hand, so the time left in a sale is exact and can be moved on without waiting. The fixture's
 * translated texts put their arguments in brackets, which makes a wrong text id, value or argument
 * order visible in the result.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QVariant>
#include "gamewindow/TPlaceholderTranslator.h"
#include "support/QStringPrinting.h"
#include "support/TManualClock.h"
#include "store/storedisplay/TQmlStoreBalance.h"
#include "store/storedisplay/TQmlStoreCategory.h"
#include "store/storedisplay/TQmlStoreOffer.h"
#include "store/storedisplay/TQmlStoreProduct.h"
#include "store/storedisplay/TQmlStoreTransactionHistoryPage.h"
#include "store/storedisplay/TQmlTransactionHistoryEntry.h"

namespace velmo::store {
namespace {

// A fixed present in seconds since the epoch; sale ends are given relative to it, so the expected
// remaining times do not depend on when the tests run.
constexpr qint64 Now = 1700000000;
constexpr qint64 Hour = 3600;
constexpr qint64 Day = 24 * Hour;

/// Texts that show which id was used and every number put into it.
class StoreDisplayTest : public ::testing::Test
{
protected:
    StoreDisplayTest()
    {
        m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(Now);
    }

    // A saleEndFromNow of 0 stores a sale end of 0, which stands for an offer without an end, not
    // for one ending at this moment. Other values are added to Now: -1 gives 1699999999, a sale
    // that ended a second ago.
    TStoreOffer saleOffer(quint32 price, quint32 regularPrice, int highlight, qint64 saleEndFromNow) const
    {
        TStoreOffer offer;
        offer.m_OfferID = 17;
        offer.m_Name = QStringLiteral("Mount");
        // The "%1" belongs to the offer's own text. If the description were put into the sale text
        // before other arguments were filled in, a later arg() would replace it, and the
        // comparisons below would show that.
        offer.m_Description = QStringLiteral("Rides 50%1 faster");
        offer.m_Price = price;
        offer.m_RegularPrice = regularPrice;
        offer.m_HighlightState = highlight;
        offer.m_SaleEnd = saleEndFromNow == 0 ? 0 : quint32(Now + saleEndFromNow);
        return offer;
    }

    // Singular and plural forms have separate ids with different words, so the tests can tell
    // which one was picked. The objects under test are not handed this member; it lives as long as
    // the fixture and so covers those a test creates.
    testsupport::TPlaceholderTranslator m_Texts{{
        {"store_coin_amount", "one coin [%1]"},
        {"store_coin_amount_plural", "coins [%1]"},
        {"store_offer_sale_timed_day", "day [%1]"},
        {"store_offer_sale_timed_day_plural", "days [%1]"},
        {"store_offer_sale_timed_hour", "hour [%1]"},
        {"store_offer_sale_timed_hour_plural", "hours [%1]"},
        {"store_offer_sale_timed_minutes", "minutes"},
        {"store_offer_sale_short", "short [%1|%2]"},
        {"store_offer_sale_description", "sale [%1|%2|%3|%4|%5|%6]"},
        {"store_transaction_gift", "gift"},
        {"store_transaction_refund", "refund"},
    }};
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
};

TEST_F(StoreDisplayTest, anOfferShouldBeOnSaleOnlyWhenMarkedEndingAndCheaperThanItsRegularPrice)
{
    constexpr auto None = TQmlStoreOffer::STATE_NONE;
    constexpr auto Sale = TQmlStoreOffer::STATE_SALE;
    // The discount is the rounded saving on the regular price: 800 of 1000 gives 20, and 1 of 3
    // gives 66.7, shown as 67. It is 0 when the regular price is missing or equal, but stays at 20
    // after the sale has ended. Remaining time uses the largest full unit, rounded down: 36 hours
    // read as "day [1]", and 3599 seconds as "minutes". The sale label disappears once an end has
    // passed, yet stays when there is no end at all.
    const struct
    {
        const char *m_Label;
        quint32 m_Price;
        quint32 m_RegularPrice;
        int m_Highlight;
        qint64 m_SaleEndFromNow;
        bool m_OnSale;
        int m_Discount;
        const char *m_Remaining;
        TQmlStoreOffer::EQmlHighlightState m_Shown; ///< The label the offer wears.
    } cases[] = {
        {"36 hours left", 800, 1000, StoreHighlightSale, 36 * Hour, true, 20, "day [1]", Sale},
        {"three days left", 800, 1000, StoreHighlightSale, 3 * Day + 5, true, 20, "days [3]", Sale},
        {"an hour and a bit", 1, 3, StoreHighlightSale, Hour + 5, true, 67, "hour [1]", Sale},
        {"five hours", 800, 1000, StoreHighlightSale, 5 * Hour, true, 20, "hours [5]", Sale},
        {"under an hour", 800, 1000, StoreHighlightSale, Hour - 1, true, 20, "minutes", Sale},
        {"one second left", 800, 1000, StoreHighlightSale, 1, true, 20, "minutes", Sale},
        {"ended a second ago", 800, 1000, StoreHighlightSale, -1, false, 20, "", None},
        {"ended a day ago", 800, 1000, StoreHighlightSale, -Day, false, 20, "", None},
        {"without a sale end", 800, 1000, StoreHighlightSale, 0, false, 20, "", Sale},
        {"no regular price", 800, 0, StoreHighlightSale, 36 * Hour, false, 0, "day [1]", Sale},
        {"regular price equal", 800, 800, StoreHighlightSale, 36 * Hour, false, 0, "day [1]", Sale},
        {"marked new", 800, 1000, StoreHighlightNew, 36 * Hour, false, 20, "day [1]", TQmlStoreOffer::STATE_NEW},
        {"marked timed", 800, 1000, StoreHighlightTimed, 36 * Hour, false, 20, "day [1]", TQmlStoreOffer::STATE_TIMED},
    };
    for (const auto &c : cases) {
        const TQmlStoreOffer offer(saleOffer(c.m_Price, c.m_RegularPrice, c.m_Highlight, c.m_SaleEndFromNow), m_pClock);
        EXPECT_EQ(offer.isOnSale(), c.m_OnSale) << c.m_Label;
        EXPECT_EQ(offer.getDiscountPercent(), c.m_Discount) << c.m_Label;
        EXPECT_EQ(offer.getRemainingSaleTime(), QString::fromUtf8(c.m_Remaining)) << c.m_Label;
        EXPECT_EQ(offer.getHighlightState(), c.m_Shown) << c.m_Label;
        // The long sale description depends on the formatted end date, so it has its own test.
        // Here an offer that is not on sale must give an empty short text and its plain
        // description, even if it has a discount or time remaining.
        if (c.m_OnSale) {
            EXPECT_EQ(offer.getSaleStringShort(),
                      QStringLiteral("short [%1|%2]").arg(c.m_Discount).arg(QString::fromUtf8(c.m_Remaining)))
                << c.m_Label;
        } else {
            EXPECT_EQ(offer.getSaleStringShort(), QString()) << c.m_Label;
            EXPECT_EQ(offer.getDescription(), QStringLiteral("Rides 50%1 faster")) << c.m_Label;
        }
    }
}

TEST_F(StoreDisplayTest, aSaleDescriptionShouldKeepTheOffersOwnTextAndCountDownWithTheClock)
{
    const TQmlStoreOffer offer(saleOffer(800, 1000, StoreHighlightSale, 36 * Hour), m_pClock);
    // fromSecsSinceEpoch() gives local time, so the expected date is computed here rather than
    // written out; a fixed text would match in one time zone and fail in others.
    const QString end = QDateTime::fromSecsSinceEpoch(Now + 36 * Hour).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The arguments are the end, time left, price, discount, regular price and the offer's own
    // text. The expected string is joined with + because arg() would treat the "%1" in the offer's
    // text as a placeholder.
    EXPECT_EQ(offer.getDescription(),
              QStringLiteral("sale [") + end + QStringLiteral("|day [1]|coins [800]|20|coins [1,000]|Rides 50%1 faster]"));

    // The offer holds the same clock object, so moving it changes what the existing offer reports:
    // 36 - 30 leaves 6 hours. Texts must therefore be worked out on reading, not stored when the
    // offer is made.
    m_pClock->m_DateTime = m_pClock->m_DateTime.addSecs(30 * Hour);
    EXPECT_EQ(offer.getSaleStringShort(), QStringLiteral("short [20|hours [6]]"));
    // Made before the sale ended and read after it: no sale any more.
    m_pClock->m_DateTime = m_pClock->m_DateTime.addSecs(6 * Hour);
    // 30 + 6 hours put the clock exactly on the sale end, so the end second itself no longer
    // counts as part of the sale.
    EXPECT_EQ(offer.getSaleStringShort(), QString());
    EXPECT_EQ(offer.getDescription(), QStringLiteral("Rides 50%1 faster"));
}

TEST_F(StoreDisplayTest, anOfferShouldCarryItsValuesProductsAndTheHighlightAsSent)
{
    // Highlight 7 is none of the named states used above. An offer passes such a number through
    // unchanged, whereas a category turns an unknown one into 0.
    TStoreOffer stored = saleOffer(12345, 0, 7, 0);
    stored.m_CanBeBought = true;
    stored.m_DisabledReason = QStringLiteral("none");
    stored.m_ImageIdentifiers = {QStringLiteral("a.png"), QStringLiteral("b.png")};
    stored.m_Products = {TStoreProduct{QStringLiteral("first"), QStringLiteral("one"), {QStringLiteral("c.png")}, {}},
                         TStoreProduct{QStringLiteral("second"), QString(), {}, {}}};
    const TQmlStoreOffer offer(stored, m_pClock);
    EXPECT_EQ(offer.getOfferID(), 17);
    EXPECT_EQ(offer.getPrice(), 12345);
    EXPECT_EQ(offer.getPriceString(), QStringLiteral("coins [12,345]"));
    EXPECT_EQ(int(offer.getHighlightState()), 7);
    EXPECT_TRUE(offer.canBeBought());
    EXPECT_EQ(offer.getImageIdentifiers(), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
    ASSERT_EQ(offer.getProducts().size(), 2);
    const auto *first = qobject_cast<TQmlStoreProduct *>(offer.getProducts().at(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getName(), QStringLiteral("first"));
    EXPECT_EQ(first->getImageIdentifiers(), QStringList{QStringLiteral("c.png")});
    // Read through the Qt property, the way QML reaches it, so renaming the property would fail
    // here even if the getter still worked.
    EXPECT_EQ(offer.getProducts().at(1)->property("name").toString(), QStringLiteral("second"));

    // An offer QML makes has no clock and no sale.
    const TQmlStoreOffer empty;
    EXPECT_EQ(empty.getSaleStringShort(), QString());
    // The price text needs neither a clock nor stored offer data; a price of 0 takes the plural
    // wording.
    EXPECT_EQ(empty.getPriceString(), QStringLiteral("coins [0]"));
}

TEST_F(StoreDisplayTest, coinAmountsShouldUseTheSingularForExactlyOneCoinOnly)
{
    const std::pair<TStoreCredits, const char *> cases[] = {
        {0, "coins [0]"}, {1, "one coin [1]"}, {2, "coins [2]"}, {25000, "coins [25,000]"}, {-1, "coins [-1]"}};
    for (const auto &[credits, expected] : cases) {
        // Total and confirmed amounts are equal, so one expected text serves both getters. The
        // second argument is the updating flag, which the last case of this test sets to true.
        const TQmlStoreBalance balance(TStoreBalance{credits, credits, true}, false);
        EXPECT_EQ(balance.getTotalBalanceString(), QString::fromUtf8(expected)) << credits;
        EXPECT_EQ(balance.getConfirmedBalanceString(), QString::fromUtf8(expected)) << credits;
    }
    // Without coin wording the number stands alone but keeps its thousands separator, and an
    // amount of 1 gets no singular text. Different amounts are used so that mixing up the two
    // getters would show.
    TQmlStoreBalance market(TStoreBalance{25000, 1, true}, false);
    market.setUseCoinWording(false);
    EXPECT_EQ(market.getTotalBalanceString(), QStringLiteral("25,000"));
    EXPECT_EQ(market.getConfirmedBalanceString(), QStringLiteral("1"));

    // A default balance is the state before an amount has arrived: it is marked invalid and still
    // reads as 0, so callers have to ask isValid() to tell it from an empty account.
    const TQmlStoreBalance initial(TStoreBalance{}, true);
    EXPECT_FALSE(initial.isValid());
    EXPECT_TRUE(initial.isUpdating());
    EXPECT_EQ(initial.getTotalBalance(), 0);
}

TEST_F(StoreDisplayTest, historyEntriesShouldShowGiftRefundOrTheSignedAmount)
{
    using E = TQmlTransactionHistoryEntry;
    // Kinds 1 and 2 replace the amount with a word, whatever its sign. Kind 0 and the unknown kind
    // 3 go by the sign, where zero counts as positive and is written "+0".
    const struct
    {
        quint8 m_Kind;
        TStoreCredits m_Amount;
        const char *m_Change;
        E::EQmlTransactionType m_Type;
    } cases[] = {
        {0, 0, "+0", E::TRANSACTION_TYPE_POSITIVE},
        {0, 1234, "+1,234", E::TRANSACTION_TYPE_POSITIVE},
        {0, -1500, "-1,500", E::TRANSACTION_TYPE_NEGATIVE},
        {1, -250, "gift", E::TRANSACTION_TYPE_GIFT_OR_REFUND},
        {2, 250, "refund", E::TRANSACTION_TYPE_GIFT_OR_REFUND},
        {3, -5, "-5", E::TRANSACTION_TYPE_NEGATIVE},
    };
    for (const auto &c : cases) {
        const E entry(TStoreTransactionHistoryEntry{quint32(Now), c.m_Kind, c.m_Amount, QStringLiteral("x")});
        EXPECT_EQ(entry.getChangeText(), QString::fromUtf8(c.m_Change)) << int(c.m_Kind) << " " << c.m_Amount;
        EXPECT_EQ(entry.getTransactionType(), c.m_Type) << int(c.m_Kind) << " " << c.m_Amount;
    }
}

TEST_F(StoreDisplayTest, aHistoryPageShouldOfferOnlyThePagesThatExist)
{
    // Pages count from 0, so with 3 pages page 2 is the last and has no next one. The row with 0
    // pages matters because the counts are unsigned: a check against pages - 1 would wrap to
    // 4294967295 and offer a page that does not exist.
    const struct
    {
        quint32 m_Current;
        quint32 m_Pages;
        bool m_Next;
        bool m_Previous;
    } cases[] = {{0, 0, false, false}, {0, 1, false, false}, {0, 3, true, false}, {1, 3, true, true}, {2, 3, false, true}};
    for (const auto &c : cases) {
        const TQmlStoreTransactionHistoryPage page(TStoreTransactionHistoryPage{c.m_Current, c.m_Pages, {}});
        EXPECT_EQ(page.canLoadNextPage(), c.m_Next) << c.m_Current << "/" << c.m_Pages;
        EXPECT_EQ(page.canLoadPreviousPage(), c.m_Previous) << c.m_Current << "/" << c.m_Pages;
    }
    TStoreTransactionHistoryPage stored{1, 2, {}};
    stored.m_Entries.push_back({quint32(Now), 0, 5, QStringLiteral("first")});
    stored.m_Entries.push_back({quint32(Now), 0, -5, QStringLiteral("second")});
    const TQmlStoreTransactionHistoryPage page(stored);
    // The size must hold before the entries are indexed, and a fatal assertion ends the test here
    // if it does not. The entries keep the order in which they were stored.
    ASSERT_EQ(page.getTransactionEntries().size(), 2);
    EXPECT_EQ(page.getTransactionEntries().at(0)->property("description").toString(), QStringLiteral("first"));
    EXPECT_EQ(page.getTransactionEntries().at(1)->property("changeText").toString(), QStringLiteral("-5"));
}

TEST_F(StoreDisplayTest, aCategoryShouldReadUnknownHighlightsAsNone)
{
    // Pairs of the stored state and the one shown: 0 to 3 pass through, while 4 and -1, just
    // outside on either side, become 0. The category must still be usable, so its images are
    // checked for the unknown states too.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto &[stored, shown] : cases) {
        TStoreCategory category;
        category.m_Name = QStringLiteral("Mounts");
        category.m_HighlightState = stored;
        category.m_ImageIdentifiers = {QStringLiteral("m.png")};
        const TQmlStoreCategory qmlCategory(category);
        EXPECT_EQ(qmlCategory.getHighlightState(), shown) << stored;
        EXPECT_EQ(qmlCategory.getImageIdentifiers(), QStringList{QStringLiteral("m.png")});
    }
}

} // namespace
} // namespace velmo::store
