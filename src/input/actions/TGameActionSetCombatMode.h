/*
 * Holds one combat mode, stored as given, and reports a code that belongs to the class.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Sets the combat mode: 1 offensive, 2 balanced, 3 defensive.
class TGameActionSetCombatMode : public IGameAction
{
public:
    // Static, so the code can be compared with getType() without an instance at hand.
    static constexpr int Type = GameActionTypeSetCombatMode;

    explicit TGameActionSetCombatMode(int combatMode) : m_CombatMode(combatMode) {}
    int getType() const override { return Type; }
    int getCombatMode() const { return m_CombatMode; }

private:
    int m_CombatMode;
};

} // namespace velmo::input
