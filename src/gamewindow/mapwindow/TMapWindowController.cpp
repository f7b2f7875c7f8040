/*
 * Connects the map window pane with the game session. Before each frame it brings the camera to
 * the scale the pane draws at, asks items to draw where their picture changed and follows the
 * mouse; clicks, drags and drops become published game actions. The constructor finds the pane's
 * items by name, and connectToGameSession hands them the session and keeps its camera, picker and
 * providers. Mouse positions pass through the camera to become map pixels, so its scale has to be
 * current before anything is picked. The height of the map travels both ways between pane and
 * options.
 */
#include "gamewindow/mapwindow/TMapWindowController.h"
#include <cmath>
#include <QCursor>
#include <QDateTime>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/EMouseCursorRegion.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/MoveObjectOrSplitStack.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionShowLenshelp.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/TMouseBinding.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TLenshelpManager.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TLightmapPaintedItem.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "qmlcomponents/TWorldMapTutorialMarkerOverlayController.h"
#include "renderer/RendererInUse.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapGameActionProvider.h"
#include "renderer/TWorldMapPicker.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/items/TNumericalEffectOverlayQuickItem.h"
#include "worldmap/items/TSpeechBubbleOvelayQuickItem.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::gamewindow {
namespace {
using namespace input;

constexpr qint32 FieldSize = 32;
/// The lens-help bubble keeps this distance from the field it explains.
constexpr qreal LenshelpFieldMargin = 2;

// Passed with the actions under the mouse to selectContextMenuGameActions. The separator type
// appears repeatedly between the groups, so the place in the list carries meaning and a set could
// not replace it.
const std::vector<int> WorldMapContextMenuTypes{GameActionTypeLook,
                                                GameActionTypeInspectObject,
                                                GameActionTypeUse,
                                                GameActionTypeUseWith,
                                                GameActionTypeOpenInNewWindow,
                                                GameActionTypeWrap,
                                                GameActionTypeUnwrap,
                                                GameActionTypeRotate,
                                                GameActionTypeBrowseField,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeReportMapBug,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypePlayerTradeItem,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeAttack,
                                                GameActionTypeStopAttacking,
                                                GameActionTypeFollow,
                                                GameActionTypeStopFollowing,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeOpenMessageToChatChannel,
                                                GameActionTypeInvitePlayerToPrivateChatChannel,
                                                GameActionTypeAddNewVip,
                                                GameActionTypeIgnoreName,
                                                GameActionTypeUnignoreName,
                                                GameActionTypeInviteToParty,
                                                GameActionTypeJoinParty,
                                                GameActionTypeRevokePartyInvitation,
                                                GameActionTypePassPartyLeadership,
                                                GameActionTypeJoinAggression,
                                                GameActionTypeRequestOutfitsFromServer,
                                                GameActionTypeMountPlayer,
                                                GameActionTypeUnmountPlayer,
                                                GameActionTypeShowPrey,
                                                GameActionTypeSetSharedExperience,
                                                GameActionTypeLeaveParty,
                                                GameActionTypeInspectPlayerMode4,
                                                GameActionTypeInspectPlayerMode2,
                                                GameActionTypeInspectPlayerMode1,
                                                GameActionTypeInspectPlayerMode3,
                                                GameActionTypeInspectPlayerMode5,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeReportCharacterFromChat,
                                                GameActionTypeReportCharacterFromObject,
                                                GameActionTypeContextMenuSeparator,
                                                GameActionTypeUseCreatureName};

// Searches the whole tree below the parent, which must not be null. The result is null when no
// item has the name or when the item that has it is of another type.
template <typename TItem> TItem *findNamed(QQuickItem *pParent, const char *Name)
{
    return pParent->findChild<TItem *>(QLatin1String(Name));
}

} // namespace

TMapWindowController::TMapWindowController(
    QQmlEngine *pQmlEngine, QQuickItem *pMapWindowPane, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<TMouseInputToGameActionMapper> pMouseInputToGameActionConverter,
    std::shared_ptr<qmlcomponents::TLenshelpManager> pLenshelpManager, QObject *pParent)
    : QObject(pParent), m_pQmlEngine(pQmlEngine), m_pMapWindowPane(pMapWindowPane),
      m_pClientOptions(std::move(pClientOptions)),
      m_pMouseInputToGameActionConverter(std::move(pMouseInputToGameActionConverter)),
      m_pLenshelpManager(std::move(pLenshelpManager))
{
    // Comes first, because the connections and calls below test the pointers it fills.
    findPaneItems();
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::clientOptionsChanged, this,
                &TMapWindowController::updateDesiredMapWindowHeight);
        connect(m_pClientOptions.get(), &config::TClientOptions::graphicsOptionsChanged, this,
                &TMapWindowController::onGraphicsOptionsChanged);
        connect(m_pClientOptions.get(), &config::TClientOptions::messagesOptionsChanged, this,
                &TMapWindowController::onGeneralMessagesChanged);
        connect(m_pClientOptions.get(), &config::TClientOptions::generalOptionsChanged, this,
                &TMapWindowController::onGeneralOptionsChanged);
        // Taken over directly, since onGeneralOptionsChanged compares the new setting with this
        // one and clears the marks when it goes from on to off.
        m_HighlightMouseTarget = m_pClientOptions->getGeneralOptions()->highlightMouseTarget();
    }
    // The connections above bring only later changes; these two calls fetch the values that hold
    // now.
    onGraphicsOptionsChanged();
    onGeneralMessagesChanged();
    if (m_pMapWindowItem) {
        // The signals are declared in QML and have no C++ member to point to, hence the connection
        // by text. A misspelt name or a different parameter list fails only at run time, with a
        // warning.
        connect(m_pMapWindowItem, SIGNAL(mapWindowClicked(int, int, int, int)), this,
                SLOT(onMapWindowClicked(int, int, int, int)));
        connect(m_pMapWindowItem, SIGNAL(mapWindowStartDrag(int, int)), this, SLOT(onMapWindowStartDrag(int, int)));
        connect(m_pMapWindowItem, SIGNAL(mapWindowDragDropped(int, int)), this, SLOT(onMapWindowDragDropped(int, int)));
        connect(m_pMapWindowItem, SIGNAL(mapWindowTargetSelected(int, int)), this,
                SLOT(onMapWindowTargetSelected(int, int)));
    }
    if (m_pMapWindowPane) {
        // Not every pane has to offer this signal, and connecting to a missing one would print a
        // warning.
        if (m_pMapWindowPane->metaObject()->indexOfSignal("unusedWidthChanged()") >= 0) {
            connect(m_pMapWindowPane, SIGNAL(unusedWidthChanged()), this, SLOT(onUnusedWidthChanged()));
        }
        // The pane switches to the render state of the options before it takes the stored height.
        m_pMapWindowPane->setProperty("mapWindowController", QVariant::fromValue<QObject *>(this));
    }
    updateDesiredMapWindowHeight();
}

TMapWindowController::~TMapWindowController()
{
    QObject::disconnect(m_ContextMenuClosedConnection);
    if (m_pMapWindowPane) {
        // The pane can outlive the controller, and its bindings should then find null rather than
        // a destroyed object.
        m_pMapWindowPane->setProperty("mapWindowController", QVariant::fromValue<QObject *>(nullptr));
    }
}

// Fills the item pointers from the pane. An item that is not found leaves its pointer null, and
// the code that uses it tests for that, so a pane with fewer overlays still works.
void TMapWindowController::findPaneItems()
{
    if (!m_pMapWindowPane) {
        qWarning() << "The map window controller has no pane";
        return;
    }
    m_pWindow = m_pMapWindowPane->window();
    m_pMapWindowItem = findNamed<QQuickItem>(m_pMapWindowPane, "mapWindow");
    m_pWorldMapItem = findNamed<worldmap::TWorldMapQuickItem>(m_pMapWindowPane, "worldmap");
    m_pLightmapItem = findNamed<worldmap::TLightmapPaintedItem>(m_pMapWindowPane, "lightmap");
    m_pNumericalEffectOverlay =
        findNamed<worldmap::TNumericalEffectOverlayQuickItem>(m_pMapWindowPane, "numericalEffectOverlay");
    m_pSpeechBubbleOverlay = findNamed<worldmap::TSpeechBubbleOvelayQuickItem>(m_pMapWindowPane, "speechBubbleOvelay");
    if (auto *pHUDItem = findNamed<QQuickItem>(m_pMapWindowPane, "worldmapCreatureHUDOverlay")) {
        m_pCreatureHUDOverlayController = std::make_shared<worldmap::TCreatureHUDOverlayController>(pHUDItem);
    }
    if (auto *pMarkerItem = findNamed<QQuickItem>(m_pMapWindowPane, "tutorialMarkerOverlay")) {
        m_pTutorialMarkerOverlayController =
            std::make_shared<worldmap::TWorldMapTutorialMarkerOverlayController>(pMarkerItem);
    }
    if (!m_pMapWindowItem || !m_pWorldMapItem) {
        qWarning() << "The map window pane holds no map: nothing is drawn or clicked there";
    }
    if (m_pSpeechBubbleOverlay) {
        // A failure here costs the speech bubbles only; the controller is still built and the map
        // still shown.
        try {
            m_pSpeechBubbleOverlay->createSpeechBubbleComponent();
        } catch (const std::exception &error) {
            qCritical() << "The map shows no speech bubbles:" << error.what();
        }
    }
}

// Replaces the session, or takes it away when the pointer is null. The items get it first, then
// the controller renews its own pointers into it, and finally the remembered pictures are dropped
// so that nothing is compared across two sessions.
void TMapWindowController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Has to run before the pointers change, because the marks are cleared through the old
    // session's render provider.
    clearHighlightAndHoveredField();
    m_pGameSession = std::move(pGameSession);
    // Reset without publishing anything, so the first update with the new session does not end a
    // lens help that session never showed.
    m_LenshelpShown = false;
    runDialogSlot("Handing the session to the map window", [&] {
        if (m_pWorldMapItem) {
            m_pWorldMapItem->setGameSession(m_pGameSession);
        }
        if (m_pNumericalEffectOverlay) {
            m_pNumericalEffectOverlay->setGameSession(m_pGameSession);
        }
        if (m_pSpeechBubbleOverlay) {
            m_pSpeechBubbleOverlay->setGameSession(m_pGameSession);
        }
        if (m_pLightmapItem) {
            m_pLightmapItem->setGameSession(m_pGameSession);
        }
        if (m_pCreatureHUDOverlayController) {
            m_pCreatureHUDOverlayController->setGameSession(m_pGameSession);
        }
        if (m_pTutorialMarkerOverlayController) {
            m_pTutorialMarkerOverlayController->setGameSession(m_pGameSession);
        }
    });
    if (m_pGameSession) {
        m_pViewport = m_pGameSession->getWorldMapViewport();
        m_pCamera = m_pGameSession->getWorldMapCamera();
        m_pWorldMapGameActionProvider = m_pGameSession->getWorldMapGameActionProvider();
        m_pPicker = m_pGameSession->getWorldMapPicker();
        m_pWorldMapRenderProvider = m_pGameSession->getWorldMapRenderProvider();
        m_pNumericalEffectRenderProvider = m_pGameSession->getNumericalEffectRenderProvider();
        m_pRenderVolumeProvider = m_pGameSession->getRenderVolumeProvider();
    } else {
        // Without these resets the old session's objects would stay in use; empty, they make
        // requestMapUpdates, updateCameraScale and gameActionsAt return early.
        m_pViewport.reset();
        m_pCamera.reset();
        m_pWorldMapGameActionProvider.reset();
        m_pPicker.reset();
        m_pWorldMapRenderProvider.reset();
        m_pNumericalEffectRenderProvider.reset();
        m_pRenderVolumeProvider.reset();
    }
    m_PictureChanges.forget();
}

worldmap::TWorldMapQuickItem *TMapWindowController::getWorldMapItem() const
{
    return m_pWorldMapItem;
}

// Meant to run once before a frame. The result tells whether the map, the light map or the numbers
// were asked to draw; the HUDs, markers and speech bubbles do not count towards it.
bool TMapWindowController::updateBeforeRenderFrame()
{
    bool redrawn = false;
    runDialogSlot("Updating the map window", [&] {
        // First, because requestMapUpdates compares the camera's scale and updateMouseTarget picks
        // through the camera: with the old scale a resized map would be picked beside the mouse.
        updateCameraScale();
        if (m_UseLightMap && m_pLightmapItem) {
            m_pLightmapItem->updatePosition();
        }
        redrawn = requestMapUpdates();
        if (m_pCreatureHUDOverlayController) {
            m_pCreatureHUDOverlayController->refreshCreatureHUDs();
        }
        if (m_pTutorialMarkerOverlayController) {
            m_pTutorialMarkerOverlayController->update();
        }
        if (m_pSpeechBubbleOverlay) {
            m_pSpeechBubbleOverlay->updateTextOverlays();
        }
        updateMouseTarget();
    });
    return redrawn;
}

bool TMapWindowController::requestMapUpdates()
{
    // Without a session the items draw nothing, and they asked for that themselves.
    if (!m_pWorldMapRenderProvider || !m_pViewport || !m_pCamera) {
        return false;
    }
    bool redrawn = false;
    // Read once, so the map and the numbers are compared against the same camera position.
    const worldmap::TWorldMapSubfieldCoordinate topLeft = m_pViewport->visibleTopLeft();
    const float scale = m_pCamera->getScaleFactor();
    if (m_pWorldMapItem) {
        // The last painting lacked some sprites. Its signature is already stored and would answer
        // no, leaving the gaps on screen, so it is dropped to force another drawing.
        if (m_pWorldMapItem->lastPaintMissedSprites()) {
            m_PictureChanges.forgetWorldMap();
        }
        if (m_PictureChanges.worldMapChanged(*m_pWorldMapRenderProvider->getDrawCommands(), topLeft, scale,
                                             m_pWorldMapItem->size(), QDateTime::currentMSecsSinceEpoch())) {
            m_pWorldMapItem->update();
            redrawn = true;
        }
    }
    // The order of the conditions matters: lightMapChanged remembers the picture it is asked
    // about, so it may be asked only when the item is there and in use. Otherwise a picture that
    // was never drawn would count as shown.
    if (m_UseLightMap && m_pLightmapItem && m_PictureChanges.lightMapChanged(m_pWorldMapRenderProvider->getLightMap().get())) {
        m_pLightmapItem->update();
        redrawn = true;
    }
    // As with the light map, the question comes last, after it is certain that the overlay can be
    // updated. The entries asked about are those of the current render volume and the player's
    // floor.
    if (m_ShowNumericalEffects && m_pNumericalEffectOverlay && m_pNumericalEffectRenderProvider &&
        m_pRenderVolumeProvider &&
        m_PictureChanges.numbersChanged(
            m_pNumericalEffectRenderProvider->getEntriesToRender(m_pRenderVolumeProvider->getRenderVolume(),
                                                                 m_pRenderVolumeProvider->getPlayerFloor()),
            topLeft, scale)) {
        m_pNumericalEffectOverlay->update();
        redrawn = true;
    }
    return redrawn;
}

// Derives the camera's scale and offset from where the map item really lies in the map window. An
// item 352 high that covers 528 pixels at (40, 0) gives scale 1.5 and offset (40, 0).
void TMapWindowController::updateCameraScale()
{
    if (!m_pGameSession || !m_pCamera || !m_pMapWindowItem || !m_pWorldMapItem) {
        return;
    }
    const qint32 worldMapHeight = qRound(m_pWorldMapItem->height());
    // An item that is not laid out yet has no height, and the division below needs one. The camera
    // keeps its former scale until then.
    if (worldMapHeight <= 0) {
        return;
    }
    // The map is drawn where its item lies in the map window, at the item's scale: stretched it
    // fills the window, at its own size it is centred and cropped.
    const QRectF drawn = m_pWorldMapItem->mapRectToItem(
        m_pMapWindowItem, QRectF(0, 0, m_pWorldMapItem->width(), m_pWorldMapItem->height()));
    // Both heights are rounded first, so that a drawn height of 527.9999 gives the same 1.5 as 528
    // and tiny layout differences do not pass for a new scale.
    const float scale = static_cast<float>(qRound(drawn.height())) / static_cast<float>(worldMapHeight);
    if (scale > 0 && scale != m_pCamera->getScaleFactor()) {
        m_pCamera->setScaleFactor(scale);
    }
    // Set even when the scale stays the same, since the item can move within the window without
    // changing its size.
    m_pCamera->setScreenOffset(drawn.topLeft());
}

// Brings everything that depends on the mouse up to date: the framed creature, the cursor, the
// highlighted object, the marked field and the lens help. It runs with every update and not just
// on mouse moves, because creatures and the map can move under a mouse that stands still.
void TMapWindowController::updateMouseTarget()
{
    const auto pCursor = instances::MouseCursor;
    if (!pCursor || pCursor->currentRegion() != MouseCursorRegionMapWindow) {
        return;
    }
    TGameActionList actions;
    QPointF mouse;
    // With a dialog open or the mouse outside the item the list stays empty and the steps below
    // still run: that is how the marks and the lens help of the last position disappear.
    if (!TDialogControllerBase::isAnyDialogOpen() && m_pMapWindowItem) {
        mouse = m_pMapWindowItem->mapFromGlobal(QCursor::pos());
        if (m_pMapWindowItem->contains(mouse)) {
            actions = gameActionsAt(qRound(mouse.x()), qRound(mouse.y()));
        }
    }
    const bool highlightMouseTarget = m_pClientOptions && m_pClientOptions->getGeneralOptions()->highlightMouseTarget();
    if (highlightMouseTarget) {
        if (auto pCreatureAction = findGameActionOfType(actions, GameActionTypeHighlightCreature)) {
            Q_EMIT publishGameAction(pCreatureAction);
        }
    }
    // Asks what a left click would do right now, with the modifier keys that are held down.
    // Pressing a key can therefore change the cursor and the highlighted object without any mouse
    // movement.
    const auto pLeftClickAction = m_pMouseInputToGameActionConverter
                                      ? m_pMouseInputToGameActionConverter->convertMouseInputToGameAction(
                                            MouseInputLocationWorldMap, Qt::LeftButton,
                                            static_cast<int>(QGuiApplication::keyboardModifiers()), actions)
                                      : nullptr;
    if (pLeftClickAction) {
        if (m_pClientOptions && m_pClientOptions->getGeneralOptions()->animatedMouseCursor()) {
            pCursor->setCursorForRegion(MouseCursorRegionMapWindow,
                                        TMouseCursorController::cursorTypeForGameAction(pLeftClickAction));
        }
        if (highlightMouseTarget && m_pWorldMapRenderProvider && m_pWorldMapGameActionProvider && m_pGameSession) {
            // The provider needs the map's storage to find the object an action aims at; without a
            // storage the former highlight stays as it is.
            if (const auto pStorage = m_pGameSession->getWorldMapStorage()) {
                m_pWorldMapRenderProvider->setHighlightedAppearanceInstance(
                    m_pWorldMapGameActionProvider->highlightTargetOfGameAction(pLeftClickAction, *pStorage));
            }
        }
    } else {
        // No click action here: the default cursor and no highlight, whatever the options say.
        pCursor->setCursorForRegion(MouseCursorRegionMapWindow, MouseCursorDefault);
        if (m_pWorldMapRenderProvider) {
            m_pWorldMapRenderProvider->setHighlightedAppearanceInstance(nullptr);
        }
    }
    if (highlightMouseTarget && m_pWorldMapRenderProvider) {
        std::optional<worldmap::TWorldMapPicker::TFieldAt> field;
        // A list with entries also proves that there is a camera, which mapToWorld uses unchecked:
        // gameActionsAt returns an empty list without one. It proves as well that the mouse
        // position was set above.
        if (!actions.empty() && m_pPicker) {
            const QPoint world = mapToWorld(qRound(mouse.x()), qRound(mouse.y()));
            field = m_pPicker->findPickedField(world.x(), world.y());
        }
        if (field) {
            m_pWorldMapRenderProvider->setMouseTargetField(field->first);
        } else {
            m_pWorldMapRenderProvider->clearMouseTargetField();
        }
    }
    // Called with an empty list too, which is what ends a lens help once the mouse has left its
    // field.
    updateLenshelp(actions);
}

// Publishes the lens help action found under the mouse, completed with the rectangle to highlight.
// While the mouse stays on such a field this happens at each update, so the rectangle follows the
// camera and the scale.
void TMapWindowController::updateLenshelp(const TGameActionList &Actions)
{
    bool shown = false;
    if (m_pGameSession && m_pLenshelpManager && qmlcomponents::TLenshelpQuickItem::isLenshelpEnabled()) {
        const auto pLenshelp = std::dynamic_pointer_cast<TGameActionShowLenshelp>(
            findGameActionOfType(Actions, GameActionTypeShowLenshelp));
        if (pLenshelp && m_pCamera && m_pMapWindowItem) {
            const shared::TCoordinate field = pLenshelp->getCoordinate();
            // The field's top-left map pixel, as the picker counts them.
            const QPointF corner((field.getX() + field.getZ()) * FieldSize, (field.getY() + field.getZ()) * FieldSize);
            const QPointF scene = m_pMapWindowItem->mapToScene(m_pCamera->mapWorldToScreen(corner));
            // The margin goes on both sides of the scaled field: at scale 1.5 the side is 48 + 4 =
            // 52, and the rectangle starts 2 pixels above and left of the field.
            const qreal side = FieldSize * m_pCamera->getScaleFactor() + 2 * LenshelpFieldMargin;
            pLenshelp->setHighlightRect(
                QRectF(scene.x() - LenshelpFieldMargin, scene.y() - LenshelpFieldMargin, side, side));
            Q_EMIT publishGameAction(pLenshelp);
            shown = true;
        }
    }
    // Published only at the step from shown to not shown; without the remembered flag the action
    // would go out at each update without a lens help.
    if (!shown && m_LenshelpShown) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionSimple>(GameActionTypeLenshelpModeClick));
    }
    m_LenshelpShown = shown;
}

// Passes a height split from the options on to the pane. It runs once from the constructor and
// then whenever the options report a change, whatever that change was about.
void TMapWindowController::updateDesiredMapWindowHeight()
{
    if (!m_pMapWindowPane || !m_pClientOptions) {
        return;
    }
    const config::TGameWindowOptions options = m_pClientOptions->getGameWindowOptions();
    // The options follow every split the pane reports; only a split from elsewhere is news.
    if (options.m_MapWindowHeight == m_KeptMapWindowHeight && options.m_LowerPaneHeight == m_KeptLowerPaneHeight) {
        return;
    }
    // Remembered before the pane is touched: if the pane reports a height while its properties are
    // being set, the options and the kept values can be compared at once.
    m_KeptMapWindowHeight = options.m_MapWindowHeight;
    m_KeptLowerPaneHeight = options.m_LowerPaneHeight;
    // The stored heights go in before the desired one, so that a handler of the desired height
    // already finds them renewed.
    m_pMapWindowPane->setProperty("storedLowerPaneHeight", m_KeptLowerPaneHeight);
    m_pMapWindowPane->setProperty(
        "storedClientWindowHeight",
        options.splitWindowHeight(m_pClientOptions->getGraphicsOptions().m_BorderlessWindow));
    const int desired = options.m_MapWindowHeight;
    // Assigning a property the value it already holds triggers no change handler in QML, so an
    // equal height needs an explicit call.
    if (m_pMapWindowPane->property("desiredMapWindowHeight").toInt() == desired) {
        // The pane may hold this height from an earlier split (the tutorial's, or the start's
        // before the player changed it) while it shows another: the split is news all the same.
        QMetaObject::invokeMethod(m_pMapWindowPane, "desiredMapWindowHeightRepeated");
    } else {
        m_pMapWindowPane->setProperty("desiredMapWindowHeight", desired);
    }
}

// The way back from updateDesiredMapWindowHeight: takes the split the pane shows into the options.
// A negative map height is ignored, and a negative lower pane height leaves the stored one alone.
void TMapWindowController::mapWindowHeightChanged(int NewHeight, int LowerPaneHeight)
{
    runDialogSlot("Keeping the map window height", [&] {
        if (m_pClientOptions && NewHeight >= 0) {
            config::TGameWindowOptions options = m_pClientOptions->getGameWindowOptions();
            // The options hold 16 bits. Capped, 70000 becomes 65535; the bare cast would make it
            // 4464.
            options.m_MapWindowHeight = static_cast<quint16>(qMin(NewHeight, 0xFFFF));
            // A pane without a lower pane beside it (the benchmark's) reports none.
            if (LowerPaneHeight >= 0) {
                options.m_LowerPaneHeight = static_cast<quint16>(qMin(LowerPaneHeight, 0xFFFF));
            }
            // Set before the options are written: their change signal leads to
            // updateDesiredMapWindowHeight, which must recognise the pane's own split and not send
            // it back.
            m_KeptMapWindowHeight = options.m_MapWindowHeight;
            m_KeptLowerPaneHeight = options.m_LowerPaneHeight;
            m_pClientOptions->setGameWindowOptions(options);
        }
    });
    // The overlays follow once the pane's items have their new size.
    QTimer::singleShot(
        0, this, [this] { runDialogSlot("Refreshing the creature HUDs", [this] { updateCreatureHUDOverlay(); }); });
}

void TMapWindowController::updateCreatureHUDOverlay()
{
    // The camera takes over the new size first, so the HUDs are not refreshed against the old
    // scale.
    updateCameraScale();
    if (m_pCreatureHUDOverlayController) {
        m_pCreatureHUDOverlayController->refreshCreatureHUDs();
    }
}

void TMapWindowController::onUnusedWidthChanged()
{
    if (m_pMapWindowPane) {
        // The signal carries no value, so the width is read from the pane; a pane without the
        // property yields 0.
        Q_EMIT unusedWidthChanged(m_pMapWindowPane->property("unusedWidth").toInt());
    }
}

void TMapWindowController::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (m_pTutorialMarkerOverlayController) {
        // The action is passed on whatever its type; the marker controller sorts out which ones
        // concern it.
        runDialogSlot("A tutorial marker on the map",
                      [&] { m_pTutorialMarkerOverlayController->handleGameAction(pGameAction); });
    }
}

void TMapWindowController::onMapWindowEntered()
{
    if (instances::MouseCursor) {
        instances::MouseCursor->onEnterRegion(MouseCursorRegionMapWindow);
    }
}

void TMapWindowController::onMapWindowExited()
{
    if (instances::MouseCursor) {
        // From here on updateMouseTarget returns at its region check, so it can no longer remove
        // the marks of the last position. The step below has to do that.
        instances::MouseCursor->onExitRegion(MouseCursorRegionMapWindow);
    }
    runDialogSlot("Leaving the map", [this] {
        if (m_ContextMenuClosedConnection) {
            // The open menu's shield took the hover: the creature it was opened for keeps its
            // frame until the menu closes, and then the mouse's place decides.
            clearHighlightAndHoveredField();
        } else {
            clearMouseTarget();
        }
    });
}

// Removes all marks the mouse left on the map. It goes by the remembered option, which lets
// onGeneralOptionsChanged call it while the highlight still counts as on.
void TMapWindowController::clearMouseTarget()
{
    // Only the map frames a creature for the mouse while the option is on; while it is off a
    // frame is another view's, which the mouse on the map never set.
    if (m_HighlightMouseTarget) {
        clearCreatureHighlight();
    }
    clearHighlightAndHoveredField();
}

// Clears the marks held by the render provider, the highlighted object and the marked field. The
// creature's frame is not among them: that is set and removed by published actions, see
// clearCreatureHighlight.
void TMapWindowController::clearHighlightAndHoveredField()
{
    if (m_pGameSession && m_pWorldMapRenderProvider) {
        m_pWorldMapRenderProvider->setHighlightedAppearanceInstance(nullptr);
        m_pWorldMapRenderProvider->clearMouseTargetField();
    }
}

// Also called by the constructor, before any signal. Without options the flags keep their values,
// but the pictures are still forgotten and the signal still goes out.
void TMapWindowController::onGraphicsOptionsChanged()
{
    if (m_pClientOptions) {
        const config::TGraphicsOptions graphics = m_pClientOptions->getGraphicsOptions();
        m_AntialiasingActive = graphics.m_Antialiasing;
        m_MapWindowScaleable = !graphics.m_GameWindowFixedSize;
        // The software renderer has no shaders to multiply the light map over the map.
        m_UseLightMap = graphics.m_LightEffects && !renderer::isSoftwareRendererInUse();
    }
    // The light and the ambient boost may look different now.
    m_PictureChanges.forget();
    Q_EMIT renderOptionsChanged();
}

void TMapWindowController::onGeneralMessagesChanged()
{
    if (!m_pClientOptions) {
        return;
    }
    const bool show = m_pClientOptions->getMessagesOptions()->showTextualEffects();
    if (show != m_ShowNumericalEffects) {
        m_ShowNumericalEffects = show;
        // While the numbers are switched off nobody asks about them, so the remembered picture is
        // an old one. Forgotten, it cannot keep the overlay from drawing when they are switched on
        // again.
        m_PictureChanges.forget();
        Q_EMIT renderOptionsChanged();
    }
}

void TMapWindowController::onGeneralOptionsChanged()
{
    // The options need no test for null here, because this slot is connected only when they exist.
    const bool highlight = m_pClientOptions->getGeneralOptions()->highlightMouseTarget();
    if (m_HighlightMouseTarget && !highlight) {
        runDialogSlot("Switching the mouse highlight off", [this] { clearMouseTarget(); });
    }
    // Stored last: clearMouseTarget removes the creature's frame only while this flag still says
    // on.
    m_HighlightMouseTarget = highlight;
}

void TMapWindowController::clearCreatureHighlight()
{
    if (m_pGameSession) {
        // The id 0 names no creature, so this highlight action takes the frame off whichever
        // creature has it.
        Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GameActionTypeHighlightCreature, 0));
    }
}

// Turns a position in the map window into map pixels. The caller has to make sure there is a
// camera.
QPoint TMapWindowController::mapToWorld(int MouseX, int MouseY) const
{
    return m_pCamera->mapScreenToWorld(QPoint(MouseX, MouseY));
}

// Collects what could be done at a position in the map window. Hovering, clicking, dragging and
// choosing a target all start from this list and differ only in the action they pick from it.
// Without a session, camera or action provider it is empty, which callers treat like a place with
// nothing on it.
TGameActionList TMapWindowController::gameActionsAt(int MouseX, int MouseY) const
{
    if (!m_pGameSession || !m_pCamera || !m_pWorldMapGameActionProvider) {
        return {};
    }
    const QPoint world = mapToWorld(MouseX, MouseY);
    return m_pWorldMapGameActionProvider->collectGameActions(world.x(), world.y());
}

void TMapWindowController::onMapWindowClicked(int MouseX, int MouseY, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    runDialogSlot("A click on the map", [&] {
        if (!m_pMouseInputToGameActionConverter) {
            return;
        }
        const TGameActionList actions = gameActionsAt(MouseX, MouseY);
        // The mapper picks one action out of the list by button and modifier keys; null means that
        // this click does nothing here.
        const auto pAction = m_pMouseInputToGameActionConverter->convertMouseInputToGameAction(
            MouseInputLocationWorldMap, MouseButtonRaw, KeyboardModifiersRaw, actions);
        if (!pAction) {
            return;
        }
        // The menu is opened here and not published as an action, because it needs the whole list
        // of the clicked place and not only the chosen action.
        if (pAction->getType() == GameActionTypeContextMenu) {
            showWorldMapContextMenu(actions);
        } else {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

void TMapWindowController::showWorldMapContextMenu(const TGameActionList &Actions)
{
    const TGameActionList menu = selectContextMenuGameActions(WorldMapContextMenuTypes, Actions);
    const auto pMenu = instances::ContextMenu;
    // A place that offers none of the listed actions gets no menu at all, rather than an empty
    // one.
    if (menu.empty() || !pMenu) {
        return;
    }
    pMenu->showContextMenuForGameActions(menu, MouseInputLocationWorldMap, m_pMouseInputToGameActionConverter);
    // The connection also serves as the mark of an open menu in onMapWindowExited. It is made only
    // if the menu really came up, since otherwise no closing would ever clear it, and only once,
    // since a second connection would run the slot twice.
    if (pMenu->isMouseShieldVisible() && !m_ContextMenuClosedConnection) {
        m_ContextMenuClosedConnection = connect(pMenu.get(), &TContextMenuController::contextMenuClosed, this,
                                                &TMapWindowController::onWorldMapContextMenuClosed);
    }
}

void TMapWindowController::onWorldMapContextMenuClosed()
{
    // Undone and emptied before anything else, so that the map counts as having no open menu when
    // the mouse is looked at below and the next menu can connect anew.
    QObject::disconnect(m_ContextMenuClosedConnection);
    m_ContextMenuClosedConnection = {};
    runDialogSlot("Following the mouse after the map's context menu", [this] {
        // The menu's shield took the hover from the map, and the map hears of the mouse again
        // only once it moves: until then the frame would stay where the menu was opened. Closed
        // elsewhere, the menu leaves the map without the mouse on it, and so without marks.
        if (!m_pMapWindowItem || !m_pMapWindowItem->contains(m_pMapWindowItem->mapFromGlobal(QCursor::pos()))) {
            clearMouseTarget();
            return;
        }
        // Registers the map as the cursor's region again; without it updateMouseTarget would
        // return at its first check.
        onMapWindowEntered();
        if (m_HighlightMouseTarget) {
            // Bare ground names no creature; the one under the mouse, if any, is framed again.
            clearCreatureHighlight();
        }
        // Called directly instead of waiting for the next frame, so the frame taken off above
        // returns at once if a creature is under the mouse.
        updateMouseTarget();
    });
}

// Starts a drag with the move action found where the drag began. A place without such an action,
// such as one with nothing movable, starts none.
void TMapWindowController::onMapWindowStartDrag(int MouseX, int MouseY)
{
    runDialogSlot("A drag from the map", [&] {
        // The drag controller is shared through the engine's root context and may be absent, in
        // which case the map takes part in no dragging.
        auto *pDragAndDrop = TDragAndDropController::dragAndDropControllerFromContext(
            m_pQmlEngine ? m_pQmlEngine->rootContext() : nullptr);
        if (!pDragAndDrop) {
            return;
        }
        const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(
            findGameActionOfType(gameActionsAt(MouseX, MouseY), GameActionTypeMoveObject));
        if (pMove) {
            pDragAndDrop->startDragAndDrop(pMove);
        }
    });
}

// Completes a drag that ended on the map: the move was created where the drag started and lacks
// only its destination, which is the field under the mouse. The pick goes straight to the picker,
// because only the field matters here and not the actions it offers.
void TMapWindowController::onMapWindowDragDropped(int MouseX, int MouseY)
{
    runDialogSlot("A drop on the map", [&] {
        if (!m_pGameSession || !m_pCamera || !m_pPicker) {
            return;
        }
        auto *pDragAndDrop = TDragAndDropController::dragAndDropControllerFromContext(
            m_pQmlEngine ? m_pQmlEngine->rootContext() : nullptr);
        const auto pMove = pDragAndDrop ? pDragAndDrop->takeDraggedObject() : nullptr;
        if (!pMove) {
            return;
        }
        const QPoint world = mapToWorld(MouseX, MouseY);
        const auto field = m_pPicker->findPickedField(world.x(), world.y());
        if (!field) {
            // Nothing to put it on: the object stays where it is.
            return;
        }
        // The picker returns a pair whose first part is the field's coordinate; that alone becomes
        // the destination.
        pMove->setDestinationContext(std::make_shared<TLocationWorldMapCoordinateContext>(field->first));
        const bool dragAll =
            m_pClientOptions && m_pClientOptions->getGeneralOptions()->dragAndDropDefaultActionIsDragAll();
        // Depending on the keys held and the option, the result is the move itself or the request
        // to split a stack, which has to be answered before anything moves. Without a result
        // nothing is published.
        if (auto pAction = createMoveObjectOrSplitStackAction(pMove, pDragAndDrop->keyboardModifiers(), dragAll)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

// Answers a click made while a target is being chosen. Only an action of the target type counts;
// on a place without one nothing is published.
void TMapWindowController::onMapWindowTargetSelected(int MouseX, int MouseY)
{
    runDialogSlot("A target chosen on the map", [&] {
        if (auto pAction = findGameActionOfType(gameActionsAt(MouseX, MouseY), GameActionTypeTargetSelected)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

} // namespace velmo::gamewindow
