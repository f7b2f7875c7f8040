#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Asks the server to switch the party's shared experience on or off.
class TGameActionSetSharedExperience : public TGameActionSimple
{
public:
    explicit TGameActionSetSharedExperience(bool enabled)
        : TGameActionSimple(GameActionTypeSetSharedExperience), m_Enabled(enabled)
    {
    }
    bool isEnabled() const { return m_Enabled; }

private:
    bool m_Enabled;
};

} // namespace velmo::input
