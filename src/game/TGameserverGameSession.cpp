/*
 * Runs a session against a live game server over an encrypted TCP connection. Initialization
 * builds storages, handlers, walking and the network stack in a fixed order, and the login starts
 * only when asked for. Incoming bytes are decrypted, translated and put on the message queue,
 * which the handlers listen to; their send signals go back through the queue, the translator and
 * the encrypting writer to the socket. Reader, writer and login share one authentication object,
 * so they agree on whether encryption is on. m_IsDisconnected marks the end and keeps it from
 * being reported twice.
 */
#include "TGameserverGameSession.h"
#include <algorithm>
#include <exception>
#include <limits>
#include <stdexcept>
#include <QLoggingCategory>
#include <QTcpSocket>
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TEncryptedNetworkPacketWriter.h"
#include "network/TGameserverEncryptedConnection.h"
#include "network/TGameserverEncryptedNetworkDataProcessor.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "network/TRawMessageProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolWriter.h"
#include "container/TContainerGameActionHandler.h"
#include "creatures/TVipGameActionHandler.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "input/TUseWithGameActionHandler.h"
#include "renderer/TWorldMapGameActionHandler.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "shared/IClockService.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "velmoshared/ConfigKeys.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "chat/TChatGameActionHandler.h"
#include "creatures/TCreaturesGameActionHandler.h"
#include "imbuing/TImbuingProtocolMessageHandler.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TInternalGameActionRouter.h"
#include "game/TGameActionRouter.h"
#include "input/TGenericGameActionHandler.h"
#include "input/TPlayerMovementGameActionHandler.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "game/TPlayerGameActionHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"

namespace velmo::game {
namespace {

Q_LOGGING_CATEGORY(lcGameserverSession, "velmo.game.gameserversession")

/// The length of the protocol's RSA block: the login message carries exactly this many bytes.
constexpr int GameserverRsaModulusBytes = 128;

} // namespace

// The authentication object is made here and not during initialization, because the login handler,
// the login controller, the packet reader and the packet writer must share this one instance.
// Encryption switched on in it by one of them is then seen by the others.
TGameserverGameSession::TGameserverGameSession(
    const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
    const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
    const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
    const std::shared_ptr<config::TClientOptions> &pClientOptions,
    const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
    const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools)
    : TGameSessionBase(pFileSystemHelper, pAppearancesManager, pAppearanceInstanceFactory, pClientOptions, pClipboardHelper, pUrlTools),
      m_pAuthenticationInfo(std::make_shared<authentication::TAuthenticationAndEncryptionInfo>())
{
}

TGameserverGameSession::~TGameserverGameSession()
{
    // The socket may outlive this destructor's body in the readers that share it; its closing
    // must not reach a session that is half gone.
    if (m_pConnection) {
        // Cuts whatever links the connection has to this session, including the lambda that uses
        // it as context. It must come before the abort, which can emit disconnected at once and
        // would otherwise call a slot of the object being destroyed.
        QObject::disconnect(m_pConnection.get(), nullptr, this, nullptr);
        m_pConnection->getSocket()->abort();
    }
}

// Builds the whole session but opens no connection. The order matters: later steps take raw
// pointers or copies of shared pointers from members set by earlier ones, and they mostly do so
// without checking them.
void TGameserverGameSession::initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo)
{
    TGameSessionBase::initializeWithMetaInfo(pMetaInfo);
    // Gives access to the fields that only the live session's meta information has, such as the
    // character, the credentials and the RSA modulus.
    const auto pLiveMetaInfo = requireMetaInfo<TGameserverGameSessionMetaInfo>(pMetaInfo);
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    createRenderProviders();
    createGameActionProvidersAndHandlers();
    // Must exist before the next step and before createNetworkStack: the first hands it to the
    // login controller, the second takes its socket. Nothing is connected to a host yet.
    m_pConnection = std::make_shared<network::TGameserverEncryptedConnection>(std::make_shared<QTcpSocket>());
    createLoginAndMovementComponents(pLiveMetaInfo);
    // Wraps the intent handler that createLoginAndMovementComponents has just made, so it cannot
    // move above that call. Both are linked to the queue and the router by the next two steps.
    m_pPlayerMovementGameActionHandler =
        std::make_shared<input::TPlayerMovementGameActionHandler>(m_pPlayerMovementIntentHandler);
    connectProtocolMessageHandlers();
    connectGameActionRouting();
    // Comes after the handlers are linked to the queue, so whatever the server sends finds its
    // listeners in place. It may also set m_LoginRefusal, which startGameserverLogin reads.
    createNetworkStack(pLiveMetaInfo);
    // The login data is only kept here. It is used when startGameserverLogin passes it to the
    // login controller.
    m_LoginRequestData.m_Credentials = pLiveMetaInfo->m_LoginCredentials;
    m_LoginRequestData.m_Character = pLiveMetaInfo->m_Character;
    m_LoginRequestData.m_ContentVersion = pLiveMetaInfo->m_ContentCatalogVersion;
}

// Has three outcomes: a connection error if the session was never initialized, a refused login if
// the configured key was unusable, and otherwise a login request to the controller. The first two
// return without touching the socket.
void TGameserverGameSession::startGameserverLogin()
{
    // The controller is created during initialization, so an empty pointer shows that
    // initializeWithMetaInfo has not got that far.
    if (!m_pGameserverLoginProcessController) {
        qCWarning(lcGameserverSession) << "Game-server login requested before the session was initialized";
        Q_EMIT connectionError(QStringLiteral("The game session is not initialized"));
        return;
    }
    if (!m_LoginRefusal.isEmpty()) {
        // Told as a refused login, not as a connection error: trying again cannot mend the
        // configuration. The session ends here without having connected.
        qCWarning(lcGameserverSession).noquote() << "Game-server login refused:" << m_LoginRefusal;
        Q_EMIT gameLoginErrorMessage(m_LoginRefusal);
        // Set before the signal, so that a listener which calls back into the session already
        // finds it ended. The socket was never opened and would not report a disconnect, which is
        // why the signal is emitted by hand.
        m_IsDisconnected = true;
        Q_EMIT disconnected();
        return;
    }
    m_pGameserverLoginProcessController->requestGameserverLogin(m_LoginRequestData);
}

void TGameserverGameSession::setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                                std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage)
{
    // The tile storage is copied here because it is needed again below, while the marker storage
    // has no further use and is moved. Moving the tile storage here would leave the walking code
    // with an empty pointer.
    TGameSessionBase::setMinimapStorages(pTileStorage, std::move(pMarkerStorage));
    // Before initialization there is no intent handler, and the tile storage then goes to the base
    // class only.
    if (m_pPlayerMovementIntentHandler) {
        m_pPlayerMovementIntentHandler->setMinimapTileStorage(std::move(pTileStorage));
    }
}

// Does nothing until initialization has made the intent handler. Only failures derived from
// std::exception are caught.
void TGameserverGameSession::processPlayerMovementIntents()
{
    if (!m_pPlayerMovementIntentHandler) {
        return;
    }
    // Runs in the frame callback: a failure loses this frame's walking step, not the frame.
    try {
        m_pPlayerMovementIntentHandler->processFrame();
    } catch (const std::exception &failure) {
        qCWarning(lcGameserverSession) << "Walking step failed:" << failure.what();
    }
}

// Gives the player message handler a direct pointer to the walking code, in addition to the
// signals that link the two. The intent handler must have been made first, or an empty pointer is
// passed on.
void TGameserverGameSession::handMovementIntentHandlerToLogin()
{
    m_pPlayerProtocolMessageHandler->setMovementIntentHandler(m_pPlayerMovementIntentHandler);
}

// Links the walking code to the player message handler, the first half of the way out. A step
// north goes from the intent handler's sendGoNorth to sendGoNorthMessage here; the player
// handler's own sendGoNorth is linked to the queue by connectPlayerProtocolMessageHandlers. A new
// kind of step needs both halves.
void TGameserverGameSession::connectPlayerMovementIntentHandler()
{
    using Intents = input::TPlayerMovementIntentHandler;
    using Player = TPlayerProtocolMessageHandler;
    const Intents *pIntents = m_pPlayerMovementIntentHandler.get();
    Player *pPlayer = m_pPlayerProtocolMessageHandler.get();
    connect(pIntents, &Intents::sendGoNorth, pPlayer, &Player::sendGoNorthMessage);
    connect(pIntents, &Intents::sendGoEast, pPlayer, &Player::sendGoEastMessage);
    connect(pIntents, &Intents::sendGoSouth, pPlayer, &Player::sendGoSouthMessage);
    connect(pIntents, &Intents::sendGoWest, pPlayer, &Player::sendGoWestMessage);
    connect(pIntents, &Intents::sendGoNorthEast, pPlayer, &Player::sendGoNorthEastMessage);
    connect(pIntents, &Intents::sendGoSouthEast, pPlayer, &Player::sendGoSouthEastMessage);
    connect(pIntents, &Intents::sendGoSouthWest, pPlayer, &Player::sendGoSouthWestMessage);
    connect(pIntents, &Intents::sendGoNorthWest, pPlayer, &Player::sendGoNorthWestMessage);
    connect(pIntents, &Intents::sendStop, pPlayer, &Player::sendStopMessage);
    connect(pIntents, &Intents::sendCancel, pPlayer, &Player::onCancelMovement);
    // The player handler is also the context object, so Qt drops this link when it is destroyed
    // and the captured raw pointer is not used after that.
    connect(pIntents, &Intents::sendGoPath, pPlayer, [pPlayer](const std::vector<input::ECreatureMoveDirection> &Steps) {
        // Both count the eight directions clockwise from north.
        std::vector<creatures::EMovementDirection> directions;
        directions.reserve(Steps.size());
        for (const input::ECreatureMoveDirection step : Steps) {
            // The numeric value passes through unchanged, so the two enumerations must keep the
            // same start value and order. If a direction were inserted in only one of them, this
            // would still compile and the character would walk the wrong way.
            directions.push_back(static_cast<creatures::EMovementDirection>(step));
        }
        // The lambda runs inside the emit of the intent handler. Without the catch, a failure here
        // would travel back through that emit into the walking code.
        try {
            pPlayer->sendGoPath(directions);
        } catch (const std::exception &failure) {
            qCWarning(lcGameserverSession) << "Path not sent:" << failure.what();
        }
    });
    connect(pIntents, &Intents::sendRotateNorth, pPlayer, &Player::sendRotateNorthMessage);
    connect(pIntents, &Intents::sendRotateEast, pPlayer, &Player::sendRotateEastMessage);
    connect(pIntents, &Intents::sendRotateSouth, pPlayer, &Player::sendRotateSouthMessage);
    connect(pIntents, &Intents::sendRotateWest, pPlayer, &Player::sendRotateWestMessage);
    // The walk's pings go out on the connection's own, in order with its steps and stops, and it
    // hears of every ping and every answer.
    using Quality = network::TNetworkQualityProtocolMessageHandler;
    Quality *pQuality = m_pNetworkQualityProtocolMessageHandler.get();
    // Together with the three links below this forms a loop: the walk asks for a ping, the quality
    // handler reports when one was sent and when it was answered, and the walk hears of both.
    connect(pIntents, &Intents::sendPing, pQuality, &Quality::pingNow);
    connect(pIntents, &Intents::sendPingOverUnanswered, pQuality, &Quality::pingOverUnanswered);
    connect(pQuality, &Quality::pingSent, pIntents, &Intents::onPingSent);
    connect(pQuality, &Quality::pingAnswered, pIntents, &Intents::onPingAnswered);
}

// Adds the walking handlers to the routing of the base class. The base step comes first, and the
// router must exist when it returns, since it is used without a check.
void TGameserverGameSession::connectGameActionRouting()
{
    TGameSessionBase::connectGameActionRouting();
    const auto pRouter = m_pGameActionRouter->getInternalRouter();
    using Router = TInternalGameActionRouter;
    // The two walking handlers are subscribers and sources alike: the router gives them actions,
    // and the actions they publish go back into that same router.
    pRouter->subscribe(m_pPlayerMovementGameActionHandler.get(),
                       &input::TPlayerMovementGameActionHandler::handleGameAction);
    pRouter->subscribe(m_pPlayerMovementIntentHandler.get(), &input::TPlayerMovementIntentHandler::handleGameAction);
    connect(m_pPlayerMovementGameActionHandler.get(), &input::TPlayerMovementGameActionHandler::publishGameAction,
            pRouter.get(), &Router::handleGameActionInternal);
    connect(m_pPlayerMovementIntentHandler.get(), &input::TPlayerMovementIntentHandler::publishGameAction,
            pRouter.get(), &Router::handleGameActionInternal);
}

// Ends the connection from this side. It returns at once; on a connected socket the disconnect is
// reported later, through the connection's signal.
void TGameserverGameSession::disconnectSession()
{
    if (!m_pConnection) {
        return;
    }
    const auto pSocket = m_pConnection->getSocket();
    // While the socket still looks up or connects, disconnectFromHost would only close it after
    // the connection came up, and the world line would go out to a session already given up.
    if (pSocket->state() == QAbstractSocket::ConnectedState) {
        // Qt writes out what is still buffered before it closes the socket, so a quit message
        // queued just before this call still reaches the server.
        pSocket->disconnectFromHost();
    } else {
        // Drops the socket at once along with its unsent bytes. This branch also covers a socket
        // that is already closing, which is why endBeforeTheGame returns early in that state.
        pSocket->abort();
    }
}

// Reports zero while there is no quality handler, so zero does not have to mean a fast connection.
shared::TMilliseconds TGameserverGameSession::getLatency() const
{
    return shared::TMilliseconds(
        m_pNetworkQualityProtocolMessageHandler ? m_pNetworkQualityProtocolMessageHandler->getRoundTripTime() : 0);
}

// Per-frame work in a fixed order: read the network, let the base class prepare the frame, then
// look after the pings. Reading afterwards would show the player the state from one frame earlier.
void TGameserverGameSession::onPrepareNextFrameToRender(const shared::TMicroseconds &CurrentAverageFramePrepareTime)
{
    // Frames already received are handled before the frame is prepared, not one frame late.
    if (m_pNetworkDataProcessor) {
        // Makes the same call as the readyRead link, so packets are handled by whichever comes
        // first. The connection needs no check of its own, because the processor is created after
        // it in initialization.
        m_pNetworkDataProcessor->processIncomingPacketsOrAbandon(*m_pConnection);
    }
    TGameSessionBase::onPrepareNextFrameToRender(CurrentAverageFramePrepareTime);
    // The login handler stays logged in after the connection ended; pings would only fail to
    // be written, once a frame.
    if (m_pLoginProtocolMessageHandler && m_pLoginProtocolMessageHandler->isLoggedIn() && !m_IsDisconnected) {
        // The quality handler is created right after the login handler in
        // createProtocolMessageHandlers, so the check on the login handler covers it as well.
        m_pNetworkQualityProtocolMessageHandler->checkPingTimeout();
    }
}

// Adds the two handlers that only a live connection needs, login and network quality, to those of
// the base class.
void TGameserverGameSession::createProtocolMessageHandlers()
{
    TGameSessionBase::createProtocolMessageHandlers();
    using Login = authentication::TLoginProtocolMessageHandler;
    m_pLoginProtocolMessageHandler = std::make_shared<Login>(m_pAuthenticationInfo);
    m_pNetworkQualityProtocolMessageHandler =
        std::make_shared<network::TNetworkQualityProtocolMessageHandler>(getClockService());
    const Login *pLogin = m_pLoginProtocolMessageHandler.get();
    // These four links join signal to signal, so the login handler's news leaves the session under
    // the session's own name with no slot in between.
    connect(pLogin, &Login::gameLoginErrorMessage, this, &IGameSession::gameLoginErrorMessage);
    connect(pLogin, &Login::gameLoginAdviceMessage, this, &IGameSession::gameLoginAdviceMessage);
    connect(pLogin, &Login::gameLoginWaitMessage, this, &IGameSession::gameLoginWaitMessage);
    connect(pLogin, &Login::gameLoginChallengeMessage, this, &IGameSession::gameLoginChallengeMessage);
}

// Uses two kinds of link: connectHandler takes a received message from the queue to a handler, and
// a plain connect takes a handler's send signal to the queue. Raw pointers are used throughout, so
// the handlers, including the walking ones, must have been created, as initializeWithMetaInfo sees
// to.
void TGameserverGameSession::connectProtocolMessageHandlers()
{
    TGameSessionBase::connectProtocolMessageHandlers();
    // Connected after the base step, so a message heard there too reaches these handlers last:
    // the login success goes to the creature, player, game and store handlers first.
    using Queue = protocol::TProtocolMessageQueue;
    Queue *pQueue = m_pProtocolMessageQueue.get();
    {
        using Login = authentication::TLoginProtocolMessageHandler;
        Login *pLogin = m_pLoginProtocolMessageHandler.get();
        // The server's challenge is what sets off the login: it calls buildLoginMessage, and the
        // login handler's sendLoginMessage signal, linked below, puts the result on the queue.
        pQueue->connectHandler(&Queue::receivedLoginChallengeMessage, pLogin, &Login::buildLoginMessage);
        pQueue->connectHandler(&Queue::receivedLoginErrorMessage, pLogin, &Login::handleLoginErrorMessage);
        pQueue->connectHandler(&Queue::receivedLoginWaitMessage, pLogin, &Login::handleLoginWaitMessage);
        pQueue->connectHandler(&Queue::receivedLoginAdviceMessage, pLogin, &Login::handleLoginAdviceMessage);
        pQueue->connectHandler(&Queue::receivedLoginSuccessMessage, pLogin, &Login::handleLoginSuccessMessage);
        connect(pLogin, &Login::sendLoginMessage, pQueue, &Queue::sendLogin);
    }
    {
        using Game = TGameProtocolMessageHandler;
        Game *pGame = m_pGameProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedPendingStateEnteredMessage, pGame,
                               &Game::handlePendingStateEnteredMessage);
        pQueue->connectHandler(&Queue::receivedDeadMessage, pGame, &Game::handleDeadMessage);
        // Way back for the handler connected to the pending state above: its request to enter the
        // world goes out through the queue.
        connect(pGame, &Game::sendEnterWorldMessage, pQueue, &Queue::sendEnterWorld);
        // Goes through a slot that emits the session's own expectDisconnect, so listeners can tell
        // an expected end of the connection from a lost one.
        connect(pGame, &Game::expectDisconnect, this, &TGameserverGameSession::onQuitMessageTriggeredByPlayer);
    }
    {
        using Quality = network::TNetworkQualityProtocolMessageHandler;
        Quality *pQuality = m_pNetworkQualityProtocolMessageHandler.get();
        pQueue->connectHandler(&Queue::receivedMessage, pQuality, &Quality::handleMessage);
        pQueue->connectHandler(&Queue::receivedPingMessage, pQuality, &Quality::handlePingMessage);
        pQueue->connectHandler(&Queue::receivedPingBackMessage, pQuality, &Quality::handlePingBackMessage);
        pQueue->connectHandler(&Queue::receivedLoginSuccessMessage, pQuality, &Quality::handleLoginSuccessMessage);
        connect(pQuality, &Quality::sendPingBackMessage, pQueue, &Queue::sendPingBack);
        // Carries the quality handler's pings to the queue. Pings the walk asks for through
        // pingNow use this way too, which keeps them in order with its steps.
        connect(pQuality, &Quality::sendPingMessage, pQueue, &Queue::sendPing);
        connect(pQuality, &Quality::pingTimeoutOccurred, this, &IGameSession::pingTimeout);
        connect(pQuality, &Quality::pingTimeoutRecovered, this, &IGameSession::pingTimeoutRecovered);
    }
    {
        using Container = container::TContainerProtocolMessageHandler;
        // Closing, going up and paging are sent by the container message handler itself. Moving
        // and equipping objects come from the container action handler, which is linked further
        // down.
        const Container *pContainer = m_pContainerProtocolMessageHandler.get();
        connect(pContainer, &Container::sendCloseContainerMessage, pQueue, &Queue::sendCloseContainer);
        connect(pContainer, &Container::sendUpContainerMessage, pQueue, &Queue::sendUpContainer);
        connect(pContainer, &Container::sendSeekInContainerMessage, pQueue, &Queue::sendSeekInContainer);
    }
    {
        using Generic = input::TGenericGameActionHandler;
        const Generic *pGeneric = m_pGenericGameActionHandler.get();
        connect(pGeneric, &Generic::sendToggleWrapState, pQueue, &Queue::sendToggleWrapState);
        connect(pGeneric, &Generic::sendTurnObject, pQueue, &Queue::sendTurnObject);
        connect(pGeneric, &Generic::sendUseObject, pQueue, &Queue::sendUseObject);
        connect(pGeneric, &Generic::sendLook, pQueue, &Queue::sendLook);
        connect(pGeneric, &Generic::sendInspectObject, pQueue, &Queue::sendInspectObject);
        connect(pGeneric, &Generic::sendBrowseField, pQueue, &Queue::sendBrowseField);
        connect(pGeneric, &Generic::sendMoveObject, pQueue, &Queue::sendMoveObject);
        // Does not go straight to the queue like its neighbours: onQuitGame first decides whether
        // the server can read a quit at this stage and whether the session must end by itself.
        connect(pGeneric, &Generic::sendQuitGame, this, &TGameserverGameSession::onQuitGame);
        connect(pGeneric, &Generic::sendThankYou, pQueue, &Queue::sendThankYou);
        connect(pGeneric, &Generic::showCharacterSelectionDialog, this, &IGameSession::showCharacterSelectionDialog);
        connect(pGeneric, &Generic::sendRequestResourceBalance, pQueue, &Queue::sendRequestResourceBalance);
    }
    {
        using Creatures = creatures::TCreaturesGameActionHandler;
        const Creatures *pCreatures = m_pCreaturesGameActionHandler.get();
        connect(pCreatures, &Creatures::sendAttack, pQueue, &Queue::sendAttack);
        connect(pCreatures, &Creatures::sendFollow, pQueue, &Queue::sendFollow);
        connect(pCreatures, &Creatures::sendLookAtCreature, pQueue, &Queue::sendLookAtCreature);
        // The player action handler linked below has a signal of the same kind. Both end in the
        // same queue function, so the server sees no difference between them.
        connect(pCreatures, &Creatures::sendInspectPlayer, pQueue, &Queue::sendInspectPlayer);
        connect(pCreatures, &Creatures::sendInviteToParty, pQueue, &Queue::sendInviteToParty);
        connect(pCreatures, &Creatures::sendJoinParty, pQueue, &Queue::sendJoinParty);
        connect(pCreatures, &Creatures::sendRevokeInvitation, pQueue, &Queue::sendRevokeInvitation);
        connect(pCreatures, &Creatures::sendPassLeadership, pQueue, &Queue::sendPassLeadership);
        connect(pCreatures, &Creatures::sendLeaveParty, pQueue, &Queue::sendLeaveParty);
        connect(pCreatures, &Creatures::sendShareExperience, pQueue, &Queue::sendShareExperience);
        connect(pCreatures, &Creatures::sendJoinAggression, pQueue, &Queue::sendJoinAggression);
    }
    using PlayerActions = TPlayerGameActionHandler;
    const PlayerActions *pPlayerActions = m_pPlayerGameActionHandler.get();
    connect(pPlayerActions, &PlayerActions::sendMount, pQueue, &Queue::sendMount);
    connect(pPlayerActions, &PlayerActions::sendGetOutfit, pQueue, &Queue::sendGetOutfit);
    connect(pPlayerActions, &PlayerActions::sendSetOutfit, pQueue, &Queue::sendSetOutfit);
    connect(pPlayerActions, &PlayerActions::sendInspectPlayer, pQueue, &Queue::sendInspectPlayer);
    {
        using Container = container::TContainerGameActionHandler;
        const Container *pContainerActions = m_pContainerGameActionHandler.get();
        // Moves have three sources, the generic, container and world map handlers, and they meet
        // in the queue's sendMoveObject. A change to that message has to suit the three of them.
        connect(pContainerActions, &Container::sendMoveObject, pQueue, &Queue::sendMoveObject);
        connect(pContainerActions, &Container::sendEquipObject, pQueue, &Queue::sendEquipObject);
        connect(m_pWorldMapGameActionHandler.get(), &worldmap::TWorldMapGameActionHandler::sendMoveObject, pQueue,
                &Queue::sendMoveObject);
        using UseWith = input::TUseWithGameActionHandler;
        const UseWith *pUseWith = m_pUseWithGameActionHandler.get();
        connect(pUseWith, &UseWith::sendUseTwoObjects, pQueue, &Queue::sendUseTwoObjects);
        connect(pUseWith, &UseWith::sendUseOnCreature, pQueue, &Queue::sendUseOnCreature);
    }
    connect(pPlayerActions, &PlayerActions::sendSetTactics, pQueue, &Queue::sendSetTactics);
    using Player = TPlayerProtocolMessageHandler;
    // Joins the player handler's other receivers, which connectPlayerProtocolMessageHandlers has
    // linked. It is made here because only the live session connects it.
    pQueue->connectHandler(&Queue::receivedWorldEnteredMessage, m_pPlayerProtocolMessageHandler.get(),
                           &Player::handleWorldEnteredMessage);
    {
        using Chat = chat::TChatGameActionHandler;
        const Chat *pChat = m_pChatGameActionHandler.get();
        connect(pChat, &Chat::sendGetChanneList, pQueue, &Queue::sendGetChanneList);
        connect(pChat, &Chat::sendJoinChannel, pQueue, &Queue::sendJoinChannel);
        connect(pChat, &Chat::sendOpenChannel, pQueue, &Queue::sendOpenChannel);
        connect(pChat, &Chat::sendPrivateChannel, pQueue, &Queue::sendPrivateChannel);
        connect(pChat, &Chat::sendCloseNPCChannel, pQueue, &Queue::sendCloseNPCChannel);
        connect(pChat, &Chat::sendLeaveChannel, pQueue, &Queue::sendLeaveChannel);
        connect(pChat, &Chat::sendInviteToChannel, pQueue, &Queue::sendInviteToChannel);
        connect(pChat, &Chat::sendExcludeFromChannel, pQueue, &Queue::sendExcludeFromChannel);
        connect(pChat, &Chat::sendGuildMessage, pQueue, &Queue::sendGuildMessage);
        connect(pChat, &Chat::sendTalkMessage, pQueue, &Queue::sendTalkMessage);
    }
    {
        using Market = market::TMarketProtocolMessageHandler;
        // The market handler sends its own requests, so there is no separate action handler to
        // link for it here.
        const Market *pMarket = m_pMarketProtocolMessageHandler.get();
        connect(pMarket, &Market::sendMarketLeave, pQueue, &Queue::sendMarketLeave);
        connect(pMarket, &Market::sendMarketBrowse, pQueue, &Queue::sendMarketBrowse);
        connect(pMarket, &Market::sendMarketCancel, pQueue, &Queue::sendMarketCancel);
        connect(pMarket, &Market::sendMarketAccept, pQueue, &Queue::sendMarketAccept);
        connect(pMarket, &Market::sendMarketCreate, pQueue, &Queue::sendMarketCreate);
    }
    // Completes the way from the walking code to the queue, whose second half is linked by the
    // base class's player step.
    connectPlayerMovementIntentHandler();
    // A cancel from the action handler reaches the same slot as one from the intent handler, so
    // both leave through the player handler's sendCancel.
    connect(m_pPlayerMovementGameActionHandler.get(), &input::TPlayerMovementGameActionHandler::sendCancel,
            m_pPlayerProtocolMessageHandler.get(), &TPlayerProtocolMessageHandler::onCancelMovement);
    {
        using NPCTrade = trade::TNPCTradeProtocolMessageHandler;
        const NPCTrade *pNPCTrade = m_pNPCTradeProtocolMessageHandler.get();
        connect(pNPCTrade, &NPCTrade::sendCloseNPCTrade, pQueue, &Queue::sendCloseNPCTrade);
        connect(pNPCTrade, &NPCTrade::sendLookNPCTrade, pQueue, &Queue::sendLookNPCTrade);
        // Inspecting an object can start from the generic handler, from the trade with an NPC and
        // from the trade with a player. The three share one queue function.
        connect(pNPCTrade, &NPCTrade::sendInspectObject, pQueue, &Queue::sendInspectObject);
        connect(pNPCTrade, &NPCTrade::sendBuyObject, pQueue, &Queue::sendBuyObject);
        connect(pNPCTrade, &NPCTrade::sendSellObject, pQueue, &Queue::sendSellObject);
        using PlayerTrade = trade::TPlayerTradeProtocolMessageHandler;
        const PlayerTrade *pPlayerTrade = m_pPlayerTradeProtocolMessageHandler.get();
        connect(pPlayerTrade, &PlayerTrade::sendLookTrade, pQueue, &Queue::sendLookTrade);
        connect(pPlayerTrade, &PlayerTrade::sendInspectObject, pQueue, &Queue::sendInspectObject);
        connect(pPlayerTrade, &PlayerTrade::sendAcceptTrade, pQueue, &Queue::sendAcceptTrade);
        connect(pPlayerTrade, &PlayerTrade::sendRejectTrade, pQueue, &Queue::sendRejectTrade);
        // Offering an object starts at the action handler, while looking, accepting and rejecting
        // come from the trade message handler above.
        connect(m_pPlayerTradeGameActionHandler.get(), &trade::TPlayerTradeGameActionHandler::sendTradeObject, pQueue,
                &Queue::sendTradeObject);
    }
    {
        using Vip = creatures::TVipGameActionHandler;
        const Vip *pVip = m_pVipGameActionHandler.get();
        connect(pVip, &Vip::sendAddBuddy, pQueue, &Queue::sendAddBuddy);
        connect(pVip, &Vip::sendRemoveBuddy, pQueue, &Queue::sendRemoveBuddy);
        connect(pVip, &Vip::sendEditBuddy, pQueue, &Queue::sendEditBuddy);
        connect(pVip, &Vip::sendBuddyGroup, pQueue, &Queue::sendBuddyGroup);
    }
    {
        using QuestLog = questlog::TQuestLogProtocolMessageHandler;
        const QuestLog *pQuestLog = m_pQuestLogProtocolMessageHandler.get();
        // Request and answer belong to one handler: the quest log asks through these links, and
        // the server's reply returns to it through those made in
        // connectServiceProtocolMessageHandlers.
        connect(pQuestLog, &QuestLog::sendGetQuestLog, pQueue, &Queue::sendGetQuestLog);
        connect(pQuestLog, &QuestLog::sendGetQuestLine, pQueue, &Queue::sendGetQuestLine);
    }
    // Sends back the player's answer to a dialog that arrived at the same handler through
    // receivedShowModalDialogMessage.
    connect(m_pServerModalDialogProtocolMessageHandler.get(),
            &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pQueue, &Queue::sendAnswerModalDialog);
    connect(m_pRuleViolationProtocolMessageHandler.get(),
            &reporting::TRuleViolationProtocolMessageHandler::sendRuleViolationReport, pQueue,
            &Queue::sendRuleViolationReport);
    // This handler only sends: neither this step nor the service step links it to a received
    // message.
    connect(m_pBugReportProtocolMessageHandler.get(), &reporting::TBugReportProtocolMessageHandler::sendBugReport,
            pQueue, &Queue::sendBugReport);
    {
        using EditText = TEditTextProtocolMessageHandler;
        const EditText *pEditText = m_pEditTextProtocolMessageHandler.get();
        // The three answers mirror the three requests this handler receives: a text, a list and a
        // guild message. A new kind of text needs a link in both directions.
        connect(pEditText, &EditText::sendEditText, pQueue, &Queue::sendEditText);
        connect(pEditText, &EditText::sendEditList, pQueue, &Queue::sendEditList);
        connect(pEditText, &EditText::sendEditGuildMessage, pQueue, &Queue::sendEditGuildMessage);
    }
    {
        using Store = store::TStoreProtocolMessageHandler;
        const Store *pStore = m_pStoreProtocolMessageHandler.get();
        connect(pStore, &Store::sendOpenIngameShop, pQueue, &Queue::sendOpenIngameShop);
        connect(pStore, &Store::sendRequestShopOffers, pQueue, &Queue::sendRequestShopOffers);
        connect(pStore, &Store::sendBuyIngameShopOffer, pQueue, &Queue::sendBuyIngameShopOffer);
        connect(pStore, &Store::sendOpenTransactionHistory, pQueue, &Queue::sendOpenTransactionHistory);
        connect(pStore, &Store::sendGetTransactionHistory, pQueue, &Queue::sendGetTransactionHistory);
        connect(pStore, &Store::sendTransferCurrency, pQueue, &Queue::sendTransferCurrency);
        connect(pStore, &Store::sendStoreEvent, pQueue, &Queue::sendStoreEvent);
    }
    {
        using Imbuing = imbuing::TImbuingProtocolMessageHandler;
        const Imbuing *pImbuing = m_pImbuingProtocolMessageHandler.get();
        connect(pImbuing, &Imbuing::sendApplyImbuement, pQueue, &Queue::sendApplyImbuement);
        connect(pImbuing, &Imbuing::sendApplyClearingCharm, pQueue, &Queue::sendApplyClearingCharm);
        connect(pImbuing, &Imbuing::sendCloseImbuingDialog, pQueue, &Queue::sendCloseImbuingDialog);
    }
    connect(m_pPreyProtocolMessageHandler.get(), &prey::TPreyProtocolMessageHandler::sendPreyAction, pQueue,
            &Queue::sendPreyAction);
}

// Builds both directions and then links the connection's signals. Incoming: socket, packet reader,
// m_pIncomingStream, server translator, queue. Outgoing: queue, client message processor, client
// translator, outgoing stream, packet writer, socket. The queue and the connection must exist
// before it runs.
void TGameserverGameSession::createNetworkStack(std::shared_ptr<TGameserverGameSessionMetaInfo> pMetaInfo)
{
    const std::shared_ptr<QTcpSocket> pSocket = m_pConnection->getSocket();
    // Kept a QBuffer: the translator reads straight from its bytes instead of through the device.
    m_pIncomingStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    // Two readers with different sources: this one takes the encrypted bytes from the socket, the
    // next one the plain message from the incoming stream. Both read little-endian, and so do the
    // writers below, so a change of byte order concerns all of them.
    auto pSocketReader = std::make_shared<shared::TIODeviceReader>(pSocket, QDataStream::LittleEndian);
    auto pStreamReader = std::make_shared<shared::TIODeviceReader>(m_pIncomingStream, QDataStream::LittleEndian);
    const auto pHashHelper = std::make_shared<shared::THashHelper>();
    m_pPacketReader = std::make_shared<network::TEncryptedNetworkPacketReader>(
        pSocketReader, pHashHelper, m_pAuthenticationInfo, m_pIncomingStream);
    auto pServerTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        createSpecialAppearancesForProtocolParsing(), std::make_shared<protocol::TProtocolReader>(pStreamReader));
    // Strict: after a code without a layout the rest of the frame cannot be read.
    m_pServerMessageProcessor =
        std::make_shared<protocol::TProtocolServerMessageProcessor>(pServerTranslator, m_pProtocolMessageQueue, true);
    // Is given the very stream that the packet reader and the translator's reader hold. A second
    // stream here would leave the processor looking at a buffer nobody fills.
    m_pRawMessageProcessor = std::make_shared<network::TRawMessageProcessor>(
        m_pIncomingStream, m_pServerMessageProcessor, getClockService());

    auto pSocketWriter = std::make_shared<shared::TIODeviceWriter>(pSocket, QDataStream::LittleEndian);
    // No member holds this stream. The protocol writer's device writer and the packet writer share
    // it, the first to put plain messages in and the second to take them out for encryption.
    auto pOutgoingStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    auto pProtocolWriter = std::make_shared<protocol::TProtocolWriter>(
        std::make_shared<shared::TIODeviceWriter>(pOutgoingStream, QDataStream::LittleEndian));
    auto pRsaHelper = std::make_shared<shared::TRsaHelper>();
    // No fallback key: a login under a key the server does not hold would only fail later and
    // less clearly.
    try {
        // The length must match exactly: 128 bytes times 8 gives 1,024 bits. A missing modulus
        // with a size of 0 is refused here, and so is a longer one of 256 bytes.
        if (pMetaInfo->m_GameserverRsaModulus.size() != GameserverRsaModulusBytes) {
            // Thrown only to reach the catch below, so a wrong length and a failure in
            // setPublicKey end in the same message.
            throw std::runtime_error("not a 1,024-bit modulus");
        }
        pRsaHelper->setPublicKey(pMetaInfo->m_GameserverRsaModulus);
    } catch (const std::exception &failure) {
        // The refusal is stored and not emitted, so initialization still completes; a text in this
        // member is what makes startGameserverLogin refuse. The message names the reason and then
        // the setting, as the section in brackets followed by the key. Both arguments are put in
        // by one call, so a percent sign in the reason is not taken for a placeholder.
        m_LoginRefusal = qtTrId("gameserver_rsa_key_unusable")
                             .arg(QString::fromUtf8(failure.what()),
                                  QStringLiteral("[%1] %2").arg(shared::configkeys::SectionNetwork,
                                                                shared::configkeys::GameserverRsaModulus));
    }
    // Built even if the key was refused, with a helper that has no usable key. That does no harm,
    // because startGameserverLogin returns before a login message could need it.
    auto pClientTranslator = std::make_shared<protocol::TProtobufClientMessageTranslator>(
        pProtocolWriter, pRsaHelper, std::make_shared<protocol::TProtobufObjectPositionHelper>());
    m_pPacketWriter = std::make_shared<network::TEncryptedNetworkPacketWriter>(pSocketWriter, pHashHelper,
                                                                               m_pAuthenticationInfo, pOutgoingStream);
    // The sending end of the queue: it joins the translator, which writes into the outgoing
    // stream, with the packet writer, which takes the message from there.
    m_pClientMessageProcessor = std::make_shared<protocol::TProtocolClientMessageProcessor>(
        pClientTranslator, m_pProtocolMessageQueue, m_pPacketWriter);
    m_pNetworkDataProcessor = std::make_shared<network::TGameserverEncryptedNetworkDataProcessor>(m_pPacketReader);

    using Connection = network::TGameserverEncryptedConnection;
    const Connection *pConnection = m_pConnection.get();
    // A frame that cannot be read ends the connection (connectionError, then disconnected)
    // rather than throwing into the event loop.
    connect(pConnection, &Connection::readyRead, this,
            [this] { m_pNetworkDataProcessor->processIncomingPacketsOrAbandon(*m_pConnection); });
    connect(pConnection, &Connection::error, this, &IGameSession::connectionError);
    connect(pConnection, &Connection::connected, this, &IGameSession::connected);
    // Connected before the relay below, and Qt calls receivers in the order of connection. When
    // listeners outside hear of the disconnect, m_IsDisconnected is already set and the movement
    // timer stopped.
    connect(pConnection, &Connection::disconnected, this, &TGameserverGameSession::onConnectionDisconnected);
    connect(pConnection, &Connection::disconnected, this, &IGameSession::disconnected);
}

// Builds the login controller and the walking code. It needs the connection, the storages and the
// world map provider from the earlier steps, and it must run before the handlers are linked to the
// queue, which uses the intent handler made here.
void TGameserverGameSession::createLoginAndMovementComponents(
    std::shared_ptr<TGameserverGameSessionMetaInfo> pMetaInfo)
{
    m_pGameserverLoginProcessController =
        std::make_shared<authentication::TGameserverLoginProcessController>(m_pConnection, m_pAuthenticationInfo);
    // Works on a copy, so later changes to the meta information do not touch the walking code
    // through it. An empty pointer gives the default settings.
    const input::TPlayerMovementIntentHandlerConfiguration configuration =
        pMetaInfo->m_pMovementConfiguration ? *pMetaInfo->m_pMovementConfiguration
                                            : input::TPlayerMovementIntentHandlerConfiguration();
    m_pPlayerMovementIntentHandler = makePlayerMovementIntentHandler(configuration);
    m_pPlayerMovementIntentHandler->setPlayerTactics(m_pPlayerData);
    if (m_pWorldMapGameActionProvider) {
        m_pWorldMapGameActionProvider->setPlayerWalk(m_pPlayerMovementIntentHandler);
    }
    // The player's creature may be known already or arrive later. If it is there, it is handed
    // over now; otherwise the signal delivers it once the creature storage gets it. The member is
    // a weak pointer, so expired also covers a creature that has gone again.
    if (!m_pPlayerCreature.expired()) {
        m_pPlayerMovementIntentHandler->setPlayerCreature(m_pPlayerCreature);
    } else {
        connect(this, &IGameSession::playerCreatureAddedToCreatureStorage, m_pPlayerMovementIntentHandler.get(),
                &input::TPlayerMovementIntentHandler::setPlayerCreature);
    }
    // A coarse timer may fire several milliseconds late, and a step sent late shows as a stutter.
    m_MovementTimer.setSingleShot(true);
    m_MovementTimer.setTimerType(Qt::PreciseTimer);
    // The session is the context object, so the callback does not outlive it. The intent handler
    // is read from the member on each timeout and not captured, which avoids holding a second
    // owner.
    connect(&m_MovementTimer, &QTimer::timeout, this, [this] {
        // A timer callback: a failure loses this walking step only.
        try {
            m_pPlayerMovementIntentHandler->onTimedCallback();
        } catch (const std::exception &failure) {
            qCWarning(lcGameserverSession) << "Timed walking step failed:" << failure.what();
        }
    });
    // Closes the loop of timed steps: the intent handler asks for a time, requestMovementCallback
    // sets the timer, and the timeout calls onTimedCallback, which may ask again.
    connect(m_pPlayerMovementIntentHandler.get(), &input::TPlayerMovementIntentHandler::requestTimedCallback, this,
            &TGameserverGameSession::requestMovementCallback);
}

// Gives the intent handler the session's own storages, clock and speed calculator, so it sees the
// same world as the rest of the session. They must have been created by then.
std::shared_ptr<input::TPlayerMovementIntentHandler> TGameserverGameSession::makePlayerMovementIntentHandler(
    const input::TPlayerMovementIntentHandlerConfiguration &Configuration)
{
    return std::make_shared<input::TPlayerMovementIntentHandler>(Configuration, m_pClientOptions, getClockService(),
                                                                 m_pWorldMapStorage, m_pTextStorage, m_pCreatureStorage,
                                                                 m_pCreatureMovementSpeedCalculator);
}

// Turns a point in time on the session's clock into a delay. With the clock at 1,200 and a request
// for 1,250 the timer runs 50 milliseconds; a request for 1,190 gives minus 10, which becomes 0,
// so the step runs as soon as the event loop is free again.
void TGameserverGameSession::requestMovementCallback(shared::TMilliseconds When)
{
    const qint64 delay = std::max<qint64>(0, When.count() - getClockService()->getMilliseconds().count());
    // Starting a running timer restarts it, so only the latest request counts. The upper limit
    // comes before the cast, because a delay beyond the range of int could turn into a negative
    // number.
    m_MovementTimer.start(static_cast<int>(std::min<qint64>(delay, std::numeric_limits<int>::max())));
}

void TGameserverGameSession::onQuitMessageTriggeredByPlayer(bool DisconnectWasExpected)
{
    Q_EMIT expectDisconnect(DisconnectWasExpected);
}

// Three cases. In the game, the quit is sent and the server ends the connection. With the login
// out but not answered, the quit is sent and the session also ends itself. Before the login,
// nothing is sent and the session just ends.
void TGameserverGameSession::onQuitGame(const protobuf::protocol::GameclientMessageQuitGame &Message)
{
    const bool inGame = m_pLoginProtocolMessageHandler && m_pLoginProtocolMessageHandler->isLoggedIn();
    // Once the login is out, the world reads the quit right behind it and logs the character out
    // should it still let him in; before that, it would read the quit as the login itself.
    if (inGame || (m_pAuthenticationInfo && m_pAuthenticationInfo->isEncryptionEnabled())) {
        // Must be queued before the end is scheduled below, so that closing a connected socket can
        // still write it out.
        m_pProtocolMessageQueue->sendQuitGame(Message);
    }
    if (!inGame) {
        // Nothing the player still waits for can come: the session ends here, without the world,
        // once everyone has heard of the quit (the disconnect reactions learn from it where the
        // player goes next).
        QMetaObject::invokeMethod(this, &TGameserverGameSession::endBeforeTheGame, Qt::QueuedConnection);
    }
}

// Ends a session that never reached the game and makes sure that disconnected is reported once, by
// the socket if it was connected and otherwise from here.
void TGameserverGameSession::endBeforeTheGame()
{
    // This runs from the event loop, some time after the quit. The connection may have ended in
    // between, and its disconnect was then already reported.
    if (m_IsDisconnected || !m_pConnection) {
        return;
    }
    // Read before disconnectSession, because an abort resets the state at once and the check below
    // could no longer tell whether the socket had been connected.
    const QAbstractSocket::SocketState state = m_pConnection->getSocket()->state();
    if (state == QAbstractSocket::ClosingState) {
        return; // its disconnect comes
    }
    disconnectSession(); // a connected socket sends the quit first
    // A socket that still looked up or connected reports no disconnect of its own.
    if (state != QAbstractSocket::ConnectedState && !m_IsDisconnected) {
        // Same order as for a real disconnect: first the flag and the timer, then the signal. The
        // flag is tested again just above in case disconnectSession has already led to a report.
        onConnectionDisconnected();
        Q_EMIT disconnected();
    }
}

// Common end for a disconnect reported by the socket and for one declared by endBeforeTheGame.
// Stopping the timer drops a step still waiting, which would have no connection to go out on, and
// the flag stops the ping check in later frames.
void TGameserverGameSession::onConnectionDisconnected()
{
    m_IsDisconnected = true;
    m_MovementTimer.stop();
}

} // namespace velmo::game
