#include "TInternalGameActionRouter.h"
#include <atomic>
#include <QLoggingCategory>

namespace velmo::game {
namespace {

Q_LOGGING_CATEGORY(lcGameActionRouter, "velmo.game.router")

std::atomic<std::size_t> NextRouterId{1};

} // namespace

TInternalGameActionRouter::TInternalGameActionRouter() : m_Id(NextRouterId++) {}

void TInternalGameActionRouter::handleGameActionInternal(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        qCWarning(lcGameActionRouter) << "Ignored an empty game action";
        return;
    }
    // A new set for every publication, so an action published while handling another one
    // reaches every router again.
    std::set<std::size_t> visited{m_Id};
    deliver(pGameAction, visited);
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(std::shared_ptr<input::IGameAction> pGameAction,
                                                                std::set<std::size_t> &IDsOfRouters)
{
    if (!IDsOfRouters.insert(m_Id).second)
        return;
    deliver(pGameAction, IDsOfRouters);
}

const QLoggingCategory &TInternalGameActionRouter::logCategory()
{
    return lcGameActionRouter();
}

// Built only after a throw: the guard runs for every subscriber of every action.
QString TInternalGameActionRouter::subscriberFailure(const input::IGameAction &gameAction)
{
    return QStringLiteral("A subscriber of the game action of type %1 failed").arg(gameAction.getType());
}

void TInternalGameActionRouter::deliver(const std::shared_ptr<input::IGameAction> &pGameAction,
                                        std::set<std::size_t> &IDsOfRouters)
{
    // Publications start from controllers, timers and protocol handlers alike. A slot connected
    // without subscribe's guard that throws costs this router's later subscribers the action,
    // but neither the linked routers nor the caller's event loop.
    shared::callGuarded(
        lcGameActionRouter(), [&] { Q_EMIT publishGameActionInternal(pGameAction); },
        [&] {
            return QStringLiteral("Game action of type %1 not delivered to every subscriber of router %2")
                .arg(pGameAction->getType())
                .arg(m_Id);
        });
    Q_EMIT publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

} // namespace velmo::game
