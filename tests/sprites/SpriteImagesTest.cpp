/*
 * Checks the pixel results of composing sprites: colouring outfit templates, multiplying images,
 * highlights, creature marks, layers, and cutting frames from sheets. An outfit is made in two
 * steps: the template's marker colours become the chosen colours and everything else white, then
 * the result is multiplied with the base image, where white changes nothing. Most inputs are one
 * or two pixels large, so each expected value can be worked out by hand.
 */
#include <gtest/gtest.h>
#include <QResource>
#include "sprites/SpriteImages.h"
#include "sprites/TSingleSprite.h"
#include "sprites/TSpriteInSpritesheet.h"

namespace velmo::sprites {
namespace {

// Every channel of the four colours differs, so a swapped part or channel cannot pass by accident.
const QColor Head(10, 20, 30);
const QColor Torso(40, 50, 60);
const QColor Legs(70, 80, 90);
const QColor Detail(100, 110, 120);

// setPixel stores the value as it is in this format, so a caller with a translucent colour has to
// premultiply it first.
QImage onePixel(QRgb pixel)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setPixel(0, 0, pixel);
    return image;
}

struct TTemplateCase
{
    const char *m_Label;
    QRgb m_TemplatePixel;
    QRgb m_Expected;
};
void PrintTo(const TTemplateCase &c, std::ostream *os) { *os << c.m_Label; }

class TColorizeOutfitTemplateTest : public ::testing::TestWithParam<TTemplateCase> {};

TEST_P(TColorizeOutfitTemplateTest, onlyTheFourOpaqueMarkerColoursShouldBeReplaced)
{
    const QImage result = colorizeOutfitTemplate(onePixel(GetParam().m_TemplatePixel), Head, Torso, Legs, Detail);
    EXPECT_EQ(result.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(result.pixel(0, 0), GetParam().m_Expected);
}

// Only an exact, fully opaque marker matches. Yellow at alpha 254 and a transparent pixel both
// turn into opaque white, the neutral value for the multiplication.
INSTANTIATE_TEST_SUITE_P(Markers, TColorizeOutfitTemplateTest,
                         ::testing::Values(TTemplateCase{"yellow head", 0xFFFFFF00u, Head.rgb()},
                                           TTemplateCase{"red torso", 0xFFFF0000u, Torso.rgb()},
                                           TTemplateCase{"green legs", 0xFF00FF00u, Legs.rgb()},
                                           TTemplateCase{"blue detail", 0xFF0000FFu, Detail.rgb()},
                                           TTemplateCase{"yellow with alpha 254", qPremultiply(0xFEFFFF00u), 0xFFFFFFFFu},
                                           TTemplateCase{"transparent", 0x00000000u, 0xFFFFFFFFu},
                                           TTemplateCase{"other colour", 0xFF123456u, 0xFFFFFFFFu}));

TEST(SpriteImagesTest, multiplyingShouldKeepTheBaseUnderWhiteAndBlackenItUnderBlack)
{
    const QRgb base = qPremultiply(qRgba(200, 100, 50, 128));
    EXPECT_EQ(multiplyImages(onePixel(base), onePixel(0xFFFFFFFFu)).pixel(0, 0), base);
    // Black clears the colour channels, but the base keeps its alpha of 128.
    EXPECT_EQ(multiplyImages(onePixel(base), onePixel(0xFF000000u)).pixel(0, 0), qRgba(0, 0, 0, 128));
    // Each channel is a * b / 255 rounded down: 128 * 128 / 255 is 64, and the others are 32 and
    // 16.
    EXPECT_EQ(multiplyImages(onePixel(0xFF804020u), onePixel(0xFF808080u)).pixel(0, 0),
              qRgba(128 * 128 / 255, 64 * 128 / 255, 32 * 128 / 255, 255));
}

TEST(SpriteImagesTest, aNearlyYellowTemplatePixelShouldLeaveTheBaseColour)
{
    const QRgb base = 0xFF804020u;
    QImage templ(2, 1, QImage::Format_ARGB32_Premultiplied);
    templ.setPixel(0, 0, 0xFFFFFF00u);
    templ.setPixel(1, 0, qPremultiply(0xFEFFFF00u));
    QImage baseImage(2, 1, QImage::Format_ARGB32_Premultiplied);
    baseImage.fill(base);

    const QImage composed = composeOutfitImage(baseImage, templ, Head, Torso, Legs, Detail);

    // The marker pixel takes the head colour, which darkens the base to (5, 5, 3); the last
    // channel is 960 / 255 = 3.76, cut to 3.
    EXPECT_EQ(composed.pixel(0, 0), qRgba(0x80 * 10 / 255, 0x40 * 20 / 255, 0x20 * 30 / 255, 255));
    // Alpha 254 misses the marker, so the template is white here and the base comes through
    // unchanged.
    EXPECT_EQ(composed.pixel(1, 0), base);
}

TEST(SpriteImagesTest, highlightShouldTintOpaquePixelsAndCutAllOthers)
{
    // Black shows the bare tint. White adds 127 to each channel, half of 255 rounded down, which
    // gives 254, 239 and 154 without overflowing.
    EXPECT_EQ(createHighlightImage(onePixel(0xFF000000u)).pixel(0, 0), qRgba(127, 112, 27, 255));
    EXPECT_EQ(createHighlightImage(onePixel(0xFFFFFFFFu)).pixel(0, 0), qRgba(254, 239, 154, 255));
    // One step below full opacity is already enough to be cut to fully transparent.
    EXPECT_EQ(createHighlightImage(onePixel(qPremultiply(qRgba(0, 0, 0, 254)))).pixel(0, 0), 0u);
}

TEST(SpriteImagesTest, creatureMarksShouldBeNestedTwoPixelFramesOutermostFirst)
{
    const std::vector<QColor> colors{Qt::red, Qt::green, Qt::blue};
    const QImage mark = createCreatureMarkSprite(colors)->getImage();
    ASSERT_EQ(mark.size(), QSize(32, 32));

    // Along the middle row from the left edge, and the matching right edges: 30, 26 and 22 wide.
    const std::vector<std::pair<int, QRgb>> row{{0, 0xFFFF0000u}, {1, 0xFFFF0000u}, {2, 0xFF00FF00u},
                                                {3, 0xFF00FF00u}, {4, 0xFF0000FFu}, {5, 0xFF0000FFu},
                                                {6, 0u},          {25, 0u},         {26, 0xFF0000FFu},
                                                {27, 0xFF0000FFu}, {28, 0xFF00FF00u}, {29, 0xFF00FF00u},
                                                {30, 0xFFFF0000u}, {31, 0xFFFF0000u}};
    // The same table serves for the column, because the frames are symmetric in x and y.
    for (const auto &[x, expected] : row) {
        EXPECT_EQ(mark.pixel(x, 16), expected) << "x = " << x;
        EXPECT_EQ(mark.pixel(16, x), expected) << "y = " << x;
    }
    EXPECT_EQ(mark.pixel(0, 0), 0xFFFF0000u) << "mitre corners are square";

    const QImage empty = createCreatureMarkSprite({})->getImage();
    // Takes the format of the result because QImage also compares formats, and equal pixels in
    // another format would not be equal.
    QImage transparent(32, 32, empty.format());
    transparent.fill(Qt::transparent);
    EXPECT_EQ(empty, transparent);
}

TEST(SpriteImagesTest, layeringShouldPaintTheUpperSpriteOverTheLowerScaledToIt)
{
    QImage lower(4, 4, QImage::Format_ARGB32_Premultiplied);
    lower.fill(Qt::red);
    QImage upper(2, 2, QImage::Format_ARGB32_Premultiplied);
    upper.fill(Qt::transparent);
    // Scaled from 2x2 to 4x4, this pixel covers x and y from 2 to 3. The checks at (2, 2) and (3,
    // 3) find it unblended at both ends, while (0, 0) shows the lower sprite through the
    // transparent part.
    upper.setPixel(1, 1, 0xFF0000FFu);

    const QImage layered = layerSprites(TSingleSprite(lower), TSingleSprite(upper))->getImage();

    ASSERT_EQ(layered.size(), QSize(4, 4));
    EXPECT_EQ(layered.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(layered.pixel(3, 3), 0xFF0000FFu);
    EXPECT_EQ(layered.pixel(2, 2), 0xFF0000FFu);
}

TEST(SpriteImagesTest, aSheetSpriteShouldCopyItsRectangleAndKeepTheSheet)
{
    auto pSheet = std::make_shared<QImage>(64, 32, QImage::Format_ARGB32_Premultiplied);
    pSheet->fill(Qt::green);
    // Marks the top left corner of the rectangle, so a copy from a wrong offset would show green
    // at (0, 0).
    pSheet->setPixel(32, 0, 0xFF0000FFu);
    const TSpriteInSpritesheet sprite(pSheet, QRect(32, 0, 32, 32));
    // Drops the test's own reference; the sprite has to hold a share of the sheet for getImage to
    // work afterwards.
    pSheet.reset();

    EXPECT_EQ(sprite.getSize(), QSize(32, 32));
    const QImage image = sprite.getImage();
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(image.pixel(1, 0), 0xFF00FF00u);
}

TEST(SpriteImagesTest, baseplateFramesShouldWrapAroundTheStripAndBeCachedPerPosition)
{
    // Must come before the first frame is requested, as the strip is read from this resource pack.
    ASSERT_TRUE(QResource::registerResource(QStringLiteral(VELMO_BASEPLATE_TEST_PACK)));
    const QImage strip(QStringLiteral(":/cursors/highlight-baseplate.png"));
    // Three frames of 32 pixels, on which the wrap-around below depends.
    ASSERT_EQ(strip.width(), 96);

    const TSpritePointer frame0 = highlightBaseplateSprite(0);
    ASSERT_NE(frame0, nullptr);
    // Positions count modulo 3, so 3 and 6 are frame 0 again. Comparing pointers shows that the
    // cached sprite is returned and not an equal copy.
    EXPECT_EQ(highlightBaseplateSprite(3), frame0);
    EXPECT_EQ(highlightBaseplateSprite(6), frame0);
    const TSpritePointer frame4 = highlightBaseplateSprite(4);
    EXPECT_NE(frame4, frame0);
    EXPECT_EQ(frame4, highlightBaseplateSprite(1));
    // Position 4 is frame 1, which starts at x = 32. The conversion gives the expected part the
    // format of the sprite, as the comparison needs.
    EXPECT_EQ(frame4->getImage(), strip.copy(32, 0, 32, 32).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

} // namespace
} // namespace velmo::sprites
