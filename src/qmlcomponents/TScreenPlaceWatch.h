#pragma once
#include <vector>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
namespace velmo::qmlcomponents {

/// Tells when an item no longer stands where it stood on the screen. A window of its own that
/// was placed beside the item once (a drop-down's list) then stands apart from it: over whatever
/// took the item's place, where the next click would reach the wrong thing.
///
/// While active, it notes the item's place on the screen and its window's size, and tells once
/// either has changed: the window moved or resized (by the window system or the program), or the
/// item or any item holding it moved, or changed parent (a layout, a scroll, a dialog that
/// centres itself again).
class TScreenPlaceWatch : public QObject
{
    Q_OBJECT
    /// The item whose place is watched.
    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged)
    /// Watches while true; the place noted is the one the item has when it turns true.
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
public:
    using QObject::QObject;

    QQuickItem *target() const { return m_pTarget; }
    void setTarget(QQuickItem *pTarget);
    bool isActive() const { return m_Active; }
    void setActive(bool active);

Q_SIGNALS:
    void targetChanged();
    void activeChanged();
    /// The item left the place it had on the screen, or its window changed size: once per
    /// change, after the change has been made whole (a layout moves many items in a row).
    void placeLeft();

private:
    /// Where the item is on the screen and how large its window is.
    struct TPlace
    {
        QPointF m_OnScreen;
        QSize m_WindowSize;
        bool operator==(const TPlace &Other) const
        {
            return m_OnScreen == Other.m_OnScreen && m_WindowSize == Other.m_WindowSize;
        }
    };

    TPlace placeNow() const;
    /// Watches, from the place the item has now.
    void watchFromHere();
    /// (Re)connects to the item, each item holding it, and its window.
    void watch();
    void unwatch();
    /// Something may have moved: the place is compared once the current event is done.
    void onMaybeMoved();
    void comparePlace();

    QPointer<QQuickItem> m_pTarget;
    bool m_Active = false;
    bool m_ComparePending = false;
    TPlace m_Noted;
    std::vector<QMetaObject::Connection> m_Connections;
};

} // namespace velmo::qmlcomponents
