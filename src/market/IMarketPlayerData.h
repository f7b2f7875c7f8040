#pragma once
#include <QtGlobal>
namespace velmo::market {

/// What the market reads of the player's own character: the level and profession for the
/// category filters and the gold that limits new offers. The session's player data provides it;
/// the market module lies below the session and cannot name that class.
class IMarketPlayerData
{
public:
    virtual ~IMarketPlayerData() = default;
    virtual quint16 getLevel() const = 0;
    /// 0 none, 1 to 4 the professions of the market properties.
    virtual quint8 getVocation() const = 0;
    /// Bank and inventory gold.
    virtual quint64 getTotalBalance() const = 0;
};

} // namespace velmo::market
