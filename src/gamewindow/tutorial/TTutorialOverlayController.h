#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QPointer>
#include <QRectF>
#include <QVector>
#include "gamewindow/base/TDialogControllerBase.h"
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class IGameAction;
class TEventFilterManager;
} // namespace velmo::input
namespace velmo::gamewindow {
class TTutorialOverlayItemController;
class TTutorialOverlayMouseFilterController;
class TTutorialOverlayMouseTrailAnimationController;

/// While the tutorial runs, dims the interface around the elements that it marks: one hint
/// overlay over each tutorial marker found below the marker root, mouse filter areas over
/// everything else so that only the marked elements can be clicked, and an animated mouse
/// between two markers. Everything it creates lies in its parent item.
class TTutorialOverlayController : public TDialogControllerBase
{
    Q_OBJECT
public:
    /// A hint the tutorial shows beside one marker.
    struct THint
    {
        int m_MarkerId = 0;
        QString m_HtmlText; ///< Rich text from the tutorial's own (translated) hints.
        QString m_TextAnchor;
        bool m_ShowBorder = false;
    };

    TTutorialOverlayController(QQmlEngine *engine, QQuickItem *parentItem, QQuickItem *markerRoot,
                               std::shared_ptr<input::TEventFilterManager> eventFilterManager);
    ~TTutorialOverlayController() override;

    void createDialogItem() override;
    /// Every frame: follows the markers. Does nothing while the tutorial mode is off.
    void updateOverlays();
    /// A new session starts without the last one's tutorial: mode off, hints and trail gone.
    void connectToGameSession(std::shared_ptr<game::IGameSession> session);

    bool isActive() const { return m_Active; }
    const std::map<int, THint> &getHints() const { return m_Hints; }
    const std::map<int, std::shared_ptr<TTutorialOverlayItemController>> &getOverlayItems() const
    {
        return m_OverlayItems;
    }
    const std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> &getMouseFilters() const
    {
        return m_MouseFilters;
    }
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> getMouseTrail() const { return m_pMouseTrail; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    void applyGameAction(const std::shared_ptr<input::IGameAction> &pGameAction);
    void activate();
    void deactivate();
    void clearHintsAndTrail();
    void placeOverlays(QVector<QRectF> &freeRects);
    void updateMouseFilters(const QVector<QRectF> &freeRects);
    void showHints();
    void updateMouseTrail();
    QRectF markerRootRect() const;
    bool isMouseOverFilterArea() const;

    std::map<int, QPointer<QQuickItem>> m_MarkerItems;
    QPointer<QQuickItem> m_pMarkerRoot;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_OverlayItems;
    std::map<int, THint> m_Hints;
    int m_MouseTrailSourceMarkerId = 0;
    int m_MouseTrailDestinationMarkerId = 0;
    int m_MouseTrailAnimationType = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_MouseFilters;
    bool m_Active = false;
};

} // namespace velmo::gamewindow
