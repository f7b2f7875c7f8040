#include "ServerLayoutAreas.h"
#include "protocol/ChatLayouts.h"
#include "protocol/CreatureLayouts.h"
#include "protocol/DialogLayouts.h"
#include "protocol/ItemLayouts.h"
#include "protocol/LoginLayouts.h"
#include "protocol/MapLayouts.h"
#include "protocol/MarketLayouts.h"
#include "protocol/PlayerLayouts.h"
#include "protocol/ServiceLayouts.h"
#include "protocol/StoreLayouts.h"

namespace velmo::protocol {

// One line per area: an area's file registers each of its codes with the reader of its layout.
void registerServerLayouts(TServerMessageLayouts &layouts)
{
    registerLoginLayouts(layouts);
    registerMapLayouts(layouts);
    registerCreatureLayouts(layouts);
    registerPlayerLayouts(layouts);
    registerChatLayouts(layouts);
    registerItemLayouts(layouts);
    registerMarketLayouts(layouts);
    registerStoreLayouts(layouts);
    registerServiceLayouts(layouts);
    registerDialogLayouts(layouts);
}

} // namespace velmo::protocol
