#pragma once
#include <QString>
namespace velmo::config {

/// The graphics renderer the client runs with; stored in the graphics options.
enum class EQtRenderer : int {
    Automatic = 0,
    DesktopOpenGL = 1,
    SoftwareOpenGL = 2,
    Software = 3,
    AngleV1 = 4,
    AngleCurrent = 5,
};

/// The translation id naming the renderer; "dummy_unknown" outside 0..5.
QString rendererName(EQtRenderer renderer);

} // namespace velmo::config
