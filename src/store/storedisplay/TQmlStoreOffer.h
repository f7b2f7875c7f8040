#pragma once
#include <memory>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include "store/TStoreOffer.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::store {

/// One offer of the store as its views show it, with its products and its sale texts. Made once
/// from a copy of the stored offer; only the remaining sale time moves, read from the clock
/// each time a sale text is read. Registered for QML as "TOffer" for its enumeration.
class TQmlStoreOffer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int offerID READ getOfferID CONSTANT)
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT) ///< The sale text while on sale.
    Q_PROPERTY(QStringList imageIdentifiers READ getImageIdentifiers CONSTANT)
    Q_PROPERTY(int price READ getPrice CONSTANT)
    Q_PROPERTY(QString priceString READ getPriceString CONSTANT) ///< The price as a coin amount.
    Q_PROPERTY(EQmlHighlightState highlightState READ getHighlightState CONSTANT) ///< None for a sale that has ended.
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QString disabledReason READ getDisabledReason CONSTANT) ///< Why it cannot be bought.
    Q_PROPERTY(QList<QObject *> products READ getProducts CONSTANT) ///< TQmlStoreProduct, in order.
    Q_PROPERTY(QString saleStringShort READ getSaleStringShort CONSTANT) ///< Empty unless on sale.
public:
    /// Typed, so that any value the server sends is a value of the enumeration.
    enum EQmlHighlightState : int
    {
        STATE_NONE = 0,
        STATE_NEW = 1,
        STATE_SALE = 2,
        STATE_TIMED = 3,
    };
    Q_ENUM(EQmlHighlightState)

    /// An empty offer: QML may create the type, though views only read its enumeration.
    explicit TQmlStoreOffer(QObject *parent = nullptr);
    TQmlStoreOffer(const TStoreOffer &offer, std::shared_ptr<const shared::IClockService> pClock,
                   QObject *parent = nullptr);
    ~TQmlStoreOffer() override;

    int getOfferID() const { return static_cast<int>(m_Offer.m_OfferID); }
    QString getName() const { return m_Offer.m_Name; }
    QString getDescription() const;
    QStringList getImageIdentifiers() const;
    int getPrice() const { return static_cast<int>(m_Offer.m_Price); }
    QString getPriceString() const;
    /// As the server sent it, but none for a sale whose end has passed.
    EQmlHighlightState getHighlightState() const;
    bool canBeBought() const { return m_Offer.m_CanBeBought; }
    QString getDisabledReason() const { return m_Offer.m_DisabledReason; }
    QList<QObject *> getProducts() const { return m_Products; }
    QString getSaleStringShort() const;
    const TStoreOffer &getOffer() const { return m_Offer; }

    /// Marked as a sale, with an end that is still ahead, and cheaper than the regular price.
    bool isOnSale() const;
    /// The saving against the regular price in whole percent, halves away from zero.
    int getDiscountPercent() const;
    /// Empty once the sale has ended.
    QString getRemainingSaleTime() const;

private:
    /// A sale end was sent and the clock has reached it.
    bool hasSaleEnded() const;
    /// The regular price, or the price itself when the server sent none.
    quint32 effectiveRegularPrice() const;

    TStoreOffer m_Offer;
    std::shared_ptr<const shared::IClockService> m_pClock;
    QList<QObject *> m_Products;
};

} // namespace velmo::store
