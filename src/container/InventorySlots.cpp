/*
 * Translates a slot number into a fixed name.
 */
#include "InventorySlots.h"

namespace velmo::container {

QString inventorySlotName(unsigned Slot)
{
    static const char *const names[] = {"head",  "neck", "back",   "torso", "right-hand", "left-hand",
                                        "legs",  "feet", "finger", "hip",   "store-inbox"};
    // This must precede the lookup: slots 1 to 11 use entries 0 to 10, and 0 would wrap around.
    if (Slot < InventorySlots.front() || Slot > InventorySlots.back()) {
        return QString();
    }
    return QString::fromLatin1(names[Slot - 1]);
}

} // namespace velmo::container
