#pragma once
#include <limits>
#include <vector>
#include <QtGlobal>
namespace velmo::market {

/// One day of trade in one object on one side of the market.
struct TMarketTransactionDay
{
    quint32 m_NumberOfTransactions = 0;
    quint32 m_TotalPrice = 0;
    quint32 m_HighestPrice = 0;
    quint32 m_LowestPrice = 0;
};

/// The buy or the sell side of an object's price statistics: the days as the server sent them
/// and their sums. The sums are 64-bit, so many busy days cannot wrap round into a wrong
/// average.
class TMarketTransactionStatistics
{
public:
    TMarketTransactionStatistics() = default;
    /// Sums the days; the lowest price stays 0 without days.
    explicit TMarketTransactionStatistics(std::vector<TMarketTransactionDay> days);

    const std::vector<TMarketTransactionDay> &getDays() const { return m_Days; }
    quint64 getNumberOfTransactions() const { return m_NumberOfTransactions; }
    quint64 getTotalPrice() const { return m_TotalPrice; }
    quint32 getHighestPrice() const { return m_HighestPrice; }
    quint32 getLowestPrice() const { return m_LowestPrice; }
    /// The total over the transactions, rounded half away from zero; 0 without transactions.
    quint64 getAveragePrice() const;

private:
    std::vector<TMarketTransactionDay> m_Days;
    quint64 m_NumberOfTransactions = 0;
    quint64 m_TotalPrice = 0;
    quint32 m_HighestPrice = 0;
    quint32 m_LowestPrice = 0;
};

} // namespace velmo::market
