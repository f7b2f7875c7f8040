#pragma once
#include <QString>
namespace velmo::shared {

/// Words split at blanks, each starting upper-case, joined by single blanks.
QString capitalizeWords(const QString &text);
/// The first four digits of a version text as a number ("11.10" gives 1110), 0 without digits.
int versionNumberFromText(const QString &text);

} // namespace velmo::shared
