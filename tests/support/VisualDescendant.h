#pragma once
#include <vector>
#include <QQuickItem>
#include <QString>
namespace velmo::testsupport {

/// The first item of that name among the visual descendants, depth first: a repeater's items
/// have no object parent, so QObject::findChild does not reach them.
inline QQuickItem *visualDescendant(QQuickItem *pItem, const QString &Name)
{
    if (!pItem || pItem->objectName() == Name) {
        return pItem;
    }
    for (QQuickItem *pChild : pItem->childItems()) {
        if (QQuickItem *pFound = visualDescendant(pChild, Name)) {
            return pFound;
        }
    }
    return nullptr;
}

/// Every visual descendant of that name, depth first (the items a repeater made among them).
inline std::vector<QQuickItem *> visualDescendants(QQuickItem *pItem, const QString &Name)
{
    std::vector<QQuickItem *> found;
    for (QQuickItem *pChild : pItem->childItems()) {
        if (pChild->objectName() == Name) {
            found.push_back(pChild);
        }
        const std::vector<QQuickItem *> below = visualDescendants(pChild, Name);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

} // namespace velmo::testsupport
