/*
 * Holds the text, visibility and position of the lens-help bubble and owns the life of its QML
 * view. The view gets this object as its controller property and reads the texts from it.
 * showLenshelp publishes the texts, then placeView works out a corner in scene coordinates with
 * placeBubble and maps it into the parent item. createView has to come first for anything to be
 * placed.
 */
#include "qmlcomponents/TLenshelpController.h"
#include <array>
#include <QQuickItem>
#include "qmlcomponents/QmlComponentCreation.h"

namespace velmo::qmlcomponents {

namespace {
/// The bubble keeps this distance from the edges of its parent.
constexpr qreal BoundsMargin = 5.0;
} // namespace

TLenshelpController::TLenshelpController(QQmlEngine *pEngine, QQuickItem *pParentItem)
    : m_pEngine(pEngine), m_pParentItem(pParentItem)
{
}

TLenshelpController::~TLenshelpController()
{
    hideLenshelp();
    releaseView();
}

void TLenshelpController::createView()
{
    if (m_pView) {
        return;
    }
    // When this throws, m_pView is still null, so a later call tries again.
    QQuickItem *view = qmlcomponents::createQmlComponentFromUrl(
        QUrl(QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml")), m_pEngine, m_pParentItem, this);
    view->setProperty("controller", QVariant::fromValue<QObject *>(this));
    m_pView = view;
}

void TLenshelpController::releaseView()
{
    if (m_pView) {
        // Leaving the parent takes the bubble out of the scene at once, while deleteLater destroys
        // it only when control is back in the event loop.
        m_pView->setParentItem(nullptr);
        m_pView->deleteLater();
    }
    m_pView = nullptr;
}

void TLenshelpController::showLenshelp(const QString &Caption, const QString &Content, const QRectF &TriggerRect)
{
    m_Caption = Caption;
    m_Content = Content;
    // The texts go out before the placement, because placeView reads the bubble's size, which may
    // depend on them.
    Q_EMIT contentChanged();
    setLenshelpVisible(true);
    if (!m_pView) {
        return;
    }
    m_TriggerRect = TriggerRect;
    placeView();
}

void TLenshelpController::hideLenshelp()
{
    // Hidden before the texts are cleared, so the bubble is not shown empty. The trigger rectangle
    // keeps its last value.
    setLenshelpVisible(false);
    m_Caption.clear();
    m_Content.clear();
    Q_EMIT contentChanged();
}

void TLenshelpController::setLenshelpVisible(bool Visible)
{
    if (m_LenshelpVisible == Visible) {
        return;
    }
    m_LenshelpVisible = Visible;
    Q_EMIT lenshelpVisibleChanged();
}

// Needs a view, which showLenshelp checks before the call. A parent item that is already gone
// leaves the bubble where it is.
void TLenshelpController::placeView()
{
    if (!m_pParentItem) {
        return;
    }
    const QRectF bounds =
        m_pParentItem->mapRectToScene(m_pParentItem->boundingRect())
            .adjusted(BoundsMargin, BoundsMargin, -BoundsMargin, -BoundsMargin);
    const QPointF corner = placeBubble(bounds, m_TriggerRect, m_pView->boundingRect().size());
    m_pView->setPosition(m_pParentItem->mapFromScene(QPointF(qRound(corner.x()), qRound(corner.y()))));
}

QPointF TLenshelpController::placeBubble(const QRectF &Bounds, QRectF Trigger, const QSizeF &BubbleSize)
{
    // An element that is partly outside is cut to its visible part, so the bubble lines up with
    // what can be seen.
    if (!Bounds.contains(Trigger)) {
        Trigger.setLeft(qMax(Trigger.left(), Bounds.left()));
        Trigger.setTop(qMax(Trigger.top(), Bounds.top()));
        Trigger.setRight(qMin(Trigger.right(), Bounds.right()));
        Trigger.setBottom(qMin(Trigger.bottom(), Bounds.bottom()));
    }
    const qreal x = Trigger.left();
    const qreal y = Trigger.top();
    const qreal r = Trigger.right();
    const qreal b = Trigger.bottom();
    const qreal w = BubbleSize.width();
    const qreal h = BubbleSize.height();
    const auto fits = [&](const QPointF &corner) { return Bounds.contains(QRectF(corner, BubbleSize)); };

    // Beside the element first, then above and below it.
    const std::array<QPointF, 8> besides{QPointF(r, y),     QPointF(r, b - h), QPointF(x - w, y), QPointF(x - w, b - h),
                                         QPointF(x, y - h), QPointF(r - w, y - h), QPointF(x, b), QPointF(r - w, b)};
    // The first corner that fits wins. With Bounds from (5, 5) to (795, 595), a trigger from (700,
    // 100) to (750, 120) and a bubble of 200 x 100, both corners on the right would reach x = 950,
    // so the result is (500, 100) on the left.
    for (const QPointF &corner : besides) {
        if (fits(corner)) {
            return corner;
        }
    }
    // Too tall or too wide for every side: the first free strip the width or height allows.
    QPointF fallback = Bounds.topLeft();
    if (w < Bounds.right() - r) {
        fallback = QPointF(r, Bounds.top());
    } else if (w < x - Bounds.left()) {
        fallback = QPointF(x - w, Bounds.top());
    } else if (h < Bounds.bottom() - b) {
        fallback = QPointF(Bounds.right() - w, b);
    }
    // The strips were measured in one direction only, so the whole bubble is tested once more; if
    // it does not fit, it goes to the top-left corner of Bounds.
    return fits(fallback) ? fallback : Bounds.topLeft();
}

} // namespace velmo::qmlcomponents
