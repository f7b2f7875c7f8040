/*
 * Puts text on Qt's application-wide clipboard, which needs a QGuiApplication to exist.
 */
#include "TClipboardHelper.h"
#include <QClipboard>
#include <QGuiApplication>

namespace velmo::shared {

void TClipboardHelper::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

} // namespace velmo::shared
