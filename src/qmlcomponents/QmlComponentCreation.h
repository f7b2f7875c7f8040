#pragma once
#include <QUrl>
class QObject;
class QQmlEngine;
class QQuickItem;
namespace velmo::qmlcomponents {
class TTutorialMarkerQuickItem;

/// Creates the root item of a QML file in the engine's root context, parented to ParentObject
/// and, when given, placed in ParentItem. Never returns null: a file that fails to load or to
/// complete ends in std::runtime_error with the component's error string; a file that fails to
/// load is also logged at critical level ("Component creation error for " with the URL and the
/// errors).
QQuickItem *createQmlComponentFromUrl(const QUrl &url, QQmlEngine *engine, QQuickItem *parentItem,
                                      QObject *parentObject);

/// The shield that blocks the mouse over ParentItem while a dialog is open.
QQuickItem *createMouseShieldItem(QQmlEngine *engine, QQuickItem *parentItem, QObject *parentObject);

/// A tutorial marker with that id, placed in ParentItem and owned by the caller.
TTutorialMarkerQuickItem *createTutorialMarkerItem(int markerID, QQmlEngine *engine, QQuickItem *parentItem);

/// The item named "placeholder" below a view, direct children before deeper ones, or null.
QQuickItem *findPlaceholderItem(QObject *view);

} // namespace velmo::qmlcomponents
