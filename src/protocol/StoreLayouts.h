#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the in-game store and of the player's balances: credits, categories,
/// offers, purchase results, transaction history and resource balances.
void registerStoreLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
