#pragma once
#include <vector>
#include <QCursor>
namespace velmo::gamewindow {

/// One cursor type: a still cursor (one frame, 0 frames per second) or an animated strip.
struct TCursorAnimation
{
    std::vector<QCursor> m_Frames;
    int m_FramesPerSecond = 0;

    /// The frame shown at that time (milliseconds since the epoch); -1 without frames.
    int frameIndexAt(qint64 epochMilliseconds) const
    {
        const auto count = static_cast<qint64>(m_Frames.size());
        if (count == 0) {
            return -1;
        }
        if (m_FramesPerSecond < 1) {
            return 0;
        }
        // 64 bits: frames per second times the epoch milliseconds overflows 32 bits at once.
        const qint64 frame = (static_cast<qint64>(m_FramesPerSecond) * epochMilliseconds / 1000) % count;
        return static_cast<int>(frame < 0 ? frame + count : frame);
    }
};

} // namespace velmo::gamewindow
