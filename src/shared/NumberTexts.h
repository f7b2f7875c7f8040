#pragma once
#include <QString>
#include <QtGlobal>
// Gold, price, cost and balance texts of the views: English digit grouping ("1,000") whatever
// the system locale, since the views' other texts are English too.
namespace velmo::shared {

/// Whole number with "," every three digits, no decimals.
QString formatNumberWithThousandsSeparators(double value);
/// The integer overloads group the exact value; a double would drop digits above 2^53.
QString formatNumberWithThousandsSeparators(int value);
QString formatNumberWithThousandsSeparators(quint32 value);
QString formatNumberWithThousandsSeparators(quint64 value);

/// The number, its thousands (" k") and its millions (" kk") as length variants: a text item
/// shows the longest that fits.
QString formatNumberWithShortForms(quint64 value);
QString formatNumberWithShortForms(quint32 value);

} // namespace velmo::shared
