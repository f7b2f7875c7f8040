#pragma once
#include <memory>
#include <QString>
#include <QTimer>
#include "authentication/TGameserverLoginRequestData.h"
#include "game/TGameSessionBase.h"
namespace velmo::authentication {
class TAuthenticationAndEncryptionInfo;
class TGameserverLoginProcessController;
class TLoginProtocolMessageHandler;
} // namespace velmo::authentication
namespace velmo::input {
class TPlayerMovementGameActionHandler;
class TPlayerMovementIntentHandler;
struct TPlayerMovementIntentHandlerConfiguration;
} // namespace velmo::input
namespace velmo::network {
class TEncryptedNetworkPacketReader;
class TEncryptedNetworkPacketWriter;
class TGameserverEncryptedConnection;
class TGameserverEncryptedNetworkDataProcessor;
class TNetworkQualityProtocolMessageHandler;
class TRawMessageProcessor;
class TUnencryptedRawMessageStream;
} // namespace velmo::network
namespace velmo::protobuf::protocol {
class GameclientMessageQuitGame;
}
namespace velmo::protocol {
class TProtocolClientMessageProcessor;
class TProtocolServerMessageProcessor;
} // namespace velmo::protocol
namespace velmo::game {
class TGameserverGameSessionMetaInfo;

/// The game session of a live connection to a game server: the base session plus the network
/// stack (connection, packet reader and writer, both translators), the login and
/// network-quality handlers and the game-server login process.
///
/// Built from a TGameserverGameSessionMetaInfo; startGameserverLogin() then connects, answers
/// the login challenge and enters the world. A frame or message that cannot be read abandons
/// the connection: connectionError, then disconnected. A disconnected session is not
/// reconnected; a new login needs a new session.
class TGameserverGameSession : public TGameSessionBase
{
    Q_OBJECT
public:
    TGameserverGameSession(const std::shared_ptr<shared::TVelmoFileSystemHelper> &pFileSystemHelper,
                           const std::shared_ptr<appearances::TAppearancesManager> &pAppearancesManager,
                           const std::shared_ptr<appearances::TAppearanceInstanceFactory> &pAppearanceInstanceFactory,
                           const std::shared_ptr<config::TClientOptions> &pClientOptions,
                           const std::shared_ptr<shared::TVelmoClipboardHelper> &pClipboardHelper,
                           const std::shared_ptr<shared::TVelmoUrlTools> &pUrlTools);
    ~TGameserverGameSession() override;

    /// Builds everything, the network stack included; the socket stays unconnected. The meta
    /// info must be a TGameserverGameSessionMetaInfo (std::invalid_argument otherwise, before
    /// anything is built).
    void initializeWithMetaInfo(std::shared_ptr<TGameSessionMetaInfo> pMetaInfo) override;
    /// The base behaviour, then the tile storage to the movement intent handler, whose path
    /// finding reads the waypoint costs.
    void setMinimapStorages(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                            std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage) override;
    /// Nothing: the login process opens the connection (startGameserverLogin).
    void connectSession() override {}
    /// Closes the connection: gracefully once connected, at once while still connecting.
    void disconnectSession() override;
    void advanceSessiondumpPlayback() override {}
    /// The last round trip of a ping; 0 from each login success until the first answer.
    shared::TMilliseconds getLatency() const override;
    /// The movement intent handler's per-frame step.
    void processPlayerMovementIntents() override;

    /// Empty until initialized.
    std::shared_ptr<authentication::TGameserverLoginProcessController> getGameserverLoginProcessController() const
    {
        return m_pGameserverLoginProcessController;
    }
    /// Connects to the character's world and logs in. A game-server key that is not a valid
    /// RSA modulus fails the login with connectionError and nothing is connected.
    void startGameserverLogin();
    /// The movement intent handler's requests to the player protocol handler's sends.
    void connectPlayerMovementIntentHandler();
    /// Before connectSession: the server's refusals of steps reach the walking from then on.
    void handMovementIntentHandlerToLogin();
    std::shared_ptr<input::TPlayerMovementIntentHandler> getPlayerMovementIntentHandler() const
    {
        return m_pPlayerMovementIntentHandler;
    }

public Q_SLOTS:
    /// The network pump, the base frame step, then the ping check while logged in and
    /// connected.
    void onPrepareNextFrameToRender(const velmo::shared::TMicroseconds &CurrentAverageFramePrepareTime) override;

protected:
    void createProtocolMessageHandlers() override;
    void connectProtocolMessageHandlers() override;
    /// The base step, then the router to the movement game-action and intent handlers, and
    /// their publishGameAction back to it.
    void connectGameActionRouting() override;
    virtual void createLoginAndMovementComponents(std::shared_ptr<TGameserverGameSessionMetaInfo> pMetaInfo);
    /// Makes the walk's handler, once, while the session is built.
    virtual std::shared_ptr<input::TPlayerMovementIntentHandler>
    makePlayerMovementIntentHandler(const input::TPlayerMovementIntentHandlerConfiguration &Configuration);
    virtual void createNetworkStack(std::shared_ptr<TGameserverGameSessionMetaInfo> pMetaInfo);
    /// Starts the movement timer so that it fires at When on the session clock, at once when
    /// that has passed; a new request replaces the pending one.
    void requestMovementCallback(shared::TMilliseconds When);

    std::shared_ptr<authentication::TLoginProtocolMessageHandler> m_pLoginProtocolMessageHandler;
    std::shared_ptr<network::TNetworkQualityProtocolMessageHandler> m_pNetworkQualityProtocolMessageHandler;
    std::shared_ptr<network::TGameserverEncryptedConnection> m_pConnection;
    std::shared_ptr<network::TEncryptedNetworkPacketReader> m_pPacketReader;
    std::shared_ptr<network::TEncryptedNetworkPacketWriter> m_pPacketWriter;
    std::shared_ptr<network::TUnencryptedRawMessageStream> m_pIncomingStream;
    std::shared_ptr<network::TGameserverEncryptedNetworkDataProcessor> m_pNetworkDataProcessor;
    std::shared_ptr<protocol::TProtocolServerMessageProcessor> m_pServerMessageProcessor;
    std::shared_ptr<network::TRawMessageProcessor> m_pRawMessageProcessor;
    std::shared_ptr<protocol::TProtocolClientMessageProcessor> m_pClientMessageProcessor;
    std::shared_ptr<authentication::TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    std::shared_ptr<authentication::TGameserverLoginProcessController> m_pGameserverLoginProcessController;
    std::shared_ptr<input::TPlayerMovementGameActionHandler> m_pPlayerMovementGameActionHandler;
    std::shared_ptr<input::TPlayerMovementIntentHandler> m_pPlayerMovementIntentHandler;
    /// Holds the password and the session key: never log it.
    authentication::TGameserverLoginRequestData m_LoginRequestData;
    QTimer m_MovementTimer;
    /// Why the login cannot start (an unusable game-server key); empty when it can.
    QString m_LoginRefusal;
    /// Set once the connection has ended; the ping check stops with it.
    bool m_IsDisconnected = false;

private Q_SLOTS:
    /// The game protocol handler's announcement whether the coming disconnect is wanted.
    void onQuitMessageTriggeredByPlayer(bool DisconnectWasExpected);

private:
    /// The player's quit: sent once the world can read it; before the game login, it also ends
    /// the session, as nothing is left to log out of or to wait for.
    void onQuitGame(const velmo::protobuf::protocol::GameclientMessageQuitGame &Message);
    void endBeforeTheGame();
    void onConnectionDisconnected();
};

} // namespace velmo::game
