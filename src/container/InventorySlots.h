#pragma once
#include <array>
#include <QString>
namespace velmo::container {

/// The equipment slots the inventory keeps, ascending; the protocol knows two more (12, 13)
/// that the client ignores.
constexpr std::array<unsigned, 11> InventorySlots{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

/// The name by which the views pick a slot's empty picture ("head", "neck", ...); empty for a
/// slot the inventory does not keep.
QString inventorySlotName(unsigned Slot);

} // namespace velmo::container
