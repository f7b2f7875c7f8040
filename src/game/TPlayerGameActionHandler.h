#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::creatures {
class TCreatureStorage;
}
namespace velmo::input {
class TGameActionSetPlayerOutfit;
class TGameActionSetTactics;
} // namespace velmo::input
namespace velmo::game {
class TPlayerData;

/// Carries out the game actions about the own character's mount, outfit and tactics and about
/// the permission to be inspected; ignores every other action.
class TPlayerGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TPlayerGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                             std::shared_ptr<TPlayerData> pPlayerData);
    ~TPlayerGameActionHandler() override;

    virtual void mount();
    virtual void unmount();
    /// Publishes the dismount or the mount action; nothing before the own creature is stored.
    virtual void toggleMount();
    virtual void requestOutfits();
    virtual void setOutfit(const input::TGameActionSetPlayerOutfit &Action);
    /// A combat mode outside 1 to 3 or a PvP mode outside 0 to 3 raises std::runtime_error
    /// before the player data changes.
    virtual void setTactics(const input::TGameActionSetTactics &Action);
    virtual void allowInspection();
    virtual void disallowInspection();

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void sendMount(const velmo::protobuf::protocol::GameclientMessageMount &Message);
    void sendGetOutfit(const velmo::protobuf::protocol::GameclientMessageGetOutfit &Message);
    void sendSetOutfit(const velmo::protobuf::protocol::GameclientMessageSetOutfit &Message);
    void sendSetTactics(const velmo::protobuf::protocol::GameclientMessageSetTactics &Message);
    void sendInspectPlayer(const velmo::protobuf::protocol::GameclientMessageInspectPlayer &Message);

private:
    void sendInspectionState(velmo::protobuf::protocol::EPlayerInspectionState State);

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TPlayerData> m_pPlayerData;
};

} // namespace velmo::game
