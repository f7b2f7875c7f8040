#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Switches the tutorial mode on (1) or off (any other value).
class TGameActionChangeTutorialModeEnabled : public TGameActionSimple
{
public:
    explicit TGameActionChangeTutorialModeEnabled(quint8 enabled)
        : TGameActionSimple(GameActionTypeChangeTutorialModeEnabled), m_Enabled(enabled)
    {
    }
    quint8 getEnabled() const { return m_Enabled; }
    bool isEnabled() const { return m_Enabled == 1; }

private:
    quint8 m_Enabled;
};

} // namespace velmo::input
