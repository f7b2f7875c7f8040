#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
namespace velmo::effects {
class IEffectInstanceFactory;
class TEffectStorage;

/// Shows the tutorial's field markers and removes them all at once, in answer to game actions.
class TEffectGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage, std::shared_ptr<IEffectInstanceFactory> pFactory);

public Q_SLOTS:
    /// A marker whose location is no map field, and actions of other codes, are ignored.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TEffectStorage> m_pEffectStorage;
    std::shared_ptr<IEffectInstanceFactory> m_pFactory;
};

} // namespace velmo::effects
