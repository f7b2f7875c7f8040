/*
 * Copies a marker's hint into the properties of its QML item through the base class, which skips
 * values the item already has, so setting the same hint every frame leaves the view's bindings
 * alone.
 */
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
namespace velmo::gamewindow {

TTutorialOverlayItemController::TTutorialOverlayItemController(QQmlEngine *engine, QQuickItem *parentItem)
    : TTutorialOverlayQmlItemHolder(QUrl(QStringLiteral("qrc:/qmlcomponents/TutorialOverlayTemplate.qml")), engine,
                                    parentItem)
{
}

void TTutorialOverlayItemController::setHint(const QString &htmlText, const QString &caption, bool showBorder,
                                             const QString &textAnchor)
{
    setItemProperty("htmlText", htmlText);
    setItemProperty("caption", caption);
    setItemProperty("showBorder", showBorder);
    setItemProperty("textAnchor", textAnchor);
}

} // namespace velmo::gamewindow
