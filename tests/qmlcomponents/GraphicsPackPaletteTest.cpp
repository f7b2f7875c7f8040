#include <gtest/gtest.h>
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include "graphicspackwriter/Painters.h"
#include "graphicspackwriter/Palette.h"
using namespace velmo::tools::graphicspack;

namespace {

struct TStyleColour
{
    const char *m_Property;
    QRgb m_Palette;
};
void PrintTo(const TStyleColour &value, std::ostream *os)
{
    *os << value.m_Property;
}

// The views' plain rectangles stand beside the pack's pictures: the style singleton's surfaces
// and base colours are the pack's palette.
class VelmoStylePaletteTest : public ::testing::TestWithParam<TStyleColour>
{
protected:
    static void SetUpTestSuite()
    {
        s_pEngine = new QQmlEngine;
        QQmlComponent component(s_pEngine);
        component.setData("import QtQuick 2.5\nimport \"qrc:/qmlcomponents\"\nQtObject { property var style: VelmoStyle }",
                          QUrl(QStringLiteral("qrc:/palettetest.qml")));
        s_pHolder = component.create();
        ASSERT_NE(s_pHolder, nullptr) << component.errorString().toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pHolder;
        delete s_pEngine;
    }
    static inline QQmlEngine *s_pEngine = nullptr;
    static inline QObject *s_pHolder = nullptr;
};

TEST_P(VelmoStylePaletteTest, styleColourShouldBeThePacksPaletteColour)
{
    ASSERT_NE(s_pHolder, nullptr);
    const QObject *style = s_pHolder->property("style").value<QObject *>();
    ASSERT_NE(style, nullptr);
    const QColor colour = style->property(GetParam().m_Property).value<QColor>();
    EXPECT_EQ(colour.rgba(), GetParam().m_Palette) << colour.name(QColor::HexArgb).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Colours, VelmoStylePaletteTest,
    ::testing::Values(TStyleColour{"white1", palette::White1}, TStyleColour{"white2", palette::White2},
                      TStyleColour{"red1", palette::Red1}, TStyleColour{"red2", palette::Red2},
                      TStyleColour{"green1", palette::Green1}, TStyleColour{"blue1", palette::Blue1},
                      TStyleColour{"blue2", palette::Blue2}, TStyleColour{"gold1", palette::Gold1},
                      TStyleColour{"grey1", palette::Grey1}, TStyleColour{"orange1", palette::Orange1},
                      TStyleColour{"orange2", palette::Orange2},
                      TStyleColour{"textFieldBackgroundColor", palette::Surface},
                      TStyleColour{"textFieldSelectionColor", palette::Highlight},
                      TStyleColour{"tableViewBackgroundColor", palette::SurfaceRaised},
                      TStyleColour{"tableViewHeaderBackgroundColor", palette::Surface},
                      TStyleColour{"tableViewItemBackgroundColor", palette::SurfaceHigh},
                      TStyleColour{"tableViewAlternateBackgroundColor", palette::SurfaceAlternate},
                      TStyleColour{"tableViewSelectionColor", palette::Selection},
                      TStyleColour{"contextMenuSelectedBackgroundColor", palette::Highlight},
                      TStyleColour{"tooltipBackgroundColor", palette::Parchment}));

/// The mean difference between neighbouring lines of pixels (columns when `across`, else rows):
/// across the picture's own seam where it repeats, and the largest between two lines inside.
std::pair<double, double> seamAndInside(const QImage &image, bool across)
{
    const auto difference = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
    };
    const int length = across ? image.height() : image.width();
    const int depth = across ? image.width() : image.height();
    const auto at = [&](int along, int step) { return across ? image.pixel(step, along) : image.pixel(along, step); };
    const auto between = [&](int first, int second) {
        double sum = 0;
        for (int along = 0; along < length; ++along) {
            sum += difference(at(along, first), at(along, second));
        }
        return sum / length;
    };
    double inside = 0;
    for (int step = 1; step < depth; ++step) {
        inside = std::max(inside, between(step - 1, step));
    }
    return {between(depth - 1, 0), inside};
}

// A background repeats across the whole window: where it meets itself it changes no more than
// between two neighbouring lines of it (a block wall's mortar is such a line).
TEST(GraphicsPackTextureTest, backgroundsShouldTileWithoutASeam)
{
    for (const char *name : {"background", "background-dark", "backdrop-dark-grey"}) {
        const QImage image = drawPicture({QString::fromLatin1(name), 128, 128, 1});
        ASSERT_FALSE(image.isNull()) << name;
        for (const bool across : {true, false}) {
            const auto [seam, inside] = seamAndInside(image, across);
            EXPECT_LE(seam, inside * 1.2 + 1) << name << (across ? " left to right" : " top to bottom");
        }
    }
}

// A button's states are one plate: its corners and middle alike in every state, pressed and
// greyed drawn apart from raised, and greyed without colour.
TEST(GraphicsPackTextureTest, buttonStatesShouldBeOneShapeRaisedPressedLitAndGreyed)
{
    const QImage up = drawPicture({QStringLiteral("button-sidebar-add-up"), 16, 16, 1});
    const QImage down = drawPicture({QStringLiteral("button-sidebar-add-down"), 16, 16, 1});
    const QImage disabled = drawPicture({QStringLiteral("button-sidebar-add-disabled"), 16, 16, 1});
    const QImage lit = drawPicture({QStringLiteral("console-buttonleft-flash-up"), 16, 16, 1});
    ASSERT_FALSE(up.isNull() || down.isNull() || disabled.isNull() || lit.isNull());
    EXPECT_NE(up, down);
    EXPECT_NE(up, disabled);
    // One shape: the same corners are clear in every state.
    for (const QImage *state : {&down, &disabled, &lit}) {
        EXPECT_EQ(qAlpha(state->pixel(0, 0)), qAlpha(up.pixel(0, 0)));
        EXPECT_EQ(qAlpha(state->pixel(8, 8)), 255);
    }
    // Greyed: no colour left on the disabled plate.
    for (int y = 0; y < disabled.height(); ++y) {
        for (int x = 0; x < disabled.width(); ++x) {
            const QColor pixel = QColor::fromRgba(disabled.pixel(x, y));
            // Near black, the saturation of a colour says nothing.
            if (pixel.alpha() > 0 && pixel.value() > 48) {
                ASSERT_LE(pixel.hsvSaturation(), 40) << x << "," << y;
            }
        }
    }
}

} // namespace
