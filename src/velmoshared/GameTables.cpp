/*
 * Answers questions about inventory slots and arrow keys by looking them up in the header's
 * constant tables, so a new entry there needs no change here.
 */
#include "GameTables.h"
#include <algorithm>

namespace velmo::shared::tables {

QString inventorySlotImageSource(int slot)
{
    const auto found = InventorySlotNames.find(slot);
    if (found == InventorySlotNames.end()) {
        return {};
    }
    return QStringLiteral("/images/inventory-%1.png").arg(found->second);
}

Qt::KeyboardModifiers keyModifiersForInput(int key, Qt::KeyboardModifiers modifiers)
{
    const TKeyEntry entry{key, modifiers.testFlag(Qt::KeypadModifier)};
    // Left on the number pad matches {Key_Left, true} and loses the flag; the pad's 5 is not in
    // the table and keeps it. A plain cursor key matches too, but has no flag to lose.
    if (std::find(ArrowKeys.begin(), ArrowKeys.end(), entry) != ArrowKeys.end()) {
        modifiers.setFlag(Qt::KeypadModifier, false);
    }
    return modifiers;
}

} // namespace velmo::shared::tables
