#pragma once
#include <QString>
namespace velmo::client {

/// The graphics renderer the client runs with; stored in the graphics options.
enum class EQtRenderer : int {
    Automatic = 0,
    DesktopOpenGL = 1,
    SoftwareOpenGL = 2,
    Software = 3,
    AngleV1 = 4,
    AngleCurrent = 5,
};

/// Whether this machine can run the renderer. Raises std::invalid_argument outside 0..5.
bool isRendererSupported(EQtRenderer renderer);
/// What the automatic choice resolves to on this machine.
EQtRenderer resolveAutomaticRenderer();
/// Sets the application attributes and environment that Qt reads before the first window,
/// and makes the renderer the active one. Needs no application object.
void applyRendererSelection(EQtRenderer renderer);
/// The renderer applied last (process-wide), as its number.
int activeRendererId();
/// The translation id naming the renderer.
QString rendererName(EQtRenderer renderer);
/// Overrides the machine's capability test; for tests.
void setRendererCapabilitiesForTesting(bool desktopOpenGL);

} // namespace velmo::client
