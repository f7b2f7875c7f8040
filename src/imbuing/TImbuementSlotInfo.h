#pragma once
#include "imbuing/TImbuementInfo.h"
namespace velmo::imbuing {

/// One imbuement slot of the item: free (the empty imbuement) or holding an imbuement.
struct TImbuementSlotInfo
{
    TImbuementInfo m_Imbuement;
    /// Seconds.
    quint64 m_RemainingTime = 0;
    quint32 m_ClearingGoldCost = 0;
    bool m_IsEmpty = true;
};

} // namespace velmo::imbuing
