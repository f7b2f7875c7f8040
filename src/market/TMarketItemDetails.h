#pragma once
#include <array>
#include <QString>
#include "market/TMarketTransactionStatistics.h"
namespace velmo::market {

/// What the server says of one object type in the market's detail view: sixteen preformatted
/// texts and the price statistics of both sides.
struct TMarketItemDetails
{
    /// The texts in the order of the detail view's lines.
    enum ETextIndex
    {
        Armor,
        Attack,
        Capacity,
        Defence,
        Description,
        ExpiresAfter,
        Protection,
        MinimumLevel,
        MinimumMagicLevel,
        Professions,
        Spell,
        SkillBoost,
        Charges,
        WeaponType,
        Weight,
        ImbuementSlots,
        TextCount
    };

    int m_AppearanceTypeID = 0;
    std::array<QString, TextCount> m_Texts;
    TMarketTransactionStatistics m_BuyStatistics;
    TMarketTransactionStatistics m_SellStatistics;
};

} // namespace velmo::market
