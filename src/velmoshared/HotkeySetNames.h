#pragma once
#include <QString>
// Names of the built-in hotkey sets.
namespace velmo::shared::hotkeysets {

inline const QString Knight = QStringLiteral("Knight");
inline const QString Paladin = QStringLiteral("Paladin");
inline const QString Sorcerer = QStringLiteral("Sorcerer");
inline const QString Druid = QStringLiteral("Druid");
/// The shortcuts that every set receives.
inline const QString GlobalShortcuts = QStringLiteral("GlobalShortcuts");
/// Made current when the options hold no hotkey set.
inline const QString DefaultHotkeySetName = Knight;

} // namespace velmo::shared::hotkeysets
