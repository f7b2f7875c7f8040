#pragma once
#include <vector>
#include <QString>
#include "trade/TNPCTradableGood.h"
namespace velmo::trade {

/// A trader's name and goods.
struct TNPCTradeOffer
{
    QString m_TraderName;
    std::vector<TNPCTradableGood> m_Goods;

    /// No goods, the unknown name.
    static TNPCTradeOffer empty();
};

} // namespace velmo::trade
