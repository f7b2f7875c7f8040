#pragma once
#include <QStringList>
namespace velmo::client {

/// What the command line decides.
struct TCommandLine
{
    /// 0 full game window, 1 map window only, 2 full window without the legacy import.
    int m_StartMode = 0;
    bool m_FpsTransmission = true;

    /// Knows one option, "disable-fps-transmission"; anything else is ignored.
    static TCommandLine parse(const QStringList &arguments);
};

} // namespace velmo::client
