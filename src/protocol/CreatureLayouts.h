#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of creatures, their single properties, effects and inspection.
void registerCreatureLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
