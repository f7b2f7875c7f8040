#include "TScreenAnalysis.h"
#include <cmath>
#include <QColor>
#include <QSet>

namespace velmo::endtoend {
namespace {

constexpr int HueTolerance = 8;
constexpr int LeastSaturation = 70;
constexpr int LeastValue = 30;

} // namespace

bool TScreenAnalysis::hasHue(QRgb pixel, int hue)
{
    const QColor colour(pixel);
    if (colour.hsvSaturation() < LeastSaturation || colour.value() < LeastValue || colour.hsvHue() < 0) {
        return false;
    }
    const int difference = std::abs(colour.hsvHue() - hue) % 360;
    return qMin(difference, 360 - difference) <= HueTolerance;
}

bool TScreenAnalysis::isSayYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80;
}

int TScreenAnalysis::count(const QRect &area, const std::function<bool(QRgb)> &test) const
{
    const QRect clipped = area.intersected(m_Image.rect());
    int found = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m_Image.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            found += test(line[x]) ? 1 : 0;
        }
    }
    return found;
}

QRect TScreenAnalysis::boundingBox(const std::function<bool(QRgb)> &test) const
{
    int left = m_Image.width();
    int top = m_Image.height();
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < m_Image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m_Image.constScanLine(y));
        for (int x = 0; x < m_Image.width(); ++x) {
            if (test(line[x])) {
                left = qMin(left, x);
                right = qMax(right, x);
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

double TScreenAnalysis::meanBrightness(const QRect &area) const
{
    const QRect clipped = area.intersected(m_Image.rect());
    double sum = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb pixel = m_Image.pixel(x, y);
            sum += qMax(qRed(pixel), qMax(qGreen(pixel), qBlue(pixel)));
        }
    }
    return clipped.isEmpty() ? 0 : sum / (clipped.width() * clipped.height());
}

int TScreenAnalysis::distinctColours(const QRect &area) const
{
    QSet<QRgb> colours;
    count(area, [&colours](QRgb pixel) {
        colours.insert(pixel);
        return false;
    });
    return colours.size();
}

TMapOnScreen::TMapOnScreen(const TScreenAnalysis &screen, int groundHue, int visibleFieldsAcross)
{
    m_Area = screen.boundingBox([groundHue](QRgb pixel) { return TScreenAnalysis::hasHue(pixel, groundHue); });
    m_FieldSize = m_Area.width() / static_cast<double>(visibleFieldsAcross);
}

QRect TMapOnScreen::field(int dx, int dy) const
{
    const QPointF centre = QRectF(m_Area).center() + QPointF(dx * m_FieldSize, dy * m_FieldSize);
    const double half = m_FieldSize / 2;
    return QRectF(centre.x() - half, centre.y() - half, m_FieldSize, m_FieldSize).toAlignedRect();
}

} // namespace velmo::endtoend
