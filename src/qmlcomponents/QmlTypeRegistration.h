#pragma once
namespace velmo::qmlcomponents {

/// The module name under which the native items are registered for QML; the registration itself
/// is gamewindow::registerQmlTypes(), which knows the types of the libraries above these items.
inline constexpr const char *QmlModuleUri = "com.dunmark.qmlcomponents";

} // namespace velmo::qmlcomponents
