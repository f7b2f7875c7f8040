#pragma once
#include <memory>
#include <QObject>
#include "game/TInternalGameActionRouter.h"
namespace velmo::game {

/// Delivers each published game action to its own subscribers and floods it to every router
/// reachable through links, once per router. The client owns one router and links it with the
/// current session's.
class TGameActionRouter : public QObject
{
    Q_OBJECT
public:
    TGameActionRouter();

    std::shared_ptr<TInternalGameActionRouter> getInternalRouter() const { return m_pInternalRouter; }
    /// Links both ways.
    void linkWithRouter(const std::shared_ptr<TGameActionRouter> &Other);
    /// Removes exactly the two connections that linkWithRouter made.
    void unlinkFromRouter(const std::shared_ptr<TGameActionRouter> &Other);

private Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TInternalGameActionRouter> m_pInternalRouter;
};

} // namespace velmo::game
