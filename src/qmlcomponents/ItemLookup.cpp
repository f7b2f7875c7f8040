/*
 * Walks a Qt Quick item tree depth first, either to hit-test a scene point or to gather markers.
 * The two point searches share one recursive walk and differ only in the predicate they hand it;
 * the marker search has a walk of its own that ignores geometry. Both walks use the same child
 * order and the same exact class match, so a change to either helper affects all three searches.
 */
#include "qmlcomponents/ItemLookup.h"
#include <algorithm>
#include <cstring>
#include <functional>
#include <QQuickItem>
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
namespace velmo::qmlcomponents {
namespace {

using TAccepts = std::function<bool(QQuickItem *)>;

/// Children in the order they are painted over each other, top-most first.
QList<QQuickItem *> childrenTopMostFirst(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    // The sort must be stable: siblings with equal z keep their order, so the reversal puts the
    // later one first. A (z 0), B (z 1), C (z 0) becomes A, C, B and then B, C, A.
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    std::reverse(children.begin(), children.end());
    return children;
}

bool isExactly(const QQuickItem *item, const char *className)
{
    // The root of a QML file, such as a marker made from its template, carries a meta-object
    // that QML derived for the file; the class that counts is the native one below it. Native
    // subclasses still do not match.
    const QMetaObject *metaObject = item->metaObject();
    // A loop, since a QML type can itself be based on another QML type, which stacks several
    // derived meta-objects.
    while (metaObject &&
           (std::strstr(metaObject->className(), "_QMLTYPE_") || std::strstr(metaObject->className(), "_QML_"))) {
        metaObject = metaObject->superClass();
    }
    return metaObject && std::strcmp(metaObject->className(), className) == 0;
}

QQuickItem *findItemAt(const QPointF &scenePoint, const QQuickItem *item, const TAccepts &accepts)
{
    for (QQuickItem *child : childrenTopMostFirst(item)) {
        // Skips the whole subtree, not just this child.
        if (!child->isVisible() || !child->isEnabled()) {
            continue;
        }
        const QPointF local = child->mapFromScene(scenePoint);
        // Tested before the descent, so that descendants reaching beyond a clipping item are not
        // hit there. Without clipping they are still searched, even where the child itself does
        // not contain the point.
        if (child->clip() && !child->clipRect().contains(local)) {
            continue;
        }
        if (QQuickItem *found = findItemAt(scenePoint, child, accepts)) {
            return found;
        }
        // A child that is hit but not accepted does not end the search; the siblings below it
        // still get their turn.
        if (child->contains(local) && accepts(child)) {
            return child;
        }
    }
    return nullptr;
}

bool acceptsAnyKey(const QQuickItem *dropArea, const QStringList &dragKeys)
{
    if (dragKeys.isEmpty()) {
        return true;
    }
    // Read by property name, which needs no C++ declaration of the drop area's class. One shared
    // key is enough, and case matters.
    const QStringList keys = dropArea->property("keys").toStringList();
    return std::any_of(dragKeys.begin(), dragKeys.end(),
                       [&keys](const QString &key) { return keys.contains(key, Qt::CaseSensitive); });
}

void collectTutorialMarkers(const QQuickItem *item, std::vector<TTutorialMarkerQuickItem *> &markers)
{
    for (QQuickItem *child : childrenTopMostFirst(item)) {
        if (!child->isVisible()) {
            continue;
        }
        collectTutorialMarkers(child, markers);
        // The class check is what makes the static_cast valid.
        if (isExactly(child, TTutorialMarkerQuickItem::staticMetaObject.className())) {
            markers.push_back(static_cast<TTutorialMarkerQuickItem *>(child));
        }
    }
}

} // namespace

TTargetSelectionQuickItem *findTargetSelectionItemAt(const QPointF &scenePoint, QQuickItem *root)
{
    if (!root) {
        return nullptr;
    }
    const char *className = TTargetSelectionQuickItem::staticMetaObject.className();
    return static_cast<TTargetSelectionQuickItem *>(
        findItemAt(scenePoint, root, [className](QQuickItem *item) { return isExactly(item, className); }));
}

QQuickItem *findDropAreaAt(const QPointF &scenePoint, QQuickItem *root, const QStringList &dragKeys)
{
    if (!root) {
        return nullptr;
    }
    return findItemAt(scenePoint, root, [&dragKeys](QQuickItem *item) {
        return isExactly(item, "QQuickDropArea") && acceptsAnyKey(item, dragKeys);
    });
}

std::vector<TTutorialMarkerQuickItem *> findTutorialMarkerItems(QQuickItem *root)
{
    std::vector<TTutorialMarkerQuickItem *> markers;
    if (root) {
        collectTutorialMarkers(root, markers);
    }
    return markers;
}

} // namespace velmo::qmlcomponents
