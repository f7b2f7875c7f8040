#pragma once
namespace velmo::renderer {

/// Whether Qt Quick draws with its software backend, as chosen at start-up (the renderer option
/// "software", or QT_QUICK_BACKEND / QMLSCENE_DEVICE set by hand). It has no shaders and no
/// light map.
bool isSoftwareRendererInUse();

} // namespace velmo::renderer
