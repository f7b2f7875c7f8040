#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the player's own state: statistics, skills, states, delays, tactics, blessings, outfits.
void registerPlayerLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
