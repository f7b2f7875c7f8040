#pragma once
#include <memory>
#include <QString>
class QTcpSocket;
namespace velmo::shared {
class IClockService;
}
namespace velmo::network {
class TEncryptedNetworkPacketReader;
class TEncryptedNetworkPacketWriter;
class TGameserverEncryptedConnection;
class TGameserverEncryptedNetworkDataProcessor;
class TNetworkQualityProtocolMessageHandler;
class TRawMessageProcessor;
class TUnencryptedRawMessageStream;
} // namespace velmo::network
namespace velmo::protocol {
class TProtocolClientMessageProcessor;
class TProtocolMessageQueue;
class TProtocolServerMessageProcessor;
} // namespace velmo::protocol
namespace velmo::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
struct TGameserverLoginRequestData;
} // namespace velmo::authentication
namespace velmo::testsupport {
class TTestGameServer;

/// The client's side of one game-server connection, built and wired the way a live game
/// session builds it: socket and connection, packet reader and writer over the two message
/// streams, both translators, the protocol message queue, the login and network-quality
/// handlers and the login process. The server's public key is the test key.
class TTestClientConnection
{
public:
    explicit TTestClientConnection(std::shared_ptr<shared::IClockService> clock);
    ~TTestClientConnection();

    /// A request for the character "Tester" of the world "Testworld" on the test server.
    static authentication::TGameserverLoginRequestData requestFor(const TTestGameServer &server);
    void requestLogin(const authentication::TGameserverLoginRequestData &request);
    /// What the session does at the start and end of every frame: the guarded pump, then the
    /// ping check once logged in.
    void frameStep();

    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<QTcpSocket> m_pSocket;
    std::shared_ptr<network::TGameserverEncryptedConnection> m_pConnection;
    std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<protocol::TProtocolMessageQueue> m_pQueue;
    std::shared_ptr<authentication::TLoginProtocolMessageHandler> m_pLoginHandler;
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pNetworkQuality;
    std::shared_ptr<authentication::TGameserverLoginProcessController> m_pLoginProcess;
    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pIncomingStream;
    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pOutgoingStream;
    std::shared_ptr<network::TEncryptedNetworkPacketReader> m_pPacketReader;
    std::shared_ptr<network::TEncryptedNetworkPacketWriter> m_pPacketWriter;
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_pServerMessageProcessor;
    std::shared_ptr<network::TRawMessageProcessor> m_pRawMessageProcessor;
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::shared_ptr<network::TGameserverEncryptedNetworkDataProcessor> m_pPump;
};

} // namespace velmo::testsupport
