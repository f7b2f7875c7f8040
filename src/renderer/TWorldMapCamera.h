#pragma once
#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
namespace velmo::renderer {

/// Maps map pixels to the world-map item's pixels: a translation by the view position, and for
/// the scaled matrix, towards the map window's pixels, also the scale at which the window draws
/// the map and the place of the map's top-left corner in the window.
class TWorldMapCamera : public QObject
{
    Q_OBJECT
public:
    TWorldMapCamera();
    ~TWorldMapCamera() override;

    /// Map pixels of the view's top-left corner; call updateMatrices afterwards.
    void setViewPosition(float X, float Y);
    float getViewPositionX() const { return m_ViewPositionX; }
    float getViewPositionY() const { return m_ViewPositionY; }
    /// Updates the matrices and signals when the value differs.
    void setScaleFactor(float ScaleFactor);
    float getScaleFactor() const { return m_ScaleFactor; }
    /// Where the map's top-left corner lies in the map window (negative while the window crops
    /// the map); updates the matrices.
    void setScreenOffset(const QPointF &Offset);
    QPointF getScreenOffset() const { return m_ScreenOffset; }
    void updateMatrices();
    const QMatrix4x4 &getCameraMatrix() const { return m_CameraMatrix; }
    const QMatrix4x4 &getScaledMatrix() const { return m_ScaledMatrix; }
    /// Item pixels to map pixels, rounded to the nearest pixel (halves upward).
    QPoint mapToWorld(const QPoint &ItemPoint) const;
    /// Map window pixels to map pixels: the inverse of mapWorldToScreen, rounded like mapToWorld.
    QPoint mapScreenToWorld(const QPoint &ScreenPoint) const;
    /// Map pixels to map window pixels, scaled and offset, rounded like mapToWorld.
    QPoint mapWorldToScreen(const QPoint &WorldPoint) const;
    /// Unrounded, for overlays that place items between pixels.
    QPointF mapWorldToScreen(const QPointF &WorldPoint) const;

Q_SIGNALS:
    void scaleFactorChanged();

private:
    QMatrix4x4 m_CameraMatrix;
    QMatrix4x4 m_ScaledMatrix;
    float m_ViewPositionX = 0;
    float m_ViewPositionY = 0;
    float m_ScaleFactor = 1.0F;
    QPointF m_ScreenOffset;
};

} // namespace velmo::renderer
