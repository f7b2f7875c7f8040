#pragma once
#include <functional>
#include <QImage>
#include <QString>
#include <QPoint>
#include <QRect>
#include <QVector>
namespace velmo::endtoend {

/// Reads what the client drew by colour. The synthetic sprites paint what a test looks for in
/// hues of their own (the grass, the faces, the rope), and the outfit colours of a creature are
/// its own too; light only darkens or tints a little, so a hue tells what a pixel shows.
class TScreenAnalysis
{
public:
    explicit TScreenAnalysis(QImage image) : m_Image(std::move(image)) {}

    /// A saturated pixel, not too dark, of about the hue.
    static bool hasHue(QRgb pixel, int hue);
    /// The dialogs' ground: the graphics pack's dark, warm stone and leather, greyish and never
    /// of the start screen's blue hills.
    static bool isDialogGround(QRgb pixel);
    static bool isSayYellow(QRgb pixel);
    /// The green of a healthy creature's name, which the light at the creature dims; the grass
    /// around has far more red and blue in it.
    static bool isHealthyGreen(QRgb pixel);
    /// The bright green of the tutorial's marker frames.
    static bool isTutorialMarkerGreen(QRgb pixel);

    const QImage &image() const { return m_Image; }
    /// Pixels of the area (clipped to the image) for which the test holds.
    int count(const QRect &area, const std::function<bool(QRgb)> &test) const;
    /// The smallest rectangle holding every pixel of the area (clipped to the image) for which
    /// the test holds; empty when there is none.
    QRect boundingBox(const QRect &area, const std::function<bool(QRgb)> &test) const;
    /// The bounding boxes of the groups of touching pixels of the area (clipped to the image) for
    /// which the test holds, top to bottom.
    QVector<QRect> groups(const QRect &area, const std::function<bool(QRgb)> &test) const;
    /// The mean of the brightest colour component over the area.
    double meanBrightness(const QRect &area) const;
    /// Where the picture is drawn unscaled in the area, matched on its opaque pixels; the first
    /// place top to bottom, or an empty rectangle.
    QRect find(const QImage &picture, const QRect &area) const;
    int distinctColours(const QRect &area) const;
    /// What tesseract reads in the image, lower case: the image as it is and once more in grey
    /// at twice the size, where it finds the small labels of buttons. A missing tesseract fails
    /// the test.
    QString readText() const;

private:
    QImage m_Image;
};

/// The map pane on the screen: the box of its ground, and the fields in it, centred on the
/// player's field.
class TMapOnScreen
{
public:
    /// Found from the ground's hue; invalid when there is no ground on the screen. Fields are
    /// square: the box is as high as the visible fields down take, below its first row of ground,
    /// so that a control of the ground's colour under the map does not stretch it.
    TMapOnScreen(const TScreenAnalysis &screen, int groundHue, int visibleFieldsAcross, int visibleFieldsDown);

    bool isValid() const { return m_Area.width() > 0 && m_FieldSize > 0; }
    QRect area() const { return m_Area; }
    double fieldSize() const { return m_FieldSize; }
    /// The field dx, dy away from the player's, on the screen.
    QRect field(int dx, int dy) const;

private:
    QRect m_Area;
    double m_FieldSize = 0;
};

} // namespace velmo::endtoend
