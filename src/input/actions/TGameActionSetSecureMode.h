#pragma once
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Turns the secure mode, which keeps the player from attacking unmarked players, on or off.
class TGameActionSetSecureMode : public IGameAction
{
public:
    /// Beside the set combat mode (97) and set PvP mode (98) codes.
    static constexpr int Type = 100;

    explicit TGameActionSetSecureMode(bool SecureModeEnabled) : m_SecureModeEnabled(SecureModeEnabled) {}
    int getType() const override { return Type; }
    bool isSecureModeEnabled() const { return m_SecureModeEnabled; }

private:
    bool m_SecureModeEnabled;
};

} // namespace velmo::input
