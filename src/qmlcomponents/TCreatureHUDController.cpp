#include "TCreatureHUDController.h"
#include <cmath>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include <QVariant>
#include "qmlcomponents/TCreatureHUDQmlRenderInfo.h"

namespace velmo::worldmap {
namespace {

/// The own character's HUD covers every other.
constexpr qreal s_OnTopZ = 9999;
/// Half the HUD item's width of one field.
constexpr qreal s_HalfItemWidth = 16;
constexpr qreal s_PositionTolerance = 1e-12;

} // namespace

TCreatureHUDController::TCreatureHUDController(std::shared_ptr<QQmlIncubator> pIncubator, QQuickItem *pParentItem)
    : m_pIncubator(std::move(pIncubator)), m_pParentItem(pParentItem),
      m_pQmlRenderInfo(std::make_shared<TCreatureHUDQmlRenderInfo>())
{
    // Held by the controller; the item's garbage collector must never take it.
    QQmlEngine::setObjectOwnership(m_pQmlRenderInfo.get(), QQmlEngine::CppOwnership);
}

TCreatureHUDController::~TCreatureHUDController()
{
    if (m_pIncubator) {
        m_pIncubator->clear();
    }
    if (m_pItem) {
        m_pItem->setVisible(false);
        // The item's bindings read the render info until the item is really gone: the
        // connection holds a reference to it that long.
        QObject::connect(m_pItem.data(), &QObject::destroyed, m_pItem.data(), [pInfo = m_pQmlRenderInfo]() {});
        m_pItem->deleteLater();
    }
}

void TCreatureHUDController::update()
{
    if (!m_pItem && m_pIncubator && m_pIncubator->isReady()) {
        m_pItem = qobject_cast<QQuickItem *>(m_pIncubator->object());
        if (!m_pItem) {
            delete m_pIncubator->object();
        }
        m_pIncubator.reset();
        if (m_pItem) {
            m_pItem->setProperty("creatureHUDInfo", QVariant::fromValue<QObject *>(m_pQmlRenderInfo.get()));
            m_pItem->setParentItem(m_pParentItem);
        }
    }
    if (!m_pItem) {
        return;
    }
    m_pQmlRenderInfo->setRenderInfo(m_RenderInfo);
    if (m_OnTop != m_RenderInfo.m_OwnCharacter) {
        m_OnTop = m_RenderInfo.m_OwnCharacter;
        m_pItem->setProperty("z", m_OnTop ? s_OnTopZ : 0.0);
    }
    const QPointF position(std::floor(m_Rect.x() + m_Rect.width() / 2 - s_HalfItemWidth + 0.5),
                           std::floor(m_Rect.y()));
    if (std::abs(position.x() - m_pItem->x()) > s_PositionTolerance
        || std::abs(position.y() - m_pItem->y()) > s_PositionTolerance) {
        m_pItem->setPosition(position);
    }
}

} // namespace velmo::worldmap
