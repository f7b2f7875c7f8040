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
    m_ViewPositionX = X;
    m_ViewPositionY = Y;
}

void TWorldMapCamera::setScaleFactor(float ScaleFactor)
{
    if (m_ScaleFactor == ScaleFactor)
        return;
    m_ScaleFactor = ScaleFactor;
    updateMatrices();
    Q_EMIT scaleFactorChanged();
}

void TWorldMapCamera::updateMatrices()
{
    m_CameraMatrix.setToIdentity();
    m_CameraMatrix.translate(-m_ViewPositionX, -m_ViewPositionY);
    m_ScaledMatrix.setToIdentity();
    m_ScaledMatrix.scale(m_ScaleFactor);
    m_ScaledMatrix.translate(-m_ViewPositionX, -m_ViewPositionY);
}

QPoint TWorldMapCamera::mapToWorld(const QPoint &ItemPoint) const
{
    return roundedPoint(m_CameraMatrix.inverted().map(QPointF(ItemPoint)));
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
