#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include "renderer/TCreatureHUDRenderInfo.h"
class QQmlIncubator;
class QQuickItem;
namespace velmo::worldmap {
class TCreatureHUDQmlRenderInfo;

/// One creature's HUD item: waits for its asynchronous creation, feeds it the frame's record
/// and keeps it over the creature's field.
class TCreatureHUDController : public QObject
{
    Q_OBJECT
public:
    /// The incubator has already been handed to the component's create.
    TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem *pParentItem);
    ~TCreatureHUDController() override;

    /// The creature's field in overlay pixels.
    void setRect(const QRectF &Rect) { m_Rect = Rect; }
    void setRenderInfo(const TCreatureHUDRenderInfo &Info) { m_RenderInfo = Info; }
    /// Null until the incubator has finished.
    QQuickItem *getItem() const { return m_pItem; }
    const TCreatureHUDQmlRenderInfo &getQmlRenderInfo() const { return *m_pQmlRenderInfo; }
    void update();

private:
    std::shared_ptr<QQmlIncubator> m_pIncubator;
    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TCreatureHUDQmlRenderInfo> m_pQmlRenderInfo;
    TCreatureHUDRenderInfo m_RenderInfo;
    QRectF m_Rect;
    QPointer<QQuickItem> m_pItem;
    bool m_OnTop = false;
};

} // namespace velmo::worldmap
