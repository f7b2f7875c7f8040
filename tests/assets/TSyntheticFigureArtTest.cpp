#include <QImage>
#include <gtest/gtest.h>
#include "assetgenerator/TSyntheticFigureArt.h"

using velmo::tools::TSyntheticFigureArt;

namespace {

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

} // namespace

// The demo world's figures walk in three phases; a phase that looks like the standing picture
// (or differs by a pixel) makes a walking figure seem to glide on still legs.
TEST(TSyntheticFigureArtTest, everyWalkingPhaseShouldVisiblyDifferFromStanding)
{
    constexpr int MinimumDifference = 6;
    const QRgb outline = qRgb(0, 0, 0);
    for (int direction = 0; direction < 4; ++direction) {
        const QImage masked = TSyntheticFigureArt::maskedFigure(direction, TSyntheticFigureArt::Standing, 0, 0, outline);
        const QImage robed = TSyntheticFigureArt::robedFigure(direction, TSyntheticFigureArt::Standing, outline);
        for (int phase = 0; phase < 3; ++phase) {
            EXPECT_GE(differingPixels(masked, TSyntheticFigureArt::maskedFigure(direction, phase, 0, 0, outline)),
                      MinimumDifference)
                << "figure, direction " << direction << ", phase " << phase;
            EXPECT_GE(differingPixels(robed, TSyntheticFigureArt::robedFigure(direction, phase, outline)),
                      MinimumDifference)
                << "robed figure, direction " << direction << ", phase " << phase;
        }
    }
}
