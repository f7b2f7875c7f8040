#pragma once
#include <QString>
namespace velmo::config {

/// The built-in hotkey sets: "GlobalShortcuts" and one starter set per vocation, in the layout
/// of the options file's "hotkeyOptions" group.
extern const QString BuiltInHotkeySetsJson;

} // namespace velmo::config
