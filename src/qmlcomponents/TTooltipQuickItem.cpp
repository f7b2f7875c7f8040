#include "qmlcomponents/TTooltipQuickItem.h"
#include <stdexcept>
#include <QCursor>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
namespace velmo::qmlcomponents {
namespace {

constexpr int s_DefaultDelayMs = 500;
const QUrl s_TemplateUrl(QStringLiteral("qrc:/qmlcomponents/TooltipTemplate.qml"));
const QString s_TemplateName = QStringLiteral("velmoTooltipTemplate");

/// The one template component that every tooltip of an engine shares. It belongs to the
/// engine, so it never outlives the engine it was compiled for.
QQmlComponent *sharedTemplate(QQmlEngine *engine)
{
    auto *component = engine->findChild<QQmlComponent *>(s_TemplateName, Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new QQmlComponent(engine, s_TemplateUrl, QQmlComponent::PreferSynchronous, engine);
        component->setObjectName(s_TemplateName);
    }
    if (component->isError()) {
        throw std::runtime_error(component->errorString().toStdString());
    }
    return component;
}

} // namespace

TTooltipQuickItem::TTooltipQuickItem(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    m_HoverTimer.setInterval(s_DefaultDelayMs);
    m_HoverTimer.setSingleShot(true);
    connect(&m_HoverTimer, &QTimer::timeout, this, &TTooltipQuickItem::onTimerTimeout);
}

TTooltipQuickItem::~TTooltipQuickItem()
{
    hideTooltip();
    m_HoverTimer.stop();
    m_HoverTimer.disconnect();
}

void TTooltipQuickItem::setText(const QString &text)
{
    if (m_Text == text) {
        return;
    }
    m_Text = text;
    if (m_pTooltipInstance) {
        m_pTooltipInstance->setProperty("text", m_Text);
    }
    Q_EMIT textChanged();
}

void TTooltipQuickItem::setMaxWidth(int maxWidth)
{
    if (m_MaxWidth == maxWidth) {
        return;
    }
    m_MaxWidth = maxWidth;
    if (m_pTooltipInstance) {
        m_pTooltipInstance->setProperty("tooltipMaxWidth", m_MaxWidth);
    }
    Q_EMIT maxWidthChanged();
}

void TTooltipQuickItem::setDelayInMs(int delay)
{
    if (m_HoverTimer.interval() != delay) {
        m_HoverTimer.setInterval(delay);
        Q_EMIT showTooltipDelayMsChanged();
    }
}

void TTooltipQuickItem::showTooltip()
{
    hideTooltip();
    if (m_Text.isEmpty() || !window()) {
        return;
    }
    // Called from timers, hover handling and QML: a broken template must not end the program.
    try {
        createBubble();
    } catch (const std::exception &error) {
        qCritical() << "Tooltip could not be shown:" << error.what();
        return;
    }
    if (m_pTooltipInstance) {
        placeBubble();
        setTooltipVisible(true);
    }
}

void TTooltipQuickItem::createBubble()
{
    QQmlContext *context = qmlContext(this);
    QQmlEngine *engine = context ? context->engine() : qmlEngine(this);
    if (!engine) {
        throw std::runtime_error("a tooltip outside a QML engine cannot make its bubble");
    }
    QQmlComponent *component = sharedTemplate(engine);
    Q_EMIT beforeTooltipShow();
    QObject *created = component->beginCreate(context ? context : engine->rootContext());
    auto *instance = qobject_cast<QQuickItem *>(created);
    if (!instance) {
        delete created;
        if (component->isError()) {
            throw std::runtime_error(component->errorString().toStdString());
        }
        return;
    }
    instance->setParent(this);
    instance->setParentItem(window()->contentItem());
    instance->setProperty("text", m_Text);
    instance->setProperty("tooltipMaxWidth", m_MaxWidth);
    component->completeCreate();
    if (component->isError()) {
        delete instance;
        throw std::runtime_error(component->errorString().toStdString());
    }
    m_pTooltipInstance = instance;
}

void TTooltipQuickItem::placeBubble()
{
    // The lower left corner at the pointer, pushed left to end at the window's right edge and
    // down to its top edge where there is no room. Not followed later.
    const QPoint pointer = window()->mapFromGlobal(QCursor::pos());
    const int windowWidth = window()->width();
    const int width = static_cast<int>(m_pTooltipInstance->width());
    const int height = static_cast<int>(m_pTooltipInstance->height());
    const int x = std::min(pointer.x(), windowWidth - width);
    const int y = pointer.y() - height;
    m_pTooltipInstance->setPosition(QPointF(x > 0 ? x : 0, y > 0 ? y : 0));
}

void TTooltipQuickItem::hideTooltip()
{
    if (!m_pTooltipInstance) {
        return;
    }
    m_pTooltipInstance->deleteLater();
    m_pTooltipInstance = nullptr;
    setTooltipVisible(false);
}

void TTooltipQuickItem::setTooltipVisible(bool visible)
{
    if (m_TooltipVisible != visible) {
        m_TooltipVisible = visible;
        Q_EMIT tooltipVisibleChanged();
    }
}

void TTooltipQuickItem::onTimerTimeout()
{
    showTooltip();
}

bool TTooltipQuickItem::event(QEvent *event)
{
    const bool result = QQuickItem::event(event);
    // Any click, key or wheel ends the bubble; only resting again brings it back.
    if (m_TooltipVisible && (dynamic_cast<QMouseEvent *>(event) || dynamic_cast<QKeyEvent *>(event) ||
                             dynamic_cast<QWheelEvent *>(event))) {
        hideTooltip();
    }
    return result;
}

void TTooltipQuickItem::hoverEnterEvent(QHoverEvent *event)
{
    QQuickItem::hoverEnterEvent(event);
    m_HoverTimer.start();
    Q_EMIT hoverEnter();
}

void TTooltipQuickItem::hoverMoveEvent(QHoverEvent *event)
{
    QQuickItem::hoverMoveEvent(event);
    // The window repeats the last pointer position whenever the scene changes, as it does when
    // a bubble comes or goes; taken for a move, that would hide the bubble again at once and
    // bring it back after every delay. Only a real move restarts the wait.
    if (event->posF() == event->oldPosF()) {
        return;
    }
    hideTooltip();
    m_HoverTimer.stop();
    m_HoverTimer.start();
}

void TTooltipQuickItem::hoverLeaveEvent(QHoverEvent *event)
{
    QQuickItem::hoverLeaveEvent(event);
    hideTooltip();
    m_HoverTimer.stop();
    Q_EMIT hoverLeave();
}

} // namespace velmo::qmlcomponents
