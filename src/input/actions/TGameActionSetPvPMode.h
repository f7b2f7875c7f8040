#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Sets the PvP mode: 0 dove, 1 white hand, 2 yellow hand, 3 red fist.
class TGameActionSetPvPMode : public IGameAction
{
public:
    static constexpr int Type = GameActionTypeSetPvPMode;

    explicit TGameActionSetPvPMode(int pvpMode) : m_PvPMode(pvpMode) {}
    int getType() const override { return Type; }
    int getPvPMode() const { return m_PvPMode; }

private:
    int m_PvPMode;
};

} // namespace velmo::input
