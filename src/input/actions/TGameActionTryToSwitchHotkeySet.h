#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Makes the named hotkey set current, when there is one of that name.
class TGameActionTryToSwitchHotkeySet : public TGameActionSimple
{
public:
    /// `showInStatusLine`: the switch is also announced in the status line.
    TGameActionTryToSwitchHotkeySet(const QString &hotkeySetName, bool showInStatusLine)
        : TGameActionSimple(GameActionTypeTryToSwitchHotkeySet), m_HotkeySetName(hotkeySetName),
          m_ShowInStatusLine(showInStatusLine)
    {
    }
    QString getHotkeySetName() const { return m_HotkeySetName; }
    bool getShowInStatusLine() const { return m_ShowInStatusLine; }

private:
    QString m_HotkeySetName;
    bool m_ShowInStatusLine;
};

} // namespace velmo::input
