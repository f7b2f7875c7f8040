#pragma once
namespace velmo::gamewindow {

/// Registers every type the client's views name in the module "com.dunmark.qmlcomponents" 1.0:
/// the native items of qmlcomponents, the minimap and world-map items, the store's display
/// objects and the game window's own types. Called once at start-up, before the first view is
/// created.
void registerQmlTypes();

} // namespace velmo::gamewindow
