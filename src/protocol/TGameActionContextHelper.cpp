/*
 * Fills protocol messages from game-action contexts, choosing the fields by the type a context
 * reports and confirming that type with a dynamic_cast before reading from it. The messages are
 * changed in place and are not cleared first, so what a caller left in them stays unless a field
 * is set again. A context that fails the checks writes nothing.
 */
#include "TGameActionContextHelper.h"
#include <QLoggingCategory>
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol {
namespace {

Q_LOGGING_CATEGORY(lcContextHelper, "velmo.protocol.contexthelper")

namespace proto = protobuf::protocol;

// Container slots with a flag of their own in the protocol; every other slot number is sent as an
// index.
constexpr qint32 MoveUpSlot = 254;
constexpr qint32 AnySlot = 255;

} // namespace

void TGameActionContextHelper::fillObjectPosition(const input::IGameActionContext *pLocation,
                                                  proto::ObjectPosition *pPosition) const
{
    // Null on either side means that there is nothing to describe or nowhere to put it, and the
    // call has no effect.
    if (!pLocation || !pPosition) {
        return;
    }
    switch (pLocation->getType()) {
    case input::GameActionContextWorldMapCoordinateWithStackPosition: {
        const auto *pOnField = dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext *>(pLocation);
        // Leaving before the first mutable_ call matters: that call alone would mark the map
        // position as present, even with no field set in it.
        if (!pOnField) {
            break;
        }
        const auto &onField = *pOnField;
        proto::WorldmapObjectPosition *pMap = pPosition->mutable_worldmap_object_position();
        setProtobufCoordinate(*pMap->mutable_position(), onField.getCoordinate());
        pMap->set_stack_position(onField.getStackPosition());
        break;
    }
    case input::GameActionContextWorldMapCoordinate: {
        const auto *pField = dynamic_cast<const input::TLocationWorldMapCoordinateContext *>(pLocation);
        if (!pField) {
            break;
        }
        const auto &field = *pField;
        // Only the coordinate is filled in; the stack position stays as the message had it.
        setProtobufCoordinate(*pPosition->mutable_worldmap_object_position()->mutable_position(), field.getCoordinate());
        break;
    }
    case input::GameActionContextInventory: {
        const auto *pInventory = dynamic_cast<const input::TLocationInventoryGameActionContext *>(pLocation);
        if (!pInventory) {
            break;
        }
        const auto &inventory = *pInventory;
        // Tested before the inventory part is created, so a slot without a protocol value leaves
        // no half-filled position behind.
        if (!proto::EInventorySlot_IsValid(inventory.getSlot())) {
            qCWarning(lcContextHelper) << "Inventory slot" << inventory.getSlot() << "has no protocol value";
            return;
        }
        pPosition->mutable_inventory_object_position()->set_inventory_slot(
            static_cast<proto::EInventorySlot>(inventory.getSlot()));
        break;
    }
    case input::GameActionContextContainerWithSlot: {
        const auto *pSlot = dynamic_cast<const input::TLocationContainerWithSlotGameActionContext *>(pLocation);
        if (!pSlot) {
            break;
        }
        const auto &slot = *pSlot;
        proto::ContainerObjectPosition *pContainer = pPosition->mutable_container_object_position();
        pContainer->set_container_id(slot.getContainerId());
        // Just one of the three fields is set: slot 255 sets special_slot_255 and leaves
        // slot_index alone, while slot 3 sets slot_index to 3.
        if (slot.getSlot() == AnySlot) {
            pContainer->set_special_slot_255(true);
        } else if (slot.getSlot() == MoveUpSlot) {
            pContainer->set_special_slot_254(true);
        } else {
            pContainer->set_slot_index(static_cast<quint32>(slot.getSlot()));
        }
        break;
    }
    case input::GameActionContextUnknown:
        // The unknown location is stated by a flag, which differs from a position in which nothing
        // is set.
        pPosition->set_unknown_position(true);
        break;
    default:
        break;
    }
}

void TGameActionContextHelper::fillObjectIdentifier(const input::IGameActionContext *pObject,
                                                    proto::ObjectIdentifier *pIdentifier) const
{
    if (!pObject || !pIdentifier || pObject->getType() != input::GameActionContextObjectAppearanceType) {
        return;
    }
    const auto *pType = dynamic_cast<const input::TObjectApperanceTypeGameActionContext *>(pObject);
    if (!pType) {
        return;
    }
    const auto &object = *pType;
    pIdentifier->set_type_id(object.getAppearanceTypeId());
    // The type reported by the context does not tell liquids apart, so a second cast on the same
    // object does. For other objects the data field is not touched.
    if (const auto *pLiquid = dynamic_cast<const input::TLiquidObjectApperanceTypeGameActionContext *>(&object)) {
        pIdentifier->set_data(pLiquid->getLiquidData());
    }
}

} // namespace velmo::protocol
