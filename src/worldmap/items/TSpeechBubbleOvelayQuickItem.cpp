/*
 * Shows the texts over the map as items made from one QML template. Nothing is updated until both
 * createSpeechBubbleComponent has succeeded and a session with a camera and a text provider is
 * set. Each update first fills and sizes the items from the provider's entries, then notes a
 * preferred position on each, and last lets the layout push overlapping visible items apart. Items
 * are made once and reused; m_AllItems lists them in creation order, and the layout refers to them
 * by their index there.
 */
#include "TSpeechBubbleOvelayQuickItem.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include "worldmap/TWorldMapSubfieldCoordinate.h"
#include "worldmap/WorldMapConstants.h"
#include "renderer/TWorldMapCamera.h"
#include "chat/TTextOverlayRenderProvider.h"
#include "chat/TextOverlayFont.h"
#include "game/IGameSession.h"
#include "worldmap/items/SpeechBubbleLayout.h"
#include "worldmap/items/SpeechBubbleSettings.h"

namespace velmo::worldmap {

namespace {

Q_LOGGING_CATEGORY(lcSpeechBubbles, "velmo.worldmap.speechbubbles")

const QUrl TemplateUrl(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml"));

// The preferred place is kept as a property apart from the item's real position, so the shifts
// made by one layout do not feed into the next.
qreal preferredX(const QQuickItem *pItem)
{
    return pItem->property("preferredX").toReal();
}

qreal preferredY(const QQuickItem *pItem)
{
    return pItem->property("preferredY").toReal();
}

void setPreferredPosition(QQuickItem *pItem, qreal X, qreal Y)
{
    // Rounds down to whole pixels, also below zero: 10.5 becomes 10 and -0.5 becomes -1.
    pItem->setProperty("preferredX", std::floor(X));
    pItem->setProperty("preferredY", std::floor(Y));
}

} // namespace

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem *parent)
    : QQuickItem(parent), m_BubbleFont(chat::defaultTextOverlayFont())
{
}

TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem()
{
    for (QQuickItem *pItem : m_AllItems) {
        pItem->deleteLater();
    }
}

// Throws std::runtime_error without a QML engine or when the template fails. m_Created is set
// last, so after a failure updateTextOverlays does nothing.
void TSpeechBubbleOvelayQuickItem::createSpeechBubbleComponent()
{
    QQmlEngine *pEngine = qmlEngine(this);
    if (!pEngine) {
        throw std::runtime_error("the speech-bubble overlay was not made by a QML engine");
    }
    m_pComponent = new QQmlComponent(pEngine, TemplateUrl, this);
    if (m_pComponent->isError()) {
        throw std::runtime_error(m_pComponent->errorString().toStdString());
    }
    for (QQuickItem *&pItem : m_MessageAreaItems) {
        pItem = createBubbleItem(m_BubbleFont, Qt::white, Qt::black);
    }
    m_pNpcBubbleItem = createBubbleItem(m_BubbleFont, Qt::white, Qt::black);
    // The NPC's lines come with their keywords marked up.
    m_pNpcBubbleItem->setProperty("useHtmlText", true);
    // One unwrapped item measures the texts for all bubbles.
    m_pMeasuringItem = createBubbleItem(m_BubbleFont, Qt::white, Qt::black);
    m_pMeasuringItem->setProperty("useWrapping", false);
    m_Created = true;
}

QQuickItem *TSpeechBubbleOvelayQuickItem::createBubbleItem(const QFont &Font, const QColor &Color,
                                                           const QColor &StyleColor)
{
    // Between beginCreate and completeCreate the properties can be set before the template's
    // completion handlers run.
    QObject *pObject = m_pComponent->beginCreate(qmlContext(this));
    auto *pItem = qobject_cast<QQuickItem *>(pObject);
    if (!pItem) {
        delete pObject;
        throw std::runtime_error(m_pComponent->errorString().toStdString());
    }
    // The object parent governs lifetime, the parent item governs where it is drawn; a visible
    // child needs the second.
    pItem->setParent(this);
    pItem->setParentItem(this);
    pItem->setProperty("font", Font);
    pItem->setProperty("color", Color);
    pItem->setProperty("styleColor", StyleColor);
    pItem->setProperty("useHtmlText", false);
    pItem->setProperty("showBoundingRect", instances::ShowSpeechBubbleBoundingRect);
    m_pComponent->completeCreate();
    // Reached only by fully created items, so a throw above leaves no half-made one in the list.
    m_AllItems.push_back(pItem);
    return pItem;
}

void TSpeechBubbleOvelayQuickItem::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
    m_pTextOverlayRenderProvider = pSession ? pSession->getTextOverlayRenderProvider() : nullptr;
    m_Ready = m_pCamera && m_pTextOverlayRenderProvider;
}

// Each call overwrites the shared item's text, so the width has to be read before the next
// measurement.
qreal TSpeechBubbleOvelayQuickItem::measureTextWidth(const QString &Text, bool Rich)
{
    m_pMeasuringItem->setProperty("useHtmlText", Rich);
    m_pMeasuringItem->setProperty("text", Text);
    return m_pMeasuringItem->width();
}

qreal TSpeechBubbleOvelayQuickItem::fittedWidth(const QString &Text, bool Rich)
{
    // The overlay's own width counts too: a text 500 wide with a maximum of 300 in an overlay of
    // 250 gets 250.
    return std::min({measureTextWidth(Text, Rich), static_cast<qreal>(m_MaximumBubbleWidth), width()});
}

// Call this before placeAboveAnchor, which reads the width and height that result from the text.
// Rich must match the item's useHtmlText, which is not set here, or the text is measured
// differently from how it is shown.
void TSpeechBubbleOvelayQuickItem::setBubbleText(QQuickItem *pItem, const QString &Text, const QColor &Color,
                                                 bool Rich)
{
    pItem->setWidth(fittedWidth(Text, Rich));
    pItem->setProperty("color", Color);
    pItem->setProperty("text", Text);
    pItem->setVisible(true);
}

void TSpeechBubbleOvelayQuickItem::refitBubbleWidth(QQuickItem *pItem)
{
    pItem->setWidth(fittedWidth(pItem->property("text").toString(), pItem->property("useHtmlText").toBool()));
}

void TSpeechBubbleOvelayQuickItem::placeAboveAnchor(QQuickItem *pItem, const TWorldMapSubfieldCoordinate &Anchor)
{
    // Map pixels are shifted by a field per floor below the top one.
    const qint32 floorShift = SubfieldsPerField * Anchor.getZ();
    // Anchor (3200, 3200, 7) is shifted by 224 to (3424, 3424). If that maps to screen point (400,
    // 300), a bubble of 100 x 40 prefers (350, 260), its bottom edge centred on the point.
    const QPoint point = m_pCamera->mapWorldToScreen(QPoint(Anchor.getX() + floorShift, Anchor.getY() + floorShift));
    setPreferredPosition(pItem, point.x() - pItem->width() / 2, point.y() - pItem->height());
}

void TSpeechBubbleOvelayQuickItem::updateTextOverlays()
{
    if (!m_Ready || !m_Created) {
        return;
    }
    try {
        // Layout comes last because it needs the final sizes and preferred places. An exception
        // skips the rest of this update, and the items keep their earlier positions.
        updateMessageAreas();
        updateSpeechBubbles();
        layoutBubbles();
    } catch (const std::exception &error) { // a bubble item the template could not make
        qCWarning(lcSpeechBubbles) << "texts over the map not updated:" << error.what();
    }
}

void TSpeechBubbleOvelayQuickItem::updateMessageAreas()
{
    for (const chat::TTextOverlayRenderEntry &entry : m_pTextOverlayRenderProvider->changedMessageAreaEntries()) {
        // The kind serves as an array index below, so kinds from SpeechBubble on are left out
        // first.
        if (entry.m_Kind >= chat::TTextOverlayRenderEntry::SpeechBubble) {
            continue;
        }
        QQuickItem *pItem = m_MessageAreaItems[static_cast<size_t>(entry.m_Kind)];
        if (entry.m_Visible) {
            setBubbleText(pItem, entry.m_Text, entry.m_Color, false);
        } else {
            pItem->setVisible(false);
        }
    }
    const chat::TTextOverlayRenderEntry npc = m_pTextOverlayRenderProvider->npcBubbleEntry();
    if (npc.m_Visible) {
        setBubbleText(m_pNpcBubbleItem, npc.m_Text, npc.m_Color, true);
    } else {
        m_pNpcBubbleItem->setVisible(false);
    }
    // Runs for a hidden bubble as well, which only changes its preferred place, since the layout
    // passes over invisible items.
    placeAboveAnchor(m_pNpcBubbleItem, npc.m_Anchor);
}

void TSpeechBubbleOvelayQuickItem::updateSpeechBubbles()
{
    const auto entries = m_pTextOverlayRenderProvider->speechBubbleEntries();
    // The pool grows to the largest number of entries seen and does not shrink. With five items
    // and three entries, items 3 and 4 are hidden.
    while (m_SpeechBubblePool.size() < entries.size()) {
        m_SpeechBubblePool.push_back(createBubbleItem(m_BubbleFont, Qt::white, Qt::black));
    }
    // Each bubble is shown or hidden once per step: hiding all and showing some again would
    // make the window draw a frame every step though no bubble changed.
    for (size_t index = 0; index < m_SpeechBubblePool.size(); ++index) {
        QQuickItem *pItem = m_SpeechBubblePool[index];
        if (index < entries.size() && entries[index].m_Visible) {
            setBubbleText(pItem, entries[index].m_Text, entries[index].m_Color, false);
        } else {
            pItem->setVisible(false);
        }
        if (index < entries.size()) {
            placeAboveAnchor(pItem, entries[index].m_Anchor);
        }
    }
}

void TSpeechBubbleOvelayQuickItem::layoutBubbles()
{
    const qreal w = width();
    const qreal h = height();
    // The order of the names ties each kind's value to a place on the screen, so it must follow
    // the order of the kinds.
    const auto [pStatusLine, pInfoText, pCentreMessage, pPrivateMessage] = m_MessageAreaItems;
    setPreferredPosition(pStatusLine, w / 2 - pStatusLine->width() / 2, h - pStatusLine->height() - m_BubbleMargin);
    // In an overlay 600 high the info text ends at 300, where the centre message begins, and the
    // private message ends at 150.
    setPreferredPosition(pInfoText, w / 2 - pInfoText->width() / 2, h / 2 - pInfoText->height());
    setPreferredPosition(pCentreMessage, w / 2 - pCentreMessage->width() / 2, h / 2);
    setPreferredPosition(pPrivateMessage, w / 2 - pPrivateMessage->width() / 2, h / 4 - pPrivateMessage->height());

    std::vector<TSpeechBubbleLayoutEntry> entries;
    for (size_t index = 0; index < m_AllItems.size(); ++index) {
        const QQuickItem *pItem = m_AllItems[index];
        // isVisible is also false while a parent item is hidden, so a hidden overlay lays out
        // nothing.
        if (pItem->isVisible()) {
            // Hidden items leave gaps, so the index is carried along: visible items 0, 4 and 7
            // become entries 0, 1 and 2 and still find their way back.
            entries.push_back({static_cast<qint32>(index),
                               QRectF(preferredX(pItem), preferredY(pItem), pItem->width(), pItem->height())});
        }
    }
    // Starts from the preferred places on every update, so unchanged texts and anchors end up at
    // the same positions.
    relaxSpeechBubbleLayout(QSizeF(w, h), entries);
    for (const TSpeechBubbleLayoutEntry &entry : entries) {
        m_AllItems[static_cast<size_t>(entry.m_ItemIndex)]->setPosition(
            QPointF(std::floor(entry.m_Rect.x()), std::floor(entry.m_Rect.y())));
    }
}

void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF &NewGeometry, const QRectF &OldGeometry)
{
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    if (!m_Created) {
        return;
    }
    // A message area the provider does not report again keeps its text, so its width is refitted
    // here; the update below then places it by the new size.
    for (QQuickItem *pItem : m_AllItems) {
        if (pItem->isVisible()) {
            refitBubbleWidth(pItem);
        }
    }
    updateTextOverlays();
}

} // namespace velmo::worldmap
