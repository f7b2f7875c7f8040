/*
 * Small text conversions that work on copies and keep no state apart from two regular expressions,
 * each built once.
 */
#include "TextHelpers.h"
#include <QRegularExpression>
#include <QStringList>

namespace velmo::shared {

QString capitalizeWords(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words) {
        // Skipping empty parts guarantees that at(0) exists.
        word[0] = word.at(0).toUpper();
    }
    return words.join(QLatin1Char(' '));
}

int versionNumberFromText(const QString &text)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
    // "8.60.1234" becomes "8601234", then "8601"; four digits cannot overflow an int.
    return QString(text).remove(nonDigits).left(4).toInt();
}

QString fillOrAppend(const QString &text, const QString &value)
{
    // The places QString::arg fills: %1 to %99, an "L" for localised numbers between.
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    if (text.contains(placeholder)) {
        return text.arg(value);
    }
    return text + QStringLiteral(": ") + value;
}

} // namespace velmo::shared
