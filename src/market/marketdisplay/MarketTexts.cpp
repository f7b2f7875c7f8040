/*
 * Turns market data into translated text: lines for an object's details, lines for its price
 * statistics and a word for an offer's state. The two line builders return string lists whose
 * order is the order of display. Nothing is cached here: qtTrId runs on each call, so a text
 * follows the translation installed at that moment, and callers that keep a result keep its
 * language too.
 */
#include "MarketTexts.h"
#include "shared/NumberTexts.h"
#include "market/TMarketItemDetails.h"
#include "market/TMarketOffer.h"

namespace velmo::market {
namespace {

using shared::formatNumberWithThousandsSeparators;

// Adds five lines to the caller's list, which it extends and never clears, so two calls in a row
// give two blocks. The transaction count is inserted as it is, while the prices get thousands
// separators.
void appendStatistics(QStringList &lines, const char *headerId, const TMarketTransactionStatistics &statistics)
{
    const QString indent = QStringLiteral("  ");
    lines << qtTrId(headerId)
          << indent + qtTrId("market_stats_number_of_transactions").arg(statistics.getNumberOfTransactions())
          << indent + qtTrId("market_stats_highest_price")
                          .arg(formatNumberWithThousandsSeparators(statistics.getHighestPrice()))
          << indent + qtTrId("market_stats_average_price")
                          .arg(formatNumberWithThousandsSeparators(statistics.getAveragePrice()))
          << indent + qtTrId("market_stats_lowest_price")
                          .arg(formatNumberWithThousandsSeparators(statistics.getLowestPrice()));
}

} // namespace

QStringList marketItemDetailsLines(const TMarketItemDetails &details)
{
    // The position in this table is the position in m_Texts, so both must keep the same order. If
    // TextCount grows without a new id here, the last entries are null pointers.
    static const char *const TextIds[TMarketItemDetails::TextCount] = {
        "market_stats_armor",          "market_stats_attack",        "market_stats_capacity",
        "market_stats_defence",        "market_stats_description",   "market_stats_expires_after",
        "market_stats_protection",     "market_stats_minimum_level", "market_stats_minimum_magic_level",
        "market_stats_professions",    "market_stats_spell",         "market_stats_skill_boost",
        "market_stats_charges",        "market_stats_weapon_type",   "market_stats_weight",
        "market_stats_imbuement_slots"};
    QStringList lines;
    for (int index = 0; index < TMarketItemDetails::TextCount; ++index) {
        const QString &text = details.m_Texts[static_cast<std::size_t>(index)];
        // An empty text gives no line at all, so the position of a line in the result is not the
        // index of its text.
        if (text.isEmpty()) {
            continue;
        }
        QString line = qtTrId(TextIds[index]).arg(text);
        // Only the description gets a full stop, added after the translated line rather than to
        // the stored text.
        if (index == TMarketItemDetails::Description) {
            line += QLatin1Char('.');
        }
        lines << line;
    }
    return lines;
}

QStringList marketStatisticsLines(const TMarketItemDetails &details)
{
    QStringList lines;
    appendStatistics(lines, "market_buy_offers_nocount", details.m_BuyStatistics);
    appendStatistics(lines, "market_sell_offers_nocount", details.m_SellStatistics);
    return lines;
}

QString marketOfferStateText(quint8 state, quint8 kind)
{
    switch (state) {
    case 0:
        return qtTrId("market_status_active");
    case 1:
        return qtTrId("market_status_canceled");
    case 2:
        return qtTrId("market_status_expired");
    case 3:
        // The same final state reads differently for each side: a sell offer was sold, and any
        // other kind counts as bought.
        return kind == MarketOfferKindSell ? qtTrId("market_status_sold") : qtTrId("market_status_bought");
    default:
        // A state outside 0 to 3 still gives a text, but an untranslated one.
        return QStringLiteral("unknown");
    }
}

} // namespace velmo::market
