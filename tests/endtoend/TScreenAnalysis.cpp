/*
 * Measures a screenshot by the colours of its pixels. TScreenAnalysis holds one image that its
 * methods only read; the area methods clip their rectangle to that image and then walk it pixel by
 * pixel, with the static colour predicates as tests to pass in. TMapOnScreen takes such an
 * analysis, counts ground-coloured pixels per row and column to place the map, and turns field
 * offsets into rectangles that can serve as areas again. Text is read differently: the image goes
 * through temporary files to the tesseract program.
 */
#include "TScreenAnalysis.h"
#include <algorithm>
#include <cmath>
#include <utility>
#include <gtest/gtest.h>
#include <QColor>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVector>

namespace velmo::endtoend {
namespace {

// Degrees on the colour circle, allowed to either side and inclusive.
constexpr int HueTolerance = 8;
// On Qt's scale of 0 to 255, as is the least value; in paler or darker pixels a small change of a
// channel swings the hue widely.
constexpr int LeastSaturation = 70;
constexpr int LeastValue = 30;
// Applies to each tesseract run, and readText makes two.
constexpr int OcrTimeoutMs = 30000;

} // namespace

bool TScreenAnalysis::hasHue(QRgb pixel, int hue)
{
    const QColor colour(pixel);
    // Qt gives greys the hue -1, which the distance below would otherwise take for a near
    // neighbour of red at 0.
    if (colour.hsvSaturation() < LeastSaturation || colour.value() < LeastValue || colour.hsvHue() < 0) {
        return false;
    }
    // Hues wrap round at 360, so the shorter way counts: 355 against 2 differs by 353, the other
    // way by 7, and matches; 350 against 2 is 12 apart and does not.
    const int difference = std::abs(colour.hsvHue() - hue) % 360;
    return qMin(difference, 360 - difference) <= HueTolerance;
}

bool TScreenAnalysis::isSayYellow(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) > 200 && qBlue(pixel) < 80;
}

bool TScreenAnalysis::isHealthyGreen(QRgb pixel)
{
    // For dim pixels the ratio is the stricter limit: with green at 61, red and blue may reach 15
    // at most. From green 157 upwards the fixed limit of 39 takes over.
    return qGreen(pixel) > 60 && qRed(pixel) < 40 && qBlue(pixel) < 40 && qRed(pixel) * 4 < qGreen(pixel) &&
           qBlue(pixel) * 4 < qGreen(pixel);
}

// Each pixel that passes here passes isHealthyGreen as well, so the two do not tell a marker from
// a bright name.
bool TScreenAnalysis::isTutorialMarkerGreen(QRgb pixel)
{
    return qGreen(pixel) > 200 && qRed(pixel) < 40 && qBlue(pixel) < 40;
}

int TScreenAnalysis::count(const QRect &area, const std::function<bool(QRgb)> &test) const
{
    const QRect clipped = area.intersected(m_Image.rect());
    int found = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        // Reading the line as QRgb needs an image of 32 bits per pixel; with another format the
        // values, and even the end of the line, would be wrong.
        const auto *line = reinterpret_cast<const QRgb *>(m_Image.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            // The test runs exactly once for each pixel of the clipped area, which distinctColours
            // relies on.
            found += test(line[x]) ? 1 : 0;
        }
    }
    return found;
}

QRect TScreenAnalysis::boundingBox(const QRect &area, const std::function<bool(QRgb)> &test) const
{
    const QRect clipped = area.intersected(m_Image.rect());
    QRect box;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(m_Image.constScanLine(y));
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            if (test(line[x])) {
                // Uniting with the still empty box gives the single pixel, so no first case is
                // needed. Pixels at (3, 5) and (7, 2) give a box at (3, 2), 5 wide and 4 high.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

QVector<QRect> TScreenAnalysis::groups(const QRect &area, const std::function<bool(QRgb)> &test) const
{
    const QRect clipped = area.intersected(m_Image.rect());
    // Row by row within the clipped area, not the image: with its corner at (10, 20) and a width
    // of 5, the point (12, 21) has index 7. Points outside the area have no valid index.
    const auto index = [&](const QPoint &point) {
        return (point.y() - clipped.top()) * clipped.width() + point.x() - clipped.left();
    };
    QVector<bool> visited(clipped.width() * clipped.height(), false);
    QVector<QRect> found;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y) {
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QPoint start(x, y);
            // Pixels of an earlier group are skipped here, so each group is found once, from its
            // leftmost pixel in its top row.
            if (visited[index(start)] || !test(m_Image.pixel(start))) {
                continue;
            }
            // A flood fill over the eight neighbours of every pixel in the group.
            QRect box;
            QVector<QPoint> open{start};
            // Pixels are marked when they are put on the list, not when taken off, so none is
            // queued twice.
            visited[index(start)] = true;
            while (!open.isEmpty()) {
                const QPoint point = open.takeLast();
                box |= QRect(point, QSize(1, 1));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint next = point + QPoint(dx, dy);
                        // The bounds check must come first, as it guards the index into visited.
                        if (clipped.contains(next) && !visited[index(next)] && test(m_Image.pixel(next))) {
                            visited[index(next)] = true;
                            open.append(next);
                        }
                    }
                }
            }
            found.append(box);
        }
    }
    return found;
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
    // An area wholly outside the image gives 0 instead of a division by zero.
    return clipped.isEmpty() ? 0 : sum / (clipped.width() * clipped.height());
}

QRect TScreenAnalysis::find(const QImage &picture, const QRect &area) const
{
    constexpr int ChannelTolerance = 6;
    const QImage sought = picture.convertToFormat(QImage::Format_ARGB32);
    QVector<QPoint> opaque;
    for (int y = 0; y < sought.height(); ++y) {
        for (int x = 0; x < sought.width(); ++x) {
            // Partly transparent pixels are left out too, since what lies behind them changes
            // their colour on the screen.
            if (qAlpha(sought.pixel(x, y)) == 255) {
                opaque.append(QPoint(x, y));
            }
        }
    }
    const auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) <= ChannelTolerance && std::abs(qGreen(a) - qGreen(b)) <= ChannelTolerance &&
               std::abs(qBlue(a) - qBlue(b)) <= ChannelTolerance;
    };
    const QRect clipped = area.intersected(m_Image.rect());
    // With nothing to compare, all_of would hold at the very first position and report a false
    // find.
    if (opaque.isEmpty()) {
        return {};
    }
    // The picture must fit wholly inside the area: in rows 0 to 9, a picture 4 high is tried down
    // to top 6. A larger picture is never tried.
    for (int top = clipped.top(); top + sought.height() - 1 <= clipped.bottom(); ++top) {
        for (int left = clipped.left(); left + sought.width() - 1 <= clipped.right(); ++left) {
            const bool matches = std::all_of(opaque.cbegin(), opaque.cend(), [&](const QPoint &point) {
                return near(m_Image.pixel(left + point.x(), top + point.y()), sought.pixel(point));
            });
            if (matches) {
                return QRect(QPoint(left, top), sought.size());
            }
        }
    }
    return {};
}

bool TScreenAnalysis::isDialogGround(QRgb pixel)
{
    const QColor colour(pixel);
    // Nearly grey pixels count as warm whatever their hue. Otherwise the hue decides: (60, 54, 48)
    // has hue 30 and passes, while (48, 54, 60) has hue 210 and fails.
    const bool warm = colour.hsvSaturation() < 16 || (colour.hsvHue() >= 15 && colour.hsvHue() <= 50);
    return colour.hsvSaturation() < 64 && warm && colour.value() > 30 && colour.value() < 140;
}

int TScreenAnalysis::distinctColours(const QRect &area) const
{
    QSet<QRgb> colours;
    // Uses count only to visit the pixels; its result is dropped.
    count(area, [&colours](QRgb pixel) {
        colours.insert(pixel);
        return false;
    });
    return colours.size();
}

TMapOnScreen::TMapOnScreen(const TScreenAnalysis &screen, int groundHue, int visibleFieldsAcross,
                           int visibleFieldsDown)
{
    // Rows and columns that are mostly ground: a small control of a similar colour elsewhere in
    // the window does not widen the box.
    const QImage &image = screen.image();
    QVector<int> perRow(image.height());
    QVector<int> perColumn(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (TScreenAnalysis::hasHue(line[x], groundHue)) {
                ++perRow[y];
                ++perColumn[x];
            }
        }
    }
    // Gives the first and last index whose count reaches the least, ignoring gaps between them, or
    // -1 twice when none does.
    const auto span = [](const QVector<int> &counts, int least) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < counts.size(); ++i) {
            if (counts[i] >= least) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::make_pair(first, last);
    };
    const auto [left, right] = span(perColumn, image.height() / 8);
    const auto [top, bottom] = span(perRow, image.width() / 8);
    if (left >= 0 && top >= 0) {
        // The width alone sets the field size: columns 100 to 579 with 15 fields across give 480 /
        // 15 = 32 pixels, and 11 fields down then allow a height of 352.
        m_FieldSize = (right - left + 1) / static_cast<double>(visibleFieldsAcross);
        const int height = qRound(m_FieldSize * visibleFieldsDown);
        m_Area = QRect(QPoint(left, top), QPoint(right, qMin(bottom, top + height - 1)));
    }
}

QRect TMapOnScreen::field(int dx, int dy) const
{
    // The centre is taken in floating point, since QRect's own centre is rounded to whole pixels.
    // In a box of 480 by 352 at (100, 50) it is (340, 226), and field(1, 0) is the 32 pixel square
    // at (356, 210).
    const QPointF centre = QRectF(m_Area).center() + QPointF(dx * m_FieldSize, dy * m_FieldSize);
    const double half = m_FieldSize / 2;
    return QRectF(centre.x() - half, centre.y() - half, m_FieldSize, m_FieldSize).toAlignedRect();
}

QString TScreenAnalysis::readText() const
{
    const QString tesseract = QStandardPaths::findExecutable(QStringLiteral("tesseract"));
    if (tesseract.isEmpty()) {
        // ADD_FAILURE records the failure without leaving the function, hence the return after it.
        ADD_FAILURE() << "no tesseract (scripts/install-deps installs tesseract-ocr)";
        return {};
    }
    const QImage grey = m_Image.convertToFormat(QImage::Format_Grayscale8)
                            .scaled(m_Image.size() * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QTemporaryDir folder;
    QString text;
    // The results of both runs are joined, so a word either one reads can be found; a word read by
    // both appears twice, which makes counting words unreliable.
    for (const auto &[name, image] : {std::make_pair("screen.png", m_Image), std::make_pair("grey.png", grey)}) {
        const QString file = folder.filePath(QString::fromLatin1(name));
        EXPECT_TRUE(image.save(file)) << file.toStdString();
        QProcess ocr;
        // One thread: the machine is busy with the client, and OpenMP threads that wait for each
        // other there take minutes.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
        ocr.setProcessEnvironment(environment);
        // Sparse text: labels scattered over the screen, not a page of prose.
        ocr.start(tesseract, {file, QStringLiteral("stdout"), QStringLiteral("--psm"), QStringLiteral("11")});
        // After a timeout the code carries on with whatever output has arrived, and the QProcess
        // destructor ends the program.
        EXPECT_TRUE(ocr.waitForFinished(OcrTimeoutMs)) << "tesseract does not finish";
        // Because of the lower case, callers must search for lower-case words. The line feed keeps
        // the last word of one run apart from the first of the next.
        text += QString::fromUtf8(ocr.readAllStandardOutput()).toLower() + QLatin1Char('\n');
    }
    return text;
}

} // namespace velmo::endtoend
