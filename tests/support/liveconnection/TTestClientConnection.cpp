/*
 * Assembles a client connection from the real network, protocol and authentication classes and
 * drives it for tests. The message queue is the hub: signals carry its login and ping messages to
 * the handlers and bring their answers back to it. Two message streams join the packet side to the
 * translators, one for each direction, and one authentication object is shared by the login and
 * packet classes. Construction does all the wiring; after that requestLogin starts a login, and
 * incoming data is pumped both when the connection reports it and at every frameStep.
 */
#include "TTestClientConnection.h"
#include <QTcpSocket>
#include "shared/IClockService.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TEncryptedNetworkPacketWriter.h"
#include "network/TGameserverEncryptedConnection.h"
#include "network/TGameserverEncryptedNetworkDataProcessor.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "network/TRawMessageProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolWriter.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginProcessController.h"
#include "authentication/TGameserverLoginRequestData.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "support/TTestGameServer.h"
#include "support/TTestGameserverKey.h"

namespace velmo::testsupport {
namespace {

/// No object type is cumulative, liquid or animated: every object is its type id and data byte.
class TPlainAppearances : public protocol::ISpecialAppearancesForProtocolParsing
{
public:
    bool isCumulative(quint16) const override { return false; }
    bool isLiquid(quint16) const override { return false; }
    bool isAnimated(quint16) const override { return false; }
};

} // namespace

// The initialisers build on members set before them, so the declaration order in the header
// matters: the connection needs the socket, and the login process needs the connection and the
// authentication info. The network-quality handler takes m_pClock because the parameter has
// already been moved from.
TTestClientConnection::TTestClientConnection(std::shared_ptr<shared::IClockService> clock)
    : m_pClock(std::move(clock)), m_pSocket(std::make_shared<QTcpSocket>()),
      m_pConnection(std::make_shared<network::TGameserverEncryptedConnection>(m_pSocket)),
      m_pAuthenticationInfo(std::make_shared<authentication::TAuthenticationAndEncryptionInfo>()),
      m_pQueue(std::make_shared<protocol::TProtocolMessageQueue>(nullptr)),
      m_pLoginHandler(std::make_shared<authentication::TLoginProtocolMessageHandler>(m_pAuthenticationInfo)),
      m_pNetworkQuality(std::make_shared<network::TNetworkQualityProtocolMessageHandler>(m_pClock)),
      m_pLoginProcess(
          std::make_shared<authentication::TGameserverLoginProcessController>(m_pConnection, m_pAuthenticationInfo))
{
    using protocol::TProtocolMessageQueue;
    // The login answer makes a round trip: the queue reports the challenge, the handler builds the
    // login message, and its sendLoginMessage signal returns to the queue's sendLogin.
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedLoginChallengeMessage, m_pLoginHandler.get(),
                     &authentication::TLoginProtocolMessageHandler::buildLoginMessage);
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage, m_pLoginHandler.get(),
                     &authentication::TLoginProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(m_pLoginHandler.get(), &authentication::TLoginProtocolMessageHandler::sendLoginMessage,
                     m_pQueue.get(), &TProtocolMessageQueue::sendLogin);
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedMessage, m_pNetworkQuality.get(),
                     &network::TNetworkQualityProtocolMessageHandler::handleMessage);
    // The second receiver of the login success. Direct connections run in the order they were
    // made, so the login handler sees the message before this one does.
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage, m_pNetworkQuality.get(),
                     &network::TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedPingMessage, m_pNetworkQuality.get(),
                     &network::TNetworkQualityProtocolMessageHandler::handlePingMessage);
    QObject::connect(m_pQueue.get(), &TProtocolMessageQueue::receivedPingBackMessage, m_pNetworkQuality.get(),
                     &network::TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
    // Pings run both ways: this connection sends the client's own, and the next one sends the
    // answers to the server's.
    QObject::connect(m_pNetworkQuality.get(), &network::TNetworkQualityProtocolMessageHandler::sendPingMessage,
                     m_pQueue.get(), &TProtocolMessageQueue::sendPing);
    QObject::connect(m_pNetworkQuality.get(), &network::TNetworkQualityProtocolMessageHandler::sendPingBackMessage,
                     m_pQueue.get(), &TProtocolMessageQueue::sendPingBack);

    // Incoming: socket, packet reader, message stream, translator, queue.
    m_pIncomingStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    auto socketReader = std::make_shared<shared::TIODeviceReader>(m_pSocket, QDataStream::LittleEndian);
    // Reads the stream that the packet reader is given below, while socketReader reads the socket
    // itself. Using one stream object in both places is what links packets to messages.
    auto streamReader = std::make_shared<shared::TIODeviceReader>(m_pIncomingStream, QDataStream::LittleEndian);
    auto hashHelper = std::make_shared<shared::THashHelper>();
    // Takes the same authentication info as the login handler and the packet writer, so that all
    // three work on one state. A separate object here would not see what the login sets.
    m_pPacketReader = std::make_shared<network::TEncryptedNetworkPacketReader>(
        socketReader, hashHelper, m_pAuthenticationInfo, m_pIncomingStream);
    auto serverTranslator = std::make_shared<protocol::TProtobufServerMessageTranslator>(
        std::make_shared<TPlainAppearances>(), std::make_shared<protocol::TProtocolReader>(streamReader));
    m_pServerMessageProcessor =
        std::make_shared<protocol::TProtocolServerMessageProcessor>(serverTranslator, m_pQueue, true);
    // Works on the incoming stream too and passes on to the server message processor. No method
    // here calls it; the member keeps it alive as long as the connection object.
    m_pRawMessageProcessor =
        std::make_shared<network::TRawMessageProcessor>(m_pIncomingStream, m_pServerMessageProcessor, m_pClock);

    // Outgoing: queue, translator, message buffer, packet writer, socket.
    auto socketWriter = std::make_shared<shared::TIODeviceWriter>(m_pSocket, QDataStream::LittleEndian);
    m_pOutgoingStream = std::make_shared<network::TUnencryptedRawMessageStream>();
    // Writes into m_pOutgoingStream, which the packet writer below also holds, so a translated
    // message is in place when the packet writer takes it up.
    auto protocolWriter = std::make_shared<protocol::TProtocolWriter>(
        std::make_shared<shared::TIODeviceWriter>(m_pOutgoingStream, QDataStream::LittleEndian));
    auto rsaHelper = std::make_shared<shared::TRsaHelper>();
    // Must be the modulus of the key behind TTestGameserverKey::decrypt, or a test could not open
    // the block encrypted here.
    rsaHelper->setPublicKey(TTestGameserverKey::modulus());
    auto clientTranslator = std::make_shared<protocol::TProtobufClientMessageTranslator>(
        protocolWriter, rsaHelper, std::make_shared<protocol::TProtobufObjectPositionHelper>());
    m_pPacketWriter = std::make_shared<network::TEncryptedNetworkPacketWriter>(
        socketWriter, hashHelper, m_pAuthenticationInfo, m_pOutgoingStream);
    m_pClientMessageProcessor =
        std::make_shared<protocol::TProtocolClientMessageProcessor>(clientTranslator, m_pQueue, m_pPacketWriter);

    // Holds only the packet reader; the connection is passed with each call.
    m_pPump = std::make_shared<network::TGameserverEncryptedNetworkDataProcessor>(m_pPacketReader);
    // The lambda uses this object's members. With the connection as its context, the link ends
    // when the connection is destroyed.
    QObject::connect(m_pConnection.get(), &network::TGameserverEncryptedConnection::readyRead, m_pConnection.get(),
                     [this] { m_pPump->processIncomingPacketsOrAbandon(*m_pConnection); });
}

TTestClientConnection::~TTestClientConnection()
{
    // Closes at once and drops unsent data. It runs before the members are destroyed, so the pump
    // and the handlers still exist if closing sets off a signal.
    m_pSocket->abort();
}

authentication::TGameserverLoginRequestData TTestClientConnection::requestFor(const TTestGameServer &server)
{
    // Only the port depends on the server passed in; the rest is the same for every request, so a
    // test can compare it with what the server receives. The request is returned by value and can
    // be changed before requestLogin.
    authentication::TGameserverLoginRequestData request;
    request.m_Credentials.m_AccountName = QStringLiteral("tester");
    request.m_Credentials.m_Password = QStringLiteral("secret");
    request.m_Credentials.m_SessionKey = QStringLiteral("session-key-0123456789");
    request.m_Character.m_CharacterName = QStringLiteral("Tester");
    request.m_Character.m_GameserverAddress = TTestGameServer::address();
    request.m_Character.m_Port = server.port();
    request.m_Character.m_WorldName = QStringLiteral("Testworld");
    request.m_ContentVersion = 4242;
    return request;
}

void TTestClientConnection::requestLogin(const authentication::TGameserverLoginRequestData &request)
{
    // Only starts the login. The later steps follow from incoming messages through the signals
    // wired in the constructor.
    m_pLoginProcess->requestGameserverLogin(request);
}

void TTestClientConnection::frameStep()
{
    // Pumped first, so that data already waiting is read before the login state and the ping
    // timeout are looked at. A login completed by this call has its timeout checked in the same
    // step.
    m_pPump->processIncomingPacketsOrAbandon(*m_pConnection);
    if (m_pLoginHandler->isLoggedIn()) {
        m_pNetworkQuality->checkPingTimeout();
    }
}

} // namespace velmo::testsupport
