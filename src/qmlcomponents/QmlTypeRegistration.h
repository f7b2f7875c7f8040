#pragma once
namespace velmo::qmlcomponents {

/// The module name under which the native items are registered for QML.
inline constexpr const char *QmlModuleUri = "com.dunmark.qmlcomponents";

/// Registers this library's native items in the module "com.dunmark.qmlcomponents" 1.0. The
/// views name types of the libraries above it too: a program that shows views registers them
/// all through gamewindow::registerQmlTypes(), which calls this one.
void registerQmlTypes();

} // namespace velmo::qmlcomponents
