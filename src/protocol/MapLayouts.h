#pragma once
namespace velmo::protocol {
class TServerMessageLayouts;

/// Server messages of the world map: areas, single fields, objects on fields, creature moves, ambient light.
void registerMapLayouts(TServerMessageLayouts &layouts);

} // namespace velmo::protocol
