#pragma once
#include <cstddef>
#include <memory>
#include <set>
#include <QObject>
#include "input/actions/IGameAction.h"
namespace velmo::game {

/// The part of a game-action router that subscribers and publishers connect to, and that
/// passes actions on to linked routers. Every router has an id unique in the process; the set
/// of ids handed along a delivery keeps an action from reaching any router twice, even when
/// the links form a cycle. GUI thread only, direct connections.
class TInternalGameActionRouter : public QObject
{
    Q_OBJECT
public:
    /// Takes the next id of the process-wide counter, which starts at 1.
    TInternalGameActionRouter();

    std::size_t getId() const { return m_Id; }

Q_SIGNALS:
    /// Subscribers of this router connect their handleGameAction here.
    void publishGameActionInternal(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Connected only by TGameActionRouter::linkWithRouter; the set names the routers that
    /// have already delivered the action.
    void publishGameActionBetweenRouters(std::shared_ptr<velmo::input::IGameAction> pGameAction,
                                         std::set<std::size_t> &IDsOfRouters);

public Q_SLOTS:
    /// Publishes an action: to this router's subscribers first, then through the links.
    void handleGameActionInternal(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleGameActionFromOtherRouter(std::shared_ptr<velmo::input::IGameAction> pGameAction,
                                         std::set<std::size_t> &IDsOfRouters);

private:
    std::size_t m_Id;
};

} // namespace velmo::game
