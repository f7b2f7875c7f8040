/*
 * Checks a battle list controller from both ends: a replayed session feeds it creatures, and
 * signals of its QML view stand in for the player's mouse. Creature data goes from the protocol
 * queue into the creature storage, triggerUpdate turns it into row objects, and clicks or hovers
 * come back out as published game actions, which the fixture collects in m_Published. The context
 * menu and mouse cursor are global instances, so they are created before the controller and
 * released after it. Each test starts with playSession.
 */
#include "gamewindow/sidebar/TBattleListController.h"
#include <memory>
#include <gtest/gtest.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TFullMapReplay.h"
#include "support/TIdTextsTranslation.h"
#include "config/EControlScheme.h"
#include "config/TClientOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorRegion.h"
#include "gamewindow/sidebar/TBattleListEntryQmlInformation.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/EGameActionType.h"
#include "input/MouseBindingTables.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TLocationBattleListGameActionContext.h"
#include "input/actions/TLocationWorldMapGameActionContext.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "protocol/TProtocolMessageQueue.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TMap = testsupport::TFullMapReplay;
namespace proto = protobuf::protocol;

// Used to announce the creatures and again as expected values. None is 0, because 0 means no
// creature in the hover signal and the highlight action.
constexpr quint32 Rat = 20;
constexpr quint32 Guard = 21;
constexpr quint32 Knight = 22;

/// The battle list in a shown window, on a session of the replay kind that played the test
/// server's map and three creatures around the player: a rat, a guard (an NPC) and a knight,
/// with the window-wide context menu and mouse cursor and the classic mouse bindings.
class TBattleListControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_English.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
        QCoreApplication::installTranslator(&m_English);
        m_Window.resize(400, 500);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        instances::MouseCursor = std::make_shared<TMouseCursorController>(nullptr, m_pOptions);
        instances::ContextMenu = TContextMenuController::createInstance(
            &m_Engine, m_Window.contentItem(), std::make_shared<input::TEventFilterManager>());
        m_pMapper->addControlScheme(config::ControlSchemeClassic, input::classicMouseBindings());
        m_pMapper->selectControlScheme(config::ControlSchemeClassic);
        m_pController = std::make_unique<TBattleListController>(m_Window.contentItem(), &m_Engine, m_pOptions, m_pMapper);
        m_pView = m_pController->getWidgetQuickItem();
        m_pView->setParentItem(m_Window.contentItem());
        m_pView->setWidth(180);
        m_pView->setProperty("widgetHeight", 300);
        // The controller is also the context object, so the connection ends with it and the lambda
        // is not called after the controller has gone.
        QObject::connect(m_pController.get(), &TBattleListController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override
    {
        m_pController.reset();
        instances::ContextMenu.reset();
        instances::MouseCursor.reset();
        QCoreApplication::removeTranslator(&m_English);
        // Runs pending deleteLater calls now, while the window and engine members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    /// The first item of that name below Item in the item tree, where the list's rows live.
    static QQuickItem *findItem(QQuickItem *pItem, const QString &Name)
    {
        // Depth first: a child is compared before its own subtree, and that subtree is finished
        // before the next sibling.
        for (QQuickItem *pChild : pItem->childItems()) {
            if (pChild->objectName() == Name)
                return pChild;
            if (QQuickItem *pFound = findItem(pChild, Name))
                return pFound;
        }
        return nullptr;
    }

    /// The map, then the creatures as the server announces them, all delivered.
    void playSession()
    {
        TMap::play(*m_pSession);
        appear(Rat, proto::ECreatureType_1, "rat", 102, 100);
        appear(Guard, proto::ECreatureType_Npc, "Guard", 99, 99);
        appear(Knight, proto::ECreatureType_Player, "Knight <img src=\"x.png\">", 100, 103);
        // The knight is announced last, so once it is in the storage the other two have been
        // handled as well. The player comes with the map replay.
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto pStorage = m_pSession->getCreatureStorage();
            return pStorage->getCreature(Knight) && pStorage->getPlayerCreature();
        }));
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        m_pController->setGameSession(m_pSession);
    }
    // Queues a create message as if it came from the game server. The creature is in the storage
    // once the queue has been worked off, hence the wait in playSession.
    void appear(quint32 Id, proto::ECreatureType Type, const char *Name, int X, int Y)
    {
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(
            TMap::message<proto::GameserverMessageCreateOnMap>([&](proto::GameserverMessageCreateOnMap &Create) {
                Create.mutable_position()->set_x(X);
                Create.mutable_position()->set_y(Y);
                Create.mutable_position()->set_z(7);
                Create.set_stack_position(1);
                auto *pCreature = Create.mutable_object()->MutableExtension(proto::CreatureData::creature_data);
                pCreature->set_creature_id(Id);
                pCreature->set_creature_type(Type);
                pCreature->set_name(Name);
                pCreature->set_health_percent(100);
                pCreature->mutable_outfit()->set_outfit_type_id(TMap::CreatureOutfit);
            }));
    }
    // Gives the ids in row order, so one comparison checks both the filtering and the sorting.
    std::vector<quint32> listedIds() const
    {
        std::vector<quint32> ids;
        for (QObject *pEntry : m_pController->getEntryObjects())
            ids.push_back(static_cast<TBattleListEntryQmlInformation *>(pEntry)->creatureID());
        return ids;
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto &pAction : m_Published)
            types.push_back(pAction->getType());
        return types;
    }
    // Gives 0 for an action that is no creature action, which is also what a cleared highlight
    // carries, so a 0 alone does not tell the two apart. An index past the end throws from at().
    quint32 publishedCreature(std::size_t Index) const
    {
        const auto pAction = std::dynamic_pointer_cast<input::TGameActionCreature>(m_Published.at(Index));
        return pAction ? pAction->getCreatureId() : 0;
    }
    // Invoking a signal by name emits it, so the controller is reached the same way as from QML.
    // Name and argument type must match the signal's declaration, or the call returns false and
    // the assertion fails.
    void emitFromView(const char *Signal, int CreatureId)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pView, Signal, Q_ARG(int, CreatureId)));
    }
    // Button and modifiers are cast to int because a call by name needs the argument types the
    // view's signal declares.
    void clickInView(int CreatureId, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pView, "creatureClicked", Q_ARG(int, static_cast<int>(CreatureId)),
                                              Q_ARG(int, static_cast<int>(Button)),
                                              Q_ARG(int, static_cast<int>(Modifiers))));
    }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject *pEntry : instances::ContextMenu->entries())
            texts.append(static_cast<TContextMenuEntryItem *>(pEntry)->text());
        return texts;
    }

    QTranslator m_English;
    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    testsupport::TReplayTestSessionMaker m_SessionMaker;
    // The initializer uses m_SessionMaker, so the maker must stay declared above it.
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession = m_SessionMaker.makeSession();
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::unique_ptr<TBattleListController> m_pController;
    // Borrowed from m_pController and not deleted here; it must not be used once TearDown has
    // reset the controller.
    QQuickItem *m_pView = nullptr;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TBattleListControllerTest, TheRowsFollowTheSessionAndAnUnchangedFrameTellsNobody)
{
    playSession();
    // Watches the model as a whole, which is replaced when the set of rows changes. A change
    // inside a row is announced by that row's own valuesChanged.
    QSignalSpy replaced(m_pView, SIGNAL(battleListObjectsModelChanged()));
    m_pController->triggerUpdate();
    // This is the order of arrival, because the default sort is display time ascending.
    EXPECT_EQ(listedIds(), (std::vector<quint32>{Rat, Guard, Knight}));
    EXPECT_EQ(replaced.count(), 1);
    auto *pRat = static_cast<TBattleListEntryQmlInformation *>(m_pController->getEntryObjects().at(0));
    EXPECT_EQ(pRat->creatureName(), QStringLiteral("Rat"));
    EXPECT_EQ(pRat->statusIcons(), (QStringList{QString(), QString(), QString(), QString(), QString()}));
    auto *pListView = m_pView->findChild<QQuickItem *>(QStringLiteral("creaturesList"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pListView->property("count").toInt() == 3; }));
    QQuickItem *pViewer = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (pViewer = findItem(m_pView, QStringLiteral("appearanceInstanceSpriteViewer"))) != nullptr; }));
    ASSERT_NE(pViewer, nullptr);
    // The picture is filled in after its item exists, so it needs a wait of its own.
    EXPECT_TRUE(testsupport::waitUntil([&] { return pViewer->property("filled").toBool(); }))
        << "the creature's look from the generated appearances";

    // One spy per row, in row order: 0 rat, 1 guard, 2 knight. They stay on the current row
    // objects as long as the model is not replaced, which is why the count of replaced is checked
    // along with them.
    std::vector<std::unique_ptr<QSignalSpy>> valueChanges;
    for (QObject *pEntry : m_pController->getEntryObjects())
        valueChanges.push_back(std::make_unique<QSignalSpy>(pEntry, SIGNAL(valuesChanged())));
    m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
    m_pController->triggerUpdate();
    EXPECT_EQ(replaced.count(), 1) << "the same rows: the model stays";
    for (const auto &pSpy : valueChanges)
        EXPECT_EQ(pSpy->count(), 0);

    // Set on the stored creature directly, without a message. The row takes it over on the next
    // triggerUpdate: the row counts become 0, 1, 0 and the model count stays at 1.
    m_pSession->getCreatureStorage()->getCreature(Guard)->setHealthPercent(30);
    m_pController->triggerUpdate();
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(valueChanges[0]->count(), 0);
    EXPECT_EQ(valueChanges[1]->count(), 1) << "only the guard's row changed";
    EXPECT_EQ(valueChanges[2]->count(), 0);

    // Zero health takes the creature out of the list. The set of rows now differs, so the model is
    // replaced and its count goes from 1 to 2.
    m_pSession->getCreatureStorage()->getCreature(Rat)->setHealthPercent(0);
    m_pController->triggerUpdate();
    EXPECT_EQ(listedIds(), (std::vector<quint32>{Guard, Knight})) << "the dead rat leaves the list";
    EXPECT_EQ(replaced.count(), 2);
    // A picture is written when the variable names a directory; a run without it leaves no file.
    // Events are processed first so that the window can catch up with the shortened list.
    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        QCoreApplication::processEvents();
        m_Window.grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/battle-list-live.png");
    }
}

TEST_F(TBattleListControllerTest, FiltersAndTheSortMenuChangeTheWidgetsOwnOptions)
{
    playSession();
    QSignalSpy optionsChanged(m_pController.get(), &TBattleListController::optionsChanged);
    // The click changes the widget's own copy of the options and announces that once. The rows
    // follow on the next triggerUpdate.
    m_pController->onFilterButtonNPCsClicked();
    EXPECT_EQ(optionsChanged.count(), 1);
    EXPECT_FALSE(m_pController->showNPCs());
    m_pController->triggerUpdate();
    EXPECT_EQ(listedIds(), (std::vector<quint32>{Rat, Knight}));
    EXPECT_TRUE(m_pOptions->getBattleListWidgetOptions().m_ShowNPCs) << "the saved options wait for the close";

    m_pController->onShowConfigurationMenu();
    const QStringList texts = menuTexts();
    ASSERT_EQ(texts.size(), 8);
    EXPECT_EQ(texts.first(), QStringLiteral("Sort by Display Time Ascending")) << "a word, never an id";
    // Entry positions match the sort keys: entry 0 is ticked because the first key of the default
    // order is 0.
    EXPECT_TRUE(static_cast<TContextMenuEntryItem *>(instances::ContextMenu->entries().at(0))->checked());
    // Choosing entry 7 puts key 7 in front and keeps the earlier 0 behind it, which gives {7, 0}.
    Q_EMIT static_cast<TContextMenuEntryItem *>(instances::ContextMenu->entries().at(7))->triggered();
    EXPECT_EQ(m_pController->getBattleListWidgetOptions().m_BattleListSortOrder, (std::vector<int>{7, 0}));
    // R comes after K, so descending order starts with Rat. The guard is still filtered out.
    EXPECT_EQ(listedIds(), (std::vector<quint32>{Rat, Knight})) << "names descending: Rat, Knight";
    // Built from the widget's own copy, so it carries both the new order and the hidden NPCs.
    const config::TBattleListWidgetOptions toSave = m_pController->getBattleListWidgetOptionsToSave();
    EXPECT_EQ(toSave.m_BattleListSortOrder, (std::vector<int>{7, 0}));
    EXPECT_FALSE(toSave.m_ShowNPCs);

    // The menu is opened again because its ticks are looked at as of this opening, after the new
    // first key was chosen.
    m_pController->onShowConfigurationMenu();
    EXPECT_TRUE(static_cast<TContextMenuEntryItem *>(instances::ContextMenu->entries().at(7))->checked());
    // The edge case of an empty sort order, where there is no first key to tick. The options not
    // set here keep their defaults, and by default NPCs are shown.
    config::TBattleListWidgetOptions emptyOrder;
    emptyOrder.m_BattleListSortOrder.clear();
    emptyOrder.m_ContentHeight = 120;
    // Setting the stored options overwrites the widget's own copy, unsaved changes included: the
    // NPC filter from above is gone and the view gets the new content height.
    m_pOptions->setBattleListWidgetOptions(emptyOrder);
    EXPECT_TRUE(m_pController->showNPCs()) << "the saved options came back";
    EXPECT_EQ(m_pView->property("initialContentHeight").toInt(), 120);
    m_pController->onShowConfigurationMenu();
    for (QObject *pEntry : instances::ContextMenu->entries())
        EXPECT_FALSE(static_cast<TContextMenuEntryItem *>(pEntry)->checked()) << "no key, no tick";
}

TEST_F(TBattleListControllerTest, AClickRunsTheBoundActionAndTheContextMenuConsidersItsCreature)
{
    playSession();
    clickInView(Rat, Qt::LeftButton);
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeAttack}));
    EXPECT_EQ(publishedCreature(0), Rat);

    m_Published.clear();
    // Makes sure nothing counts as hovered, so that closing the menu has 0 to go back to. Whatever
    // this publishes is cleared, leaving m_Published to the menu alone.
    emitFromView("currentlyHoveredCreatureChanged", 0);
    m_Published.clear();
    // The right click publishes no attack. It opens the menu and highlights the menu's creature,
    // although the mouse is over no row.
    clickInView(Knight, Qt::RightButton);
    EXPECT_TRUE(instances::ContextMenu->isMouseShieldVisible());
    const QStringList texts = menuTexts();
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.first(), QStringLiteral("Attack"));
    EXPECT_TRUE(texts.contains(QStringLiteral("Copy Name")));
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeHighlightCreature}));
    EXPECT_EQ(publishedCreature(0), Knight) << "the menu's creature stays highlighted while the mouse is away";

    m_Published.clear();
    instances::ContextMenu->onRequestClose();
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeHighlightCreature}));
    EXPECT_EQ(publishedCreature(0), 0u) << "closed: back to the hovered nothing";
    m_Published.clear();
    // The menu is a shared instance, so a connection left over from this opening would also react
    // to later closes and change the highlight again.
    instances::ContextMenu->onRequestClose();
    EXPECT_TRUE(m_Published.empty()) << "the menu's end is heard once";

    // No creature was announced with the id 999, so the click has no creature to act on.
    clickInView(999, Qt::LeftButton);
    EXPECT_TRUE(m_Published.empty()) << "nothing to attack: nothing";
}

TEST_F(TBattleListControllerTest, HoveringHighlightsTheCreatureAndOwnsTheBattleListCursor)
{
    playSession();
    emitFromView("currentlyHoveredCreatureChanged", Rat);
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeHighlightCreature}));
    EXPECT_EQ(publishedCreature(0), Rat);
    EXPECT_EQ(instances::MouseCursor->currentRegion(), MouseCursorRegionBattleList);
    // The view reports 0 when the mouse is over no row. m_Published is not cleared in between, so
    // this second action is at index 1.
    emitFromView("currentlyHoveredCreatureChanged", 0);
    ASSERT_EQ(m_Published.size(), 2u);
    EXPECT_EQ(publishedCreature(1), 0u) << "the highlight goes";
    EXPECT_EQ(instances::MouseCursor->currentRegion(), MouseCursorRegionNone);
}

TEST_F(TBattleListControllerTest, ATargetPickedInTheListIsPublishedForItsCreature)
{
    playSession();
    emitFromView("creatureTargetSelected", Guard);
    ASSERT_EQ(publishedTypes(), (std::vector<int>{input::GameActionTypeTargetSelected}));
    // The type number and the class are checked separately, so an action of another class with the
    // same number would fail here.
    const auto pTarget = std::dynamic_pointer_cast<input::TGameActionTargetSelected>(m_Published.front());
    ASSERT_TRUE(pTarget);
}

TEST_F(TBattleListControllerTest, TutorialMarkersOnListedCreaturesReachTheirRows)
{
    playSession();
    // Markers go to rows that exist, so the list is built first. The knight is the third row in
    // the default order.
    m_pController->triggerUpdate();
    auto *pKnight = static_cast<TBattleListEntryQmlInformation *>(m_pController->getEntryObjects().at(2));
    // A marker names a place and a creature. This one is placed in the battle list and must reach
    // the knight's row; the next one names the rat but is placed on the world map, so the rat's
    // row must stay at 0, the id of a row without a marker.
    const auto marker = std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationBattleListGameActionContext>(),
        std::make_shared<input::TObjectCreatureGameActionContext>(Knight));
    const auto onTheMap = std::make_shared<input::TGameActionAddGUITutorialMarker>(
        std::make_shared<input::TLocationWorldMapGameActionContext>(),
        std::make_shared<input::TObjectCreatureGameActionContext>(Rat));
    m_pController->handleGameAction(onTheMap);
    m_pController->handleGameAction(marker);
    EXPECT_EQ(pKnight->tutorialMarkerID(), marker->getMarkerId());
    EXPECT_EQ(static_cast<TBattleListEntryQmlInformation *>(m_pController->getEntryObjects().at(0))->tutorialMarkerID(), 0)
        << "a marker on the map is not the list's";
    m_pController->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(pKnight->tutorialMarkerID(), 0);
}

TEST_F(TBattleListControllerTest, WithoutASessionNothingHappens)
{
    playSession();
    // Takes away a session that was already in use, so anything kept from it would show. Update,
    // click, hover and target selection are then tried in turn; none may publish, and no rows may
    // remain.
    m_pController->setGameSession(nullptr);
    m_pController->triggerUpdate();
    clickInView(Rat, Qt::LeftButton);
    emitFromView("currentlyHoveredCreatureChanged", Rat);
    emitFromView("creatureTargetSelected", Rat);
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_pController->getEntryObjects().isEmpty());
}

} // namespace
