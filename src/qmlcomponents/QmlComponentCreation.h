#pragma once
#include <QUrl>
class QObject;
class QQmlEngine;
class QQuickItem;
namespace velmo::qmlcomponents {

/// Creates the root item of a QML file in the engine's root context, parented to ParentObject
/// and, when given, placed in ParentItem. Never returns null: a file that fails to load or to
/// complete is logged ("Component creation error for " with the URL and the errors) and
/// std::runtime_error carries the component's error string.
QQuickItem *createQmlComponentFromUrl(const QUrl &url, QQmlEngine *engine, QQuickItem *parentItem,
                                      QObject *parentObject);

/// The shield that blocks the mouse over ParentItem while a dialog is open.
QQuickItem *createMouseShieldItem(QQmlEngine *engine, QQuickItem *parentItem, QObject *parentObject);

/// The child item named "placeholder" of a view, or null.
QQuickItem *findPlaceholderItem(QObject *view);

} // namespace velmo::qmlcomponents
