/*
 * Turns coin amounts and remaining seconds into translated texts. Singular and plural are separate
 * translation ids, picked by whether the number is exactly 1, so 0 and -1 take the plural.
 */
#include "StoreTexts.h"
#include "shared/NumberTexts.h"

namespace velmo::store {
namespace {

constexpr qint64 SecondsPerDay = 86400;
constexpr qint64 SecondsPerHour = 3600;

QString singularOrPlural(qint64 count, const char *singularId, const char *pluralId)
{
    return qtTrId(count == 1 ? singularId : pluralId).arg(count);
}

} // namespace

QString formatCoinNumber(qint64 coins)
{
    // Every store amount fits a double exactly; the double overload also keeps a minus sign.
    return shared::formatNumberWithThousandsSeparators(static_cast<double>(coins));
}

QString formatCoinAmount(qint64 coins)
{
    return qtTrId(coins == 1 ? "store_coin_amount" : "store_coin_amount_plural").arg(formatCoinNumber(coins));
}

QString formatSaleRemainingTime(qint64 secondsLeft)
{
    if (secondsLeft <= 0) {
        return QString();
    }
    // Whole days are cut off, not rounded, and only the largest unit is shown: 176400 seconds are
    // 2 days and 1 hour and read as 2 days.
    if (const qint64 days = secondsLeft / SecondsPerDay; days > 0) {
        return singularOrPlural(days, "store_offer_sale_timed_day", "store_offer_sale_timed_day_plural");
    }
    if (const qint64 hours = (secondsLeft % SecondsPerDay) / SecondsPerHour; hours > 0) {
        return singularOrPlural(hours, "store_offer_sale_timed_hour", "store_offer_sale_timed_hour_plural");
    }
    // Reached for 1 to 3599 seconds; the text carries no number.
    return qtTrId("store_offer_sale_timed_minutes");
}

} // namespace velmo::store
