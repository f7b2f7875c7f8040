/*
 * Checks the relaxation that pushes overlapping speech bubbles apart inside an overlay. It edits
 * the entries in place and returns its number of passes, so the tests pin both the final
 * rectangles and, where stated, the pass count.
 */
#include <vector>
#include <gtest/gtest.h>
#include "worldmap/items/SpeechBubbleLayout.h"

namespace velmo::worldmap {
namespace {

using TEntries = std::vector<TSpeechBubbleLayoutEntry>;
const QSizeF Overlay(400, 300);

// Numbers the entries from 0 in the order given, so a test can check that an index stays with its
// rectangle.
TEntries entries(std::initializer_list<QRectF> Rects)
{
    TEntries result;
    qint32 index = 0;
    for (const QRectF &rect : Rects)
        result.push_back({index++, rect});
    return result;
}

TEST(SpeechBubbleLayoutTest, withoutOverlapsItShouldTakeTwoPassesAndMoveNothing)
{
    TEntries none;
    EXPECT_EQ(relaxSpeechBubbleLayout(Overlay, none), 2);

    // The first ends at y 30 and the second starts at 40, so there is no overlap.
    TEntries apart = entries({QRectF(10, 10, 100, 20), QRectF(10, 40, 100, 20)});
    EXPECT_EQ(relaxSpeechBubbleLayout(Overlay, apart), 2);
    EXPECT_EQ(apart[0].m_Rect, QRectF(10, 10, 100, 20));
    EXPECT_EQ(apart[1].m_Rect, QRectF(10, 40, 100, 20));
}

TEST(SpeechBubbleLayoutTest, anOverlappedBubbleShouldStepAwayOnePixelPerPassUntilFree)
{
    // The overlap is 50 wide and 10 high. One pixel per pass on both axes clears the height after
    // ten moves, from 50,10 to 60,20, where the edges merely touch.
    TEntries layout = entries({QRectF(0, 0, 100, 20), QRectF(50, 10, 100, 20)});

    // Ten moves, one pass more that finds no overlap, and one whose energy did not fall.
    EXPECT_EQ(relaxSpeechBubbleLayout(Overlay, layout), 12);

    EXPECT_EQ(layout[0].m_Rect, QRectF(0, 0, 100, 20)) << "its allowed region starts at the corner";
    EXPECT_EQ(layout[1].m_Rect, QRectF(60, 20, 100, 20));
    EXPECT_EQ(layout[1].m_ItemIndex, 1);
}

TEST(SpeechBubbleLayoutTest, twoConcentricBubblesShouldMoveApartDiagonallyEarlierOneUpLeft)
{
    // Both bubbles move, so the shared height of 20 shrinks by two per pass.
    TEntries layout = entries({QRectF(100, 100, 40, 20), QRectF(100, 100, 40, 20)});
    relaxSpeechBubbleLayout(Overlay, layout);

    // One unit per axis and pass, until the overlap's height is gone ten passes later.
    EXPECT_EQ(layout[0].m_Rect, QRectF(90, 90, 40, 20));
    EXPECT_EQ(layout[1].m_Rect, QRectF(110, 110, 40, 20));
}

TEST(SpeechBubbleLayoutTest, aBubbleShouldBeClampedIntoTheOverlay)
{
    // Wider than the overlay, so the left edge is pinned to 0 and the right side sticks out.
    TEntries tooWide = entries({QRectF(-30, 50, 500, 20)});
    relaxSpeechBubbleLayout(Overlay, tooWide);
    EXPECT_EQ(tooWide[0].m_Rect, QRectF(0, 50, 500, 20));

    TEntries belowBottom = entries({QRectF(20, 320, 100, 20)});
    relaxSpeechBubbleLayout(Overlay, belowBottom);
    EXPECT_EQ(belowBottom[0].m_Rect, QRectF(20, 280, 100, 20)) << "H - h";

    // Clamped first, then pushed only within the region of the preferred place.
    TEntries nearEdge = entries({QRectF(350, 100, 100, 20), QRectF(350, 100, 100, 20)});
    relaxSpeechBubbleLayout(Overlay, nearEdge);
    for (const TSpeechBubbleLayoutEntry &entry : nearEdge) {
        // QRectF::right() is x plus width, without the off-by-one of QRect, so 400 is the exact
        // limit.
        EXPECT_LE(entry.m_Rect.right(), 400);
        EXPECT_GE(entry.m_Rect.left(), 0);
    }
}

} // namespace
} // namespace velmo::worldmap
