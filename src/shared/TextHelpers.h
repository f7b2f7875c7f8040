#pragma once
#include <QString>
namespace velmo::shared {

/// Words split at blanks, each starting upper-case, joined by single blanks.
QString capitalizeWords(const QString &text);
/// The first four digits of a version text as a number ("11.10" gives 1110), 0 without digits.
int versionNumberFromText(const QString &text);
/// The translated text with its lowest placeholder filled by value. A text without placeholder
/// (the bare id, while no translation is loaded) gets ": " and the value appended instead: the
/// value is not lost, and nothing is filled into a text that has no place for it.
QString fillOrAppend(const QString &text, const QString &value);

} // namespace velmo::shared
