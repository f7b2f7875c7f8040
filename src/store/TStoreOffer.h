#pragma once
#include <vector>
#include <QString>
#include "store/StoreValueTypes.h"
namespace velmo::store {

/// One of the things an offer delivers.
struct TStoreProduct
{
    QString m_Name;
    QString m_Description;
    std::vector<QString> m_ImageIdentifiers;
    /// Kept as the server sends it; shown nowhere.
    QString m_ExtraText;
};

/// One offer of a store category.
struct TStoreOffer
{
    TOfferID m_OfferID = 0;
    QString m_Name;
    QString m_Description;
    quint32 m_Price = 0;
    /// 0 when the offer is not reduced.
    quint32 m_RegularPrice = 0;
    int m_HighlightState = StoreHighlightNone;
    bool m_CanBeBought = false;
    /// Empty unless the server says why the offer cannot be bought.
    QString m_DisabledReason;
    /// Seconds since 1970-01-01 UTC; 0 without a sale end.
    quint32 m_SaleEnd = 0;
    std::vector<QString> m_ImageIdentifiers;
    std::vector<TStoreProduct> m_Products;
};

} // namespace velmo::store
