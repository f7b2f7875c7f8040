#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
namespace velmo::config { class TClientOptions; }
namespace velmo::input {
class TGameActionAttackNextTarget;
class TGameActionAttackPreviousTarget;
} // namespace velmo::input
namespace velmo::creatures {
class TBattleListRenderProvider;
class TCreatureStorage;

/// Attacks the next or the previous creature of the battle list, in the order and with the
/// filters the player saved for the list, whether the list is open or not.
class TBattleListGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TBattleListGameActionHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<TBattleListRenderProvider> pRenderProvider);
    ~TBattleListGameActionHandler() override;

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void handleAttackNextTargetGameAction(std::shared_ptr<velmo::input::TGameActionAttackNextTarget> pGameAction);
    void handleAttackPreviousTargetGameAction(
        std::shared_ptr<velmo::input::TGameActionAttackPreviousTarget> pGameAction);
    /// Publishes the attack on the first creature after the current target (before it, when
    /// Previous) that is neither a non-player character nor the target; nothing when there is
    /// none.
    void attackNextOrPreviousTarget(bool Previous);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<TBattleListRenderProvider> m_pRenderProvider;
};

} // namespace velmo::creatures
