#pragma once
#include <memory>
#include <QHash>
#include <QObject>
#include <QPointer>
class QQmlComponent;
class QQuickItem;
namespace velmo::game { class IGameSession; }
namespace velmo::renderer { class TWorldMapCamera; }
namespace velmo::worldmap {
class TCreatureHUDController;
class TCreatureHUDRenderProvider;
class TWorldMapViewport;

/// Keeps one HUD item per creature that the session's HUD render provider lists, over the
/// map: creates them as creatures come into view, moves them every frame and removes them as
/// creatures leave.
class TCreatureHUDOverlayController : public QObject
{
    Q_OBJECT
public:
    /// ParentItem is the map's HUD overlay; it gives every HUD item its place and engine.
    explicit TCreatureHUDOverlayController(QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TCreatureHUDOverlayController() override;

    /// Null removes every HUD. Throws std::runtime_error when the HUD file does not load.
    void setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession);
    /// By creature id.
    const QHash<quint32, std::shared_ptr<TCreatureHUDController>> &getControllers() const { return m_Controllers; }

public Q_SLOTS:
    /// Once a frame, after the camera's zoom is up to date.
    void refreshCreatureHUDs();
    void update() { refreshCreatureHUDs(); }

private:
    void refresh();

    std::shared_ptr<TCreatureHUDRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    QPointer<QQuickItem> m_pParentItem;
    QHash<quint32, std::shared_ptr<TCreatureHUDController>> m_Controllers;
    std::unique_ptr<QQmlComponent> m_pComponent;
};

} // namespace velmo::worldmap
