#include "TInternalGameActionRouter.h"
#include <atomic>
#include <exception>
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
    // Publications start from controllers, timers and protocol handlers alike; whatever a
    // handler throws ends here, with the action, and not in the caller's event loop.
    try {
        Q_EMIT publishGameActionInternal(pGameAction);
        // A new set for every publication, so an action published while handling another one
        // reaches every router again.
        std::set<std::size_t> visited{m_Id};
        Q_EMIT publishGameActionBetweenRouters(pGameAction, visited);
    } catch (const std::exception &error) {
        qCWarning(lcGameActionRouter) << "Game action of type" << pGameAction->getType()
                                      << "not fully handled:" << error.what();
    } catch (...) {
        qCWarning(lcGameActionRouter) << "Game action of type" << pGameAction->getType() << "not fully handled";
    }
}

void TInternalGameActionRouter::handleGameActionFromOtherRouter(std::shared_ptr<input::IGameAction> pGameAction,
                                                                std::set<std::size_t> &IDsOfRouters)
{
    if (!IDsOfRouters.insert(m_Id).second)
        return;
    Q_EMIT publishGameActionInternal(pGameAction);
    Q_EMIT publishGameActionBetweenRouters(pGameAction, IDsOfRouters);
}

} // namespace velmo::game
