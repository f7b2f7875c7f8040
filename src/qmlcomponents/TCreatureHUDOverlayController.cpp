/*
 * Keeps one HUD controller per creature in step with the session's render records.
 * setGameSession() supplies the record provider, viewport and camera and loads the QML component;
 * each refresh then matches records to controllers by creature id, creates what is new and drops
 * what is gone. Loading errors are thrown to the caller, while standard exceptions during a
 * refresh are only logged.
 */
#include "TCreatureHUDOverlayController.h"
#include <stdexcept>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickItem>
#include "game/IGameSession.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "renderer/TCreatureHUDRenderProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {
namespace {

const QUrl s_CreatureHUDUrl(QStringLiteral("qrc:/qmlcomponents/CreatureHUD.qml"));

} // namespace

TCreatureHUDOverlayController::TCreatureHUDOverlayController(QQuickItem *pParentItem, QObject *pParent)
    : QObject(pParent), m_pParentItem(pParentItem)
{
}

TCreatureHUDOverlayController::~TCreatureHUDOverlayController() = default;

void TCreatureHUDOverlayController::setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    // With the sources gone, the refresh takes its early exit and removes every HUD. The component
    // is kept for the next session.
    if (!pGameSession) {
        m_pRenderProvider.reset();
        m_pViewport.reset();
        m_pCamera.reset();
        refreshCreatureHUDs();
        return;
    }
    m_pRenderProvider = pGameSession->getCreatureHUDRenderProvider();
    m_pViewport = pGameSession->getWorldMapViewport();
    m_pCamera = pGameSession->getWorldMapCamera();
    if (!m_pComponent) {
        QQmlEngine *pEngine = m_pParentItem ? qmlEngine(m_pParentItem) : nullptr;
        if (!pEngine) {
            throw std::runtime_error("The creature HUD overlay has no QML engine");
        }
        auto pComponent = std::make_unique<QQmlComponent>(pEngine, s_CreatureHUDUrl, QQmlComponent::PreferSynchronous);
        // Checked before the component is stored, so a failed load leaves none behind: refreshes
        // then just clear, and the next session tries again.
        if (pComponent->isError()) {
            throw std::runtime_error(pComponent->errorString().toStdString());
        }
        m_pComponent = std::move(pComponent);
    }
}

void TCreatureHUDOverlayController::refreshCreatureHUDs()
{
    try {
        refresh();
    } catch (const std::exception &Error) {
        qWarning() << "Creature HUDs not refreshed:" << Error.what();
    }
}

void TCreatureHUDOverlayController::refresh()
{
    if (!m_pRenderProvider || !m_pViewport || !m_pCamera || !m_pComponent || !m_pComponent->isReady()) {
        m_Controllers.clear();
        return;
    }
    const float scale = m_pCamera->getScaleFactor();
    // One field in overlay pixels at the current zoom.
    const QSizeF size(qreal(SubfieldsPerField) * scale, qreal(SubfieldsPerField) * scale);
    QHash<quint32, std::shared_ptr<TCreatureHUDController>> controllers;
    controllers.reserve(m_Controllers.size());
    for (TCreatureHUDRenderInfo &info : m_pRenderProvider->getRenderInfo()) {
        // Taking the controller out of the old map leaves only creatures without a record behind.
        std::shared_ptr<TCreatureHUDController> pController = m_Controllers.take(info.m_CreatureId);
        if (!pController) {
            // An id that occurs twice in the records finds the controller from its first
            // occurrence instead of getting a second HUD; the later record wins.
            pController = controllers.value(info.m_CreatureId);
        }
        if (!pController) {
            // Creation continues in the background. The controller shares the incubator and picks
            // up the finished item in a later update().
            auto pIncubator = std::make_shared<QQmlIncubator>(QQmlIncubator::Asynchronous);
            m_pComponent->create(*pIncubator);
            pController = std::make_shared<TCreatureHUDController>(std::move(pIncubator), m_pParentItem);
        }
        // Each step in z shifts the point by one field in both x and y, so z 2 moves it two fields
        // before the camera matrix maps it.
        const qreal z = info.m_Position.getZ();
        const QPointF field(info.m_Position.getX() + qreal(SubfieldsPerField) * z, info.m_Position.getY() + qreal(SubfieldsPerField) * z);
        pController->setRect(QRectF(m_pCamera->getScaledMatrix().map(field), size));
        info.m_ScaleFactor = scale;
        pController->setRenderInfo(info);
        // Comes after both setters, whose values it applies, and is needed on every refresh
        // because it also collects a finished item.
        pController->update();
        controllers.insert(info.m_CreatureId, std::move(pController));
    }
    // What is left belongs to creatures that no longer have a HUD; they go with the old map.
    m_Controllers.swap(controllers);
}

} // namespace velmo::worldmap
