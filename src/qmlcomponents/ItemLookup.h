#pragma once
#include <vector>
#include <QPointF>
#include <QStringList>
class QQuickItem;
namespace velmo::qmlcomponents {
class TTargetSelectionQuickItem;
class TTutorialMarkerQuickItem;

// Item-tree searches by class, where the item painted on top wins: children are visited by
// descending z (the later child first at equal z), each child's own children before the child.
// Root itself is never a candidate, and a subclass does not match its base class.

/// The top-most visible and enabled target-selection area containing ScenePoint, or null.
/// Clipping items hide what lies outside them.
TTargetSelectionQuickItem *findTargetSelectionItemAt(const QPointF &scenePoint, QQuickItem *root);

/// The top-most visible and enabled QML DropArea containing ScenePoint that accepts one of
/// DragKeys (an empty list is accepted by every area; an area without keys accepts only that).
QQuickItem *findDropAreaAt(const QPointF &scenePoint, QQuickItem *root, const QStringList &dragKeys);

/// Every visible tutorial marker below Root, top-most branch first, each marker after the
/// markers inside it. Disabled markers count; invisible subtrees do not.
std::vector<TTutorialMarkerQuickItem *> findTutorialMarkerItems(QQuickItem *root);

} // namespace velmo::qmlcomponents
