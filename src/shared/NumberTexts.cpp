/*
 * Turns amounts into English-grouped text through one shared locale object. The integer overloads
 * widen to 64 bits before formatting. The short forms build on the quint64 overload and leave the
 * joining of the variants to joinLengthVariants.
 */
#include "shared/NumberTexts.h"

#include "shared/TimeTexts.h"

#include <QLocale>
#include <QStringList>

namespace velmo::shared {
namespace {

const QLocale &englishLocale()
{
    // Built on the first call and reused by the later ones.
    static const QLocale locale(QLocale::English, QLocale::AnyCountry);
    return locale;
}

} // namespace

QString formatNumberWithThousandsSeparators(double value)
{
    return englishLocale().toString(value, 'f', 0);
}

QString formatNumberWithThousandsSeparators(int value)
{
    return englishLocale().toString(static_cast<qlonglong>(value));
}

QString formatNumberWithThousandsSeparators(quint32 value)
{
    return englishLocale().toString(static_cast<qulonglong>(value));
}

QString formatNumberWithThousandsSeparators(quint64 value)
{
    return englishLocale().toString(static_cast<qulonglong>(value));
}

QString formatNumberWithShortForms(quint64 value)
{
    // Integer division cuts instead of rounding: 1999999 gives "1,999,999", "1,999 k" and "1 kk",
    // and 999 gives "0 k" as its second form.
    return shared::joinLengthVariants({formatNumberWithThousandsSeparators(value),
                                       formatNumberWithThousandsSeparators(value / 1000) + QStringLiteral(" k"),
                                       formatNumberWithThousandsSeparators(value / 1000000) + QStringLiteral(" kk")});
}

QString formatNumberWithShortForms(quint32 value)
{
    return formatNumberWithShortForms(static_cast<quint64>(value));
}

} // namespace velmo::shared
