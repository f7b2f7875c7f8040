#pragma once
#include <iosfwd>
#include <QtGlobal>
class QDebug;
namespace velmo::shared {
class TExtent;

/// A position of three signed components; the world-map coordinate types derive from it.
class TCoordinate
{
public:
    TCoordinate() = default;
    TCoordinate(qint32 x, qint32 y, qint32 z) : m_X(x), m_Y(y), m_Z(z) {}
    virtual ~TCoordinate() = default;
    TCoordinate(const TCoordinate &) = default;
    TCoordinate &operator=(const TCoordinate &) = default;

    qint32 getX() const { return m_X; }
    qint32 getY() const { return m_Y; }
    qint32 getZ() const { return m_Z; }
    void setX(qint32 x) { m_X = x; }
    void setY(qint32 y) { m_Y = y; }
    void setZ(qint32 z) { m_Z = z; }

    /// Component-wise sum with an extent.
    virtual TCoordinate add(const TExtent &extent) const;
    TCoordinate operator+(const TExtent &extent) const { return add(extent); }
    /// This minus the other, as an extent.
    TExtent operator-(const TCoordinate &other) const;
    TCoordinate operator-(const TExtent &extent) const;
    /// The other minus this.
    TExtent extentTo(const TCoordinate &other) const;
    TCoordinate minimum(const TCoordinate &other) const;
    TCoordinate maximum(const TCoordinate &other) const;

    bool operator==(const TCoordinate &other) const
    {
        return m_X == other.m_X && m_Y == other.m_Y && m_Z == other.m_Z;
    }
    bool operator!=(const TCoordinate &other) const { return !(*this == other); }

private:
    qint32 m_X = 0;
    qint32 m_Y = 0;
    qint32 m_Z = 0;
};

/// A size or a difference of coordinates.
class TExtent : public TCoordinate
{
public:
    using TCoordinate::TCoordinate;
    TExtent() = default;
    explicit TExtent(const TCoordinate &components) : TCoordinate(components) {}
    TExtent operator+(const TExtent &other) const;
};

QDebug operator<<(QDebug debug, const TCoordinate &coordinate);
std::ostream &operator<<(std::ostream &stream, const TCoordinate &coordinate);

} // namespace velmo::shared
