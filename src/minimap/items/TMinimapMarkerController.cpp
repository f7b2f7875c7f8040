#include "TMinimapMarkerController.h"
#include <cmath>
#include <QQmlEngine>
#include <QQuickItem>
#include <QVariant>
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/items/TQmlIncubatorWithCallbackOnReady.h"

namespace velmo::minimap {

TMinimapMarkerController::TMinimapMarkerController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator,
                                                   QQuickItem *pParentItem)
    : m_pIncubator(std::move(pIncubator)), m_pParentItem(pParentItem),
      m_pRenderInfo(std::make_shared<TMinimapMarkerQmlRenderInfo>())
{
    // Held by the controller; the item's garbage collector must never take it.
    QQmlEngine::setObjectOwnership(m_pRenderInfo.get(), QQmlEngine::CppOwnership);
    if (m_pIncubator->isReady()) {
        placeItem();
    } else {
        m_pIncubator->setCallback([this] { placeItem(); });
    }
}

TMinimapMarkerController::~TMinimapMarkerController()
{
    if (m_pIncubator) {
        m_pIncubator->setCallback(nullptr);
        m_pIncubator->clear();
        m_pIncubator.reset();
    }
    if (m_pItem) {
        m_pItem->setVisible(false);
        // The item's bindings read the render info until the item is really gone: the
        // connection holds a reference to it that long.
        QObject::connect(m_pItem.data(), &QObject::destroyed, m_pItem.data(), [pInfo = m_pRenderInfo]() {});
        m_pItem->deleteLater();
    }
}

void TMinimapMarkerController::setTargetPosition(int x, int y)
{
    m_TargetX = x;
    m_TargetY = y;
}

void TMinimapMarkerController::placeItem()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady()) {
        m_pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
        if (!m_pItem) {
            delete m_pIncubator->object();
        }
        // This may run inside the incubator's own callback: it is released on a later turn,
        // once the engine is done with it. A ready incubator never deletes its object.
        QMetaObject::invokeMethod(
            this, [pIncubator = std::move(m_pIncubator)] {}, Qt::QueuedConnection);
        setUpItem();
    }
    if (!m_pItem) {
        return;
    }
    const qreal x = m_TargetX - ItemOffset;
    const qreal y = m_TargetY - ItemOffset;
    if (std::abs(m_pItem->x() - x) > 1e-12 || std::abs(m_pItem->y() - y) > 1e-12) {
        m_pItem->setPosition({x, y});
    }
}

void TMinimapMarkerController::setUpItem()
{
    if (!m_pItem) {
        return;
    }
    m_pItem->setProperty("minimapMarkerInfo", QVariant::fromValue<QObject *>(m_pRenderInfo.get()));
    m_pItem->setParentItem(m_pParentItem);
}

} // namespace velmo::minimap
