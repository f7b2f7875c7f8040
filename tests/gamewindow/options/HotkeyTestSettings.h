/*
 * Builds hotkey settings and key sequences from plain literals, so that tests can bind and compare
 * them in one expression.
 */
#pragma once
#include <QKeySequence>
#include "config/THotkeyActionSetting.h"
namespace velmo::testsupport {

inline config::THotkeyActionSetting hotkeyChat(const char *Text)
{
    config::THotkeyActionSetting setting;
    setting.setChatText(QString::fromLatin1(Text));
    return setting;
}

inline config::THotkeyActionSetting hotkeyAction(const char *Name)
{
    config::THotkeyActionSetting setting;
    setting.setActionName(QString::fromLatin1(Name));
    return setting;
}

// Qt parses Text, for example "Ctrl+L" or "F1".
inline QKeySequence keys(const char *Text)
{
    return QKeySequence(QString::fromLatin1(Text));
}

} // namespace velmo::testsupport
