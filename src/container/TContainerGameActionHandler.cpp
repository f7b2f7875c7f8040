/*
 * Carries out the game actions that concern containers and the inventory. handleGameAction() picks
 * a handler by action type: moving and equipping end in a signal that carries a protobuf message,
 * while the tutorial marker actions go straight to the container storage. The handlers return
 * silently when there is nothing to do and leave exceptions to handleGameAction(), which logs
 * them. The class keeps nothing between actions except its three shared helpers.
 */
#include "TContainerGameActionHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "container/TContainerStorage.h"
#include "container/TItemCountStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionCast.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TGameActionTryToEquip.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "protocol/ProtobufMessageHelpers.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::container {
namespace {

Q_LOGGING_CATEGORY(lcContainerActions, "velmo.container.gameactions")

namespace proto = protobuf::protocol;

/// Whether the move would leave the object where it is: both ends in the same slot.
bool staysInPlace(const proto::GameclientMessageMoveObject &Message, int DestinationKind)
{
    const proto::ObjectPosition &from = Message.position();
    const proto::ObjectPosition &to = Message.target_position();
    // Only the two kinds let through by handleMoveObjectGameAction() arrive here, so anything
    // other than a container slot means the inventory.
    if (DestinationKind == input::GameActionContextContainerWithSlot) {
        // The has_ checks are needed because protobuf returns a default message for an unset
        // field, and two unset positions would compare as equal. A move between a container and
        // the inventory fails them and so counts as a real move.
        return from.has_container_object_position() && to.has_container_object_position() &&
               protocol::serializedMessagesEqual(from.container_object_position(), to.container_object_position());
    }
    return from.has_inventory_object_position() && to.has_inventory_object_position() &&
           protocol::serializedMessagesEqual(from.inventory_object_position(), to.inventory_object_position());
}

} // namespace

// The handlers use these pointers without a check, so none of them may be null.
TContainerGameActionHandler::TContainerGameActionHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
                                                         std::shared_ptr<TItemCountStorage> pItemCountStorage,
                                                         std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContainerStorage(std::move(pContainerStorage)),
      m_pItemCountStorage(std::move(pItemCountStorage)),
      m_pContextHelper(std::move(pContextHelper))
{
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

void TContainerGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // This has to come first, since both the switch and the log line in the catch block
    // dereference the action.
    if (!pGameAction) {
        return;
    }
    using input::gameActionAs;
    // The block covers the casts as well as the handlers, so a std::exception from either ends one
    // action with a warning and does not reach the caller.
    try {
        switch (pGameAction->getType()) {
        case input::GameActionTypeTryToEquip:
            return handleTryToEquipGameAction(gameActionAs<input::TGameActionTryToEquip>(pGameAction));
        case input::GameActionTypeMoveObject:
            return handleMoveObjectGameAction(gameActionAs<input::TGameActionMoveObject>(pGameAction));
        case input::GameActionTypeAddGUITutorialMarker:
            return handleAddGUITutorialMarkerGameAction(gameActionAs<input::TGameActionAddGUITutorialMarker>(pGameAction));
        case input::GameActionTypeRemoveAllTutorialMarkers:
            return handleRemoveAllTutorialMarkersGameAction(
                gameActionAs<input::TGameActionRemoveAllTutorialMarkers>(pGameAction));
        // Other action types are ignored without a log entry.
        default:
            return;
        }
    } catch (const std::exception &failure) {
        qCWarning(lcContainerActions) << "Game action" << pGameAction->getType() << "not carried out:" << failure.what();
    }
}

void TContainerGameActionHandler::handleMoveObjectGameAction(std::shared_ptr<input::TGameActionMoveObject> pAction)
{
    const auto pDestination = pAction->getDestinationContext();
    if (!pDestination) {
        return;
    }
    const int kind = pDestination->getType();
    // Destinations of any other kind are left alone here, which is also what lets staysInPlace()
    // tell just two cases apart.
    if (kind != input::GameActionContextContainerWithSlot && kind != input::GameActionContextInventory) {
        return;
    }
    proto::GameclientMessageMoveObject message;
    message.set_count(pAction->getCount());
    // Both positions must be filled before staysInPlace() compares them.
    m_pContextHelper->fillObjectPosition(pDestination.get(), message.mutable_target_position());
    m_pContextHelper->fillObjectPosition(pAction->getLocationContext().get(), message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObjectContext().get(), message.mutable_identifier());
    // Dropping an object from slot 3 onto slot 3 of the same container sends nothing. The count
    // plays no part in the comparison, so moving 10 out of a stack of 100 within one slot is
    // dropped as well.
    if (!staysInPlace(message, kind)) {
        Q_EMIT sendMoveObject(message);
    }
}

void TContainerGameActionHandler::handleTryToEquipGameAction(std::shared_ptr<input::TGameActionTryToEquip> pAction)
{
    TItemCountKey key;
    // The narrowed id serves both the count lookup and the message, so the type that was counted
    // is the type that is requested.
    key.m_TypeId = static_cast<quint16>(pAction->getAppearanceTypeId());
    key.m_HasData = pAction->getHasData();
    key.m_Data = pAction->getData();
    // With a count of 0 no request goes out.
    if (m_pItemCountStorage->getCount(key) == 0) {
        return;
    }
    proto::GameclientMessageEquipObject message;
    message.mutable_identifier()->set_type_id(key.m_TypeId);
    // The data is sent only when m_HasData is 1. With m_HasData 0 and data 5 the message carries
    // 0, although the lookup above used the key with 5.
    message.mutable_identifier()->set_data(key.m_HasData == 1 ? key.m_Data : 0);
    Q_EMIT sendEquipObject(message);
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction(
    std::shared_ptr<input::TGameActionRemoveAllTutorialMarkers>)
{
    // The type of the action is the whole instruction, so its parameter is unnamed and unused.
    m_pContainerStorage->removeAllTutorialMarkers();
}

void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<input::TGameActionAddGUITutorialMarker> pAction)
{
    // The raw pointers below point into this object, so pLocation must stay in scope until the
    // storage call is done.
    const auto pLocation = pAction->getLocationContext();
    // A dynamic_cast of a null pointer gives null, so a missing location passes both tests and
    // sets no marker, just like a location of another kind.
    if (const auto *pSlot = dynamic_cast<const input::TLocationInventoryGameActionContext *>(pLocation.get())) {
        m_pContainerStorage->setInventoryTutorialMarker(pAction->getMarkerId(), static_cast<unsigned>(pSlot->getSlot()));
    } else if (const auto *pContainerSlot =
                   dynamic_cast<const input::TLocationContainerWithSlotGameActionContext *>(pLocation.get())) {
        // A container marker needs the container id besides the slot, because slot numbers repeat
        // from one container to the next.
        m_pContainerStorage->setContainerTutorialMarker(pAction->getMarkerId(), pContainerSlot->getContainerId(),
                                                        static_cast<quint32>(pContainerSlot->getSlot()));
    }
}

} // namespace velmo::container
