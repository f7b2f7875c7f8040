#pragma once
#include <vector>
class QQuickItem;
namespace velmo::qmlcomponents {
class TTutorialMarkerQuickItem;

/// Every visible tutorial marker below Root (Root itself is never one), top-most branch first:
/// children are visited by descending z (the later child first at equal z), and each marker
/// comes after the markers inside it. Disabled markers count; invisible subtrees do not.
std::vector<TTutorialMarkerQuickItem *> findTutorialMarkerItems(QQuickItem *root);

} // namespace velmo::qmlcomponents
