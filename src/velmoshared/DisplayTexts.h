#pragma once
#include <QRegExp>
#include <QString>
#include "shared/TimeTexts.h"
// Display texts, text patterns and rich-text fragments shared across modules.
namespace velmo::shared::texts {

inline const QString ImageProviderUrlPattern = QStringLiteral("image://%1/%2");
inline const QString DynamicImageLoading = QStringLiteral(":/images/dynamic/dynamic-image-loading.png");
inline const QString DynamicImageError = QStringLiteral(":/images/dynamic/dynamic-image-error.png");
inline const QString MoveObjectMimeType = QStringLiteral("application/x-move-velmo-object");
/// Separates the length variants of one text; the view shows the longest that fits. Kept with the
/// time texts, which join the variants and sit below this library.
inline const QString &LengthVariantSeparator = velmo::shared::LengthVariantSeparator;
/// One character that is not allowed in a link ("+-_" is a range from '+' to '_').
inline const QRegExp IllegalUrlCharacter(QStringLiteral("[^a-zA-Z0-9$+-_.;:/?&=]"), Qt::CaseSensitive);
inline const QString GameWindowStateInGame = QStringLiteral("INGAME");
inline const QString GameWindowStateOutside = QStringLiteral("");
inline const QString EmptyChoice = QStringLiteral("-");
inline const QString NewListEntry = QStringLiteral("new entry");
inline const QString UnknownItem = QStringLiteral("unknown item");

inline const QString ChatLineParagraphStart = QStringLiteral("<p style=\"margin-left:%1px; text-indent:-%1px\">");
inline const QString ChatLineParagraphEnd = QStringLiteral("</p>");
inline const QString FontColorStart = QStringLiteral("<font color=\"%1\">");
inline const QString FontColorEnd = QStringLiteral("</font>");
inline const QString KeywordLinkStart = QStringLiteral("<a href=\"\\1\" style=\"color:%1; text-decoration:none\">");
inline const QString KeywordLinkEnd = QStringLiteral("</a>");

} // namespace velmo::shared::texts
