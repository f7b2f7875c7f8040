#pragma once
#include <QMatrix4x4>
#include <QObject>
#include <QPoint>
namespace velmo::renderer {

/// Maps map pixels to the world-map item's pixels: a translation by the view position, and for
/// the scaled matrix first the scale factor that fits the map into the window.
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
    void updateMatrices();
    const QMatrix4x4 &getCameraMatrix() const { return m_CameraMatrix; }
    const QMatrix4x4 &getScaledMatrix() const { return m_ScaledMatrix; }
    /// Item pixels to map pixels, rounded to the nearest pixel (halves upward).
    QPoint mapToWorld(const QPoint &ItemPoint) const;
    /// Map pixels to item pixels, scaled, rounded like mapToWorld.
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
};

} // namespace velmo::renderer
