/*
 * Carries out game actions by their type code. handleGameAction casts the action to its concrete
 * class and calls the matching handler, which builds a protobuf message and emits it, publishes a
 * follow-up action, asks for the character dialog or changes an option. Messages about an object
 * get their position, and mostly also their identifier, from the context helper. Handlers report
 * an action they cannot carry out by throwing before they emit; handleGameAction catches and logs
 * this, so a handler called directly as a slot lets the exception reach its caller.
 */
#include "TGenericGameActionHandler.h"
#include <exception>
#include <stdexcept>
#include <QColor>
#include <QLoggingCategory>
#include "config/TClientOptions.h"
#include "container/TContainerStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionBrowseField.h"
#include "input/actions/TGameActionChangeCharacter.h"
#include "input/actions/TGameActionInspectObject.h"
#include "input/actions/TGameActionLook.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionMoveUp.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionRequestResourceBalance.h"
#include "input/actions/TGameActionRotate.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TGameActionThankYou.h"
#include "input/actions/TGameActionUse.h"
#include "input/actions/GameActionCast.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TGameActionContextHelper.h"
#include "velmoshared/ClientColors.h"

namespace velmo::input {
namespace {

Q_LOGGING_CATEGORY(lcGenericActions, "velmo.input.genericgameactions")

namespace proto = protobuf::protocol;

// Used as the destination slot of a move up, in place of a real slot index.
constexpr qint32 MoveUpSlot = 254;
constexpr quint8 WholeStack = 255;

/// Position and identifier of the object an action concerns, as every object message has them.
template <typename TMessage>
TMessage objectMessage(const protocol::TGameActionContextHelper &Helper, const TGameActionOnObject &Action)
{
    // TMessage must have both a position and an identifier. The mutable calls create the two
    // submessages, so both count as set even if the helper writes nothing into them.
    TMessage message;
    Helper.fillObjectPosition(Action.getLocationContext().get(), message.mutable_position());
    Helper.fillObjectIdentifier(Action.getObjectContext().get(), message.mutable_identifier());
    return message;
}

// TAction follows from the type code, so a new case in the switch must name the class that carries
// that code.
template <typename TAction> std::shared_ptr<TAction> as(const std::shared_ptr<IGameAction> &pAction)
{
    return gameActionAs<TAction>(pAction);
}

} // namespace

TGenericGameActionHandler::TGenericGameActionHandler(std::shared_ptr<container::TContainerStorage> pContainerStorage,
                                                     std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper,
                                                     std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pContainerStorage(std::move(pContainerStorage)),
      m_pContextHelper(std::move(pContextHelper)),
      m_pClientOptions(std::move(pClientOptions))
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

void TGenericGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Reached from the router inside a signal emission: a failure drops this one action.
    try {
        switch (pGameAction->getType()) {
        // The three codes share one class; handleUseAction reads the code again to decide which
        // container id to send.
        case GameActionTypeUse:
        case GameActionTypeOpen:
        case GameActionTypeOpenInNewWindow:
            return handleUseAction(as<TGameActionUse>(pGameAction));
        case GameActionTypeLook:
            return handleLookAction(as<TGameActionLook>(pGameAction));
        case GameActionTypeInspectObject:
            return handleInspectObjectAction(as<TGameActionInspectObject>(pGameAction));
        // One message serves both directions, so the handler does not look at which of the two
        // codes it got.
        case GameActionTypeWrap:
        case GameActionTypeUnwrap:
            return handleWrapAndUnwrapAction(as<TGameActionUse>(pGameAction));
        case GameActionTypeRotate:
            return handleRotateAction(as<TGameActionRotate>(pGameAction));
        case GameActionTypeBrowseField:
            return handleBrowseFieldAction(as<TGameActionBrowseField>(pGameAction));
        case GameActionTypeMoveUp:
            return handleMoveUpAction(as<TGameActionMoveUp>(pGameAction));
        case GameActionTypeQuitGame:
            return handleQuitGameAction(as<TGameActionQuitGame>(pGameAction));
        case GameActionTypeChangeCharacter:
            return handleChangeCharacterAction(as<TGameActionChangeCharacter>(pGameAction));
        case GameActionTypeThankYou:
            return handleThankYouAction(as<TGameActionThankYou>(pGameAction));
        // The cast gives null for an action of another class; that does no harm, as the handler
        // ignores its argument.
        case GameActionTypeToggleFullscreen:
            return handleToggleFullscreenAction(std::dynamic_pointer_cast<TGameActionSimple>(pGameAction));
        case GameActionTypeSmartClick:
            // The wrapped action is published rather than handled here, so it may be of a type
            // this class does not know. A smart click that wraps nothing does nothing.
            if (const auto pWrapped = as<TGameActionSmartClick>(pGameAction)->getWrappedAction()) {
                Q_EMIT publishGameAction(pWrapped);
            }
            return;
        case GameActionTypeRequestResourceBalance:
            return handleRequestResourceBalanceAction(as<TGameActionRequestResourceBalance>(pGameAction));
        // Unknown types are dropped without a log entry, unlike failures.
        default:
            return;
        }
    } catch (const std::exception &failure) {
        // The pointer is handed to the handlers by copy and never moved from, so it can still be
        // read here. Exceptions not derived from std::exception pass through.
        qCWarning(lcGenericActions) << "Game action" << pGameAction->getType() << "not carried out:" << failure.what();
    }
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<TGameActionLook> pAction)
{
    Q_EMIT sendLook(objectMessage<proto::GameclientMessageLook>(*m_pContextHelper, *pAction));
}

void TGenericGameActionHandler::handleInspectObjectAction(std::shared_ptr<TGameActionInspectObject> pAction)
{
    // objectMessage does not fit here: the object is inspected by its position, and no identifier
    // is filled in.
    proto::GameclientMessageInspectObject message;
    message.set_inspection_type(proto::EInspectObjectType_Position);
    m_pContextHelper->fillObjectPosition(pAction->getLocationContext().get(), message.mutable_position());
    Q_EMIT sendInspectObject(message);
}

void TGenericGameActionHandler::handleUseAction(std::shared_ptr<TGameActionUse> pAction)
{
    // The position must be filled first, because the open case reads the container id back from
    // it. An object lying in container 2 is thus opened with container id 2. A plain use leaves
    // the container id unset.
    auto message = objectMessage<proto::GameclientMessageUseObject>(*m_pContextHelper, *pAction);
    if (pAction->getType() == GameActionTypeOpen) {
        // The opened container takes over the window the object lies in.
        message.set_container_id(message.position().container_object_position().container_id());
    } else if (pAction->getType() == GameActionTypeOpenInNewWindow) {
        // Checked only in this branch, so use and open work without a container storage.
        if (!m_pContainerStorage) {
            throw std::logic_error("a container opens in a new window only with the session's container storage");
        }
        message.set_container_id(m_pContainerStorage->getFreeContainerID());
    }
    Q_EMIT sendUseObject(message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(std::shared_ptr<TGameActionBrowseField> pAction)
{
    // The cast also gives null for an empty context, so a missing location is refused just like
    // one that is not a map coordinate.
    const auto *pField = dynamic_cast<const TLocationWorldMapCoordinateContext *>(pAction->getLocationContext().get());
    if (!pField) {
        throw std::invalid_argument("a field can only be browsed at a map coordinate");
    }
    proto::GameclientMessageBrowseField message;
    protocol::setProtobufCoordinate(*message.mutable_position(), pField->getCoordinate());
    Q_EMIT sendBrowseField(message);
}

void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<TGameActionMoveUp> pAction)
{
    // The container id is needed for the destination, so any location other than a container slot,
    // or none, is refused.
    const auto *pSlot =
        dynamic_cast<const TLocationContainerWithSlotGameActionContext *>(pAction->getLocationContext().get());
    if (!pSlot) {
        throw std::invalid_argument("only an object in a container can be moved up");
    }
    // The source stays the object's own slot; only the destination differs. An object in slot 5 of
    // container 3 becomes a move of the whole stack from there to container 3, slot 254.
    auto pMove =
        std::make_shared<TGameActionMoveObject>(pAction->getLocationContext(), pAction->getObjectContext(), WholeStack);
    pMove->setDestinationContext(
        std::make_shared<TLocationContainerWithSlotGameActionContext>(pSlot->getContainerId(), MoveUpSlot));
    // Published as an ordinary move action, since this class sends no move messages itself.
    Q_EMIT publishGameAction(pMove);
}

void TGenericGameActionHandler::handleWrapAndUnwrapAction(std::shared_ptr<TGameActionUse> pAction)
{
    Q_EMIT sendToggleWrapState(objectMessage<proto::GameclientMessageToggleWrapState>(*m_pContextHelper, *pAction));
}

void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<TGameActionRotate> pAction)
{
    Q_EMIT sendTurnObject(objectMessage<proto::GameclientMessageTurnObject>(*m_pContextHelper, *pAction));
}

void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<TGameActionQuitGame> /*pAction*/)
{
    Q_EMIT sendQuitGame(proto::GameclientMessageQuitGame());
}

void TGenericGameActionHandler::handleChangeCharacterAction(std::shared_ptr<TGameActionChangeCharacter> /*pAction*/)
{
    // Nothing is sent to the server at this point; the signal only asks for the dialog.
    Q_EMIT showCharacterSelectionDialog();
}

void TGenericGameActionHandler::handleThankYouAction(std::shared_ptr<TGameActionThankYou> pAction)
{
    proto::GameclientMessageThankYou message;
    message.set_chat_message_id(pAction->getChatMessageId());
    Q_EMIT sendThankYou(message);
    // Shown right after sending, without waiting for an answer. The same text and colour go out as
    // two actions, as chat and map window have separate type codes.
    const QString text = qtTrId("thank_you_for_your_feedback");
    const QColor &color = shared::colors::DefaultText;
    Q_EMIT publishGameAction(std::make_shared<TGameActionAddTextMessage>(GameActionTypeAddTextMessageToChat, text, color));
    Q_EMIT publishGameAction(
        std::make_shared<TGameActionAddTextMessage>(GameActionTypeAddTextMessageToMapwindow, text, color));
}

void TGenericGameActionHandler::handleToggleFullscreenAction(std::shared_ptr<TGameActionSimple> /*pAction*/)
{
    // Flips the flag in a copy and writes the whole set back, so the other graphics options keep
    // their values and the change goes through the setter.
    config::TGraphicsOptions options = m_pClientOptions->getGraphicsOptions();
    options.m_BorderlessWindow = !options.m_BorderlessWindow;
    m_pClientOptions->setGraphicsOptions(options);
}

void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<TGameActionRequestResourceBalance> pAction)
{
    const qint32 type = pAction->getResourceType();
    // Tested before the cast below, because static_cast would accept any number. Type 10 passes,
    // while type 2 throws and no request is sent. A newly supported resource must be added to this
    // condition.
    if (type != proto::EResourceType_BankBalance && type != proto::EResourceType_InventoryMoney
        && type != proto::EResourceType_PreyBonusRerolls) {
        throw std::invalid_argument("Invalid enum value");
    }
    proto::GameclientMessageRequestResourceBalance message;
    message.set_resource_type(static_cast<proto::EResourceType>(type));
    Q_EMIT sendRequestResourceBalance(message);
}

} // namespace velmo::input
