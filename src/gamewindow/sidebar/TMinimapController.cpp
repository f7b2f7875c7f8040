/*
 * Turns the minimap panel's input and the player's movement into changes of one shared visible
 * area, then redraws from it. The slots for buttons, drags, the rose and hotkeys change that area
 * and call refreshMinimap, which loads tiles, places the crosshair, repaints and updates the
 * cursor. Clicks on fields and markers take another path: a provider lists the possible actions,
 * the mapper picks one, and it is published or opens a context menu. Panel and session come and go
 * independently, so each has its own set of connections and the code must work with either one
 * absent.
 */
#include "gamewindow/sidebar/TMinimapController.h"
#include <cmath>
#include <QDebug>
#include <QGuiApplication>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/EMouseCursorRegion.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionSelection.h"
#include "input/TMouseBinding.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapGameActionProvider.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerOverlayController.h"
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/items/TMinimapQuickItem.h"

namespace velmo::gamewindow {
namespace {

/// Within this distance of the rose's middle (its edges at 1) a click centres on the player.
constexpr float RoseCentreRadius = 0.33F;
/// Pixels a click on a side of the rose scrolls, whatever the zoom.
constexpr float RoseStepPixels = 12.0F;

const std::vector<int> FieldContextMenuTypes{input::GameActionTypeShowDialogCreateMinimapMarker};
const std::vector<int> MarkerContextMenuTypes{input::GameActionTypeShowDialogEditMinimapMarker,
                                              input::GameActionTypeDeleteMinimapMarker};

} // namespace

const worldmap::TWorldMapCoordinate TMinimapController::StartField{32369, 32215, 7};

// Members are initialised in the order the class declares them, which puts the visible area and
// both storages before the providers built from them. Moving those declarations below the
// providers would hand these pointers that are not set yet.
TMinimapController::TMinimapController(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage,
                                       std::shared_ptr<minimap::TMinimapMarkerStorage> pMarkerStorage,
                                       std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputToGameActionConverter,
                                       std::shared_ptr<config::TClientOptions> pClientOptions, QObject *parent)
    : TSidebarPanelControllerBase(parent),
      m_pVisibleArea(std::make_shared<minimap::TMinimapVisibleArea>(std::move(pClientOptions))),
      m_pTileStorage(std::move(pTileStorage)), m_pMarkerStorage(std::move(pMarkerStorage)),
      m_pRenderProvider(std::make_shared<minimap::TMinimapRenderProvider>(m_pTileStorage, m_pVisibleArea)),
      m_pMarkerRenderProvider(std::make_shared<minimap::TMinimapMarkerRenderProvider>(m_pVisibleArea, m_pMarkerStorage)),
      m_pGameActionProvider(std::make_shared<minimap::TMinimapGameActionProvider>()),
      m_pMouseInputToGameActionConverter(std::move(pMouseInputToGameActionConverter))
{
    m_pVisibleArea->centerOn(StartField);
}

// QObject cuts connections only in its own destructor, when this class's members are already gone,
// so both sets are cut here while the members still exist.
TMinimapController::~TMinimapController()
{
    m_SessionConnections.disconnectAll();
    m_ViewConnections.disconnectAll();
}

// Null is allowed and just drops the old view. With an item, the children are found by object
// name, and a missing child costs only its own part: without the map item the markers can still
// work, and the other way round.
void TMinimapController::setPanelQuickItem(QQuickItem *PanelItem)
{
    // A new view replaces the old one's items and connections.
    m_ViewConnections.disconnectAll();
    m_pMarkerOverlayController.reset();
    m_pMinimapItem = nullptr;
    TSidebarPanelControllerBase::setPanelQuickItem(PanelItem);
    if (!PanelItem) {
        return;
    }
    m_pMinimapItem = PanelItem->findChild<minimap::TMinimapQuickItem *>(QStringLiteral("minimap"));
    if (m_pMinimapItem) {
        m_pMinimapItem->setRenderProviderAndVisibleArea(m_pRenderProvider, m_pVisibleArea);
    } else {
        qWarning() << "The minimap panel has no item named \"minimap\": no map is drawn";
    }
    if (auto *pOverlay = PanelItem->findChild<QQuickItem *>(QStringLiteral("minimapMarkerOverlay"))) {
        // A failure here leaves the overlay controller null, which refreshMinimap checks, so the
        // map itself keeps working without markers.
        try {
            m_pMarkerOverlayController = std::make_shared<minimap::TMinimapMarkerOverlayController>(
                pOverlay, m_pMarkerRenderProvider, m_pVisibleArea);
        } catch (const std::exception &error) {
            qCritical() << "The minimap shows no markers:" << error.what();
        }
    }
    if (m_pMinimapItem) {
        m_ViewConnections.addConnection(connect(m_pMinimapItem, &QQuickItem::widthChanged, this,
                                                &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
        m_ViewConnections.addConnection(connect(m_pMinimapItem, &QQuickItem::heightChanged, this,
                                                &TMinimapController::updateMinimapVisibleAreaFromQuickitemSize));
    }
    // The storages belong to the view's connections, not the session's: their changes only matter
    // while there is a panel to redraw, and they must keep arriving when the session changes.
    if (m_pTileStorage) {
        m_ViewConnections.addConnection(connect(m_pTileStorage.get(), &minimap::TMinimapTileStorage::existingDataHasChanged,
                                                this, &TMinimapController::onMinimapDataChanged));
    }
    if (m_pMarkerStorage) {
        m_ViewConnections.addConnection(connect(m_pMarkerStorage.get(), &minimap::TMinimapMarkerStorage::markersChanged,
                                                this, &TMinimapController::onMinimapDataChanged));
    }
    // The size signals tell only of later changes, so the size the item already has is taken over
    // by hand. This also does the first refresh of the new view.
    updateMinimapVisibleAreaFromQuickitemSize();
}

void TMinimapController::releasePanelQuickItem()
{
    m_ViewConnections.disconnectAll();
    m_pMinimapItem = nullptr;
    m_pMarkerOverlayController.reset();
    TSidebarPanelControllerBase::releasePanelQuickItem();
}

// Hands the session the storages and finds its player, or with null undoes this. The view itself
// is left where it is unless the new session already has a player creature.
void TMinimapController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // This also cuts the old player's position signal, because setPlayer files it among the
    // session's connections.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    runDialogSlot("Handing the session to the minimap", [&] {
        if (!m_pGameSession) {
            if (m_pTileStorage) {
                // The world map is detached before saving, so the storage no longer refers to the
                // ended session's map.
                m_pTileStorage->setWorldMapStorage(nullptr);
                m_pTileStorage->saveAllTilesToDisk();
            }
            // The player is dropped before the refresh, because updateCrosshair hides the
            // crosshair only once m_pPlayer is null.
            setPlayer(nullptr);
            refreshMinimap();
            return;
        }
        m_pGameSession->setMinimapStorages(m_pTileStorage, m_pMarkerStorage);
        if (m_pTileStorage) {
            m_pTileStorage->setWorldMapStorage(m_pGameSession->getWorldMapStorage());
        }
        if (auto pPlayer = m_pGameSession->getPlayerCreature().lock()) {
            // Placed before the session came here: its position was reported to nobody who
            // follows it, so the view goes to it now, wherever the last session left the view.
            setPlayer(std::move(pPlayer));
            centerOnPlayer();
        } else {
            setPlayer(nullptr);
            // This path only stores the player and subscribes to it. The view moves with the first
            // position update, since the creature may have no position yet when it is added.
            m_SessionConnections.addConnection(
                connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                        [this](const std::weak_ptr<creatures::TCreature> &pPlayer) {
                            runDialogSlot("The minimap follows the player", [&] { setPlayer(pPlayer.lock()); });
                        }));
        }
        refreshMinimap();
    });
}

// Replaces the followed creature, null for none, without moving the view or refreshing; callers do
// that themselves where they need it.
void TMinimapController::setPlayer(std::shared_ptr<creatures::TCreature> pPlayer)
{
    m_pPlayer = std::move(pPlayer);
    // Where the last session's player stood says nothing of this one: its first position is
    // followed even on the same field, or the crosshair the session's end hid stays hidden.
    m_LastPlayerPosition.reset();
    if (m_pPlayer) {
        // Queued: the view follows once the move that changed the position has finished.
        m_SessionConnections.addConnection(connect(m_pPlayer.get(), &creatures::TCreature::positionWasUpdated, this,
                                                   &TMinimapController::onPlayerPositionChanged, Qt::QueuedConnection));
    }
}

void TMinimapController::updateMinimapVisibleAreaFromQuickitemSize()
{
    runDialogSlot("Sizing the minimap", [&] {
        if (m_pMinimapItem) {
            // Item sizes are fractional while the viewport counts whole pixels: a width of 105.6
            // becomes 106.
            m_pVisibleArea->setViewportSize(qRound(m_pMinimapItem->width()), qRound(m_pMinimapItem->height()));
        }
        refreshMinimap();
    });
}

void TMinimapController::onPlayerPositionChanged()
{
    runDialogSlot("The minimap follows the player", [&] {
        // An empty optional differs from every position, so the first update after setPlayer is
        // followed even at an unchanged field. Later updates that leave the position as it was do
        // nothing, so a view the user has scrolled away stays there until the player really moves.
        if (m_pPlayer && m_pPlayer->getPosition() != m_LastPlayerPosition) {
            centerOnPlayer();
        }
    });
}

void TMinimapController::onCenterButtonClicked()
{
    runDialogSlot("Centring the minimap", [&] {
        if (m_pPlayer) {
            centerOnPlayer();
        }
    });
}

// Needs a non-null m_pPlayer, which each caller checks first. Recording the position here also
// keeps a queued update for the same field from centring a second time.
void TMinimapController::centerOnPlayer()
{
    m_LastPlayerPosition = m_pPlayer->getPosition();
    m_pVisibleArea->centerOn(*m_LastPlayerPosition);
    refreshMinimap();
}

void TMinimapController::onMinimapDataChanged()
{
    runDialogSlot("Refreshing the minimap", [&] { refreshMinimap(); });
}

void TMinimapController::onZoomOutButtonClicked()
{
    runDialogSlot("Zooming the minimap out", [&] {
        m_pVisibleArea->zoomOut();
        refreshMinimap();
    });
}

void TMinimapController::onZoomInButtonClicked()
{
    runDialogSlot("Zooming the minimap in", [&] {
        m_pVisibleArea->zoomIn();
        refreshMinimap();
    });
}

void TMinimapController::onMoveUpButtonClicked()
{
    runDialogSlot("Showing a higher floor", [&] {
        // Floor numbers grow downward, so a higher floor is one less: from 7 the view goes to 6.
        m_pVisibleArea->changeFloor(-1);
        refreshMinimap();
    });
}

void TMinimapController::onMoveDownButtonClicked()
{
    runDialogSlot("Showing a lower floor", [&] {
        m_pVisibleArea->changeFloor(1);
        refreshMinimap();
    });
}

// Splits the rose into a round middle that centres and outer sides that scroll. The hotkeys use it
// too, passing the middle of an edge as the click.
void TMinimapController::onRoseClicked(double NormalizedX, double NormalizedY)
{
    runDialogSlot("A click on the compass rose", [&] {
        // Moves the origin to the rose's middle and its edges to -1 and 1: an input of 0.5 gives
        // 0, 1.0 gives 1 and 0.0 gives -1.
        const float cx = static_cast<float>(2.0 * NormalizedX - 1.0);
        const float cy = static_cast<float>(2.0 * NormalizedY - 1.0);
        if (std::sqrt(cx * cx + cy * cy) < RoseCentreRadius) {
            if (m_pPlayer) {
                centerOnPlayer();
            }
            // A click in the middle ends here even without a player, so it never scrolls.
            return;
        }
        // The scale is pixels per field, so the same 12 pixels are 3 fields at scale 4 and 24
        // fields at scale 0.5.
        const int step = static_cast<int>(std::lround(RoseStepPixels / m_pVisibleArea->scale()));
        // The two axes are tested separately, so corners scroll diagonally: a click at (0.9, 0.1)
        // gives 0.8 and -0.8 and moves the view by one step both right and up.
        if (cx >= RoseCentreRadius) {
            m_pVisibleArea->scrollHorizontally(step);
        } else if (cx <= -RoseCentreRadius) {
            m_pVisibleArea->scrollHorizontally(-step);
        }
        if (cy >= RoseCentreRadius) {
            m_pVisibleArea->scrollVertically(step);
        } else if (cy <= -RoseCentreRadius) {
            m_pVisibleArea->scrollVertically(-step);
        }
        refreshMinimap();
    });
}

void TMinimapController::onMinimapDragged(int DeltaX, int DeltaY)
{
    runDialogSlot("Dragging the minimap", [&] {
        // Sub-field drags add up instead of being lost at high zoom.
        const float scale = m_pVisibleArea->scale();
        // The remainder is kept in fields, not pixels, so it stays meaningful when the zoom
        // changes between two drags.
        const float fx = m_DragRemainderX + static_cast<float>(DeltaX) / scale;
        const float fy = m_DragRemainderY + static_cast<float>(DeltaY) / scale;
        // At scale 4, three drags of 3 pixels give 0.75, 0.5 and 0.25 fields with the remainders
        // added in. They scroll 1, 1 and 0 fields and leave 0.25, which together is the 2.25
        // fields that 9 pixels make. Halves round away from zero, so the remainder stays between
        // -0.5 and 0.5.
        const float mx = std::round(fx);
        const float my = std::round(fy);
        m_DragRemainderX = fx - mx;
        m_DragRemainderY = fy - my;
        m_pVisibleArea->scrollHorizontally(static_cast<int>(mx));
        m_pVisibleArea->scrollVertically(static_cast<int>(my));
        refreshMinimap();
    });
}

void TMinimapController::onMinimapClick(int x, int y, int TriggeringMouseButton, Qt::KeyboardModifiers Modifiers)
{
    runDialogSlot("A click on the minimap", [&] {
        // Remembered here as well as on moves, so a cursor update that follows the click looks at
        // the clicked pixel.
        m_LastMouseX = x;
        m_LastMouseY = y;
        const worldmap::TWorldMapCoordinate field = m_pVisibleArea->fieldAtPixel(x, y);
        handleMinimapGameActions(m_pGameActionProvider->actionsForField(field), TriggeringMouseButton,
                                 static_cast<int>(Modifiers), FieldContextMenuTypes);
    });
}

void TMinimapController::onMinimapMarkerClick(QObject *pMinimapMarkerQmlRenderInfo, int TriggeringMouseButton,
                                              Qt::KeyboardModifiers Modifiers)
{
    runDialogSlot("A click on a minimap marker", [&] {
        // The cast gives null both for a null object and for one of another type, and such a click
        // is ignored.
        const auto *pInfo = qobject_cast<minimap::TMinimapMarkerQmlRenderInfo *>(pMinimapMarkerQmlRenderInfo);
        if (!pInfo) {
            return;
        }
        handleMinimapGameActions(m_pGameActionProvider->actionsForMarker(pInfo->getMarker()), TriggeringMouseButton,
                                 static_cast<int>(Modifiers), MarkerContextMenuTypes);
    });
}

// Lets the mapper choose, from the offered actions, the one this button and these modifiers stand
// for. An ordinary action is published; the context menu action is handled here instead, and
// MenuTypes limits what the menu lists.
void TMinimapController::handleMinimapGameActions(const TGameActionList &Actions, int TriggeringMouseButton,
                                                  int Modifiers, const std::vector<int> &MenuTypes)
{
    if (!m_pMouseInputToGameActionConverter) {
        return;
    }
    const auto pAction = m_pMouseInputToGameActionConverter->convertMouseInputToGameAction(
        input::MouseInputLocationMinimap, TriggeringMouseButton, Modifiers, Actions);
    if (!pAction) {
        return;
    }
    if (pAction->getType() != input::GameActionTypeContextMenu) {
        Q_EMIT publishGameAction(pAction);
        return;
    }
    const TGameActionList entries = input::selectContextMenuGameActions(MenuTypes, Actions);
    // A menu without entries is not opened.
    if (!entries.empty() && instances::ContextMenu) {
        instances::ContextMenu->showContextMenuForGameActions(entries, input::MouseInputLocationMinimap,
                                                              m_pMouseInputToGameActionConverter);
    }
}

void TMinimapController::onMinimapMouseMoved(int x, int y)
{
    runDialogSlot("The mouse over the minimap", [&] {
        m_LastMouseX = x;
        m_LastMouseY = y;
        updateMouseCursor();
    });
}

// Shows what a left click with the modifiers now held would do at the last known mouse position.
// It uses that stored position because scrolling, zooming or a floor change can put another field
// under a mouse that has not moved.
void TMinimapController::updateMouseCursor()
{
    const auto pCursor = instances::MouseCursor;
    if (!pCursor) {
        return;
    }
    TGameActionList actions;
    // With a dialog open the list stays empty, so the field beneath offers nothing for the cursor
    // to show.
    if (!TDialogControllerBase::isAnyDialogOpen()) {
        actions = m_pGameActionProvider->actionsForField(m_pVisibleArea->fieldAtPixel(m_LastMouseX, m_LastMouseY));
    }
    const auto pAction = m_pMouseInputToGameActionConverter
        ? m_pMouseInputToGameActionConverter->convertMouseInputToGameAction(
              input::MouseInputLocationMinimap, Qt::LeftButton, static_cast<int>(QGuiApplication::keyboardModifiers()),
              actions)
        : nullptr;
    pCursor->setCursorForRegion(MouseCursorRegionMinimap,
                                pAction ? TMouseCursorController::cursorTypeForGameAction(pAction) : MouseCursorDefault);
}

void TMinimapController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeMinimapFloorUp:
        onMoveUpButtonClicked();
        break;
    case input::GameActionTypeMinimapFloorDown:
        onMoveDownButtonClicked();
        break;
    case input::GameActionTypeMinimapZoomIn:
        onZoomInButtonClicked();
        break;
    case input::GameActionTypeMinimapZoomOut:
        onZoomOutButtonClicked();
        break;
    // (0.5, 0.0) becomes 0 across and -1 down, which is outside the middle and scrolls only
    // upward. The other three directions work the same way.
    case input::GameActionTypeMinimapScrollNorth:
        onRoseClicked(0.5, 0.0);
        break;
    case input::GameActionTypeMinimapScrollEast:
        onRoseClicked(1.0, 0.5);
        break;
    case input::GameActionTypeMinimapScrollSouth:
        onRoseClicked(0.5, 1.0);
        break;
    case input::GameActionTypeMinimapScrollWest:
        onRoseClicked(0.0, 0.5);
        break;
    case input::GameActionTypeMinimapCenter:
        onCenterButtonClicked();
        break;
    default:
        break;
    }
}

// Brings everything drawn in line with the visible area. The tiles are loaded first because the
// crosshair's colour and the repaint both read them; each later part is skipped when its object is
// absent.
void TMinimapController::refreshMinimap()
{
    if (m_pTileStorage) {
        m_pTileStorage->loadArea(m_pVisibleArea->topLeft(), m_pVisibleArea->extent());
    }
    updateCrosshair();
    if (m_pMinimapItem) {
        m_pMinimapItem->update();
    }
    if (m_pMarkerOverlayController) {
        m_pMarkerOverlayController->refreshMinimapMarkers();
    }
    updateMouseCursor();
}

void TMinimapController::updateCrosshair()
{
    // Only drawn here, never taken as followed: a refresh between the player's placing and the
    // queued call that follows it would otherwise leave the view where it was.
    const worldmap::TWorldMapCoordinate position = m_pPlayer ? m_pPlayer->getPosition() : worldmap::TWorldMapCoordinate();
    // The crosshair shows only while the view is on the player's own floor. Without a player the
    // default coordinate above is never used, as this test already fails.
    const bool visible = m_pPlayer && position.getZ() == m_pVisibleArea->topLeft().getZ();
    if (!m_pMinimapItem) {
        return;
    }
    if (visible) {
        const QPoint pixel = m_pVisibleArea->pixelOfField(position.getX(), position.getY());
        bool dark = false;
        if (m_pTileStorage) {
            const auto &tiles = *m_pTileStorage->tiles();
            const auto tile = tiles.find(minimap::minimapTileIDFromCoordinate(position));
            // A field whose map colour has full blue gets the dark crosshair. Where no tile is
            // found for the position, the crosshair stays light.
            dark = tile != tiles.end() && tile->second->colorAt(position).blue() == 255;
        }
        m_pMinimapItem->setProperty("crosshairX", pixel.x());
        m_pMinimapItem->setProperty("crosshairY", pixel.y());
        m_pMinimapItem->setProperty("crosshairIsDark", dark);
    }
    // Set after the coordinates, so a crosshair that reappears is already in its new place.
    m_pMinimapItem->setProperty("crosshairVisible", visible);
}

} // namespace velmo::gamewindow
