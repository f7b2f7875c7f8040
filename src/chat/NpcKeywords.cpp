#include "chat/NpcKeywords.h"
#include <QColor>
#include <QRegExp>
#include <QTextDocument>
#include "velmoshared/DisplayTexts.h"

namespace velmo::chat {

void colorNpcKeywords(QString &Text, const QColor &Color)
{
    Text.replace(QLatin1Char('{'), shared::texts::FontColorStart.arg(Color.name()));
    Text.replace(QLatin1Char('}'), shared::texts::FontColorEnd);
}

void linkNpcKeywords(QString &Text, const QColor &Color)
{
    // Built once: the patterns run for every NPC line of the console.
    static const QRegExp adjacentKeywords(QStringLiteral("\\}(\\s*)\\{"));
    static const QRegExp keyword(QStringLiteral("\\{([^\\}]*)\\}"));
    // The captured keyword is the link's target (\1 in the opening fragment) and its text.
    const QString link =
        shared::texts::KeywordLinkStart.arg(Color.name()) + QStringLiteral("\\1") + shared::texts::KeywordLinkEnd;
    Text.replace(adjacentKeywords, QStringLiteral("\\1"));
    Text.replace(keyword, link);
}

QString htmlToPlainText(const QString &Html)
{
    QTextDocument document;
    document.setHtml(Html);
    return document.toPlainText();
}

} // namespace velmo::chat
