#pragma once
#include <array>
#include <memory>
#include <vector>
#include <QFont>
#include <QQuickItem>
class QQmlComponent;
namespace velmo::chat {
class TTextOverlayRenderProvider;
struct TTextOverlayRenderEntry;
} // namespace velmo::chat
namespace velmo::game { class IGameSession; }
namespace velmo::renderer { class TWorldMapCamera; }
namespace velmo::worldmap {
class TWorldMapSubfieldCoordinate;

/// The texts over the map window: the status line, the info text, the centre and private
/// messages, the NPC's bubble and the speech bubbles of speaking creatures. Each is a text item
/// made once from the bubble template and refilled every frame; overlapping ones are pushed
/// apart before they move to whole pixels.
class TSpeechBubbleOvelayQuickItem : public QQuickItem
{
    Q_OBJECT
public:
    explicit TSpeechBubbleOvelayQuickItem(QQuickItem *parent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    /// Once, after QML made the overlay. std::runtime_error when the template does not load or
    /// an item cannot be made from it.
    void createSpeechBubbleComponent();
    /// Takes the session's camera and text provider; null clears both and freezes the texts.
    void setGameSession(std::shared_ptr<game::IGameSession> pSession);

public Q_SLOTS:
    /// The per-frame update; nothing without a session or before the items exist.
    void updateTextOverlays();
    void triggerUpdate() { updateTextOverlays(); }

protected:
    void geometryChanged(const QRectF &NewGeometry, const QRectF &OldGeometry) override;

private:
    QQuickItem *createBubbleItem(const QFont &Font, const QColor &Color, const QColor &StyleColor);
    qreal measureTextWidth(const QString &Text, bool Rich);
    /// The bubble's width: its natural one-line width, but at most 288 pixels and the overlay's.
    qreal fittedWidth(const QString &Text, bool Rich);
    void setBubbleText(QQuickItem *pItem, const QString &Text, const QColor &Color, bool Rich);
    /// The item's bottom centre on the anchor, as preferred position.
    void placeAboveAnchor(QQuickItem *pItem, const TWorldMapSubfieldCoordinate &Anchor);
    void updateMessageAreas();
    void updateSpeechBubbles();
    void layoutBubbles();
    void refitBubbleWidth(QQuickItem *pItem);

    qint32 m_BubbleMargin = 3;
    qint32 m_MaximumBubbleWidth = 288;
    bool m_Ready = false;
    bool m_Created = false;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QFont m_BubbleFont;
    QQuickItem *m_pMeasuringItem = nullptr;
    /// Status line, info text, centre message, private message.
    std::array<QQuickItem *, 4> m_MessageAreaItems{};
    QQuickItem *m_pNpcBubbleItem = nullptr;
    QQmlComponent *m_pComponent = nullptr;
    /// Grows to the most bubbles shown at once, never shrinks.
    std::vector<QQuickItem *> m_SpeechBubblePool;
    /// Every item made, in creation order; the layout entries index into it.
    std::vector<QQuickItem *> m_AllItems;
};

} // namespace velmo::worldmap
