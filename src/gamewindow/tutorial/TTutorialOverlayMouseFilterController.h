#pragma once
#include "gamewindow/tutorial/TTutorialOverlayQmlItemHolder.h"
namespace velmo::gamewindow {

/// One area that swallows every mouse event outside the tutorial's markers.
class TTutorialOverlayMouseFilterController : public TTutorialOverlayQmlItemHolder
{
    Q_OBJECT
public:
    TTutorialOverlayMouseFilterController(QQmlEngine *engine, QQuickItem *parentItem);

Q_SIGNALS:
    void entered();
    void exited();
};

} // namespace velmo::gamewindow
