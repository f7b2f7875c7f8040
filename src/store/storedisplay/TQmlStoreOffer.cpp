/*
 * Presents a copied offer to QML and derives its sale state from the highlight mark, the sale end,
 * the prices and the clock. The sale texts first ask isOnSale, so they vanish by themselves when
 * the end passes, but no signal tells QML to read again.
 */
#include "TQmlStoreOffer.h"
#include <cmath>
#include "shared/IClockService.h"
#include "shared/TimeTexts.h"
#include "store/storedisplay/StoreTexts.h"
#include "store/storedisplay/TQmlStoreProduct.h"

namespace velmo::store {

// Without a clock hasSaleEnded is always false and the remaining time is empty.
TQmlStoreOffer::TQmlStoreOffer(QObject *parent) : TQmlStoreOffer(TStoreOffer(), nullptr, parent) {}

TQmlStoreOffer::TQmlStoreOffer(const TStoreOffer &offer, std::shared_ptr<const shared::IClockService> pClock,
                               QObject *parent)
    : QObject(parent), m_Offer(offer), m_pClock(std::move(pClock))
{
    for (const TStoreProduct &product : m_Offer.m_Products) {
        // Parented to this offer, so Qt deletes the products with it.
        m_Products.append(new TQmlStoreProduct(product, this));
    }
}

TQmlStoreOffer::~TQmlStoreOffer() = default;

QString TQmlStoreOffer::getDescription() const
{
    if (!isOnSale()) {
        return m_Offer.m_Description;
    }
    // One pass over the text: the offer's own description may hold "%1" of its own.
    return qtTrId("store_offer_sale_description")
        .arg(shared::formatDateTime(m_Offer.m_SaleEnd), getRemainingSaleTime(), formatCoinAmount(m_Offer.m_Price),
             QString::number(getDiscountPercent()), formatCoinAmount(effectiveRegularPrice()), m_Offer.m_Description);
}

QStringList TQmlStoreOffer::getImageIdentifiers() const
{
    return QStringList(m_Offer.m_ImageIdentifiers.begin(), m_Offer.m_ImageIdentifiers.end());
}

QString TQmlStoreOffer::getPriceString() const
{
    return formatCoinAmount(m_Offer.m_Price);
}

QString TQmlStoreOffer::getSaleStringShort() const
{
    if (!isOnSale()) {
        return QString();
    }
    // The percent is passed as text because this form of arg, which fills both places in one pass,
    // takes strings.
    return qtTrId("store_offer_sale_short").arg(QString::number(getDiscountPercent()), getRemainingSaleTime());
}

bool TQmlStoreOffer::isOnSale() const
{
    // Without a regular price the price is compared with itself, which is not less, so the offer
    // is not on sale.
    return m_Offer.m_HighlightState == StoreHighlightSale && m_Offer.m_SaleEnd != 0 && !hasSaleEnded() &&
           m_Offer.m_Price < effectiveRegularPrice();
}

TQmlStoreOffer::EQmlHighlightState TQmlStoreOffer::getHighlightState() const
{
    // The server's mark outlives the sale in a store left open: an ended sale is no sale.
    if (m_Offer.m_HighlightState == StoreHighlightSale && hasSaleEnded()) {
        return STATE_NONE;
    }
    // A sale mark without an end time stays STATE_SALE here, although isOnSale is false for it.
    return static_cast<EQmlHighlightState>(m_Offer.m_HighlightState);
}

bool TQmlStoreOffer::hasSaleEnded() const
{
    // The end second itself counts as ended, matching the empty text that formatSaleRemainingTime
    // gives for 0 seconds.
    return m_pClock && m_Offer.m_SaleEnd != 0 &&
           qint64(m_Offer.m_SaleEnd) <= m_pClock->getCurrentDateTime().toSecsSinceEpoch();
}

int TQmlStoreOffer::getDiscountPercent() const
{
    const quint32 regularPrice = effectiveRegularPrice();
    // Zero only when both prices are 0; the division below needs this guard.
    if (regularPrice == 0) {
        return 0;
    }
    // A price of 7 against 8 saves 12.5 percent and gives 13; a price above the regular one gives
    // a negative number.
    return static_cast<int>(std::round((1.0 - double(m_Offer.m_Price) / double(regularPrice)) * 100.0));
}

QString TQmlStoreOffer::getRemainingSaleTime() const
{
    // An offer made by QML has neither a clock nor a sale.
    if (!m_pClock) {
        return QString();
    }
    return formatSaleRemainingTime(qint64(m_Offer.m_SaleEnd) - m_pClock->getCurrentDateTime().toSecsSinceEpoch());
}

quint32 TQmlStoreOffer::effectiveRegularPrice() const
{
    return m_Offer.m_RegularPrice != 0 ? m_Offer.m_RegularPrice : m_Offer.m_Price;
}

} // namespace velmo::store
