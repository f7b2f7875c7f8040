#pragma once
#include <memory>
#include <QQuickItem>
#include <QRect>
#include <QVariant>
class QSGTexture;
namespace velmo::appearances { class IAppearanceInstanceSpriteInfo; }
namespace velmo::qmlcomponents {

/// Draws one sprite of the game world (an object, an outfit) centred in its rectangle, through
/// the window's sprite texture provider. It has no animation of its own: a view that wants an
/// animated picture writes each new sprite info as its controller hands it out.
class TAppearanceInstanceSpriteViewerQuickItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(bool filled READ isFilled NOTIFY filledChanged)
    Q_PROPERTY(bool smoothTextureFiltering READ getSmoothTextureFiltering WRITE setSmoothTextureFiltering NOTIFY
                   smoothTextureFilteringChanged)
    /// Takes a sprite-info wrapper; reads as 0, since the property only exists to be written.
    Q_PROPERTY(QVariant appearanceInstanceSpriteInfo READ getAppearanceInstanceSpriteInfo WRITE
                   setAppearanceInstanceSpriteInfo NOTIFY appearanceInstanceSpriteInfoQObjectWrapperChanged)
    /// A whole-number scale, reduced until the sprite fits; 0 or less fits the sprite to the item.
    Q_PROPERTY(int fixedScaleFactor READ getFixedScaleFactor WRITE setFixedScaleFactor NOTIFY fixedScaleFactorChanged)
public:
    /// The software renderer gets the sprite enlarged this many times, since it cannot filter.
    static constexpr double SoftwareRendererScale = 4.0;

    explicit TAppearanceInstanceSpriteViewerQuickItem(QQuickItem *parent = nullptr);
    ~TAppearanceInstanceSpriteViewerQuickItem() override;

    bool isFilled() const { return m_pSpriteInfo != nullptr; }
    bool getSmoothTextureFiltering() const { return m_SmoothTextureFiltering; }
    void setSmoothTextureFiltering(bool Smooth);
    QVariant getAppearanceInstanceSpriteInfo() const { return QVariant(0); }
    void setAppearanceInstanceSpriteInfo(const QVariant &Value);
    int getFixedScaleFactor() const { return m_FixedScaleFactor; }
    void setFixedScaleFactor(int Factor);

    /// Where a sprite of SpriteSize is drawn in an item of ItemSize: centred, never enlarged
    /// unless FixedScaleFactor asks, and never beyond the item. Empty for an empty sprite.
    static QRect spriteTargetRect(const QSize &SpriteSize, const QSizeF &ItemSize, int FixedScaleFactor);

Q_SIGNALS:
    void filledChanged();
    void smoothTextureFilteringChanged();
    void appearanceInstanceSpriteInfoQObjectWrapperChanged();
    void fixedScaleFactorChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void scheduleRepaint();

    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    std::shared_ptr<QSGTexture> m_pCurrentTexture;
    bool m_SmoothTextureFiltering = true;
    int m_FixedScaleFactor = -1;
};

} // namespace velmo::qmlcomponents
