/*
 * Holds the filter choices as plain values, whose comparison lets TMarketStorage skip a search
 * that would repeat the last one.
 */
#pragma once
namespace velmo::market {

/// The market dialog's check boxes that narrow the category list.
struct TMarketFilters
{
    bool m_FilterByLevel = false;
    bool m_FilterByProfession = false;
    // Together with the two-handed filter this leaves an empty list, as one type cannot have both
    // slots.
    bool m_OnlyOneHandedWeapons = false;
    bool m_OnlyTwoHandedWeapons = false;

    // A new filter must be added here too, or changing it alone would not rebuild the list.
    bool operator==(const TMarketFilters &other) const
    {
        return m_FilterByLevel == other.m_FilterByLevel && m_FilterByProfession == other.m_FilterByProfession &&
               m_OnlyOneHandedWeapons == other.m_OnlyOneHandedWeapons &&
               m_OnlyTwoHandedWeapons == other.m_OnlyTwoHandedWeapons;
    }
    bool operator!=(const TMarketFilters &other) const { return !(*this == other); }
};

} // namespace velmo::market
