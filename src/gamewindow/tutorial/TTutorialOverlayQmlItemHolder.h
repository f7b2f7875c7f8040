#pragma once
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QRectF>
#include <QUrl>
#include <QVariant>
class QQmlEngine;
namespace velmo::gamewindow {

/// Owns one QML item of the tutorial overlay, created from Url in ParentItem. Going, it takes
/// the item out of the scene at once and deletes it later, after the current event.
class TTutorialOverlayQmlItemHolder : public QObject
{
    Q_OBJECT
public:
    TTutorialOverlayQmlItemHolder(const QUrl &url, QQmlEngine *engine, QQuickItem *parentItem);
    ~TTutorialOverlayQmlItemHolder() override;

    QQuickItem *getItem() const { return m_pItem; }
    /// Position and size in the parent item's coordinates.
    void setRect(const QRectF &rect);
    QRectF getRect() const;
    /// Writes a property of the item; an unchanged value is not written again.
    void setItemProperty(const char *name, const QVariant &value);

private:
    QPointer<QQuickItem> m_pItem;
};

} // namespace velmo::gamewindow
