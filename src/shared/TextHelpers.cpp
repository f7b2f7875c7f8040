#include "TextHelpers.h"
#include <QRegularExpression>
#include <QStringList>

namespace velmo::shared {

QString capitalizeWords(const QString &text)
{
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words) {
        word[0] = word.at(0).toUpper();
    }
    return words.join(QLatin1Char(' '));
}

int versionNumberFromText(const QString &text)
{
    static const QRegularExpression nonDigits(QStringLiteral("\\D+"));
    return QString(text).remove(nonDigits).left(4).toInt();
}

} // namespace velmo::shared
