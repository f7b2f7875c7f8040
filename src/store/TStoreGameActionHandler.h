#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
namespace velmo::store {
class TStoreProtocolMessageHandler;

/// Opens the store when any part of the client publishes the action for it.
class TStoreGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TStoreGameActionHandler(std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler);
    ~TStoreGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    /// Every action other than the store's is ignored.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleOpenStoreWithServiceTypeGameAction(
        std::shared_ptr<velmo::input::TGameActionOpenStoreWithServiceType> pGameAction);

private:
    std::shared_ptr<TStoreProtocolMessageHandler> m_pStoreProtocolMessageHandler;
};

} // namespace velmo::store
