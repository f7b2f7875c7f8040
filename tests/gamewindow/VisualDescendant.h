#pragma once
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

} // namespace velmo::testsupport
