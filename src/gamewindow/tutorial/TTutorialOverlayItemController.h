#pragma once
#include "gamewindow/tutorial/TTutorialOverlayQmlItemHolder.h"
namespace velmo::gamewindow {

/// The frame and hint text box shown over one tutorial marker.
class TTutorialOverlayItemController : public TTutorialOverlayQmlItemHolder
{
    Q_OBJECT
public:
    TTutorialOverlayItemController(QQmlEngine *engine, QQuickItem *parentItem);

    /// An empty text shows no text box; without a border no frame is drawn.
    void setHint(const QString &htmlText, const QString &caption, bool showBorder, const QString &textAnchor);
};

} // namespace velmo::gamewindow
