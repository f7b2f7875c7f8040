#pragma once
#include <memory>
#include <QObject>
#include <QtGlobal>
#include "input/actions/IGameAction.h"
namespace velmo::tutorial {
class TSessiondumpHintBase;
class TSessiondumpHints;

/// Runs the tutorial's hints against the replay: says whether a hint is due at a replay time,
/// publishes the actions of the due hints in order, hands the session's game actions to the
/// condition that waits for the player, and drops the hints a skip of the replay jumps over.
/// It keeps no clock: the session asks it with the replay time at every tick.
class TSessiondumpHintsProcessor : public QObject
{
    Q_OBJECT
public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints);

    /// The first hint not yet done; empty when all are.
    std::shared_ptr<TSessiondumpHintBase> getCurrentHint() const { return m_pCurrentHint; }
    virtual void refreshCurrentHint();
    /// Whether the current hint's time is at or before `time`.
    virtual bool hasDueHint(qint64 time) const;
    /// Publishes the due hints in order, up to a condition that still waits for the player.
    virtual void processDueHints(qint64 time);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    /// Every action published in the session: a skip drops the hints before its target;
    /// anything else may meet the current condition.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
};

} // namespace velmo::tutorial
