/*
 * Container messages go into the session's protocol handler here, and the tests check what the
 * storage controller makes of them: a view in the sidebar for an open container, its slot objects,
 * and the actions that clicks and drops publish. Input takes the opposite way, as view signals
 * raised by name or as mouse events sent to the window, and ends in m_Published or in the
 * handler's send signals. The fixture connects the controller to the session as its last step, so
 * a container opened by a test finds the menu, the bindings and the recording in place. Drop tests
 * must wait for settled() first, since slot positions mean nothing before the layout has run.
 */
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QPointer>
#include <QQmlContext>
#include <QSignalSpy>
#include "TShownGameScreenTest.h"
#include "support/MarkupName.h"
#include "support/TEventLoop.h"
#include "support/THttpResponder.h"
#include "support/TReplayTestSession.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "config/EControlScheme.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerSlotQmlInformation.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/sidebar/TContainerController.h"
#include "gamewindow/sidebar/TContainerStorageController.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "input/actions/EGameActionType.h"
#include "input/MouseBindingTables.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionShowSplitStackDialog.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = ::velmo::protobuf::protocol;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// The game screen's sidebar row at its right edge, as the game window places it.
constexpr char SidebarScreen[] = R"(
import QtQuick 2.5
import QtQuick.Layouts 1.2
Item {
    width: 400
    height: 300
    RowLayout {
        objectName: "gamewindowSidebar"
        layoutDirection: Qt.RightToLeft
        spacing: 0
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }
}
)";

/// One object of a container message: a stack when Count is given.
void setObject(proto::AppearanceInstance *pObject, quint32 TypeId, int Count = -1)
{
    pObject->set_type_id(TypeId);
    // Only a negative count leaves the extension out, so a count of 0 would still make a stack.
    // {StackableObject, 50} becomes a stack of 50, while {ContainerObject, -1} carries nothing but
    // its type id.
    if (Count >= 0) {
        pObject->MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(static_cast<quint32>(Count));
    }
}

/// Open containers in the sidebars of a shown game screen: the storage controller over a
/// session of the replay kind that the test fills as the server would, with the window-wide
/// context menu, mouse cursor and drag and drop, and the legacy mouse bindings.
class TContainerWidgetsTest : public testsupport::TShownGameScreenTest
{
protected:
    void SetUp() override
    {
        showScreen(SidebarScreen);
        // A fatal assertion inside showScreen() leaves only that function, so SetUp has to ask for
        // it; the lines below need the window and the screen.
        if (HasFatalFailure()) {
            return;
        }
        m_pContextMenu = TContextMenuController::createInstance(&m_Engine, m_Window.contentItem(), m_pFilters);
        m_pDragAndDrop = std::make_unique<TDragAndDropController>(m_pScreen);
        // The QML context takes no ownership of the object, so m_pDragAndDrop has to stay alive as
        // long as views may look it up by this name.
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::DragAndDropController, m_pDragAndDrop.get());
        // The scheme is added under its key before it is selected. The click test relies on these
        // bindings: shift with the left button looks, the right button opens the menu.
        m_pMapper->addControlScheme(config::ControlSchemeLegacy, input::legacyMouseBindings());
        m_pMapper->selectControlScheme(config::ControlSchemeLegacy);
        m_pSidebars = std::make_shared<TSidebarManager>(
            &m_Engine, m_pScreen->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")), nullptr);
        m_pController = std::make_unique<TContainerStorageController>(m_pSidebars, m_pMapper, m_pOptions, m_pScreen);
        // The controller is also the context object of the connection, so the lambda is
        // disconnected when the controller is destroyed and can't write to m_Published later.
        QObject::connect(
            m_pController.get(), &TContainerStorageController::publishGameAction, m_pController.get(),
            [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
        m_pController->connectToGameSession(m_pSession);
    }
    void TearDown() override
    {
        // The storage controller goes before the sidebar manager and the context menu it was
        // working with, and all of them before the base class takes down the screen.
        m_pController.reset();
        m_pSidebars.reset();
        // The global handle is cleared as well as the member, so the next test doesn't find this
        // test's menu there.
        instances::ContextMenu.reset();
        m_pContextMenu.reset();
        // Objects released with deleteLater() wait for an event loop, and none is running here.
        // Sending the deferred deletes now destroys them while the engine and the window still
        // exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TShownGameScreenTest::TearDown();
    }

    // This is the handler of m_pSession even after the controller was connected to another
    // session, which the first test uses to speak for the old one.
    container::TContainerProtocolMessageHandler &handler() { return *m_pSession->getContainerProtocolMessageHandler(); }
    /// The server opens container Id with Objects (type and count, -1 for a single object).
    void open(quint32 Id, quint32 Capacity, const std::vector<std::pair<quint32, int>> &Objects,
              bool Updatable = true, bool HasPages = false, quint32 Total = 0, quint32 FirstIndex = 0)
    {
        // Sending an Id that is already open is how the tests refill a container: the same path
        // serves as opening and as update.
        handler().handleContainerMessage(
            containerMessage(Id, Capacity, Objects, Updatable, HasPages, Total, FirstIndex));
    }
    // Kept apart from open() so that a test can alter the message before it is handled, as the
    // markup test does with the name.
    static proto::GameserverMessageContainer containerMessage(quint32 Id, quint32 Capacity,
                                                              const std::vector<std::pair<quint32, int>> &Objects,
                                                              bool Updatable = true, bool HasPages = false,
                                                              quint32 Total = 0, quint32 FirstIndex = 0)
    {
        proto::GameserverMessageContainer message;
        message.set_container_id(Id);
        setObject(message.mutable_container_object(), Catalogue::ContainerObject);
        message.set_name("bag");
        message.set_capacity(Capacity);
        message.set_has_parent(false);
        message.set_is_updatable(Updatable);
        message.set_has_pages(HasPages);
        // Total counts only for a paged container; otherwise the objects sent are all there are.
        // Two objects in 20 slots give a total of 2, while the paged container of the closing test
        // sends one object and claims 30.
        message.set_total_objects(HasPages ? Total : static_cast<quint32>(Objects.size()));
        message.set_first_object_index(FirstIndex);
        for (const auto &object : Objects) {
            setObject(message.add_objects(), object.first, object.second);
        }
        return message;
    }
    void close(quint32 Id)
    {
        proto::GameserverMessageCloseContainer message;
        message.set_container_id(Id);
        handler().handleCloseContainerMessage(message);
    }
    // Null when no container with this Id is open. settled() copes with that; the other helpers
    // expect an open container.
    QQuickItem *view(container::TContainerID Id) const
    {
        const auto pController = m_pController->getContainerController(Id);
        return pController ? pController->getWidgetQuickItem() : nullptr;
    }
    void emitFromView(container::TContainerID Id, const char *Signal, int SlotID)
    {
        // A QML signal can be invoked by its name, which makes the view behave as if the mouse had
        // raised it. The name and the argument types are matched at run time, so a renamed signal
        // fails this assertion instead of the build.
        ASSERT_TRUE(QMetaObject::invokeMethod(view(Id), Signal, Q_ARG(int, SlotID)));
    }
    void clickSlot(container::TContainerID Id, int SlotID, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers)
    {
        // Button and modifiers travel as plain integers, because the argument types given here
        // must match those of the QML signal.
        ASSERT_TRUE(QMetaObject::invokeMethod(view(Id), "slotClicked", Q_ARG(int, SlotID),
                                              Q_ARG(int, static_cast<int>(Button)),
                                              Q_ARG(int, static_cast<int>(Modifiers))));
    }
    /// The move the drop published, out of a split request when it was one.
    std::shared_ptr<input::TGameActionMoveObject> publishedMove() const
    {
        // Exactly one action is required: a drop that publishes nothing and a drop that publishes
        // twice both return null and fail the caller's assertion.
        if (m_Published.size() != 1) {
            return nullptr;
        }
        if (auto pAsk = std::dynamic_pointer_cast<input::TGameActionShowSplitStackDialog>(m_Published.front())) {
            return pAsk->getMoveObjectGameAction();
        }
        return std::dynamic_pointer_cast<input::TGameActionMoveObject>(m_Published.front());
    }
    /// Drags the object of container slot From onto the point of the window and lets go there.
    void dragAndRelease(container::TContainerID Id, int From, const QPoint &Target, Qt::KeyboardModifiers Modifiers)
    {
        // The drag starts through the view's signal, without a real press. The move and the
        // release are real window events, so the drop target is found from the pointer position.
        // The move names no button but holds the left one; the release names the left one and
        // holds none, as Qt reports them.
        emitFromView(Id, "slotStartDrag", From);
        ASSERT_TRUE(m_pDragAndDrop->isDragging());
        sendMouse(QEvent::MouseMove, Target, Qt::NoButton, Qt::LeftButton, Modifiers);
        sendMouse(QEvent::MouseButtonRelease, Target, Qt::LeftButton, Qt::NoButton, Modifiers);
    }
    void sendMouse(QEvent::Type Type, const QPoint &Point, Qt::MouseButton Button, Qt::MouseButtons Held,
                   Qt::KeyboardModifiers Modifiers)
    {
        QMouseEvent event(Type, Point, Point, m_Window.mapToGlobal(Point), Button, Held, Modifiers);
        // sendEvent() delivers before it returns, so an event on the stack is enough. Processing
        // events afterwards lets queued follow-up work finish before the test looks at the result.
        QCoreApplication::sendEvent(&m_Window, &event);
        QCoreApplication::processEvents();
    }
    /// The middle of the n-th slot delegate of the container's view, in window pixels.
    QPoint slotCentre(container::TContainerID Id, int Index)
    {
        auto *repeater = view(Id)->findChild<QQuickItem *>(QStringLiteral("containerSlotRepeater"));
        QQuickItem *slot = nullptr;
        // The delegates are asked for through the repeater's own itemAt(), which gives null for an
        // index it has no item for. The result is then the window's origin, not an error.
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem *, slot), Q_ARG(int, Index));
        return slot ? slot->mapToScene(QPointF(17, 17)).toPoint() : QPoint();
    }
    /// The slot objects the view shows.
    QList<QObject *> modelOf(container::TContainerID Id) const
    {
        QList<QObject *> objects;
        // The pointers are unpacked from the variants, so a comparison with getSlotObjects()
        // checks identity and order, not just equal contents.
        for (const QVariant &entry : view(Id)->property("containerSlotsObjectsModel").toList()) {
            objects.append(entry.value<QObject *>());
        }
        return objects;
    }
    /// The view shows the slots laid out: the first row spreads over the widget's width.
    bool settled(container::TContainerID Id, int Slots)
    {
        // The repeater's count comes first in the checks, because the positions below are read
        // from delegates that must already exist.
        return testsupport::waitUntil([&] {
            QQuickItem *item = view(Id);
            auto *repeater = item ? item->findChild<QQuickItem *>(QStringLiteral("containerSlotRepeater")) : nullptr;
            if (!repeater || repeater->property("count").toInt() != Slots || !item->isVisible()) {
                return false;
            }
            // Before the grid's layout ran, every slot stands at its left edge.
            const QPointF rowStart = item->mapFromScene(slotCentre(Id, 0));
            // With 8 slots, min(8, 4) - 1 = 3 picks the fourth slot, whose middle must lie more
            // than 90 pixels right of the first one's and still inside the widget. The check needs
            // at least two slots: with one, both points are the same and the wait runs out.
            const QPointF rowEnd = item->mapFromScene(slotCentre(Id, std::min(Slots, 4) - 1));
            return item->height() > 0 && rowEnd.x() > rowStart.x() + 90 && rowEnd.x() < item->width();
        });
    }

    std::shared_ptr<input::TEventFilterManager> m_pFilters = std::make_shared<input::TEventFilterManager>();
    std::shared_ptr<TContextMenuController> m_pContextMenu;
    std::unique_ptr<TDragAndDropController> m_pDragAndDrop;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    // Members are initialised in the order of their declaration, so the maker has to stand before
    // the session it makes.
    testsupport::TReplayTestSessionMaker m_Maker;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession = m_Maker.makeSession();
    std::shared_ptr<TSidebarManager> m_pSidebars;
    std::unique_ptr<TContainerStorageController> m_pController;
    // Holding shared pointers keeps the actions alive for inspection after the signal has
    // returned.
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TContainerWidgetsTest, everyOpenContainerGetsAWidgetUntilTheServerClosesItOrTheSessionChanges)
{
    open(0, 8, {{Catalogue::StackableObject, 50}});
    open(3, 20, {{Catalogue::ContainerObject, -1}, {Catalogue::StackableObject, 7}});
    ASSERT_EQ(m_pController->numberOfContainerControllers(), 2u);
    QQuickItem *pView = view(3);
    ASSERT_NE(pView, nullptr);
    // The message says "bag"; the caption shows each word capitalised.
    EXPECT_EQ(pView->property("caption").toString(), QStringLiteral("Bag"));
    // The slots follow the capacity of 20, the filled ones the two objects sent.
    EXPECT_EQ(pView->property("numberOfContainerSlots").toInt(), 20);
    EXPECT_EQ(pView->property("numberOfFilledContainerSlots").toInt(), 2);
    EXPECT_EQ(pView->property("widgetController").value<QObject *>(), m_pController->getContainerController(3).get());
    EXPECT_EQ(pView->parentItem()->objectName(), QStringLiteral("sidebarLowerPane")) << "placed in a sidebar";
    const auto slots = m_pController->getContainerController(3)->getSlotObjects();
    ASSERT_EQ(slots.size(), 20) << "one per slot, filled or not";
    EXPECT_EQ(modelOf(3), slots);
    EXPECT_EQ(slots[1]->property("text").toString(), QStringLiteral("7"));

    // QPointer turns null when its object is destroyed, so the test can watch the deletion without
    // keeping the view or the controller alive.
    QPointer<QQuickItem> closedView = pView;
    QPointer<TContainerController> closedController = m_pController->getContainerController(3).get();
    close(3);
    EXPECT_EQ(m_pController->getContainerController(3), nullptr);
    EXPECT_FALSE(closedView->isVisible());
    // The controller is forgotten and the view hidden at once, but the objects themselves may go
    // later, so their end is waited for while deferred deletes are pushed through.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closedController.isNull() && closedView.isNull();
    })) << "the widget goes with its controller";

    // Container 0 is still open at this point, so the count of 0 shows that changing the session
    // drops it without a close message.
    m_pController->connectToGameSession(m_Maker.makeSession());
    EXPECT_EQ(m_pController->numberOfContainerControllers(), 0u);
    open(1, 8, {});
    EXPECT_EQ(m_pController->numberOfContainerControllers(), 0u) << "the old session's containers are not followed";
}

TEST_F(TContainerWidgetsTest, aContainerNameWithMarkupShowsItsCharactersAndFetchesNothing)
{
    // The name points its picture at this responder, so an attempt to load it would appear among
    // the requests.
    testsupport::THttpResponder listener;
    const QString name = testsupport::nameWithMarkupFetching(listener.url(QStringLiteral("/p.png")));
    auto message = containerMessage(2, 8, {{Catalogue::StackableObject, 3}});
    message.set_name(name.toStdString());
    handler().handleContainerMessage(message);
    ASSERT_TRUE(settled(2, 8));
    auto *caption = view(2)->findChild<QQuickItem *>(QStringLiteral("captionText"));
    ASSERT_NE(caption, nullptr);
    // The name as the container shows it (each word capitalised), every character taking its
    // room: as markup it would be one bold letter and a picture.
    const QString shown = caption->property("text").toString();
    // Compared without case, because the caption capitalises words and the name sent does not.
    EXPECT_EQ(shown.toLower(), name.toLower());
    const QFontMetricsF metrics(caption->property("font").value<QFont>());
    // The plain characters' advance in the caption's own font is the yardstick. A tenth is left
    // for differences between the two measurements; interpreted markup would fall far short of it.
    EXPECT_GT(caption->implicitWidth(), 0.9 * metrics.horizontalAdvance(shown));
    // A fetch would run in the background, so its absence only counts after events have been
    // processed for a while.
    testsupport::processEventsFor(500);
    EXPECT_TRUE(listener.requests().isEmpty()) << "the picture was fetched";
}

TEST_F(TContainerWidgetsTest, slotObjectsAreRebuiltOnlyWhenTheNumberOfSlotsChanges)
{
    const std::vector<std::pair<quint32, int>> twenty(20, {Catalogue::StackableObject, 3});
    open(2, 20, twenty);
    const QList<QObject *> first = m_pController->getContainerController(2)->getSlotObjects();
    ASSERT_EQ(first.size(), 20);

    std::vector<std::pair<quint32, int>> changed = twenty;
    // Only the first stack changes, from 3 to 9, while the number of slots stays 20.
    changed[0].second = 9;
    open(2, 20, changed);
    const QList<QObject *> same = m_pController->getContainerController(2)->getSlotObjects();
    // The lists hold pointers, so equality means the very same objects in the same order, now with
    // new contents.
    EXPECT_EQ(same, first) << "an update with the same count refills the objects";
    EXPECT_EQ(same[0]->property("text").toString(), QStringLiteral("9"));

    open(2, 8, std::vector<std::pair<quint32, int>>(8, {Catalogue::StackableObject, 2}));
    const QList<QObject *> eight = m_pController->getContainerController(2)->getSlotObjects();
    ASSERT_EQ(eight.size(), 8);
    // The old pointers are compared and not followed, since the objects behind them may be gone
    // after the rebuild.
    EXPECT_FALSE(first.contains(eight[0]));
    EXPECT_EQ(modelOf(2), eight);
    EXPECT_EQ(view(2)->property("numberOfContainerSlots").toInt(), 8);
}

TEST_F(TContainerWidgetsTest, clicksOpenTheMenuOnlyWithEntriesAndPublishOtherBindingsDirectly)
{
    open(0, 8, {{Catalogue::StackableObject, 50}});
    clickSlot(0, 5, Qt::RightButton, Qt::NoModifier); // an empty slot has nothing to offer
    EXPECT_FALSE(m_pContextMenu->isMouseShieldVisible());
    EXPECT_TRUE(m_Published.empty());

    // This binding needs no choice from the player, so the action comes out at once and the menu
    // stays closed.
    clickSlot(0, 0, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getType(), input::GameActionTypeLook);
    EXPECT_FALSE(m_pContextMenu->isMouseShieldVisible());

    clickSlot(0, 0, Qt::RightButton, Qt::NoModifier);
    EXPECT_TRUE(m_pContextMenu->isMouseShieldVisible());
    const QList<QObject *> entries = m_pContextMenu->entries();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first()->property("text").toString(), qtTrId("context_look"));
    EXPECT_EQ(m_Published.size(), 1u) << "the menu publishes only what is chosen";
}

TEST_F(TContainerWidgetsTest, dropsMoveIntoTheSlotOrTheContainerAsAWholeAndSplitAsTheModifiersSay)
{
    open(0, 8, {{Catalogue::StackableObject, 50}, {Catalogue::ContainerObject, -1}});
    ASSERT_TRUE(settled(0, 8));
    struct TCase
    {
        const char *name;
        // Slot 0 holds the stack of 50 and slot 1 a single object, which is also the target of the
        // drop onto a slot.
        int from;
        bool ontoSlot;
        Qt::KeyboardModifiers modifiers;
        bool askExpected;
        int countExpected;
        qint32 destinationSlot;
    };
    // A drop on the background expects slot 255, a drop on the second slot expects 1. In the
    // control case the action published is the question, and the move inside it still carries the
    // full 50. The object in slot 1 has a count of 1, so there is nothing to split and control
    // changes nothing.
    const TCase cases[] = {
        {"background, whole stack", 0, false, Qt::NoModifier, false, 50, 255},
        {"shift moves one", 0, false, Qt::ShiftModifier, false, 1, 255},
        {"control asks how many", 0, false, Qt::ControlModifier, true, 50, 255},
        {"a single object never asks", 1, false, Qt::ControlModifier, false, 1, 255},
        {"onto a slot", 0, true, Qt::NoModifier, false, 50, 1},
    };
    // The cases without a modifier expect the whole stack to move, which depends on this option.
    m_pOptions->getGeneralOptions()->setDragAndDropDefaultActionIsDragAll(true);
    const QPoint secondSlot = slotCentre(0, 1);
    // An empty slot takes no drop of its own: the container as a whole does.
    const QPoint background = slotCentre(0, 2);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // publishedMove() accepts a single action only, so those of the case before must go.
        m_Published.clear();
        dragAndRelease(0, c.from, c.ontoSlot ? secondSlot : background, c.modifiers);
        const auto pMove = publishedMove();
        ASSERT_NE(pMove, nullptr);
        EXPECT_EQ(m_Published.front()->getType() == input::GameActionTypeShowSplitStackDialog, c.askExpected);
        EXPECT_EQ(pMove->getCount(), c.countExpected);
        const auto pDestination = std::dynamic_pointer_cast<input::TLocationContainerWithSlotGameActionContext>(
            pMove->getDestinationContext());
        ASSERT_NE(pDestination, nullptr);
        EXPECT_EQ(pDestination->getContainerId(), 0);
        EXPECT_EQ(pDestination->getSlot(), c.destinationSlot);
    }
}

TEST_F(TContainerWidgetsTest, closingHidesTheWidgetUntilTheServerAgreesAndPagingAsksTheServer)
{
    // Eight slots to a page, with the first object at index 8, make this page 8 / 8 + 1 = 2; 30
    // objects need 30 / 8 = 3.75, so 4 pages.
    open(4, 8, {{Catalogue::StackableObject, 5}}, true, true, 30, 8);
    QSignalSpy closes(&handler(), &container::TContainerProtocolMessageHandler::sendCloseContainerMessage);
    QSignalSpy seeks(&handler(), &container::TContainerProtocolMessageHandler::sendSeekInContainerMessage);
    const auto pController = m_pController->getContainerController(4);
    QSignalSpy closed(pController.get(), &TSidebarWidgetControllerBase::widgetClosed);
    EXPECT_EQ(view(4)->property("currentPage").toInt(), 2);
    EXPECT_EQ(view(4)->property("numberOfPages").toInt(), 4);
    // Page 2 of 4 has a neighbour on both sides, so each click has a page to ask for.
    ASSERT_TRUE(QMetaObject::invokeMethod(view(4), "nextPageClicked"));
    ASSERT_TRUE(QMetaObject::invokeMethod(view(4), "previousPageClicked"));
    EXPECT_EQ(seeks.size(), 2);

    // Closing sends the request and hides the widget straight away, but the controller stays
    // registered until the server's close message arrives.
    ASSERT_TRUE(QMetaObject::invokeMethod(pController.get(), "onCloseClicked"));
    EXPECT_EQ(closes.size(), 1);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_FALSE(view(4)->isVisible());
    // An update that crosses the close request refills the same controller and must not bring the
    // widget back.
    open(4, 8, {{Catalogue::StackableObject, 6}}, true, true, 30, 8);
    EXPECT_FALSE(view(4)->isVisible()) << "refilled, but still closed for the player";
    EXPECT_EQ(pController->getSlotObjects().front()->property("text").toString(), QStringLiteral("6"));
    EXPECT_EQ(m_pController->getContainerController(4), pController);
}

TEST_F(TContainerWidgetsTest, theHoveredSlotDecidesTheCursorAndLeavingAnotherSlotKeepsIt)
{
    open(0, 8, {{Catalogue::StackableObject, 50}});
    const auto pController = m_pController->getContainerController(0);
    emitFromView(0, "slotEntered", 0);
    EXPECT_EQ(pController->getHoveredSlot(), 0);
    EXPECT_EQ(m_pCursor->currentRegion(), MouseCursorRegionContainer);
    // Moving between slots can report the new slot entered before the old one left. The exit of
    // slot 3 therefore must not clear the hover on slot 0; only the hovered slot's own exit does,
    // setting -1 for none.
    emitFromView(0, "slotExited", 3);
    EXPECT_EQ(pController->getHoveredSlot(), 0);
    emitFromView(0, "slotExited", 0);
    EXPECT_EQ(pController->getHoveredSlot(), -1);
    EXPECT_NE(m_pCursor->currentRegion(), MouseCursorRegionContainer);
}

} // namespace
