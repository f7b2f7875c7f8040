#pragma once
#include <QtGlobal>
// The creature marks' process-wide switches. The client copies them from the options whenever
// those change and reads the display time from config.ini once; the marks only read them.
namespace velmo::creatures::instances {

/// Frames of any kind are drawn (status option "showFrames").
inline bool ShowFrames = true;
/// PvP marks are drawn (status option "showFramesPvp").
inline bool ShowFramesPvp = true;
/// The mouse highlight frame is drawn (general option "highlightMouseTarget").
inline bool HighlightMouseTarget = true;
/// How long a timed mark shows, in milliseconds of the session clock.
inline qint64 TemporaryMarkDisplayDurationMs = 1000;

} // namespace velmo::creatures::instances
