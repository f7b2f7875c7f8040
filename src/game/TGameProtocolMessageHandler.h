#pragma once
#include <memory>
#include <vector>
#include <QObject>
#include "game/EDeathType.h"
#include "game/TInspectObjectData.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::creatures {
class ICreatureMovementSpeedSettings;
}
namespace velmo::shared {
class IClockService;
}
namespace velmo::game {
class IDialogAppearanceInstanceFactory;

/// The server messages about the game session as a whole: the successful login, the pending
/// state before entering the world, the player's death and the inspection lists.
///
/// After a death the client waits for the player: pending states stay unanswered until
/// emitSendEnterWorldMessage is called.
class TGameProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    /// Without a speed calculator the login's timing constants are not kept; without a factory
    /// inspected entries have no picture.
    TGameProtocolMessageHandler(std::shared_ptr<creatures::ICreatureMovementSpeedSettings> pMovementSpeedSettings,
                                std::shared_ptr<IDialogAppearanceInstanceFactory> pAppearanceInstanceFactory,
                                std::shared_ptr<shared::IClockService> pClock);
    ~TGameProtocolMessageHandler() override;

    bool isEnterWorldOnPendingState() const { return m_EnterWorldOnPendingState; }

public Q_SLOTS:
    virtual void handleLoginSuccessMessage(const velmo::protobuf::protocol::GameserverMessageLoginSuccess &Message);
    virtual void
    handlePendingStateEnteredMessage(const velmo::protobuf::protocol::GameserverMessagePendingStateEntered &Message);
    virtual void handleDeadMessage(const velmo::protobuf::protocol::GameserverMessageDead &Message);
    /// An inventory slot outside 1 to 13 raises std::runtime_error and opens nothing.
    virtual void handleInspectionListMessage(const velmo::protobuf::protocol::GameserverMessageInspectionList &Message);
    /// Enters the world now, and answers pending states again from then on.
    virtual void emitSendEnterWorldMessage();

Q_SIGNALS:
    void loginSuccess();
    void sendEnterWorldMessage(const velmo::protobuf::protocol::GameclientMessageEnterWorld &Message);
    void requestOpenDeathDialog(velmo::game::EDeathType DeathType, velmo::game::TFairFightFactor FairFightFactor);
    void expectDisconnect(bool DisconnectWasExpected);
    void settingHintsFromServer(bool CanChangePvPFrameSetting);
    void canReportBugsSettingReceived(bool CanReportBugs);
    void requestOpenInspectObjectDialog(std::vector<velmo::game::TInspectObjectData> InspectObjectList);
    void requestOpenInspectPlayerDialog(std::vector<velmo::game::TInspectObjectData> InspectObjectList);

private:
    TInspectObjectData
    makeInspectObjectData(const velmo::protobuf::protocol::InspectObjectInformation &Information) const;

    std::shared_ptr<creatures::ICreatureMovementSpeedSettings> m_pMovementSpeedSettings;
    std::shared_ptr<IDialogAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
    bool m_EnterWorldOnPendingState = true;
};

} // namespace velmo::game
