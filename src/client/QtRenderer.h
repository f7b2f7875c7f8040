#pragma once
#include <QString>
#include "config/EQtRenderer.h"
namespace velmo::client {

// The renderer enum and its names live in config, where the options and the game window use them.
using config::EQtRenderer;
using config::rendererName;

/// Whether this machine can run the renderer. Raises std::invalid_argument outside 0..5.
bool isRendererSupported(EQtRenderer renderer);
/// What the automatic choice resolves to on this machine.
EQtRenderer resolveAutomaticRenderer();
/// Sets the application attributes and environment that Qt reads before the first window,
/// and makes the renderer the active one. Needs no application object.
void applyRendererSelection(EQtRenderer renderer);
/// The renderer applied last (process-wide), as its number.
int activeRendererId();
/// Overrides the machine's capability test; for tests.
void setRendererCapabilitiesForTesting(bool desktopOpenGL);

} // namespace velmo::client
