#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Leaves the running game.
class TGameActionQuitGame : public TGameActionSimple
{
public:
    /// `logout` is true from the logout hotkey or button, false when a new character login
    /// replaces the running game.
    explicit TGameActionQuitGame(bool logout) : TGameActionSimple(GameActionTypeQuitGame), m_Logout(logout) {}
    bool isLogout() const { return m_Logout; }

private:
    bool m_Logout;
};

} // namespace velmo::input
