#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of containers, the player's equipment and inventory, NPC and player trade,
/// and object names.
void registerItemLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
