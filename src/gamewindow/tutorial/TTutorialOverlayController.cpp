/*
 * Lays a tutorial over the game window: marked elements stay usable and can carry hints, while
 * filter areas cover the rest. Game actions change the stored hints, the mouse trail or the active
 * state, and updateOverlays then derives the visible items from them. It starts from the marker
 * root's rectangle, takes out the rectangle of each marker and covers what is left with filter
 * areas. These report the pointer entering and leaving, which switches key blocking and the
 * cursor. Hints and trail are also stored while the tutorial is off and appear once it is
 * activated.
 */
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include <algorithm>
#include <cmath>
#include <exception>
#include <QDebug>
#include <QQuickItem>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "qmlcomponents/ItemLookup.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "shared/SpriteGeometry.h"
namespace velmo::gamewindow {
namespace {

// Size and position are rounded down separately, so the right edge can move by more than the left:
// x 10.7 with width 30.9 ends at 41.6, and becomes 10 with width 30, ending at 40.
QRectF floorRect(const QRectF &rect)
{
    return QRectF(std::floor(rect.x()), std::floor(rect.y()), std::floor(rect.width()), std::floor(rect.height()));
}

} // namespace

TTutorialOverlayController::TTutorialOverlayController(QQmlEngine *engine, QQuickItem *parentItem,
                                                       QQuickItem *markerRoot,
                                                       std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : TDialogControllerBase(engine, parentItem), m_pMarkerRoot(markerRoot),
      m_pEventFilterManager(std::move(eventFilterManager))
{
    if (const auto cursor = instances::MouseCursor) {
        cursor->setCursorForRegion(MouseCursorRegionTutorialOverlay, MouseCursorDefaultReject);
    }
}

TTutorialOverlayController::~TTutorialOverlayController()
{
    // The event filters must not stay blocked by an overlay that is gone.
    deactivate();
}

void TTutorialOverlayController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // An exception ends here, so one failing action is logged and dropped without reaching the
    // caller. The log shows type 0 for a null action.
    try {
        applyGameAction(pGameAction);
    } catch (const std::exception &error) {
        qWarning() << "tutorial overlay: game action" << (pGameAction ? pGameAction->getType() : 0)
                   << "dropped:" << error.what();
    }
}

void TTutorialOverlayController::applyGameAction(const std::shared_ptr<input::IGameAction> &pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeRemoveAllTutorialMarkers:
        clearHintsAndTrail();
        // The markers themselves are still in the item tree, so their overlays stay and are only
        // redrawn without hints.
        updateOverlays();
        return;
    case input::GameActionTypeAddHintAtTutorialMarker:
        // The type number and the class must agree; if the cast fails, the action is ignored.
        if (const auto pHint = std::dynamic_pointer_cast<input::TGameActionAddHintAtTutorialMarker>(pGameAction)) {
            // Keyed by marker id, so a second hint for a marker replaces the first. A hint for a
            // marker that is not there yet is kept until a later update finds it.
            m_Hints[pHint->getMarkerId()] =
                THint{pHint->getMarkerId(), pHint->getText(), pHint->getTextAnchor(), pHint->hasBorder()};
            updateOverlays();
        }
        return;
    case input::GameActionTypeAddMouseTrailHintAtTutorialMarker:
        if (const auto pTrail =
                std::dynamic_pointer_cast<input::TGameActionAddMouseTrailHintAtTutorialMarker>(pGameAction)) {
            m_MouseTrailSourceMarkerId = pTrail->getFromMarkerId();
            m_MouseTrailDestinationMarkerId = pTrail->getToMarkerId();
            m_MouseTrailAnimationType = pTrail->getTrailKind();
            updateOverlays();
        }
        return;
    case input::GameActionTypeChangeTutorialModeEnabled:
        if (const auto pMode = std::dynamic_pointer_cast<input::TGameActionChangeTutorialModeEnabled>(pGameAction)) {
            pMode->isEnabled() ? activate() : deactivate();
        }
        return;
    default:
        return;
    }
}

void TTutorialOverlayController::activate()
{
    if (m_Active) {
        return;
    }
    // Must be set before updateOverlays, which does nothing while the overlay is inactive.
    m_Active = true;
    createDialogItem();
    updateOverlays();
}

void TTutorialOverlayController::deactivate()
{
    if (!m_Active) {
        return;
    }
    m_Active = false;
    m_pMouseTrail.reset();
    m_MouseFilters.clear();
    m_OverlayItems.clear();
    m_MarkerItems.clear();
    // Filter areas that have just been destroyed can no longer report the pointer leaving, so
    // blocking and cursor are reset here directly. m_Hints is left alone, and a new activation
    // shows the same hints again.
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setTutorialOverlayBlocking(false);
    }
    if (const auto cursor = instances::MouseCursor) {
        cursor->onTutorialOverlayExited();
    }
}

void TTutorialOverlayController::clearHintsAndTrail()
{
    m_Hints.clear();
    m_MouseTrailSourceMarkerId = 0;
    m_MouseTrailDestinationMarkerId = 0;
    m_MouseTrailAnimationType = 0;
}

void TTutorialOverlayController::connectToGameSession(std::shared_ptr<game::IGameSession>)
{
    deactivate();
    // Needed besides deactivate, which keeps the hints; otherwise those of the last session would
    // return in the next one.
    clearHintsAndTrail();
}

void TTutorialOverlayController::createDialogItem()
{
    if (m_pParentItem) {
        m_pMouseTrail = std::make_shared<TTutorialOverlayMouseTrailAnimationController>(m_pQmlEngine, m_pParentItem);
    }
}

void TTutorialOverlayController::updateOverlays()
{
    if (!m_Active || !m_pParentItem) {
        return;
    }
    try {
        // Without a marker root this stays empty, so there are no filter areas and nothing is
        // blocked.
        QVector<QRectF> freeRects;
        if (m_pMarkerRoot) {
            freeRects.push_back(markerRootRect());
        }
        // The order matters: placeOverlays reduces freeRects before the filter areas are laid out
        // from it, and it fills m_OverlayItems, in which the hint and trail steps look up their
        // markers.
        placeOverlays(freeRects);
        updateMouseFilters(freeRects);
        showHints();
        updateMouseTrail();
    } catch (const std::exception &error) {
        qWarning() << "tutorial overlay not updated:" << error.what();
    }
}

QRectF TTutorialOverlayController::markerRootRect() const
{
    // In the coordinates of the parent item, where the filter areas are placed.
    return m_pMarkerRoot->mapRectToItem(m_pParentItem, QRectF(QPointF(), m_pMarkerRoot->size()));
}

void TTutorialOverlayController::placeOverlays(QVector<QRectF> &freeRects)
{
    m_MarkerItems.clear();
    for (qmlcomponents::TTutorialMarkerQuickItem *pMarker : qmlcomponents::findTutorialMarkerItems(m_pMarkerRoot)) {
        const int markerId = pMarker->markerID();
        m_MarkerItems[markerId] = pMarker;
        // The lookup inserts a null pointer for a new id, which is then filled. A known id keeps
        // its controller and is only moved.
        auto &pOverlay = m_OverlayItems[markerId];
        if (!pOverlay) {
            pOverlay = std::make_shared<TTutorialOverlayItemController>(m_pQmlEngine, m_pParentItem);
        }
        const QRectF rect = floorRect(pMarker->mapRectToItem(m_pParentItem, QRectF(QPointF(), pMarker->size())));
        pOverlay->setRect(rect);
        // The same rounded rectangle places the overlay and is taken out of the free area, so the
        // two agree on where the marker lies.
        shared::subtractRectFromRects(freeRects, rect);
    }
    // Overlays whose marker was not found this time are removed. erase returns the following
    // position, so the loop must not step on by itself after it.
    for (auto overlay = m_OverlayItems.begin(); overlay != m_OverlayItems.end();) {
        overlay = m_MarkerItems.count(overlay->first) ? std::next(overlay) : m_OverlayItems.erase(overlay);
    }
}

void TTutorialOverlayController::updateMouseFilters(const QVector<QRectF> &freeRects)
{
    const auto wanted = static_cast<std::size_t>(freeRects.size());
    // Existing areas are reused: with six areas and four wanted the last two go, with one and four
    // wanted three are added.
    if (m_MouseFilters.size() > wanted) {
        m_MouseFilters.resize(wanted);
    }
    while (m_MouseFilters.size() < wanted) {
        auto pFilter = std::make_shared<TTutorialOverlayMouseFilterController>(m_pQmlEngine, m_pParentItem);
        // Connected only on creation, so an area that is reused and moved does not report twice.
        connect(pFilter.get(), &TTutorialOverlayMouseFilterController::entered, this,
                &TTutorialOverlayController::onMouseFilterAreaEntered);
        connect(pFilter.get(), &TTutorialOverlayMouseFilterController::exited, this,
                &TTutorialOverlayController::onMouseFilterAreaExited);
        m_MouseFilters.push_back(std::move(pFilter));
    }
    for (std::size_t i = 0; i < wanted; ++i) {
        m_MouseFilters[i]->setRect(freeRects[static_cast<int>(i)]);
    }
}

void TTutorialOverlayController::showHints()
{
    const QString caption = qtTrId("tutorial_hint_caption");
    for (const auto &[markerId, pOverlay] : m_OverlayItems) {
        const auto hint = m_Hints.find(markerId);
        // A marker without a hint shows nothing but stays clickable.
        if (hint == m_Hints.end()) {
            // Called without a hint as well, because a reused overlay may still show the text of a
            // hint that has been removed.
            pOverlay->setHint(QString(), caption, false, QString());
        } else {
            pOverlay->setHint(hint->second.m_HtmlText, caption, hint->second.m_ShowBorder, hint->second.m_TextAnchor);
        }
    }
}

void TTutorialOverlayController::updateMouseTrail()
{
    if (!m_pMouseTrail) {
        return;
    }
    const auto overlayOf = [this](int markerId) -> std::weak_ptr<TTutorialOverlayItemController> {
        const auto found = m_OverlayItems.find(markerId);
        if (found == m_OverlayItems.end()) {
            return {};
        }
        return found->second;
    };
    // The trail gets weak pointers and so does not keep alive an overlay that placeOverlays
    // erases. An id without an overlay gives an empty pointer.
    m_pMouseTrail->update(overlayOf(m_MouseTrailSourceMarkerId), overlayOf(m_MouseTrailDestinationMarkerId),
                          m_MouseTrailAnimationType);
}

void TTutorialOverlayController::onMouseFilterAreaEntered()
{
    // Keys are swallowed only while the pointer is over a blocked area: over a marked element,
    // such as the chat input, or over a dialog the player types as usual.
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setTutorialOverlayBlocking(true);
    }
    if (const auto cursor = instances::MouseCursor) {
        cursor->onEnterRegion(MouseCursorRegionTutorialOverlay);
    }
}

void TTutorialOverlayController::onMouseFilterAreaExited()
{
    // Between two adjoining areas the pointer may enter the next one before it leaves the last.
    if (isMouseOverFilterArea()) {
        return;
    }
    // Reached only when no area contains the pointer. On a move from one area to its neighbour,
    // the first one's exit arrives while the second already holds the pointer, and blocking stays
    // on.
    if (m_pEventFilterManager) {
        m_pEventFilterManager->setTutorialOverlayBlocking(false);
    }
    if (const auto cursor = instances::MouseCursor) {
        cursor->onTutorialOverlayExited();
    }
}

bool TTutorialOverlayController::isMouseOverFilterArea() const
{
    // The state is read from the QML items at the time of the call. A missing item, or one without
    // this property, counts as not containing the pointer.
    return std::any_of(m_MouseFilters.begin(), m_MouseFilters.end(), [](const auto &pFilter) {
        return pFilter->getItem() && pFilter->getItem()->property("containsMouse").toBool();
    });
}

} // namespace velmo::gamewindow
