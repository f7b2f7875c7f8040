/*
 * Turns a centre field, a viewport size in pixels and a zoom level into a rectangle of fields and
 * a matrix from fields to pixels. Resizing and zooming recompute the extent around the same
 * centre; scrolling and changing floor move the top-left only. Either way the change must end in
 * updateTransform, because the pixel conversions read the stored matrix.
 */
#include "TMinimapVisibleArea.h"
#include <algorithm>
#include <cmath>
#include <QPointF>
#include "config/TClientOptions.h"
#include "config/TGameWindowOptions.h"
#include "minimap/TMinimapTile.h"

namespace velmo::minimap {

TMinimapVisibleArea::TMinimapVisibleArea(std::shared_ptr<config::TClientOptions> pClientOptions, QObject *parent)
    : QObject(parent), m_pClientOptions(std::move(pClientOptions))
{
    if (m_pClientOptions) {
        // Clamping cannot filter NaN, whose ordering comparisons are all false, so a level that is
        // not finite becomes 0 first; a stored 7.5 becomes 2.
        const float stored = m_pClientOptions->getGameWindowOptions().m_MinimapZoomLevel;
        // The options file is the player's to edit: a level outside the four the panel offers
        // would give a scale the buttons could never get back from.
        m_ZoomLevel = std::isfinite(stored) ? std::clamp(stored, MinZoomLevel, MaxZoomLevel) : 0.0F;
        updateExtent();
    }
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::topLeft() const
{
    return m_TopLeft;
}

worldmap::TWorldMapExtent TMinimapVisibleArea::extent() const
{
    return m_Extent;
}

void TMinimapVisibleArea::centerOn(const worldmap::TWorldMapCoordinate &Field)
{
    // An extent of 200 puts 100 fields before the centre and 99 after it. The floor is taken from
    // the field too.
    m_TopLeft = {Field.getX() - m_Extent.getX() / 2, Field.getY() - m_Extent.getY() / 2, Field.getZ()};
    updateTransform();
}

void TMinimapVisibleArea::setViewportSize(int Width, int Height)
{
    m_ViewportWidth = Width;
    m_ViewportHeight = Height;
    updateExtent();
}

bool TMinimapVisibleArea::isTileVisible(const TMinimapTile &Tile) const
{
    const TMinimapTileID tile = Tile.coordinate();
    return tile.getZ() == m_TopLeft.getZ() && m_TopLeft.getX() < tile.getX() + MinimapTileSize
        && tile.getX() < m_TopLeft.getX() + m_Extent.getX() && m_TopLeft.getY() < tile.getY() + MinimapTileSize
        && tile.getY() < m_TopLeft.getY() + m_Extent.getY();
}

bool TMinimapVisibleArea::isNearVisibleArea(const worldmap::TWorldMapCoordinate &Field) const
{
    // The margin counts on both sides: with a top-left x of 100 and an extent of 50, x from 95 to
    // 155 is near.
    return Field.getZ() == m_TopLeft.getZ() && Field.getX() + NearMargin >= m_TopLeft.getX()
        && m_TopLeft.getX() + m_Extent.getX() >= Field.getX() - NearMargin
        && Field.getY() + NearMargin >= m_TopLeft.getY()
        && m_TopLeft.getY() + m_Extent.getY() >= Field.getY() - NearMargin;
}

void TMinimapVisibleArea::scrollHorizontally(int Dx)
{
    // The lower bound is applied last, so an extent wider than the map gives 0, not a negative x.
    // With an extent of 200, scrolling from 65300 by 100 stops at 65335.
    const int x = std::max(0, std::min(m_TopLeft.getX() + Dx, HighestCoordinate - m_Extent.getX()));
    m_TopLeft = {x, m_TopLeft.getY(), m_TopLeft.getZ()};
    updateTransform();
}

void TMinimapVisibleArea::scrollVertically(int Dy)
{
    const int y = std::max(0, std::min(m_TopLeft.getY() + Dy, HighestCoordinate - m_Extent.getY()));
    m_TopLeft = {m_TopLeft.getX(), y, m_TopLeft.getZ()};
    updateTransform();
}

void TMinimapVisibleArea::changeFloor(int Dz)
{
    const int z = std::max(MinFloor, std::min(m_TopLeft.getZ() + Dz, MaxFloor));
    m_TopLeft = {m_TopLeft.getX(), m_TopLeft.getY(), z};
    updateTransform();
}

QMatrix4x4 TMinimapVisibleArea::transform() const
{
    return m_Transform;
}

void TMinimapVisibleArea::zoomIn()
{
    m_ZoomLevel = std::min(m_ZoomLevel + 1.0F, MaxZoomLevel);
    updateExtent();
    saveZoomLevel();
}

void TMinimapVisibleArea::zoomOut()
{
    m_ZoomLevel = std::max(m_ZoomLevel - 1.0F, MinZoomLevel);
    updateExtent();
    saveZoomLevel();
}

float TMinimapVisibleArea::zoomLevel() const
{
    return m_ZoomLevel;
}

float TMinimapVisibleArea::scale() const
{
    // Levels -1, 0, 1 and 2 give 0.5, 1, 2 and 4.
    return std::pow(2.0F, m_ZoomLevel);
}

worldmap::TWorldMapCoordinate TMinimapVisibleArea::fieldAtPixel(int x, int y) const
{
    // Floor instead of a plain cast, which would turn -0.5 into field 0 instead of -1. At scale 4
    // with top-left x 100, pixel 6 maps to 101.5, field 101.
    const QPointF field = m_Transform.inverted().map(QPointF(x, y));
    return {static_cast<qint32>(std::floor(field.x())), static_cast<qint32>(std::floor(field.y())), m_TopLeft.getZ()};
}

QPoint TMinimapVisibleArea::pixelOfField(int x, int y) const
{
    return m_Transform.map(QPointF(x + 0.5, y + 0.5)).toPoint();
}

void TMinimapVisibleArea::updateExtent()
{
    // Taken from the old extent before it is replaced, so zooming keeps the centre: top-left 100
    // with extent 200 has centre 200, and extent 100 then starts at 150.
    const worldmap::TWorldMapCoordinate center(m_TopLeft.getX() + m_Extent.getX() / 2,
                                               m_TopLeft.getY() + m_Extent.getY() / 2, m_TopLeft.getZ());
    const float s = scale();
    m_Extent = {static_cast<qint32>(std::roundf(static_cast<float>(m_ViewportWidth) / s)),
                static_cast<qint32>(std::roundf(static_cast<float>(m_ViewportHeight) / s)), 1};
    centerOn(center);
}

void TMinimapVisibleArea::updateTransform()
{
    // The offset is snapped to whole pixels, so tiles meet on pixel borders at every zoom level.
    const float s = scale();
    // Matters at scale 0.5: a top-left x of 101 gives 50.5, floored to 50, so the matrix shifts by
    // 100 fields.
    const float ex = std::floor(static_cast<float>(m_TopLeft.getX()) * s);
    const float ey = std::floor(static_cast<float>(m_TopLeft.getY()) * s);
    m_Transform.setToIdentity();
    // The later call acts on a point first: fields are shifted, then scaled, which is why the
    // pixel offset is divided by the scale.
    m_Transform.scale(s);
    m_Transform.translate(-(ex / s), -(ey / s));
}

void TMinimapVisibleArea::saveZoomLevel()
{
    if (m_pClientOptions) {
        // Changes one member of a full copy, so the other window options survive the write.
        config::TGameWindowOptions options = m_pClientOptions->getGameWindowOptions();
        options.m_MinimapZoomLevel = m_ZoomLevel;
        m_pClientOptions->setGameWindowOptions(options);
    }
}

} // namespace velmo::minimap
