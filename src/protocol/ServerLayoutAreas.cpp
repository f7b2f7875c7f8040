#include "ServerLayoutAreas.h"
#include "protocol/CreatureLayouts.h"
#include "protocol/LoginLayouts.h"
#include "protocol/MapLayouts.h"
#include "protocol/PlayerLayouts.h"

namespace velmo::protocol {

// One line per area: an area's file registers each of its codes with the reader of its layout.
void registerServerLayouts(TServerMessageLayouts &layouts)
{
    registerLoginLayouts(layouts);
    registerMapLayouts(layouts);
    registerCreatureLayouts(layouts);
    registerPlayerLayouts(layouts);
}

} // namespace velmo::protocol
