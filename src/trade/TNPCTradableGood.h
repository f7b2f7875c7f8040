#pragma once
#include <memory>
#include <QString>
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::trade {

/// One good of a trader's offer.
struct TNPCTradableGood
{
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
    QString m_Name;
    /// What the trader pays per piece; 0 when the trader does not buy it.
    quint32 m_SellPrice = 0;
    /// What the player pays per piece; 0 when the trader does not sell it.
    quint32 m_BuyPrice = 0;
    /// One piece, in hundredths of the capacity unit.
    quint32 m_Weight = 0;

    /// The object type id, 0 without an instance or type.
    quint16 getTypeId() const;
    bool isCumulative() const;
    /// Amount pieces with the shopping bags they need, in 64 bits so no price wraps.
    quint64 priceIncludingBackpacks(quint8 Amount) const;
    /// The largest amount the player can buy, at most 100. A buy price or weight of 0 limits
    /// nothing from its side.
    quint8 maximumBuyAmount(quint64 Money, quint32 FreeCapacity, bool IgnoreCapacity, bool BuyWithBackpacks) const;

    bool operator==(const TNPCTradableGood &other) const;
    bool operator!=(const TNPCTradableGood &other) const { return !(*this == other); }
};

} // namespace velmo::trade
