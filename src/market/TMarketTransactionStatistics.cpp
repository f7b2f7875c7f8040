#include "TMarketTransactionStatistics.h"
#include <algorithm>

namespace velmo::market {

TMarketTransactionStatistics::TMarketTransactionStatistics(std::vector<TMarketTransactionDay> days)
    : m_Days(std::move(days))
{
    if (m_Days.empty()) {
        return;
    }
    m_LowestPrice = std::numeric_limits<quint32>::max();
    for (const TMarketTransactionDay &day : m_Days) {
        m_NumberOfTransactions += day.m_NumberOfTransactions;
        m_TotalPrice += day.m_TotalPrice;
        m_HighestPrice = std::max(m_HighestPrice, day.m_HighestPrice);
        m_LowestPrice = std::min(m_LowestPrice, day.m_LowestPrice);
    }
}

quint64 TMarketTransactionStatistics::getAveragePrice() const
{
    if (m_NumberOfTransactions == 0) {
        return 0;
    }
    // Whole numbers only: adding half the divisor rounds a half up, as a double would not for
    // totals beyond 2^53.
    return (m_TotalPrice + m_NumberOfTransactions / 2) / m_NumberOfTransactions;
}

} // namespace velmo::market
