/*
 * Turns a move whose destination is a map coordinate into a protocol message and emits it as a
 * signal. handleGameAction filters by action type and contains exceptions;
 * handleMoveObjectGameAction builds the message, with the shared helper translating the action's
 * contexts into protobuf fields. Nothing is remembered from one action to the next.
 */
#include "TWorldMapGameActionHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionCast.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionMoveObject.h"
#include "protocol/ProtobufMessageHelpers.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::worldmap {
namespace {
Q_LOGGING_CATEGORY(lcWorldMapActions, "velmo.worldmap.gameactions")
}

TWorldMapGameActionHandler::TWorldMapGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TWorldMapGameActionHandler::~TWorldMapGameActionHandler() = default;

void TWorldMapGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeMoveObject) {
        return;
    }
    // A std::exception thrown while the message is being filled skips the emit and ends here
    // instead of escaping into Qt's signal delivery, which does not support exceptions leaving a
    // slot.
    try {
        handleMoveObjectGameAction(input::gameActionAs<input::TGameActionMoveObject>(pGameAction));
    } catch (const std::exception &failure) {
        qCWarning(lcWorldMapActions) << "Move onto the map not carried out:" << failure.what();
    }
}

void TWorldMapGameActionHandler::handleMoveObjectGameAction(std::shared_ptr<input::TGameActionMoveObject> pMove)
{
    const auto pDestination = pMove->getDestinationContext();
    if (!pDestination || pDestination->getType() != input::GameActionContextWorldMapCoordinate) {
        return;
    }
    protobuf::protocol::GameclientMessageMoveObject message;
    message.set_count(pMove->getCount());
    m_pContextHelper->fillObjectPosition(pDestination.get(), message.mutable_target_position());
    m_pContextHelper->fillObjectPosition(pMove->getLocationContext().get(), message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(pMove->getObjectContext().get(), message.mutable_identifier());
    // The positions are compared in serialized form, and only when both have a map part; a source
    // without one skips the comparison and the move is sent.
    if (message.position().has_worldmap_object_position() && message.target_position().has_worldmap_object_position() &&
        protocol::serializedMessagesEqual(message.position().worldmap_object_position().position(),
                                          message.target_position().worldmap_object_position().position())) {
        return;
    }
    Q_EMIT sendMoveObject(message);
}

} // namespace velmo::worldmap
