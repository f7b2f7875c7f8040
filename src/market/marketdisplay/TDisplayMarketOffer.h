/*
 * Declares a read-only snapshot of one offer for the view. All its properties are CONSTANT and
 * there are neither setters nor signals, so an offer that has changed needs a new object to be
 * shown. The item name, the acceptable amount and the dubious mark are decided by whoever creates
 * the object and only stored here.
 */
#pragma once
#include <QObject>
#include <QString>
#include "market/TMarketOffer.h"
namespace velmo::market {

/// One offer of the market dialog's offer, own-offer and history tables.
class TDisplayMarketOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int terminationTimestamp READ getTerminationTimestamp CONSTANT)
    Q_PROPERTY(int terminationTimestampUniqueIdentifier READ getTerminationTimestampUniqueIdentifier CONSTANT)
    Q_PROPERTY(QString bidder READ getBidder CONSTANT)
    Q_PROPERTY(QString itemName READ getItemName CONSTANT)
    Q_PROPERTY(QString amountText READ getAmountText CONSTANT)
    Q_PROPERTY(QString totalPriceText READ getTotalPriceText CONSTANT)
    Q_PROPERTY(QString piecePriceText READ getPiecePriceText CONSTANT)
    Q_PROPERTY(QString endsAtTime READ getEndsAtTime CONSTANT)
    Q_PROPERTY(QString auctionStatus READ getAuctionStatus CONSTANT)
    Q_PROPERTY(int maximumAcceptAmount READ getMaximumAcceptAmount CONSTANT)
    Q_PROPERTY(bool isDubious READ getIsDubious CONSTANT)
public:
    // The offer and the name are copied, so the caller's originals need not outlive this object.
    TDisplayMarketOffer(const TMarketOffer &offer, const QString &itemName, int maximumAcceptAmount, bool isDubious,
                        QObject *parent = nullptr);

    int getTerminationTimestamp() const { return static_cast<int>(m_Offer.m_OfferID.m_Timestamp); }
    // Together with the termination timestamp this identifies the offer. The market controller's
    // slots for cancelling and accepting take such a pair, so the view has to hand back both
    // numbers.
    int getTerminationTimestampUniqueIdentifier() const { return m_Offer.m_OfferID.m_Counter; }
    QString getBidder() const { return m_Offer.m_CharacterName; }
    QString getItemName() const { return m_ItemName; }
    QString getAmountText() const;
    QString getTotalPriceText() const;
    QString getPiecePriceText() const;
    QString getEndsAtTime() const;
    QString getAuctionStatus() const;
    // The limit given at construction. It is not worked out again when balances or depot counts
    // change.
    int getMaximumAcceptAmount() const { return m_MaximumAcceptAmount; }
    bool getIsDubious() const { return m_IsDubious; }
    const TMarketOffer &getOffer() const { return m_Offer; }

    /// The price of that many pieces, exact in 64 bits; a negative amount counts as none.
    Q_INVOKABLE QString formatTotalValue(int Amount) const;

private:
    // Held by value, which keeps the texts consistent with each other for the object's whole life.
    TMarketOffer m_Offer;
    QString m_ItemName;
    int m_MaximumAcceptAmount;
    bool m_IsDubious;
};

} // namespace velmo::market
