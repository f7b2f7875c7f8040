#pragma once
#include <memory>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QQuickItem>
#include "gamewindow/mapwindow/TMapPictureChanges.h"
#include "input/actions/GameActionSelection.h"
class QQmlEngine;
class QQuickWindow;
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::qmlcomponents { class TLenshelpManager; }
namespace velmo::renderer {
class TNumericalEffectRenderProvider;
class TRenderVolumeProvider;
class TWorldMapCamera;
} // namespace velmo::renderer
namespace velmo::worldmap {
class TCreatureHUDOverlayController;
class TLightmapPaintedItem;
class TNumericalEffectOverlayQuickItem;
class TSpeechBubbleOvelayQuickItem;
class TWorldMapGameActionProvider;
class TWorldMapPicker;
class TWorldMapQuickItem;
class TWorldMapRenderProvider;
class TWorldMapTutorialMarkerOverlayController;
class TWorldMapViewport;
} // namespace velmo::worldmap
namespace velmo::gamewindow {

/// Stands between the map window pane and the game session: turns the pane's clicks, drags,
/// drops and target selections into game actions, keeps the render options the pane reads,
/// and once a frame updates the map, its overlays, the cursor over the map, the highlighted
/// object, the hovered field and the lens help of the map.
class TMapWindowController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool useLightMap READ useLightMap NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool mapWindowScaleable READ mapWindowScaleable NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool antialiasingActive READ antialiasingActive NOTIFY renderOptionsChanged)
    Q_PROPERTY(bool showNumericalEffects READ showNumericalEffects NOTIFY renderOptionsChanged)
public:
    /// Finds the pane's items by name and hands itself to the pane as "mapWindowController". The
    /// part of the work whose item a pane lacks is left undone.
    TMapWindowController(QQmlEngine *pQmlEngine, QQuickItem *pMapWindowPane,
                         std::shared_ptr<config::TClientOptions> pClientOptions,
                         std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputToGameActionConverter,
                         std::shared_ptr<qmlcomponents::TLenshelpManager> pLenshelpManager, QObject *pParent = nullptr);
    ~TMapWindowController() override;

    /// Null disconnects: clicks, drags and drops then do nothing.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    /// Once a frame step, after the session prepared its picture: the overlays follow it, and
    /// the map's items are asked to draw again where their picture changed. True when the world
    /// map, its light or its numbers were asked to.
    bool updateBeforeRenderFrame();
    /// Hands the pane a split the options bring (at the start, or with other options): the lower
    /// pane's height the player chose, or for a file from before, the map height and the client
    /// window's height stored with it. The view restores the split from them.
    void updateDesiredMapWindowHeight();
    /// The view reports the split: the inner map height it gives in the window as it is, and the
    /// lower pane's height the player chose; both kept in the options. A negative map height
    /// means the split is not known yet, a negative lower pane height that the pane has no lower
    /// pane beside it.
    Q_INVOKABLE void mapWindowHeightChanged(int NewHeight, int LowerPaneHeight);

    bool useLightMap() const { return m_UseLightMap; }
    bool mapWindowScaleable() const { return m_MapWindowScaleable; }
    bool antialiasingActive() const { return m_AntialiasingActive; }
    bool showNumericalEffects() const { return m_ShowNumericalEffects; }

    /// The actions possible at a point of the "mapWindow" item, in the provider's order.
    input::TGameActionList gameActionsAt(int MouseX, int MouseY) const;
    QQuickItem *getMapWindowItem() const { return m_pMapWindowItem; }
    worldmap::TWorldMapQuickItem *getWorldMapItem() const;
    worldmap::TCreatureHUDOverlayController *getCreatureHUDOverlayController() const
    {
        return m_pCreatureHUDOverlayController.get();
    }
    worldmap::TWorldMapTutorialMarkerOverlayController *getTutorialMarkerOverlayController() const
    {
        return m_pTutorialMarkerOverlayController.get();
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void renderOptionsChanged();
    void unusedWidthChanged(int UnusedWidth);

public Q_SLOTS:
    void onGraphicsOptionsChanged();
    void onGeneralMessagesChanged();
    void onMapWindowEntered();
    void onMapWindowExited();
    void onUnusedWidthChanged();
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onMapWindowStartDrag(int MouseX, int MouseY);
    void onMapWindowDragDropped(int MouseX, int MouseY);
    void onMapWindowTargetSelected(int MouseX, int MouseY);
    void onGeneralOptionsChanged();

private:
    void findPaneItems();
    void updateCameraScale();
    void updateCreatureHUDOverlay();
    void showWorldMapContextMenu(const input::TGameActionList &Actions);
    /// The map pixel under a point of the "mapWindow" item.
    QPoint mapToWorld(int MouseX, int MouseY) const;
    void updateMouseTarget();
    void updateLenshelp(const input::TGameActionList &Actions);
    void clearHighlightAndHoveredField();
    /// Takes the frame off the creature that the mouse last rested on: nothing else will while
    /// the map no longer names the creature under the mouse.
    void clearCreatureHighlight();
    /// Takes every mark of the mouse off the map: the creature's frame, the highlighted object
    /// and the hovered field.
    void clearMouseTarget();
    void onWorldMapContextMenuClosed();
    /// The update requests of the world map, its light map and its numbers.
    bool requestMapUpdates();

    QQmlEngine *m_pQmlEngine;
    QPointer<QQuickItem> m_pMapWindowPane;
    QPointer<QQuickItem> m_pMapWindowItem;
    QPointer<worldmap::TWorldMapQuickItem> m_pWorldMapItem;
    QPointer<worldmap::TLightmapPaintedItem> m_pLightmapItem;
    QPointer<worldmap::TNumericalEffectOverlayQuickItem> m_pNumericalEffectOverlay;
    QPointer<worldmap::TSpeechBubbleOvelayQuickItem> m_pSpeechBubbleOverlay;
    std::shared_ptr<worldmap::TCreatureHUDOverlayController> m_pCreatureHUDOverlayController;
    std::shared_ptr<worldmap::TWorldMapTutorialMarkerOverlayController> m_pTutorialMarkerOverlayController;
    std::shared_ptr<worldmap::TWorldMapRenderProvider> m_pWorldMapRenderProvider;
    std::shared_ptr<renderer::TNumericalEffectRenderProvider> m_pNumericalEffectRenderProvider;
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    TMapPictureChanges m_PictureChanges;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::shared_ptr<worldmap::TWorldMapGameActionProvider> m_pWorldMapGameActionProvider;
    std::shared_ptr<worldmap::TWorldMapPicker> m_pPicker;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionConverter;
    std::shared_ptr<qmlcomponents::TLenshelpManager> m_pLenshelpManager;
    bool m_UseLightMap = true;
    bool m_MapWindowScaleable = false;
    bool m_AntialiasingActive = false;
    bool m_ShowNumericalEffects = true;
    bool m_LenshelpShown = false;
    QMetaObject::Connection m_ContextMenuClosedConnection;
    /// The general option "highlightMouseTarget" as last seen.
    bool m_HighlightMouseTarget = true;
    QPointer<QQuickWindow> m_pWindow;
    /// The split the options and the pane agree on: the map height and the lower pane's; -1
    /// before the first.
    int m_KeptMapWindowHeight = -1;
    int m_KeptLowerPaneHeight = -1;
};

} // namespace velmo::gamewindow
