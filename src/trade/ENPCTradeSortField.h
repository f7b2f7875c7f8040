#pragma once
namespace velmo::trade {

/// The values of the sort fields of the NPC-trade options.
enum ENPCTradeSortField : int
{
    NPCTradeSortName = 0,
    NPCTradeSortPrice = 1,
    NPCTradeSortWeight = 2,
    /// The amount the player owns, most first.
    NPCTradeSortAmount = 3,
};

} // namespace velmo::trade
