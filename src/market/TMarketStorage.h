#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QObject>
#include <QString>
#include "market/TMarketCategoryItem.h"
#include "market/TMarketFilters.h"
#include "market/TMarketItemDetails.h"
#include "market/TMarketOffer.h"
namespace velmo::appearances {
class TAppearanceType;
}
namespace velmo::market {
class IMarketPlayerData;
class TMarketAppearanceStorage;

/// The market as the session knows it for the market dialog: the listed object types, the
/// player's depot, the browsed object's details and offers, the own offers and the history.
/// GUI thread only.
class TMarketStorage : public QObject
{
    Q_OBJECT
public:
    /// The store's coin object: listed like a traded type, counted in transferable coins.
    static constexpr quint16 StoreCoinTypeID = 22118;
    /// The browse ids of the two listings that are no object type.
    static constexpr quint16 OwnOffersListing = 0xFFFE;
    static constexpr quint16 HistoryListing = 0xFFFF;

    TMarketStorage(std::shared_ptr<TMarketAppearanceStorage> pMarketAppearanceStorage,
                   std::shared_ptr<IMarketPlayerData> pPlayerData);
    ~TMarketStorage() override;

    /// Forgets the dialog's state; the depot and coin counts stay. No signals.
    virtual void reset();
    /// Lists the types whose name contains the text; nothing happens for the same text and filters.
    virtual void searchByName(const QString &name, const TMarketFilters &filters);
    /// Lists the types of the category; nothing happens for the same category and filters.
    virtual void selectCategory(EMarketCategory category, const TMarketFilters &filters);
    /// Advances the animated objects of the list to the frame's time (milliseconds).
    virtual void updateForNextFrame(qint64 frameTime);
    virtual const std::vector<TMarketCategoryItem> &getCategoryItems() const { return m_CategoryItems; }
    virtual std::shared_ptr<TMarketAppearanceStorage> getMarketAppearanceStorage() const
    {
        return m_pMarketAppearanceStorage;
    }
    virtual void setDepotCounts(const std::map<quint16, int> &counts);
    /// The transferable store coins, shown as the depot count of the coin object.
    virtual void setStoreCoinCount(int count);
    virtual int getDepotCount(quint16 typeId) const;
    /// How many pieces a new offer may have at most, by the type's limit, the gold and, for a
    /// sell offer, the depot.
    virtual quint32 getMaximumOfferCreationAmount(quint16 typeId, quint8 kind, quint32 piecePrice) const;
    virtual TActiveOfferCount getActiveOfferCount() const { return m_ActiveOfferCount; }
    virtual void setActiveOfferCount(TActiveOfferCount count);
    virtual const TMarketItemDetails &getMarketItemDetails() const { return m_ItemDetails; }
    virtual void setMarketItemDetails(const TMarketItemDetails &details);
    virtual const TMarketOfferList &getMarketOffers() const { return m_Offers; }
    /// Refreshes the offers of the same object in place, replaces those of another; then sorts.
    virtual void setMarketOffers(int typeId, const TMarketOfferList &offers);
    virtual const TMarketOfferList &getMarketHistory() const { return m_History; }
    virtual void setMarketHistory(const TMarketOfferList &offers);
    virtual const TMarketOfferList &getMarketOwnOffers() const { return m_OwnOffers; }
    virtual void setMarketOwnOffers(const TMarketOfferList &offers);

Q_SIGNALS:
    void categoryItemListUpdated(std::vector<velmo::market::TMarketCategoryItem> CurrentCategoryMarketItems);
    /// A listed object's picture or depot count changed; the list itself did not.
    void categoryItemPropertyUpdated();
    void activeOfferCountChanged(velmo::market::TActiveOfferCount NewOfferCount);
    void marketItemDetailsChanged(velmo::market::TMarketItemDetails NewItemDetails);
    void marketOffersChanged(velmo::market::TMarketOfferList NewMarketOffers);
    void marketHistoryChanged(velmo::market::TMarketOfferList NewHistoryOffers);
    void marketOwnOffersChanged(velmo::market::TMarketOfferList NewHistoryOffers);

private:
    bool passesFilters(const appearances::TAppearanceType &type) const;
    void listTypes(const std::vector<const appearances::TAppearanceType *> &types);
    void applyDepotCounts(const std::map<quint16, int> &counts, int storeCoinCount);
    static int depotCountIn(const std::map<quint16, int> &counts, int storeCoinCount, quint16 typeId);
    void merge(TMarketOfferList &stored, const TMarketOfferList &received, quint16 listing) const;

    std::shared_ptr<TMarketAppearanceStorage> m_pMarketAppearanceStorage;
    std::map<quint16, int> m_DepotCounts;
    int m_StoreCoinCount = 0;
    TActiveOfferCount m_ActiveOfferCount = 0;
    /// -1 while a name search is listed.
    int m_CurrentCategory = -1;
    QString m_CurrentNameFilter;
    TMarketFilters m_Filters;
    std::shared_ptr<IMarketPlayerData> m_pPlayerData;
    std::vector<TMarketCategoryItem> m_CategoryItems;
    /// The browse id of the last stored listing, 0 for none.
    quint16 m_LastListing = 0;
    TMarketItemDetails m_ItemDetails;
    TMarketOfferList m_Offers;
    TMarketOfferList m_OwnOffers;
    TMarketOfferList m_History;
};

} // namespace velmo::market

Q_DECLARE_METATYPE(velmo::market::TMarketOfferList)
Q_DECLARE_METATYPE(velmo::market::TMarketItemDetails)
