/*
 * Drives one container window in both directions. Render info is pushed into the view as named
 * properties and a list of slot objects, while the view's signals come back as slot numbers.
 * slotActions turns such a number into the game actions possible there, and clicks, drags, target
 * picks and the cursor all start from that list; a drop builds a location from the number instead.
 * Paging, level-up and close requests go straight to the session's protocol handler. The view can
 * die before or after this controller, so access to it depends on m_pViewItem being non-null.
 */
#include "gamewindow/sidebar/TContainerController.h"
#include <QQmlEngine>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "input/TContainerGameActionProvider.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerRenderInfo.h"
#include "container/TContainerSlotQmlInformation.h"
#include "game/IGameSession.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/base/ObjectSlotActions.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
namespace velmo::gamewindow {
namespace {

const QUrl ContainerViewUrl(QStringLiteral("qrc:/qml/container.qml"));

/// The container's own slot number for a drop on its background, where no slot is meant.
constexpr qint32 ContainerBackgroundSlot = 255;

/// What a container slot's context menu offers, in this order; 1 is a separator.
const std::vector<int> ContainerSlotMenuTypes{
    input::GameActionTypeLook,   input::GameActionTypeInspectObject,    input::GameActionTypeUse,
    input::GameActionTypeUseWith, input::GameActionTypeOpen,            input::GameActionTypeOpenInNewWindow,
    input::GameActionTypeWrap,    input::GameActionTypeUnwrap,          input::GameActionTypeContextMenuSeparator,
    input::GameActionTypeMoveUp,  input::GameActionTypeRotate,          input::GameActionTypePlayerTradeItem};

} // namespace

TContainerController::TContainerController(container::TContainerID ContainerID,
                                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                                           std::shared_ptr<config::TClientOptions> pClientOptions,
                                           QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : TSidebarWidgetControllerBase(ContainerViewUrl, GameWindowItem, Engine), m_ContainerID(ContainerID),
      m_pViewItem(getWidgetQuickItem()), m_pQmlEngine(Engine), m_pMouseInputConverter(std::move(pMouseInputConverter)),
      m_pClientOptions(std::move(pClientOptions))
{
    // Stored as a plain QObject pointer, a type the script engine can handle without knowing this
    // class.
    setViewProperty("widgetController", QVariant::fromValue<QObject *>(this));
    connect(m_pViewItem, &QObject::destroyed, this, &TContainerController::onContainerComponentDestroyed);
    // These signals are declared in the QML file, so there is no C++ member to point at and the
    // text form is needed. Names and parameter types are matched at run time: renaming a signal in
    // the view still compiles, but the connection then fails with only a warning.
    connect(m_pViewItem, SIGNAL(slotClicked(int, int, int)), this, SLOT(onSlotClicked(int, int, int)));
    connect(m_pViewItem, SIGNAL(slotEntered(int)), this, SLOT(onSlotEntered(int)));
    connect(m_pViewItem, SIGNAL(slotExited(int)), this, SLOT(onSlotExited(int)));
    connect(m_pViewItem, SIGNAL(nextPageClicked()), this, SLOT(onNextPageClicked()));
    connect(m_pViewItem, SIGNAL(previousPageClicked()), this, SLOT(onPreviousPageClicked()));
    connect(m_pViewItem, SIGNAL(slotStartDrag(int)), this, SLOT(onSlotStartDrag(int)));
    connect(m_pViewItem, SIGNAL(slotDragDropped(int)), this, SLOT(onSlotDragDropped(int)));
    connect(m_pViewItem, SIGNAL(slotTargetSelected(int)), this, SLOT(onSlotTargetSelected(int)));
}

TContainerController::~TContainerController()
{
    // The view goes later than this controller (the base hands it to the event loop).
    if (m_pViewItem) {
        // Cut first, so that nothing the view emits during the property writes below comes back
        // into a controller that is being destroyed.
        disconnect(m_pViewItem, nullptr, this, nullptr);
        // The view lives on for a while, so it must not keep a pointer to this controller or to
        // the slot objects given up below.
        m_pViewItem->setProperty("widgetController", QVariant::fromValue<QObject *>(nullptr));
        m_pViewItem->setProperty("containerSlotsObjectsModel", QVariant());
    }
    // The slot objects have no parent, so the list is their only owner and has to release them
    // here.
    for (QObject *pSlot : qAsConst(m_SlotObjects)) {
        pSlot->deleteLater();
    }
}

void TContainerController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TContainerController::setRenderInfo(const container::TContainerRenderInfo &Info)
{
    setViewProperty("caption", Info.m_Caption);
    setViewProperty("numberOfPages", static_cast<int>(Info.m_NumberOfPages));
    setViewProperty("currentPage", static_cast<int>(Info.m_CurrentPage));
    setViewProperty("numberOfContainerSlots", static_cast<int>(Info.m_NumberOfContainerSlots));
    setViewProperty("numberOfFilledContainerSlots", static_cast<int>(Info.m_NumberOfFilledContainerSlots));
    setViewProperty("levelUpButtonVisible", Info.m_LevelUpButtonVisible);
    m_pIconWrapper = std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(Info.m_pIconSpriteInfo);
    setViewProperty("iconAppearanceInstanceSpriteInfo", QVariant::fromValue(m_pIconWrapper));
    setViewProperty("isUpdatable", Info.m_IsUpdatable);
    const int slotCount = static_cast<int>(Info.m_SlotRenderInfos.size());
    // With an equal count the objects are reused and only refilled, so the view keeps its slot
    // items. Going from 8 slots to 20 makes 20 new objects, hands them over as the model and then
    // gives up the old 8.
    if (m_SlotObjects.size() != slotCount) {
        const QList<QObject *> previous = m_SlotObjects;
        m_SlotObjects.clear();
        for (int i = 0; i < slotCount; ++i) {
            m_SlotObjects.append(new container::TContainerSlotQmlInformation());
        }
        setViewProperty("containerSlotsObjectsModel", QVariant::fromValue(m_SlotObjects));
        // The view let go of them with the new model; bindings may still run this turn.
        for (QObject *pOld : previous) {
            pOld->deleteLater();
        }
    }
    // Runs for new and reused objects alike; new ones are already in the view's model while still
    // blank and get their content here. The cast holds because the list is filled only with this
    // type, a few lines up.
    for (int i = 0; i < slotCount; ++i) {
        static_cast<container::TContainerSlotQmlInformation *>(m_SlotObjects[i])
            ->setSlotRenderInfo(Info.m_SlotRenderInfos[static_cast<std::size_t>(i)]);
    }
    if (Info.m_IsNewContainer && m_pViewItem) {
        QMetaObject::invokeMethod(m_pViewItem, "resetScrollView");
    }
    // The content under a resting mouse pointer may just have changed, and no enter signal would
    // report that.
    updateMouseCursorForCurrentSlot();
}

void TContainerController::onContainerSlotMouseButtonClicked(QString, int)
{
}

void TContainerController::onRequestClose()
{
    runDialogSlot("Closing a container", [&] {
        if (m_pGameSession) {
            m_pGameSession->getContainerProtocolMessageHandler()->requestCloseContainer(m_ContainerID);
        }
    });
    // Outside the session check: without a session no request is sent, but the window still hides
    // and widgetClosed still goes out.
    hideWidget();
    Q_EMIT widgetClosed();
}

// Only sends the request. The window keeps its present content until setRenderInfo brings the
// next.
void TContainerController::onLevelUpClicked()
{
    runDialogSlot("Opening the parent container", [&] {
        if (m_pGameSession) {
            m_pGameSession->getContainerProtocolMessageHandler()->requestUpContainer(m_ContainerID);
        }
    });
}

void TContainerController::updateMouseCursorForCurrentSlot()
{
    // -1 means that no slot is hovered; the cursor is then left as it is, so a window without the
    // mouse does not disturb the others.
    if (m_HoveredSlot < 0) {
        return;
    }
    runDialogSlot("The cursor over a container slot",
                  [&] { updateObjectSlotCursor(slotActions(m_HoveredSlot), m_pMouseInputConverter); });
}

// destroyed is emitted from QObject's destructor, when the item part of the view is already gone.
// Clearing the pointer turns setViewProperty into a no-op and makes the destructor skip the view.
void TContainerController::onContainerComponentDestroyed()
{
    if (m_pViewItem) {
        disconnect(m_pViewItem, &QObject::destroyed, this, &TContainerController::onContainerComponentDestroyed);
    }
    m_pViewItem = nullptr;
}

void TContainerController::onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    runDialogSlot("A click on a container slot", [&] {
        if (!m_pGameSession) {
            return;
        }
        // The chosen action comes back through the callback, so it leaves through this
        // controller's own signal.
        handleObjectSlotClick(slotActions(SlotIDRaw), ContainerSlotMenuTypes, m_pMouseInputConverter, MouseButtonRaw,
                              KeyboardModifiersRaw, [this](const auto &pAction) { Q_EMIT publishGameAction(pAction); });
    });
}

void TContainerController::onSlotEntered(int SlotIDRaw)
{
    // Set before the cursor update, which reads it to find the slot.
    m_HoveredSlot = SlotIDRaw;
    enterObjectSlotCursorRegion();
    updateMouseCursorForCurrentSlot();
}

void TContainerController::onSlotExited(int SlotIDRaw)
{
    // Enter and exit may arrive in either order. Moving from slot 3 to slot 4 can bring the enter
    // of 4 first; the late exit of 3 then finds 4 stored and must not clear it.
    if (m_HoveredSlot == SlotIDRaw) {
        m_HoveredSlot = -1;
    }
    // Called even when another slot is already hovered, since each enter has made its own matching
    // call.
    exitObjectSlotCursorRegion();
}

void TContainerController::onSlotStartDrag(int SlotIDRaw)
{
    runDialogSlot("A drag from a container slot", [&] {
        if (m_pGameSession) {
            startObjectSlotDrag(m_pQmlEngine, slotActions(SlotIDRaw));
        }
    });
}

void TContainerController::onSlotDragDropped(int SlotIDRaw)
{
    runDialogSlot("A drop on a container", [&] {
        if (!m_pGameSession) {
            return;
        }
        const qint32 slot = SlotIDRaw == -1 ? ContainerBackgroundSlot : SlotIDRaw;
        // Without client options this is false.
        const bool dragAll =
            m_pClientOptions && m_pClientOptions->getGeneralOptions()->dragAndDropDefaultActionIsDragAll();
        // The location built here is the drop's target; what is being dragged is looked up by the
        // helper. A null result means there is nothing to publish.
        if (auto pAction = dropDraggedObject(
                m_pQmlEngine,
                std::make_shared<input::TLocationContainerWithSlotGameActionContext>(m_ContainerID, slot), dragAll)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

void TContainerController::onSlotTargetSelected(int SlotIDRaw)
{
    runDialogSlot("A container slot picked as target", [&] {
        if (!m_pGameSession) {
            return;
        }
        // Publishes only when the slot offers an action of this type; otherwise the pick has no
        // effect.
        if (auto pAction = input::findGameActionOfType(slotActions(SlotIDRaw), input::GameActionTypeTargetSelected)) {
            Q_EMIT publishGameAction(pAction);
        }
    });
}

// Names only the container. The page shown is not tracked in this class; it reaches the view as
// currentPage with the next render info.
void TContainerController::onNextPageClicked()
{
    runDialogSlot("Paging a container", [&] {
        if (m_pGameSession) {
            m_pGameSession->getContainerProtocolMessageHandler()->requestNextPageForContainer(m_ContainerID);
        }
    });
}

void TContainerController::onPreviousPageClicked()
{
    runDialogSlot("Paging a container", [&] {
        if (m_pGameSession) {
            m_pGameSession->getContainerProtocolMessageHandler()->requestPreviousPageForContainer(m_ContainerID);
        }
    });
}

input::TGameActionList TContainerController::slotActions(int SlotIDRaw) const
{
    // The one gate for a missing session and for negative slots. The sign has to be tested before
    // the cast below, where -1 would become 4294967295.
    if (!m_pGameSession || SlotIDRaw < 0) {
        return {};
    }
    const auto pProvider = m_pGameSession->getContainerGameActionProvider();
    // A session without a provider gives an empty list, the same result as no session at all.
    return pProvider ? pProvider->getGameActionsForContainerSlot(m_ContainerID, static_cast<quint32>(SlotIDRaw))
                     : input::TGameActionList{};
}

// Writes to the view go through here while the controller is in use, so that updates arriving
// after the view has died are dropped.
void TContainerController::setViewProperty(const char *Name, const QVariant &Value)
{
    if (m_pViewItem) {
        m_pViewItem->setProperty(Name, Value);
    }
}

} // namespace velmo::gamewindow
