#pragma once

#include <QtGlobal>

namespace velmo::worldmap {

// The scene graph renders on the test's own thread, in step with the events the test sends,
// whatever loop the platform would pick. Set as the program starts: the first window picks it.
inline const bool BasicRenderLoopChosen = [] {
    qputenv("QSG_RENDER_LOOP", "basic");
    return true;
}();

} // namespace velmo::worldmap
