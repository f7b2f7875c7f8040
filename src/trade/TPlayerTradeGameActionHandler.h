#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::creatures { class TCreatureStorage; }
namespace velmo::input {
class TGameActionPlayerTradeItem;
class TGameActionTargetSelected;
} // namespace velmo::input
namespace velmo::protocol { class TGameActionContextHelper; }
namespace velmo::trade {

/// Offers an object to another player: with a partner the trade request is sent at once;
/// without one the action waits while the player picks the partner with the mouse.
class TPlayerTradeGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TPlayerTradeGameActionHandler(std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TPlayerTradeGameActionHandler() override;

    /// The trade action waiting for its partner; empty while idle.
    std::shared_ptr<input::TGameActionPlayerTradeItem> getPendingTradeAction() const { return m_pPendingTradeAction; }

public Q_SLOTS:
    /// A failure is logged and drops that one action.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void sendTradeObject(const velmo::protobuf::protocol::GameclientMessageTradeObject &Message);

private:
    void handleTradeItem(const std::shared_ptr<input::TGameActionPlayerTradeItem> &pAction);
    void handleTargetSelected(const input::TGameActionTargetSelected &Selection);

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<input::TGameActionPlayerTradeItem> m_pPendingTradeAction;
};

} // namespace velmo::trade
