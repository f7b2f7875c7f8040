#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the market: entering and leaving it, an object type's details and the
/// offer lists.
void registerMarketLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
