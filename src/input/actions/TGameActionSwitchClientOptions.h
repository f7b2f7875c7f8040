#pragma once
#include "config/EClientOptionsMode.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Switches the client options between the user's and the tutorial's.
class TGameActionSwitchClientOptions : public TGameActionSimple
{
public:
    explicit TGameActionSwitchClientOptions(config::EClientOptionsMode targetMode)
        : TGameActionSimple(GameActionTypeSwitchClientOptions), m_TargetMode(targetMode)
    {
    }
    config::EClientOptionsMode getTargetMode() const { return m_TargetMode; }

private:
    config::EClientOptionsMode m_TargetMode;
};

} // namespace velmo::input
