#pragma once
#include <QObject>
#include <QPointer>
#include <QQuickItem>
namespace velmo::qmlcomponents {

/// Lets the mouse wheel pass through an item and everything inside it to what lies beneath. A
/// slider or a drop-down inside a scrolling view then leaves the wheel to the view, which
/// scrolls: a value the player buys or pays with changes only by a click, a drag or a key the
/// player aimed at the control, never by a wheel turned to scroll past it.
class TWheelPassThrough : public QObject
{
    Q_OBJECT
    /// The item whose wheel passes through, with every item it holds now or later.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
public:
    using QObject::QObject;

    QQuickItem *target() const { return m_pTarget; }
    void setTarget(QQuickItem *pTarget);

    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void targetChanged();

private Q_SLOTS:
    /// A control makes parts of itself later (a style's panel, a loaded handle): they are
    /// filtered as they arrive.
    void onChildrenChanged();

private:
    /// Filters Item and its descendants; filtering an item twice changes nothing.
    void passWheelThrough(QQuickItem *pItem);
    void stopFiltering(QQuickItem *pItem);

    QPointer<QQuickItem> m_pTarget;
};

} // namespace velmo::qmlcomponents
