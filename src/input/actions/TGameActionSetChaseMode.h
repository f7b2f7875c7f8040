#pragma once
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Chase the attacked creature (true) or stand still (false).
class TGameActionSetChaseMode : public IGameAction
{
public:
    /// Beside the set combat mode (97) and set PvP mode (98) codes.
    static constexpr int Type = 99;

    explicit TGameActionSetChaseMode(bool ChaseEnabled) : m_ChaseEnabled(ChaseEnabled) {}
    int getType() const override { return Type; }
    bool isChaseEnabled() const { return m_ChaseEnabled; }

private:
    bool m_ChaseEnabled;
};

} // namespace velmo::input
