#pragma once
#include <QtGlobal>
namespace velmo::trade {

/// What the NPC trade reads of the player's own character. The session's player data provides
/// it; the trade module lies below the session and cannot name that class, so the session also
/// connects the player data's change signal to TNPCTradeStorage::onPlayerDataChanged.
class INPCTradePlayerData
{
public:
    virtual ~INPCTradePlayerData() = default;
    /// In hundredths of the capacity unit.
    virtual quint32 getFreeCapacity() const = 0;
    /// Bank and inventory gold.
    virtual quint64 getTotalBalance() const = 0;
};

} // namespace velmo::trade
