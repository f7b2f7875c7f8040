#pragma once
#include <vector>
#include <QRectF>
#include <QSizeF>
namespace velmo::worldmap {

/// One visible text item of the speech-bubble overlay, at its preferred place.
struct TSpeechBubbleLayoutEntry
{
    /// The item's position in the overlay's list of items.
    qint32 m_ItemIndex = 0;
    /// Top-left at the preferred position, in overlay pixels.
    QRectF m_Rect;
};

/// Pushes overlapping rectangles apart in steps of one pixel per axis and pass, each staying
/// within half its size of its preferred place and inside the bounds, until their total overlap
/// stops falling. Only x and y change. Deterministic. Returns the number of passes run.
int relaxSpeechBubbleLayout(const QSizeF &Bounds, std::vector<TSpeechBubbleLayoutEntry> &Entries);

} // namespace velmo::worldmap
