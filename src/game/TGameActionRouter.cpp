/*
 * Joins routers by connecting the signals and slots of their internal routers, and hands incoming
 * actions to its own internal router.
 */
#include "TGameActionRouter.h"

namespace velmo::game {

TGameActionRouter::TGameActionRouter() : m_pInternalRouter(std::make_shared<TInternalGameActionRouter>()) {}

void TGameActionRouter::linkWithRouter(const std::shared_ptr<TGameActionRouter> &Other)
{
    if (!Other)
        return;
    TInternalGameActionRouter *own = m_pInternalRouter.get();
    TInternalGameActionRouter *other = Other->m_pInternalRouter.get();
    // A connection carries actions one way, so a link takes two. Qt holds plain pointers here: a
    // link keeps neither internal router alive, and it vanishes when one of them is destroyed.
    connect(own, &TInternalGameActionRouter::publishGameActionBetweenRouters, other,
            &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    connect(other, &TInternalGameActionRouter::publishGameActionBetweenRouters, own,
            &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

void TGameActionRouter::unlinkFromRouter(const std::shared_ptr<TGameActionRouter> &Other)
{
    if (!Other)
        return;
    TInternalGameActionRouter *own = m_pInternalRouter.get();
    TInternalGameActionRouter *other = Other->m_pInternalRouter.get();
    // Signal, receiver and slot have to match those in linkWithRouter, or the link would stay.
    // Naming the receiver leaves links to other routers intact.
    disconnect(own, &TInternalGameActionRouter::publishGameActionBetweenRouters, other,
               &TInternalGameActionRouter::handleGameActionFromOtherRouter);
    disconnect(other, &TInternalGameActionRouter::publishGameActionBetweenRouters, own,
               &TInternalGameActionRouter::handleGameActionFromOtherRouter);
}

void TGameActionRouter::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    m_pInternalRouter->handleGameActionInternal(std::move(pGameAction));
}

} // namespace velmo::game
