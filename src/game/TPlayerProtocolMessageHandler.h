#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include "creatures/MovementDirections.h"
#include "game/TSelectOutfitDialogData.h"
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::config {
struct TPlayerOptions;
}
namespace velmo::creatures {
class TCreatureStorage;
}
namespace velmo::input {
class IPlayerMovementIntentHandler;
}
namespace velmo::shared {
class IClockService;
}
namespace velmo::game {
class TPlayerData;
class TSpellStorage;

/// The server messages about the player's own character, which it applies to the player data,
/// the own creature and the spell cooldowns; and the sender of the player's walking, turning,
/// stopping and cancelling messages.
///
/// A message with a value out of its range raises an exception before anything of it is stored.
class TPlayerProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    /// The tactics to announce on entering the world: the options' combat mode and chase
    /// setting, with secure mode on and the most peaceful PvP mode.
    struct TTactics
    {
        qint32 m_CombatMode = 0;
        bool m_ChaseEnabled = false;
        bool m_SecureModeEnabled = true;
        qint32 m_PvPMode = 0;
    };

    /// allowAllToInspect is the general option at the time the session is built.
    TPlayerProtocolMessageHandler(std::shared_ptr<TPlayerData> pPlayerData,
                                  std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<TSpellStorage> pSpellStorage,
                                  std::shared_ptr<shared::IClockService> pClock,
                                  const config::TPlayerOptions &playerOptions, bool allowAllToInspect);
    ~TPlayerProtocolMessageHandler() override;

    const TTactics &getInitialTactics() const { return m_InitialTactics; }

public Q_SLOTS:
    virtual void
    handlePlayerDataBasicMessage(const velmo::protobuf::protocol::GameserverMessagePlayerDataBasic &Message);
    virtual void
    handlePlayerDataCurrentMessage(const velmo::protobuf::protocol::GameserverMessagePlayerDataCurrent &Message);
    virtual void handlePlayerStateMessage(const velmo::protobuf::protocol::GameserverMessagePlayerState &Message);
    /// Only the own creature's speed, and only once the own creature is stored.
    virtual void handleCreatureSpeedMessage(const velmo::protobuf::protocol::GameserverMessageCreatureSpeed &Message);
    virtual void handleSnapBackMessage(const velmo::protobuf::protocol::GameserverMessageSnapBack &Message);
    virtual void handleSetTacticsMessage(const velmo::protobuf::protocol::GameserverMessageSetTactics &Message);
    virtual void handleWorldEnteredMessage(const velmo::protobuf::protocol::GameserverMessageWorldEntered &Message);
    virtual void handleOutfitMessage(const velmo::protobuf::protocol::GameserverMessageOutfit &Message);
    virtual void handlePlayerSkillsMessage(const velmo::protobuf::protocol::GameserverMessagePlayerSkills &Message);
    virtual void handleSpellDelayMessage(const velmo::protobuf::protocol::GameserverMessageSpellDelay &Message);
    virtual void
    handleSpellGroupDelayMessage(const velmo::protobuf::protocol::GameserverMessageSpellGroupDelay &Message);
    virtual void handleBlessingsMessage(const velmo::protobuf::protocol::GameserverMessageBlessings &Message);
    virtual void handleSwitchPresetMessage(const velmo::protobuf::protocol::GameserverMessageSwitchPreset &Message);
    virtual void handleLoginSuccessMessage(const velmo::protobuf::protocol::GameserverMessageLoginSuccess &Message);
    virtual void
    handleResourceBalanceMessage(const velmo::protobuf::protocol::GameserverMessageResourceBalance &Message);
    /// The live session's; the other sessions have none.
    virtual void setMovementIntentHandler(std::shared_ptr<input::IPlayerMovementIntentHandler> pMovementIntentHandler);

    // The movement intent handler's requests, each sent as the empty message of its name.

    virtual void sendGoNorthMessage() { Q_EMIT sendGoNorth({}); }
    virtual void sendGoEastMessage() { Q_EMIT sendGoEast({}); }
    virtual void sendGoSouthMessage() { Q_EMIT sendGoSouth({}); }
    virtual void sendGoWestMessage() { Q_EMIT sendGoWest({}); }
    virtual void sendStopMessage() { Q_EMIT sendStop({}); }
    virtual void onCancelMovement() { Q_EMIT sendCancel({}); }
    virtual void sendGoNorthEastMessage() { Q_EMIT sendGoNorthEast({}); }
    virtual void sendGoSouthEastMessage() { Q_EMIT sendGoSouthEast({}); }
    virtual void sendGoSouthWestMessage() { Q_EMIT sendGoSouthWest({}); }
    virtual void sendGoNorthWestMessage() { Q_EMIT sendGoNorthWest({}); }
    /// Directions 0 north to 7 north-west, clockwise; any other raises std::invalid_argument and
    /// sends nothing.
    virtual void sendGoPath(const std::vector<velmo::creatures::EMovementDirection> &Directions);
    virtual void sendRotateNorthMessage() { Q_EMIT sendRotateNorth({}); }
    virtual void sendRotateEastMessage() { Q_EMIT sendRotateEast({}); }
    virtual void sendRotateSouthMessage() { Q_EMIT sendRotateSouth({}); }
    virtual void sendRotateWestMessage() { Q_EMIT sendRotateWest({}); }

Q_SIGNALS:
    void sendEnterWorld(const velmo::protobuf::protocol::GameclientMessageEnterWorld &Message);
    void sendGoNorth(const velmo::protobuf::protocol::GameclientMessageGoNorth &Message);
    void sendGoEast(const velmo::protobuf::protocol::GameclientMessageGoEast &Message);
    void sendGoSouth(const velmo::protobuf::protocol::GameclientMessageGoSouth &Message);
    void sendGoWest(const velmo::protobuf::protocol::GameclientMessageGoWest &Message);
    void sendStop(const velmo::protobuf::protocol::GameclientMessageStop &Message);
    void sendCancel(const velmo::protobuf::protocol::GameclientMessageCancel &Message);
    void sendGoNorthEast(const velmo::protobuf::protocol::GameclientMessageGoNorthEast &Message);
    void sendGoSouthEast(const velmo::protobuf::protocol::GameclientMessageGoSouthEast &Message);
    void sendGoSouthWest(const velmo::protobuf::protocol::GameclientMessageGoSouthWest &Message);
    void sendGoNorthWest(const velmo::protobuf::protocol::GameclientMessageGoNorthWest &Message);
    void sendGoPath(const velmo::protobuf::protocol::GameclientMessageGoPath &Message);
    void sendRotateNorth(const velmo::protobuf::protocol::GameclientMessageRotateNorth &Message);
    void sendRotateEast(const velmo::protobuf::protocol::GameclientMessageRotateEast &Message);
    void sendRotateSouth(const velmo::protobuf::protocol::GameclientMessageRotateSouth &Message);
    void sendRotateWest(const velmo::protobuf::protocol::GameclientMessageRotateWest &Message);
    void sendSetTactics(const velmo::protobuf::protocol::GameclientMessageSetTactics &Message);
    void worldEntered();
    void showSelectOutfitDialog(std::shared_ptr<velmo::game::TSelectOutfitDialogData> pSelectOutfitDialogData);
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TPlayerData> m_pPlayerData;
    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TSpellStorage> m_pSpellStorage;
    std::shared_ptr<shared::IClockService> m_pClock;
    TTactics m_InitialTactics;
    bool m_AllowAllToInspect;
    std::shared_ptr<input::IPlayerMovementIntentHandler> m_pMovementIntentHandler;
};

} // namespace velmo::game
