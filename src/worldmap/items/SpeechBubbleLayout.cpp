#include "SpeechBubbleLayout.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace velmo::worldmap {

namespace {

/// Where an entry's top-left corner may go: within half its size of the preferred place and
/// inside the bounds; a rectangle larger than the bounds collapses to 0 on that axis.
QRectF allowedRegion(const QSizeF &Bounds, const QRectF &Rect)
{
    const auto limit = [](double value, double maximum) { return std::max(0.0, std::min(value, maximum)); };
    const double w = Rect.width();
    const double h = Rect.height();
    const double left = limit(Rect.x() - w / 2, Bounds.width() - w);
    const double top = limit(Rect.y() - h / 2, Bounds.height() - h);
    const double right = limit(Rect.x() + w / 2, Bounds.width() - w);
    const double bottom = limit(Rect.y() + h / 2, Bounds.height() - h);
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void clampInto(const QSizeF &Bounds, QRectF &Rect)
{
    if (Rect.x() + Rect.width() > Bounds.width())
        Rect.moveLeft(Bounds.width() - Rect.width());
    if (Rect.y() + Rect.height() > Bounds.height())
        Rect.moveTop(Bounds.height() - Rect.height());
    if (Rect.x() < 0)
        Rect.moveLeft(0);
    if (Rect.y() < 0)
        Rect.moveTop(0);
}

double step(double Position, double Force, double Minimum, double Maximum)
{
    if (Force < 0)
        return std::max(Minimum, Position - 1);
    if (Force > 0)
        return std::min(Maximum, Position + 1);
    return Position;
}

} // namespace

int relaxSpeechBubbleLayout(const QSizeF &Bounds, std::vector<TSpeechBubbleLayoutEntry> &Entries)
{
    const size_t count = Entries.size();
    std::vector<QRectF> regions;
    regions.reserve(count);
    for (TSpeechBubbleLayoutEntry &entry : Entries) {
        regions.push_back(allowedRegion(Bounds, entry.m_Rect));
        clampInto(Bounds, entry.m_Rect);
    }

    std::vector<QPointF> forces(count);
    double previousEnergy = std::numeric_limits<double>::infinity();
    int passes = 0;
    for (;;) {
        ++passes;
        std::fill(forces.begin(), forces.end(), QPointF());
        double energy = 0;
        for (size_t i = 0; i < count; ++i) {
            const QRectF &a = Entries[i].m_Rect;
            for (size_t j = i + 1; j < count; ++j) {
                const QRectF &b = Entries[j].m_Rect;
                const QRectF overlap = a.intersected(b);
                if (!(overlap.width() > 0) || !(overlap.height() > 0))
                    continue;
                const double iw = overlap.width();
                const double ih = overlap.height();
                const QPointF delta = a.center() - b.center();
                const double distance = std::hypot(delta.x(), delta.y());
                const double diagonal = std::hypot(a.width(), a.height());
                // Weight 2 for concentric rectangles, 1 one diagonal apart, halving further out.
                energy += iw * ih * std::pow(0.5, distance / diagonal - 1);
                const double pushX = delta.x() < 0 ? -iw : delta.x() > 0 ? iw : 0.0;
                const double pushY = delta.y() < 0 ? -ih : delta.y() > 0 ? ih : 0.0;
                forces[i] += QPointF(pushX, pushY);
                forces[j] -= QPointF(pushX, pushY);
                if (delta.x() == 0 && delta.y() == 0) {
                    // The unsigned difference of the indices is huge, so of two concentric
                    // rectangles the earlier always heads up-left and the later down-right,
                    // whatever else overlaps them.
                    const auto k = static_cast<double>(static_cast<quint32>(i) - static_cast<quint32>(j));
                    const QPointF apart(iw / 2 * k, ih / 2 * k);
                    forces[i] -= apart;
                    forces[j] += apart;
                }
            }
        }
        for (size_t i = 0; i < count; ++i) {
            QRectF &rect = Entries[i].m_Rect;
            const QRectF &region = regions[i];
            rect.moveLeft(step(rect.x(), forces[i].x(), region.left(), region.right()));
            rect.moveTop(step(rect.y(), forces[i].y(), region.top(), region.bottom()));
        }
        // The move above belongs to this pass even when its energy did not fall.
        if (!(energy < previousEnergy))
            return passes;
        previousEnergy = energy;
    }
}

} // namespace velmo::worldmap
