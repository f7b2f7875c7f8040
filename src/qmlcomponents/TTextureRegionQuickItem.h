#pragma once
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
namespace velmo::qmlcomponents {

/// Shows one rectangle of another item's texture over its own bounds, drawn with nearest
/// filtering so that at the same size every texel lands on one pixel. Many of these cut from
/// one texture share one material, and the renderer draws them together.
class TTextureRegionQuickItem : public QQuickItem
{
    Q_OBJECT
    /// An item that provides a texture (a ShaderEffectSource, a layer); nothing shows without one.
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    /// In the source's own pixels; the texture holds them at the window's device pixel ratio, as
    /// a ShaderEffectSource without a texture size of its own does.
    Q_PROPERTY(QRectF sourceRect READ sourceRect WRITE setSourceRect NOTIFY sourceRectChanged)
public:
    explicit TTextureRegionQuickItem(QQuickItem *pParent = nullptr);
    ~TTextureRegionQuickItem() override;

    QQuickItem *source() const { return m_pSource; }
    void setSource(QQuickItem *pSource);
    QRectF sourceRect() const { return m_SourceRect; }
    void setSourceRect(const QRectF &SourceRect);

Q_SIGNALS:
    void sourceChanged();
    void sourceRectChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *pData) override;
    void releaseResources() override;

private:
    QPointer<QQuickItem> m_pSource;
    QRectF m_SourceRect;
    /// The provider the item follows; touched on the render thread only.
    QPointer<QObject> m_pConnectedProvider;
};

} // namespace velmo::qmlcomponents
