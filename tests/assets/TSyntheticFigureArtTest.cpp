#include <ostream>
#include <QImage>
#include <gtest/gtest.h>
#include "assetgenerator/TSyntheticFigureArt.h"

using velmo::tools::TSyntheticFigureArt;

namespace {

/// Fewer differing pixels than this and a phase reads as the same pose.
constexpr int MinimumDifference = 6;

int differingPixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    }
    return count;
}

const QRgb FigureOutline = qRgb(0, 0, 0);

QImage drawFigure(int direction, int phase)
{
    return TSyntheticFigureArt::maskedFigure(direction, phase, 0, 0, FigureOutline);
}

QImage drawRobedFigure(int direction, int phase)
{
    return TSyntheticFigureArt::robedFigure(direction, phase, FigureOutline);
}

QImage drawPony(int direction, int phase)
{
    return TSyntheticFigureArt::pony(direction, phase, FigureOutline);
}

QImage drawGownedFigure(int direction, int phase)
{
    return TSyntheticFigureArt::gownedFigure(direction, phase, FigureOutline);
}

QImage drawRat(int direction, int phase)
{
    return TSyntheticFigureArt::rat(direction, phase, FigureOutline);
}

struct TFigureCase
{
    const char *m_Label;
    QImage (*m_Draw)(int direction, int phase);
};

void PrintTo(const TFigureCase &figure, std::ostream *os)
{
    *os << figure.m_Label;
}

class TSyntheticFigureArtTest : public ::testing::TestWithParam<TFigureCase>
{
protected:
    static QImage draw(int direction, int phase) { return GetParam().m_Draw(direction, phase); }
};

// The demo world's figures walk in three phases; a phase that looks like the standing picture
// (or differs by a pixel) makes a walking figure seem to glide on still legs.
TEST_P(TSyntheticFigureArtTest, everyWalkingPhaseShouldVisiblyDifferFromStanding)
{
    for (int direction = 0; direction < 4; ++direction) {
        const QImage standing = draw(direction, TSyntheticFigureArt::Standing);
        for (int phase = 0; phase < 3; ++phase) {
            EXPECT_GE(differingPixels(standing, draw(direction, phase)), MinimumDifference)
                << "direction " << direction << ", phase " << phase;
        }
    }
}

// Two walking phases in one pose make the walk stutter: the legs stop for a phase.
TEST_P(TSyntheticFigureArtTest, everyWalkingPhaseShouldHaveAPoseOfItsOwn)
{
    for (int direction = 0; direction < 4; ++direction) {
        for (int phase = 0; phase < 3; ++phase) {
            for (int other = phase + 1; other < 3; ++other) {
                EXPECT_GE(differingPixels(draw(direction, phase), draw(direction, other)), MinimumDifference)
                    << "direction " << direction << ", phases " << phase << " and " << other;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Figures, TSyntheticFigureArtTest,
                         ::testing::Values(TFigureCase{"Figure", &drawFigure},
                                           TFigureCase{"RobedFigure", &drawRobedFigure},
                                           TFigureCase{"Pony", &drawPony},
                                           TFigureCase{"GownedFigure", &drawGownedFigure},
                                           TFigureCase{"Rat", &drawRat}),
                         [](const ::testing::TestParamInfo<TFigureCase> &info) { return info.param.m_Label; });

} // namespace
