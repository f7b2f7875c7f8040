/*
 * Hover areas that hand their caption, content and rectangle to the current manager's controller
 * when the pointer enters, and hide the bubble when it leaves. A static registry of all live items
 * lets setLenshelpEnabled switch them together, and a static flag gives items created later the
 * right state.
 */
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TLenshelpController.h"
#include "qmlcomponents/TLenshelpManager.h"

namespace velmo::qmlcomponents {

// Plain pointers without ownership: the constructor adds each item and the destructor removes it.
std::set<TLenshelpQuickItem *> TLenshelpQuickItem::s_Registry;
bool TLenshelpQuickItem::s_LenshelpEnabled = false;

TLenshelpQuickItem::TLenshelpQuickItem(QQuickItem *parent) : QQuickItem(parent)
{
    setAcceptHoverEvents(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    setEnabled(s_LenshelpEnabled);
    setVisible(s_LenshelpEnabled);
    s_Registry.insert(this);
}

TLenshelpQuickItem::~TLenshelpQuickItem()
{
    s_Registry.erase(this);
}

// The controller copies the text on hover, so a bubble already showing keeps the old caption until
// the pointer enters again.
void TLenshelpQuickItem::setCaption(const QString &Caption)
{
    if (m_Caption == Caption) {
        return;
    }
    m_Caption = Caption;
    Q_EMIT captionChanged();
}

void TLenshelpQuickItem::setContent(const QString &Content)
{
    if (m_Content == Content) {
        return;
    }
    m_Content = Content;
    Q_EMIT contentChanged();
}

void TLenshelpQuickItem::setTriggerRect(const QRectF &TriggerRect)
{
    // QRectF compares its four coordinates fuzzily.
    if (m_TriggerRect == TriggerRect) {
        return;
    }
    m_TriggerRect = TriggerRect;
    Q_EMIT triggerRectChanged();
}

QRectF TLenshelpQuickItem::sceneTriggerRect() const
{
    // Both sides must be positive: a rectangle of 20 x 0 falls back to the whole item.
    const bool ownRect = m_TriggerRect.width() > 0 && m_TriggerRect.height() > 0;
    return mapRectToScene(ownRect ? m_TriggerRect : boundingRect());
}

bool TLenshelpQuickItem::isLenshelpEnabled()
{
    return s_LenshelpEnabled;
}

void TLenshelpQuickItem::setLenshelpEnabled(bool Enabled)
{
    // The loop walks the live registry, so code reacting to the switch must not destroy the item
    // being switched.
    for (TLenshelpQuickItem *item : s_Registry) {
        item->setEnabled(Enabled);
        item->setVisible(Enabled);
    }
    s_LenshelpEnabled = Enabled;
}

void TLenshelpQuickItem::hoverEnterEvent(QHoverEvent *event)
{
    QQuickItem::hoverEnterEvent(event);
    // Without a manager there is no bubble to drive, and hovering has no effect.
    if (TLenshelpManager *manager = TLenshelpManager::currentManager()) {
        manager->getController().showLenshelp(m_Caption, m_Content, sceneTriggerRect());
    }
}

void TLenshelpQuickItem::hoverLeaveEvent(QHoverEvent *event)
{
    QQuickItem::hoverLeaveEvent(event);
    if (TLenshelpManager *manager = TLenshelpManager::currentManager()) {
        manager->getController().hideLenshelp();
    }
}

} // namespace velmo::qmlcomponents
