#include <gtest/gtest.h>
#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include "graphicspackwriter/Painters.h"
#include "graphicspackwriter/Palette.h"
using namespace velmo::tools::graphicspack;

namespace {

/// The style singleton, as every view reads it.
class TVelmoStyleHolder : public ::testing::Test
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
    static QRgb styleColour(const char *property)
    {
        const QObject *style = s_pHolder != nullptr ? s_pHolder->property("style").value<QObject *>() : nullptr;
        return style != nullptr ? style->property(property).value<QColor>().rgba() : 0;
    }
    static inline QQmlEngine *s_pEngine = nullptr;
    static inline QObject *s_pHolder = nullptr;
};

struct TStyleColour
{
    const char *m_Property;
    QRgb m_Colour;
};
void PrintTo(const TStyleColour &value, std::ostream *os)
{
    *os << value.m_Property;
}

std::string hex(QRgb rgba)
{
    return QColor::fromRgba(rgba).name(QColor::HexArgb).toStdString();
}

// The views' surfaces are neutral greys and a light grey tooltip, whatever the pack around them
// is drawn in; the base colours are the ones text is written in.
class VelmoStyleColourTest : public TVelmoStyleHolder, public ::testing::WithParamInterface<TStyleColour>
{
};

TEST_P(VelmoStyleColourTest, styleColourShouldBeItsDocumentedValue)
{
    EXPECT_EQ(hex(styleColour(GetParam().m_Property)), hex(GetParam().m_Colour));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, VelmoStyleColourTest,
    ::testing::Values(TStyleColour{"comboBoxSelectionColor", 0x55808080}, TStyleColour{"textFieldBackgroundColor", 0xff363636},
                      TStyleColour{"textFieldSelectionColor", 0xff808080}, TStyleColour{"tableViewBackgroundColor", 0xff404040},
                      TStyleColour{"tableViewHeaderBackgroundColor", 0xff363636},
                      TStyleColour{"tableViewItemBackgroundColor", 0xff484848},
                      TStyleColour{"tableViewAlternateBackgroundColor", 0xff414141},
                      TStyleColour{"tableViewSelectionColor", 0xff585858},
                      TStyleColour{"contextMenuSelectedBackgroundColor", 0xff808080},
                      TStyleColour{"tooltipBackgroundColor", 0xffc0c0c0}, TStyleColour{"defaultOutlineColor", 0xff000000},
                      TStyleColour{"white1", 0xffdfdfdf}, TStyleColour{"white2", 0xfff7f7f7}, TStyleColour{"red1", 0xfff75f5f},
                      TStyleColour{"red2", 0xffd33c3c}, TStyleColour{"green1", 0xff44ad25}, TStyleColour{"blue1", 0xff0e84da},
                      TStyleColour{"blue2", 0xff1872c3}, TStyleColour{"gold1", 0xfff7af48}, TStyleColour{"grey1", 0xffbfbfbf},
                      TStyleColour{"orange1", 0xffff9854}, TStyleColour{"orange2", 0xffc28400}));

// The pack follows the style where the two meet: a colour the pack shares with the style is the
// style's.
class VelmoStylePaletteTest : public TVelmoStyleHolder, public ::testing::WithParamInterface<TStyleColour>
{
};

TEST_P(VelmoStylePaletteTest, packColourShouldBeTheStylesColour)
{
    EXPECT_EQ(hex(GetParam().m_Colour), hex(styleColour(GetParam().m_Property)));
}

INSTANTIATE_TEST_SUITE_P(
    Colours, VelmoStylePaletteTest,
    ::testing::Values(TStyleColour{"defaultOutlineColor", palette::style::Outline},
                      TStyleColour{"tableViewSelectionColor", palette::style::TableSelection},
                      TStyleColour{"white1", palette::White1}, TStyleColour{"white2", palette::White2},
                      TStyleColour{"red1", palette::Red1}, TStyleColour{"red2", palette::Red2},
                      TStyleColour{"green1", palette::Green1}, TStyleColour{"blue1", palette::Blue1},
                      TStyleColour{"blue2", palette::Blue2}, TStyleColour{"gold1", palette::Gold1},
                      TStyleColour{"grey1", palette::Grey1}, TStyleColour{"orange1", palette::Orange1},
                      TStyleColour{"orange2", palette::Orange2}));

struct TBorderingPicture
{
    const char *m_Name;
    int m_Width;
    int m_Height;
    const char *m_StyleColour;
};
void PrintTo(const TBorderingPicture &value, std::ostream *os)
{
    *os << value.m_Name;
}

// The pictures drawn right against a table's or a field's surface: the sunken rim around it and
// the engraved lines through its header and cells. Each is one colour of the style.
class BorderingPictureTest : public TVelmoStyleHolder, public ::testing::WithParamInterface<TBorderingPicture>
{
};

TEST_P(BorderingPictureTest, pictureShouldBeDrawnInTheStylesColour)
{
    const TBorderingPicture &picture = GetParam();
    const QImage image = drawPicture({QString::fromLatin1(picture.m_Name), picture.m_Width, picture.m_Height, 1});
    ASSERT_FALSE(image.isNull());
    const QRgb expected = styleColour(picture.m_StyleColour);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ASSERT_EQ(hex(image.pixel(x, y)), hex(expected)) << x << "," << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BorderingPictureTest,
    ::testing::Values(TBorderingPicture{"1pixel-down-frame-top", 32, 1, "defaultOutlineColor"},
                      TBorderingPicture{"1pixel-down-frame-left", 1, 32, "defaultOutlineColor"},
                      TBorderingPicture{"1pixel-down-frame-bottom", 32, 1, "tableViewSelectionColor"},
                      TBorderingPicture{"1pixel-down-frame-right", 1, 32, "tableViewSelectionColor"},
                      TBorderingPicture{"horizontal-line-dark", 4, 1, "defaultOutlineColor"},
                      TBorderingPicture{"vertical-line-dark", 1, 4, "defaultOutlineColor"},
                      TBorderingPicture{"horizontal-line-bright", 4, 1, "tableViewSelectionColor"},
                      TBorderingPicture{"vertical-line-bright", 1, 4, "tableViewSelectionColor"}));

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
