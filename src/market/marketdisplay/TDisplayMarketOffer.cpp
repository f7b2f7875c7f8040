/*
 * Formats one offer for the tables: amounts and prices with thousands separators, the end time as
 * a date and the state as a word. Each text is made from the stored offer when it is read, and
 * nothing here changes that offer.
 */
#include "TDisplayMarketOffer.h"
#include <algorithm>
#include "shared/NumberTexts.h"
#include "shared/TimeTexts.h"
#include "market/marketdisplay/MarketTexts.h"

namespace velmo::market {

using shared::formatNumberWithThousandsSeparators;

TDisplayMarketOffer::TDisplayMarketOffer(const TMarketOffer &offer, const QString &itemName, int maximumAcceptAmount,
                                         bool isDubious, QObject *parent)
    : QObject(parent), m_Offer(offer), m_ItemName(itemName), m_MaximumAcceptAmount(maximumAcceptAmount),
      m_IsDubious(isDubious)
{
}

QString TDisplayMarketOffer::getAmountText() const
{
    return formatNumberWithThousandsSeparators(static_cast<int>(m_Offer.m_Amount));
}

QString TDisplayMarketOffer::getTotalPriceText() const
{
    // The amount is widened before multiplying so that the product is formed in 64 bits: 100000
    // pieces at 50000 make 5000000000, which does not fit in 32.
    return formatNumberWithThousandsSeparators(static_cast<quint64>(m_Offer.m_Amount) * m_Offer.m_PiecePrice);
}

QString TDisplayMarketOffer::getPiecePriceText() const
{
    return formatNumberWithThousandsSeparators(static_cast<int>(m_Offer.m_PiecePrice));
}

QString TDisplayMarketOffer::getEndsAtTime() const
{
    return shared::formatDateTime(m_Offer.m_OfferID.m_Timestamp);
}

QString TDisplayMarketOffer::getAuctionStatus() const
{
    return marketOfferStateText(m_Offer.m_State, m_Offer.m_Kind);
}

QString TDisplayMarketOffer::formatTotalValue(int Amount) const
{
    // The clamp must come before the cast, since -1 would turn into a huge unsigned number.
    return formatNumberWithThousandsSeparators(static_cast<quint64>(std::max(0, Amount)) * m_Offer.m_PiecePrice);
}

} // namespace velmo::market
