#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Sets all four tactics at once, as the player data holds them: combat mode 1 offensive,
/// 2 balanced, 3 defensive; PvP mode 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
class TGameActionSetTactics : public TGameActionSimple
{
public:
    TGameActionSetTactics(qint32 combatMode, bool chaseEnabled, bool secureModeEnabled, qint32 pvpMode)
        : TGameActionSimple(GameActionTypeSetTactics), m_CombatMode(combatMode), m_ChaseEnabled(chaseEnabled),
          m_SecureModeEnabled(secureModeEnabled), m_PvPMode(pvpMode)
    {
    }
    qint32 getCombatMode() const { return m_CombatMode; }
    bool isChaseEnabled() const { return m_ChaseEnabled; }
    bool isSecureModeEnabled() const { return m_SecureModeEnabled; }
    qint32 getPvPMode() const { return m_PvPMode; }

private:
    qint32 m_CombatMode;
    bool m_ChaseEnabled;
    bool m_SecureModeEnabled;
    qint32 m_PvPMode;
};

} // namespace velmo::input
