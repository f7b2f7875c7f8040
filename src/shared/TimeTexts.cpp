/*
 * Turns counts of seconds, minutes or milliseconds into display texts. Clock forms are put
 * together here from zero-padded numbers, while worded forms fetch a translated pattern by its id
 * and fill its places from the largest unit to the smallest.
 */
#include "TimeTexts.h"

namespace velmo::shared {
namespace {

constexpr int MinutesPerHour = 60;
constexpr int MinutesPerDay = 1440;

QString twoDigits(qint64 value)
{
    // The width is a minimum: 5 gives "05", 100 stays "100".
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

/// Rounds a positive quotient up; exact for negative counts too.
qint64 divideRoundingUp(qint64 value, qint64 divisor)
{
    // 1001 / 1000 gives 1 with a remainder, so 2; -1500 / 1000 truncates to -1, which is already
    // rounded up.
    return value / divisor + ((value % divisor) > 0 ? 1 : 0);
}

} // namespace

QString formatDateTime(quint32 secondsSinceEpoch)
{
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString formatMinutesAsClockTime(int minutes)
{
    return QStringLiteral("%1:%2").arg(twoDigits(minutes / MinutesPerHour), twoDigits(minutes % MinutesPerHour));
}

QString formatSecondsAsClockTime(qint64 seconds)
{
    // 3725 seconds give 1 hour and 62 % 60 = 2 minutes, "01:02"; the odd 5 seconds are dropped.
    return QStringLiteral("%1:%2").arg(twoDigits(seconds / 3600), twoDigits((seconds / 60) % 60));
}

QString formatHoursAndMinutes(int minutes)
{
    return qtTrId("time_hours_and_minutes").arg(minutes / MinutesPerHour).arg(minutes % MinutesPerHour);
}

QString formatHoursAndMinutesShort(int minutes)
{
    if (minutes < MinutesPerHour) {
        return qtTrId("time_minutes_short").arg(minutes);
    }
    return qtTrId("time_hours_and_minutes_short").arg(minutes / MinutesPerHour).arg(minutes % MinutesPerHour);
}

QString formatDaysHoursAndMinutesShort(int minutes)
{
    if (minutes <= MinutesPerDay) {
        return formatHoursAndMinutesShort(minutes);
    }
    // 1500 minutes give 1 day, 60 / 60 = 1 hour and 0 minutes.
    return qtTrId("time_days_hours_and_minutes_short")
        .arg(minutes / MinutesPerDay)
        .arg((minutes % MinutesPerDay) / MinutesPerHour)
        .arg(minutes % MinutesPerHour);
}

QString formatMinutesAndSeconds(qint64 seconds)
{
    return qtTrId("time_minutes_and_seconds").arg(seconds / 60).arg(seconds % 60);
}

QString formatRemainingTime(qint64 milliseconds)
{
    const qint64 seconds = divideRoundingUp(milliseconds, 1000);
    if (seconds < 61) {
        return qtTrId(seconds == 1 ? "time_second" : "time_seconds_plural").arg(seconds);
    }
    // At least 61 seconds arrive here, so the result is 2 or more and needs no singular text.
    return qtTrId("time_minutes").arg(divideRoundingUp(seconds, 60));
}

QString formatDateTimeWithMilliseconds(const QDateTime &dateTime)
{
    return dateTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss,zzz"));
}

QString joinLengthVariants(const QStringList &variants)
{
    return variants.join(LengthVariantSeparator);
}

} // namespace velmo::shared
