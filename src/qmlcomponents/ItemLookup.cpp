#include "qmlcomponents/ItemLookup.h"
#include <algorithm>
#include <cstring>
#include <QQuickItem>
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
namespace velmo::qmlcomponents {
namespace {

/// Children in the order they are painted over each other, top-most first.
QList<QQuickItem *> childrenTopMostFirst(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

bool isExactlyTutorialMarker(const QQuickItem *item)
{
    // Subclasses are no markers: the class name must match exactly.
    return std::strcmp(item->metaObject()->className(),
                       TTutorialMarkerQuickItem::staticMetaObject.className()) == 0;
}

void collectTutorialMarkers(const QQuickItem *item, std::vector<TTutorialMarkerQuickItem *> &markers)
{
    for (QQuickItem *child : childrenTopMostFirst(item)) {
        if (!child->isVisible()) {
            continue;
        }
        collectTutorialMarkers(child, markers);
        if (isExactlyTutorialMarker(child)) {
            markers.push_back(static_cast<TTutorialMarkerQuickItem *>(child));
        }
    }
}

} // namespace

std::vector<TTutorialMarkerQuickItem *> findTutorialMarkerItems(QQuickItem *root)
{
    std::vector<TTutorialMarkerQuickItem *> markers;
    if (root) {
        collectTutorialMarkers(root, markers);
    }
    return markers;
}

} // namespace velmo::qmlcomponents
