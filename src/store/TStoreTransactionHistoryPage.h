#pragma once
#include <vector>
#include <QString>
#include "store/StoreValueTypes.h"
namespace velmo::store {

/// One line of the coin history.
struct TStoreTransactionHistoryEntry
{
    /// Seconds since 1970-01-01 UTC.
    quint32 m_Time = 0;
    /// 0 an ordinary entry, 1 a gift, 2 a refund.
    quint8 m_Kind = 0;
    TStoreCredits m_Amount = 0;
    QString m_Description;
};

/// The page of the coin history the server last sent.
struct TStoreTransactionHistoryPage
{
    /// Counted from 0.
    quint32 m_CurrentPage = 0;
    quint32 m_NumberOfPages = 0;
    std::vector<TStoreTransactionHistoryEntry> m_Entries;
};

} // namespace velmo::store
