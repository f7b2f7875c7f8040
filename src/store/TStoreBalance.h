#pragma once
#include "store/StoreValueTypes.h"
namespace velmo::store {

/// The player's coins; invalid until the server has sent a balance.
struct TStoreBalance
{
    TStoreCredits m_TotalCredits = 0;
    TStoreCredits m_TransferableCredits = 0;
    bool m_IsValid = false;

    bool operator==(const TStoreBalance &other) const
    {
        return m_TotalCredits == other.m_TotalCredits && m_TransferableCredits == other.m_TransferableCredits &&
               m_IsValid == other.m_IsValid;
    }
    bool operator!=(const TStoreBalance &other) const { return !(*this == other); }
};

} // namespace velmo::store
