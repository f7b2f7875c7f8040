/*
 * Builds the overlay font on the first call; later calls copy that same object.
 */
#include "TextOverlayFont.h"

namespace velmo::chat {

QFont defaultTextOverlayFont()
{
    static const QFont font = [] {
        QFont overlayFont(QStringLiteral("Verdana"));
        overlayFont.setPointSize(8);
        overlayFont.setBold(true);
        return overlayFont;
    }();
    return font;
}

} // namespace velmo::chat
