#pragma once
namespace velmo::trade {

enum ENPCTradeMode : int
{
    NPCTradeModeBuy = 0,  ///< the player buys from the trader
    NPCTradeModeSell = 1, ///< the player sells to the trader
};

} // namespace velmo::trade
