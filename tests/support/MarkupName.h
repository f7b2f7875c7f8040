#pragma once
#include <QString>
#include <QUrl>
namespace velmo::testsupport {

/// A name as a server or another player could send it: bold markup and a picture that rich text
/// would fetch from the given address. Shown as plain text, these are just its characters.
inline QString nameWithMarkupFetching(const QUrl &Picture)
{
    return QStringLiteral("<b>x</b><img src=\"%1\">").arg(Picture.toString());
}

} // namespace velmo::testsupport
