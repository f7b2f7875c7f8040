/*
 * Does component-wise arithmetic on positions and extents: the difference of two positions is an
 * extent, and a position moved by an extent is a position.
 */
#include "TCoordinate.h"
#include <algorithm>
#include <ostream>
#include <QDebug>

namespace velmo::shared {

TCoordinate TCoordinate::add(const TExtent &extent) const
{
    return {m_X + extent.getX(), m_Y + extent.getY(), m_Z + extent.getZ()};
}

TExtent TCoordinate::operator-(const TCoordinate &other) const
{
    return TExtent(m_X - other.m_X, m_Y - other.m_Y, m_Z - other.m_Z);
}

TCoordinate TCoordinate::operator-(const TExtent &extent) const
{
    return {m_X - extent.getX(), m_Y - extent.getY(), m_Z - extent.getZ()};
}

TExtent TCoordinate::extentTo(const TCoordinate &other) const
{
    // From (1, 2, 7) to (4, 2, 6) this gives (3, 0, -1).
    return other - *this;
}

TCoordinate TCoordinate::minimum(const TCoordinate &other) const
{
    // The result may equal neither input: (1, 5, 0) and (3, 2, 0) give (1, 2, 0).
    return {std::min(m_X, other.m_X), std::min(m_Y, other.m_Y), std::min(m_Z, other.m_Z)};
}

TCoordinate TCoordinate::maximum(const TCoordinate &other) const
{
    return {std::max(m_X, other.m_X), std::max(m_Y, other.m_Y), std::max(m_Z, other.m_Z)};
}

TExtent TExtent::operator+(const TExtent &other) const
{
    // Hides the base class operator, so that adding two extents yields an extent and not a
    // coordinate.
    return TExtent(getX() + other.getX(), getY() + other.getY(), getZ() + other.getZ());
}

QDebug operator<<(QDebug debug, const TCoordinate &coordinate)
{
    // Restores the caller's spacing on return, which nospace() would otherwise leave changed.
    QDebugStateSaver saver(debug);
    debug.nospace() << coordinate.getX() << ',' << coordinate.getY() << ',' << coordinate.getZ();
    return debug;
}

std::ostream &operator<<(std::ostream &stream, const TCoordinate &coordinate)
{
    return stream << coordinate.getX() << ',' << coordinate.getY() << ',' << coordinate.getZ();
}

} // namespace velmo::shared
