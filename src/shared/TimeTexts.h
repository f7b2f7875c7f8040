#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>
// Time and duration texts of the user interface. The words come from the loaded translation
// (qtTrId); the numbers are filled in here.
namespace velmo::shared {

/// Local date and time, "yyyy-MM-dd HH:mm:ss".
QString formatDateTime(quint32 secondsSinceEpoch);
/// "hh:mm", each part at least two digits.
QString formatMinutesAsClockTime(int minutes);
/// Hours and minutes of a second count, "hh:mm".
QString formatSecondsAsClockTime(qint64 seconds);
QString formatHoursAndMinutes(int minutes);
QString formatHoursAndMinutesShort(int minutes);
/// Days appear from 1441 minutes on; a full day still reads as 24 hours.
QString formatDaysHoursAndMinutesShort(int minutes);
QString formatMinutesAndSeconds(qint64 seconds);
/// Seconds (rounded up) up to 60, then whole minutes rounded up.
QString formatRemainingTime(qint64 milliseconds);
/// "yyyy-MM-dd hh:mm:ss,zzz".
QString formatDateTimeWithMilliseconds(const QDateTime &dateTime);
/// Separates the length variants of one text (U+009C, from the UTF-8 bytes C2 9C); a text item
/// shows the longest variant that fits.
inline const QString LengthVariantSeparator = QString::fromUtf8("\xC2\x9C");
/// The variants of one text; a text item shows the longest that fits.
QString joinLengthVariants(const QStringList &variants);

} // namespace velmo::shared
