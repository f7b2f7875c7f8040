#pragma once
#include <memory>
#include "game/EDeathType.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// Offers, when the character dies, to re-enter the world, to re-enter and open the store, or
/// to log out to the character selection.
class TDeathDialogController : public TMessageDialogController
{
    Q_OBJECT
public:
    TDeathDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void connectToGameSession(std::shared_ptr<game::IGameSession> session);
    bool isStoreRequestedAfterWorldEntered() const { return m_OpenStoreAfterWorldEntered; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void showDeadMessage(velmo::game::EDeathType DeathType, velmo::game::TFairFightFactor FairFightFactor);
    void onLogoutRequested();
    void onButtonClicked(velmo::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);

private:
    void onWorldEntered();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    bool m_OpenStoreAfterWorldEntered = false;
};

} // namespace velmo::gamewindow
