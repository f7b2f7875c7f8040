#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
namespace velmo::input {
class TPlayerMovementIntentHandler;

/// Where movement intents and the actions that must interrupt walking (attack, follow, a trade
/// with a player, stop) enter the live session's walking.
class TPlayerMovementGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TPlayerMovementGameActionHandler(std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler);
    ~TPlayerMovementGameActionHandler() override;

    virtual void clearAutoWalk();

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void sendCancel();

private:
    std::shared_ptr<TPlayerMovementIntentHandler> m_pIntentHandler;
};

} // namespace velmo::input
