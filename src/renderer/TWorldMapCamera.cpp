/*
 * Keeps two matrices built from view position, scale and offset, and maps points through them or
 * their inverses. The matrices are a cached state: mapping uses whatever updateMatrices last
 * built.
 */
#include "TWorldMapCamera.h"

namespace velmo::renderer {

namespace {
QPoint roundedPoint(const QPointF &point)
{
    return {qRound(point.x()), qRound(point.y())};
}
} // namespace

TWorldMapCamera::TWorldMapCamera() = default;
TWorldMapCamera::~TWorldMapCamera() = default;

void TWorldMapCamera::setViewPosition(float X, float Y)
{
    // Only stores the values; mapping keeps using the old position until the matrices are rebuilt.
    m_ViewPositionX = X;
    m_ViewPositionY = Y;
}

void TWorldMapCamera::setScaleFactor(float ScaleFactor)
{
    if (m_ScaleFactor == ScaleFactor)
        return;
    m_ScaleFactor = ScaleFactor;
    // Rebuilt before the signal, so that directly connected slots already map with the new scale.
    updateMatrices();
    Q_EMIT scaleFactorChanged();
}

void TWorldMapCamera::setScreenOffset(const QPointF &Offset)
{
    if (m_ScreenOffset == Offset)
        return;
    m_ScreenOffset = Offset;
    updateMatrices();
}

void TWorldMapCamera::updateMatrices()
{
    m_CameraMatrix.setToIdentity();
    m_CameraMatrix.translate(-m_ViewPositionX, -m_ViewPositionY);
    m_ScaledMatrix.setToIdentity();
    // The last call applies to a point first: with view 100, scale 2 and offset 10, x = 130
    // becomes 30, then 60, then 70.
    m_ScaledMatrix.translate(static_cast<float>(m_ScreenOffset.x()), static_cast<float>(m_ScreenOffset.y()));
    m_ScaledMatrix.scale(m_ScaleFactor);
    m_ScaledMatrix.translate(-m_ViewPositionX, -m_ViewPositionY);
}

QPoint TWorldMapCamera::mapToWorld(const QPoint &ItemPoint) const
{
    return roundedPoint(m_CameraMatrix.inverted().map(QPointF(ItemPoint)));
}

QPoint TWorldMapCamera::mapScreenToWorld(const QPoint &ScreenPoint) const
{
    return roundedPoint(m_ScaledMatrix.inverted().map(QPointF(ScreenPoint)));
}

QPoint TWorldMapCamera::mapWorldToScreen(const QPoint &WorldPoint) const
{
    return roundedPoint(mapWorldToScreen(QPointF(WorldPoint)));
}

QPointF TWorldMapCamera::mapWorldToScreen(const QPointF &WorldPoint) const
{
    return m_ScaledMatrix.map(WorldPoint);
}

} // namespace velmo::renderer
