#pragma once
#include <vector>
#include <QString>
#include "store/TStoreOffer.h"
namespace velmo::store {

/// A category of the store's tree. Its name is unique in the whole tree and the key of every
/// lookup.
struct TStoreCategory
{
    QString m_Name;
    QString m_Description;
    int m_HighlightState = StoreHighlightNone;
    std::vector<QString> m_ImageIdentifiers;
    /// Filled once the category's offers were asked for.
    std::vector<TStoreOffer> m_Offers;
    std::vector<TStoreCategory> m_Subcategories;
};

} // namespace velmo::store
