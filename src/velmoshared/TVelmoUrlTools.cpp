#include "TVelmoUrlTools.h"
#include <QRegExp>
#include <QStringList>
#include "velmoshared/DisplayTexts.h"

namespace velmo::shared {

bool TVelmoUrlTools::containsIllegalUrlCharacters(const QString &text) const
{
    return text.contains(texts::IllegalUrlCharacter);
}

bool TVelmoUrlTools::containsLink(const QString &text) const
{
    QString withoutWeights(text);
    withoutWeights.replace(QRegExp(QStringLiteral("[0-9]+\\.[0-9]{2} oz")), QStringLiteral(" weight "));
    return withoutWeights.contains(QRegExp(QStringLiteral("\\S+\\.\\S+")));
}

void TVelmoUrlTools::replaceIllegalUrlCharacters(QString &text) const
{
    text.replace(texts::IllegalUrlCharacter, QStringLiteral("?"));
}

QString TVelmoUrlTools::sanitizeLinks(const QString &text) const
{
    if (!containsLink(text)) {
        return text;
    }
    // Splitting at word boundaries alternates words and the text between them; a lone "."
    // glues the word before it to the word after it, so a dotted name ends up in one piece.
    const QStringList pieces = text.split(QRegExp(QStringLiteral("\\b")));
    QStringList joined;
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0 && pieces.at(i) == QLatin1String(".")) {
            joined.last() += pieces.at(i);
            if (i + 1 < pieces.size()) {
                joined.last() += pieces.at(++i);
            }
            replaceIllegalUrlCharacters(joined.last());
        } else {
            joined.append(pieces.at(i));
        }
    }
    return joined.join(QString());
}

} // namespace velmo::shared
