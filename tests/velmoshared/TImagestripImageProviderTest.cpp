/*
 * Checks how frames are cut from a horizontal image strip by a textual id, and what is returned
 * when the id, the frame width or the strip is unusable. The strips are painted with a different
 * grey for each frame, so a single pixel shows which frame was cut.
 */
#include "velmoshared/resourceshelper/TImagestripImageProvider.h"
#include <stdexcept>
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
using namespace velmo::shared;

namespace {

/// A strip whose frame i is filled with the grey level i + 1, so a frame tells where it came from.
QImage numberedStrip(int frameWidth, int height, int frames)
{
    QImage strip(frameWidth * frames, height, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&strip);
    // The loop covers the whole strip, which matters because a QImage created with a size starts
    // with undefined pixels. Level frame + 1 must stay within 255, which limits a strip to 255
    // frames.
    for (int frame = 0; frame < frames; ++frame) {
        painter.fillRect(QRect(frame * frameWidth, 0, frameWidth, height), QColor(frame + 1, frame + 1, frame + 1));
    }
    return strip;
}

QColor colorOf(const QImage &image)
{
    // A null image has no pixel to read; the invalid colour returned instead matches none of the
    // expected ones, so the comparison fails cleanly.
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

const QColor Red(255, 0, 0);

TEST(TImagestripImageProviderTest, framesShouldBeCutFromTheStripAndBadIdsGiveTheRedFrame)
{
    TImagestripImageProvider squares(numberedStrip(32, 32, 10));
    // These frames are not square, so their width is passed: 1060 / 106 gives 10 frames. The strip
    // above passes none and gets frames as wide as they are high, 320 / 32 = 10.
    TImagestripImageProvider animation(numberedStrip(106, 40, 10), 106);
    const struct
    {
        TImagestripImageProvider &m_Provider;
        const char *m_Id;
        QSize m_Size;
        QColor m_Color;
    } cases[] = {
        {squares, "0", {32, 32}, QColor(1, 1, 1)},
        {squares, "9", {32, 32}, QColor(10, 10, 10)},
        {squares, "10", {32, 32}, Red},                   // one beyond the strip
        {squares, "18446744073709551615", {32, 32}, Red}, // would wrap round onto a frame in 32 bits
        {squares, "4294967296", {32, 32}, Red},
        {squares, "-1", {32, 32}, Red},
        {squares, "abc", {32, 32}, Red},
        {squares, "", {32, 32}, Red},
        {animation, "2", {106, 40}, QColor(3, 3, 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.m_Id);
        QSize size;
        const QImage frame = c.m_Provider.requestImage(QString::fromLatin1(c.m_Id), &size, QSize(8, 8));
        EXPECT_EQ(frame.size(), c.m_Size); // the requested size is ignored
        EXPECT_EQ(size, c.m_Size);
        EXPECT_EQ(colorOf(frame), c.m_Color);
    }
    EXPECT_EQ(squares.frameCount(), 10);
    EXPECT_EQ(animation.frameSize(), QSize(106, 40));
    EXPECT_FALSE(squares.requestImage(QStringLiteral("1"), nullptr, QSize()).isNull()); // no size wanted
}

TEST(TImagestripImageProviderTest, aFrameWidthThatIsNotPositiveShouldBeRefused)
{
    for (int width : {0, -106}) {
        try {
            TImagestripImageProvider provider(numberedStrip(32, 32, 2), width);
            // Reached only if the constructor did not throw. Unlike FAIL, ADD_FAILURE does not
            // return, so the other width is still tried.
            ADD_FAILURE() << "accepted width " << width;
        } catch (const std::invalid_argument &error) {
            EXPECT_STREQ(error.what(), "Parameter Width must be positive");
        }
    }
}

TEST(TImagestripImageProviderTest, aMissingStripShouldYieldOnlyEmptyFrames)
{
    TImagestripImageProvider provider{QImage()};
    // Starts at a value other than the expected one, so that 0 x 0 proves the provider wrote to
    // it.
    QSize size(5, 5);
    EXPECT_TRUE(provider.requestImage(QStringLiteral("0"), &size, QSize()).isNull());
    EXPECT_EQ(size, QSize(0, 0));
    EXPECT_EQ(provider.frameCount(), 0);
}

} // namespace
