#include "qmlcomponents/TTutorialMarkerQuickItem.h"
namespace velmo::qmlcomponents {

TTutorialMarkerQuickItem::TTutorialMarkerQuickItem(QQuickItem *parent) : QQuickItem(parent)
{
}

void TTutorialMarkerQuickItem::setMarkerID(int markerID)
{
    if (m_MarkerID != markerID) {
        m_MarkerID = markerID;
        Q_EMIT markerIDChanged();
    }
}

QSGNode *TTutorialMarkerQuickItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Without ItemHasContents this is never asked for a node; a marker never draws.
    return oldNode;
}

} // namespace velmo::qmlcomponents
