#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <QObject>
#include <QString>
#include "input/actions/IGameAction.h"
#include "shared/GuardedCall.h"
namespace velmo::game {

/// The part of a game-action router that subscribers and publishers connect to, and that
/// passes actions on to linked routers. Every router has an id unique in the process; the set
/// of ids handed along a delivery keeps an action from reaching any router twice, even when
/// the links form a cycle. GUI thread only, direct connections.
///
/// A subscriber connected through subscribe that throws loses only its own part of the action:
/// it is logged, and the subscribers after it and the linked routers still get the action. A
/// slot connected to publishGameActionInternal otherwise that throws ends the delivery to this
/// router's later subscribers; the linked routers still get the action.
class TInternalGameActionRouter : public QObject
{
    Q_OBJECT
public:
    /// Takes the next id of the process-wide counter, which starts at 1.
    TInternalGameActionRouter();

    std::size_t getId() const { return m_Id; }

    /// Connects a subscriber's slot (a member of the receiver, or a functor, taking the action) to
    /// publishGameActionInternal. What the slot throws is logged once, at error level with the
    /// action's type, and goes no further.
    template <typename TReceiver, typename TSlot>
    QMetaObject::Connection subscribe(TReceiver *pReceiver, TSlot slot)
    {
        return connect(this, &TInternalGameActionRouter::publishGameActionInternal, pReceiver,
                       [pReceiver, slot](std::shared_ptr<velmo::input::IGameAction> pGameAction) {
                           shared::callGuarded(
                               logCategory(),
                               [&] {
                                   if constexpr (std::is_member_function_pointer_v<TSlot>)
                                       std::invoke(slot, pReceiver, pGameAction);
                                   else
                                       slot(pGameAction);
                               },
                               [&] { return subscriberFailure(*pGameAction); });
                       });
    }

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
    static const QLoggingCategory &logCategory();
    static QString subscriberFailure(const velmo::input::IGameAction &gameAction);
    void deliver(const std::shared_ptr<velmo::input::IGameAction> &pGameAction, std::set<std::size_t> &IDsOfRouters);

    std::size_t m_Id;
};

} // namespace velmo::game
