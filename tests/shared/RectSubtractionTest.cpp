/*
 * Checks the cutting of a rectangular hole out of a list of rectangles, which is changed in place.
 * What is left of a rectangle takes its position in the list, so both the strips and their order
 * are compared.
 */
#include <gtest/gtest.h>
#include "shared/SpriteGeometry.h"
using namespace velmo::shared;

namespace {

TEST(RectSubtractionTest, HolesAreCutIntoStripsAroundTheIntersection)
{
    struct TCase
    {
        const char *m_Name;
        QRectF m_Hole;
        QVector<QRectF> m_Expected;
    };
    // Strips come as left and right at full height, then above and below at the width of the hole.
    // A hole reaching outside is clipped first: 80,-10 50x50 cuts only 80..100 by 0..40. A shared
    // edge is no intersection.
    const TCase cases[] = {
        {"middle", QRectF(40, 30, 20, 10),
         {QRectF(0, 0, 40, 100), QRectF(60, 0, 40, 100), QRectF(40, 0, 20, 30), QRectF(40, 40, 20, 60)}},
        {"corner", QRectF(0, 0, 30, 30), {QRectF(30, 0, 70, 100), QRectF(0, 30, 30, 70)}},
        {"beyond the edge", QRectF(80, -10, 50, 50), {QRectF(0, 0, 80, 100), QRectF(80, 40, 20, 60)}},
        {"whole", QRectF(-1, -1, 200, 200), {}},
        {"touching only", QRectF(100, 0, 10, 10), {QRectF(0, 0, 100, 100)}},
        {"outside", QRectF(300, 300, 10, 10), {QRectF(0, 0, 100, 100)}},
    };
    for (const TCase &test : cases) {
        QVector<QRectF> rects{QRectF(0, 0, 100, 100)};
        subtractRectFromRects(rects, test.m_Hole);
        EXPECT_EQ(rects, test.m_Expected) << test.m_Name;
    }
}

TEST(RectSubtractionTest, OnlyIntersectingRectanglesAreReplacedInPlace)
{
    QVector<QRectF> rects{QRectF(0, 0, 10, 10), QRectF(20, 0, 10, 10), QRectF(40, 0, 10, 10)};
    subtractRectFromRects(rects, QRectF(20, 0, 5, 10));
    EXPECT_EQ(rects, (QVector<QRectF>{QRectF(0, 0, 10, 10), QRectF(25, 0, 5, 10), QRectF(40, 0, 10, 10)}));
}

} // namespace
