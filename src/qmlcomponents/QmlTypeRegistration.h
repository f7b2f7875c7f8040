#pragma once
namespace velmo::qmlcomponents {

/// The module name under which the native items are registered for QML.
inline constexpr const char *QmlModuleUri = "com.dunmark.qmlcomponents";

/// Registers the native items of the module "com.dunmark.qmlcomponents" 1.0. Called once at
/// start-up, before the first view is created.
void registerQmlTypes();

} // namespace velmo::qmlcomponents
