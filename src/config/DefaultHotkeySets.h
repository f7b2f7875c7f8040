#pragma once
#include <QString>
#include "config/THotkeySet.h"
namespace velmo::config {

/// A copy of a built-in set. Vocation sets come merged with "GlobalShortcuts" (a global binding
/// wins over the vocation's binding of the same key); a name that is not built in gives an
/// empty set. Parsed once, on first use, on the GUI thread. Raises std::runtime_error "Json
/// parse error for global shortcuts" when the built-in text does not parse.
THotkeySet defaultHotkeySet(const QString &setName);

/// A copy of `target` with every binding of `source` written into it, mode by mode.
THotkeySet mergeHotkeySet(const THotkeySet &source, const THotkeySet &target);

/// Recorded sequences say "Backtab" where stored ones say "Tab"; compare the normalised texts.
QString normalizeKeySequenceText(const QString &text);

} // namespace velmo::config
