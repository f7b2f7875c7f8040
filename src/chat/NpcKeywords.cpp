#include "chat/NpcKeywords.h"
#include <QColor>
#include <QRegExp>
#include <QTextDocument>

namespace velmo::chat {

void colorNpcKeywords(QString &Text, const QColor &Color)
{
    Text.replace(QLatin1Char('{'), QStringLiteral("<font color=\"%1\">").arg(Color.name()));
    Text.replace(QLatin1Char('}'), QStringLiteral("</font>"));
}

void linkNpcKeywords(QString &Text, const QColor &Color)
{
    // Built once: the patterns run for every NPC line of the console.
    static const QRegExp adjacentKeywords(QStringLiteral("\\}(\\s*)\\{"));
    static const QRegExp keyword(QStringLiteral("\\{([^\\}]*)\\}"));
    const QString linkOpening =
        QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">").arg(Color.name());
    Text.replace(adjacentKeywords, QStringLiteral("\\1"));
    Text.replace(keyword, linkOpening + QStringLiteral("\\1</a>"));
}

QString htmlToPlainText(const QString &Html)
{
    QTextDocument document;
    document.setHtml(Html);
    return document.toPlainText();
}

} // namespace velmo::chat
