#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionPreySystem.h"
#include "input/actions/TGameActionSelectPreyMonsterFromList.h"
namespace velmo::prey {
class TPreyProtocolMessageHandler;

/// Turns the prey views' game actions into prey requests: 173 rerolls a slot's monster list,
/// 175 its bonus, 174 chooses a monster of its list.
class TPreyGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler);
    ~TPreyGameActionHandler() override;

public Q_SLOTS:
    /// Every action other than the three of prey is ignored.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleRequestListRerollGameAction(std::shared_ptr<velmo::input::TGameActionPreySystem> pGameAction);
    void handleSelectMonsterFromListGameAction(
        std::shared_ptr<velmo::input::TGameActionSelectPreyMonsterFromList> pGameAction);
    void handleRequestBonusRerollGameAction(std::shared_ptr<velmo::input::TGameActionPreySystem> pGameAction);

private:
    std::shared_ptr<TPreyProtocolMessageHandler> m_pPreyProtocolMessageHandler;
};

} // namespace velmo::prey
