#pragma once
#include <QString>
class QColor;
namespace velmo::chat {

/// In place: every "{" opens a font tag in the colour, every "}" closes it. For texts drawn as
/// rich text over the map, where a keyword is shown but cannot be clicked.
void colorNpcKeywords(QString &Text, const QColor &Color);

/// In place: keywords that follow each other with only white space between them become one,
/// then every "{keyword}" becomes a link whose target is the keyword, drawn in the colour
/// without underline. The text must already be HTML-escaped: the keyword goes into the link
/// target as it stands.
void linkNpcKeywords(QString &Text, const QColor &Color);

/// The text a rich-text document shows for the HTML.
QString htmlToPlainText(const QString &Html);

} // namespace velmo::chat
