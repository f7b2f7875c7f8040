/*
 * Holds three trade switches, all off by default, and two sort choices that are independent of
 * each other.
 */
#pragma once
#include <tuple>
namespace velmo::config {

/// NPC trade behaviour and list sorting.
struct TNpcTradeOptions
{
    bool m_AllowSellingEquippedItems = false;
    bool m_IgnoreCapacityWhenBuying = false;
    bool m_PurchaseShoppingBagWhenBuying = false;
    int m_SortFieldWhenBuying = 0; ///< 0 name, 1 price, 2 weight, 3 amount
    // Same codes as for buying, so the default 3 sorts by amount, while buying starts at 0, by
    // name.
    int m_SortFieldWhenSelling = 3;

    // A field missing from this list would be ignored by both comparison operators.
    auto tie() const
    {
        return std::tie(m_AllowSellingEquippedItems, m_IgnoreCapacityWhenBuying, m_PurchaseShoppingBagWhenBuying,
                        m_SortFieldWhenBuying, m_SortFieldWhenSelling);
    }
    bool operator==(const TNpcTradeOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TNpcTradeOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
