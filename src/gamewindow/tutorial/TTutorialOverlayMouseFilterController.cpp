#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include <QQuickItem>
namespace velmo::gamewindow {

TTutorialOverlayMouseFilterController::TTutorialOverlayMouseFilterController(QQmlEngine *engine,
                                                                             QQuickItem *parentItem)
    : TTutorialOverlayQmlItemHolder(QUrl(QStringLiteral("qrc:/qmlcomponents/TutorialOverlayMouseFilterTemplate.qml")),
                                    engine, parentItem)
{
    // The item is a QML MouseArea, whose class is not visible from here: connect by name.
    connect(getItem(), SIGNAL(entered()), this, SIGNAL(entered()));
    connect(getItem(), SIGNAL(exited()), this, SIGNAL(exited()));
}

} // namespace velmo::gamewindow
