/*
 * Checks coordinate and extent arithmetic on small integer triples, and the comma-separated text
 * they give through a standard stream and QDebug.
 */
#include <sstream>
#include <gtest/gtest.h>
#include <QDebug>
#include "shared/TCoordinate.h"

using velmo::shared::TCoordinate;
using velmo::shared::TExtent;

TEST(TCoordinateTest, arithmeticShouldWorkComponentWise)
{
    const TCoordinate sum = TCoordinate(1, 2, 3) + TExtent(1, -1, 0);
    EXPECT_EQ(sum, TCoordinate(2, 1, 3));
    EXPECT_EQ(TCoordinate(2, 1, 3) - TCoordinate(1, 2, 3), TExtent(1, -1, 0));
    // The extent runs from the object to the argument, so the operands stand in reverse order to
    // the subtraction above.
    EXPECT_EQ(TCoordinate(1, 2, 3).extentTo(TCoordinate(2, 1, 3)), TExtent(1, -1, 0));
    EXPECT_EQ(TCoordinate(2, 1, 3) - TExtent(1, -1, 0), TCoordinate(1, 2, 3));
    // Chosen per component, so the result can equal neither input: x comes from the first, y from
    // the second.
    EXPECT_EQ(TCoordinate(1, 5, 7).minimum(TCoordinate(2, 4, 7)), TCoordinate(1, 4, 7));
    EXPECT_EQ(TCoordinate(1, 5, 7).maximum(TCoordinate(2, 4, 7)), TCoordinate(2, 5, 7));
    EXPECT_EQ(TExtent(1, 2, 3) + TExtent(1, 1, 1), TExtent(2, 3, 4));
}

TEST(TCoordinateTest, streamOutputShouldSeparateComponentsWithCommas)
{
    std::ostringstream stream;
    stream << TCoordinate(1, -2, 7);
    EXPECT_EQ(stream.str(), "1,-2,7");
    QString text;
    QDebug(&text) << TExtent(3, 0, -1);
    // Trimming drops the space QDebug may append after an item.
    EXPECT_EQ(text.trimmed(), QStringLiteral("3,0,-1"));
}
