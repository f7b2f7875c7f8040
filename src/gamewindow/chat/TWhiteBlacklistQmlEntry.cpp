/*
 * Holds the values of one dialog row and signals a change only when a setter receives a different
 * value, which keeps two-way bindings from echoing.
 */
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"
namespace velmo::gamewindow {

TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(const QString &name, bool permanently, bool editmodeEnabled)
    : m_Name(name), m_Permanently(permanently), m_EditmodeEnabled(editmodeEnabled)
{
}

void TWhiteBlacklistQmlEntry::setName(const QString &name)
{
    if (m_Name != name) {
        m_Name = name;
        Q_EMIT changed();
    }
}

void TWhiteBlacklistQmlEntry::setPermanently(bool permanently)
{
    if (m_Permanently != permanently) {
        m_Permanently = permanently;
        Q_EMIT changed();
    }
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool enabled)
{
    if (m_EditmodeEnabled != enabled) {
        m_EditmodeEnabled = enabled;
        // The signal's spelling has to match the NOTIFY clause in the header.
        Q_EMIT edditmodeEnabledChanged();
    }
}

} // namespace velmo::gamewindow
