/*
 * Checks the text TMyException builds from a location, message, optional named values and reason,
 * and that it survives copying.
 */
#include <gtest/gtest.h>
#include "shared/TMyException.h"

using velmo::shared::TMyException;

TEST(TMyExceptionTest, textShouldNameLocationValuesAndReason)
{
    // Directories are cut at backslashes here and at slashes below.
    const TMyException full("C:\\build\\src\\Container.h", 210, "assertion failed", "space", 3, "extend", -5, "space+extend>=0");
    EXPECT_EQ(full.getLocation(), "Container.h 210");
    EXPECT_EQ(full.getMessage(), "Container.h 210: assertion failed (space = 3) (extend = -5), reason:\nspace+extend>=0");

    const TMyException bare("/src/path/Finder.cpp", 7, "no path");
    EXPECT_EQ(bare.getMessage(), "Finder.cpp 7: no path");

    // An empty name drops its value, so the 0 does not appear.
    const TMyException secondOnly("Grid.h", 1, "out of range", "", 0, "index", 9);
    EXPECT_EQ(secondOnly.getMessage(), "Grid.h 1: out of range (index = 9)");
}

TEST(TMyExceptionTest, copyShouldKeepTextAndBoundaryHandlersShouldCatchIt)
{
    try {
        throw TMyException("a/b.h", 3, "boom", "x", 1);
    } catch (const std::exception &error) {
        EXPECT_STREQ(error.what(), "b.h 3: boom (x = 1)");
        // The reference cast would throw std::bad_cast for another exception type.
        const TMyException copy(dynamic_cast<const TMyException &>(error));
        EXPECT_EQ(copy.getLocation(), "b.h 3");
    }
}
