/*
 * Drives the VIP widget's controller through its ways in, which are clicks, game actions and the
 * OK of its dialogs, and checks what comes out: menu entries, open dialogs, the order and filter
 * of the list, and the actions it publishes. The first fixture works on the id texts without
 * showing the widget and records each published action. The second puts the widget into a sidebar
 * of an exposed window with English texts, to check what the QML items show. In both, storage and
 * options are filled before the controller is built, because it reads them when it is created and
 * connected.
 */
#include "gamewindow/sidebar/TVipWidgetController.h"
#include <algorithm>
#include <memory>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include "TSidebarTestGameWindow.h"
#include "support/VisualDescendant.h"
#include "support/TEventLoop.h"
#include "support/QStringPrinting.h"
#include "support/TGameSessionDouble.h"
#include "support/TIdTextsTranslation.h"
#include "config/TClientOptions.h"
#include "config/TVipWidgetOptions.h"
#include "creatures/TVipStorage.h"
#include "game/TVipWidgetGameActionProvider.h"
#include "game/TPremiumTimeStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionOpenEditVipDialog.h"
#include "input/actions/TGameActionOpenEditVipGroupDialog.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "input/actions/TGameActionRequestVipGroupUpdate.h"
#include "input/actions/TGameActionSimple.h"
#include "input/MouseBindingTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/sidebar/TVipGroupInfo.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// The widget with its view on a session double holding a VIP list, in the id texts.
class TVipWidgetControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pSession->m_pVipStorage = m_pStorage;
        m_pSession->m_pVipWidgetGameActionProvider = m_pProvider;
        // The provider and m_pPremium share one object, so a test can grant premium later and the
        // next menu takes it into account.
        m_pProvider->setPremiumTimeStorage(m_pPremium);
        m_pMapper->addControlScheme(0, input::classicMouseBindings());
        // Mira is online and in group 3, Odo is offline and in none. The 3 after the list of
        // groups is how many more the player may add, the number the add dialog shows.
        m_pStorage->addOrUpdateVip(7, "Mira", "healer", 2, false, creatures::EVipState::Online, {3});
        m_pStorage->addOrUpdateVip(9, "Odo", "", 0, true, creatures::EVipState::Offline, {});
        m_pStorage->setVipGroups({{3, "Friends", true}, {4, "Guild", false}}, 3);
        // The global menu exists before any click, so a test can also check that it stayed empty.
        instances::ContextMenu = TContextMenuController::createInstance(&m_Engine, m_MenuWindow.contentItem(),
                                                                        std::make_shared<input::TEventFilterManager>());
    }
    void TearDown() override
    {
        // The widget goes before the menu it fills, and the pending deleteLater() calls are
        // carried out while the engine is still there.
        m_pWidget.reset();
        instances::ContextMenu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // WithSession counts only in the call that builds the widget; later calls return that widget
    // unchanged. A test without a session therefore passes false first and may then use plain
    // widget().
    TVipWidgetController &widget(bool WithSession = true)
    {
        if (!m_pWidget) {
            m_pWidget = std::make_unique<TVipWidgetController>(m_pOptions, m_pMapper, &m_Engine, &m_GameWindow);
            if (WithSession) {
                m_pWidget->connectToGameSession(m_pSession);
            }
            // Connected after the session, so only what a test itself causes is recorded. With the
            // widget as context object the connection ends when the widget does.
            QObject::connect(m_pWidget.get(), &TVipWidgetController::publishGameAction, m_pWidget.get(),
                             [this](std::shared_ptr<input::IGameAction> pAction) { m_Published.push_back(pAction); });
        }
        return *m_pWidget;
    }
    // For actions that consist of their type alone. Those that name a VIP or a group are built in
    // the test with their own class.
    void act(int Type) { widget().handleGameAction(std::make_shared<input::TGameActionSimple>(Type)); }
    QStringList menuTexts() const
    {
        QStringList texts;
        for (QObject *pEntry : instances::ContextMenu->entries()) {
            auto *pItem = static_cast<TContextMenuEntryItem *>(pEntry);
            // Only the first word is kept, which cuts the open placeholders off an id text:
            // "context_add_vip %1 %2" becomes "context_add_vip".
            texts << (pItem->isSeparator() ? QStringLiteral("-") : pItem->text().section(' ', 0, 0));
        }
        return texts;
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto &pAction : m_Published) {
            types.push_back(pAction->getType());
        }
        return types;
    }

    const testsupport::TIdTextsTranslation m_Texts;
    QQmlEngine m_Engine;
    QQuickItem m_GameWindow;
    QQuickWindow m_MenuWindow;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<creatures::TVipStorage> m_pStorage = std::make_shared<creatures::TVipStorage>();
    // Built from m_pStorage, which must therefore be declared above it.
    std::shared_ptr<game::TVipWidgetGameActionProvider> m_pProvider =
        std::make_shared<game::TVipWidgetGameActionProvider>(m_pStorage);
    // On a manual clock, so premium time does not run on by itself during a test.
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TVipWidgetController> m_pWidget;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TVipWidgetControllerTest, TheViewGetsTheControllerAndTheSortedList)
{
    QQuickItem *pItem = widget().getWidgetQuickItem();
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->property("widgetController").value<QObject *>(), &widget());
    EXPECT_EQ(pItem->property("vipModel").value<QObject *>(), &widget().proxy());
    // Two rows for two VIPs: without the group display the model has no rows for groups.
    EXPECT_EQ(widget().proxy().rowCount(), 2);
}

TEST_F(TVipWidgetControllerTest, AClickOnTheFreeAreaOffersOnlyTheListsEntries)
{
    widget().onWidgetClicked(Qt::RightButton, Qt::NoModifier);

    // Compared as a whole, so order and separators count too. Premium has not been granted, and
    // nothing that belongs to a single VIP may appear.
    EXPECT_EQ(menuTexts(), QStringList({"context_add_vip", "-", "context_sort_vip_by_name", "context_sort_vip_by_icon",
                                        "context_sort_vip_by_status", "context_hide_offline_vips",
                                        "context_show_vip_groups"}));
}

TEST_F(TVipWidgetControllerTest, AClickOnAnOnlineVipOffersItsEntriesAndPremiumAddsGroups)
{
    // Must come before the click, because the entries are chosen when the menu is filled.
    m_pPremium->updatePremiumTime(true, 0);

    widget().onVipOrGroupClicked("Mira", "Friends", Qt::RightButton, Qt::NoModifier);

    const QStringList texts = menuTexts();
    // front() needs a list that is not empty, so this check has to end the test if it fails.
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.front(), "context_edit_vip");
    EXPECT_TRUE(texts.contains("context_add_vip_group"));
    EXPECT_TRUE(texts.contains("context_edit_vip_group"));
    EXPECT_TRUE(texts.contains("context_remove_vip"));
}

TEST_F(TVipWidgetControllerTest, WithoutASessionClicksDoNothing)
{
    // The first call decides, so the widget() calls below use this same controller without a
    // session.
    widget(false).onWidgetClicked(Qt::RightButton, Qt::NoModifier);
    widget().onVipOrGroupClicked("Mira", "", Qt::RightButton, Qt::NoModifier);
    act(input::GameActionTypeOpenEditVipDialog);

    EXPECT_TRUE(instances::ContextMenu->entries().isEmpty());
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TVipWidgetControllerTest, TheAddGroupDialogNamesTheGroupsLeftOrTheMessageSaysNoneAre)
{
    act(input::GameActionTypeOpenAddVipGroupDialog);
    ASSERT_NE(widget().addGroupDialog().getDialogItem(), nullptr);
    // The 3 is the number of groups still allowed that SetUp() gave the storage.
    EXPECT_EQ(widget().addGroupDialog().getDialogItem()->property("caption").toString(),
              qtTrId("add_new_vip_group_caption").arg(3));
    EXPECT_EQ(widget().messageDialog().getDialogItem(), nullptr);
    widget().addGroupDialog().onOkClicked("Team");
    EXPECT_EQ(publishedTypes(), std::vector<int>({input::GameActionTypeAddNewVipGroup}));

    // With no group left the same action has to lead to the message, and the add dialog used
    // before must be closed.
    m_pStorage->setVipGroups({{3, "Friends", true}}, 0);
    act(input::GameActionTypeOpenAddVipGroupDialog);

    EXPECT_EQ(widget().addGroupDialog().getDialogItem(), nullptr);
    ASSERT_NE(widget().messageDialog().getDialogItem(), nullptr);
    EXPECT_EQ(widget().messageDialog().getDialogItem()->property("caption").toString(),
              qtTrId("no_more_userdefined_groups_caption"));
}

TEST_F(TVipWidgetControllerTest, EditingAVipOpensItsDialogAndOkPublishesTheEdit)
{
    // A name that is not in the list opens nothing, so the dialog cannot show an unknown VIP.
    widget().handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Nobody"));
    EXPECT_EQ(widget().editVipDialog().getDialogItem(), nullptr);

    widget().handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Mira"));
    QQuickItem *pDialog = widget().editVipDialog().getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    EXPECT_EQ(pDialog->property("vipName").toString(), "Mira");
    EXPECT_EQ(pDialog->property("vipIconID").toInt(), 2);
    widget().editVipDialog().onOkClicked(5, "healer", false);

    ASSERT_EQ(m_Published.size(), 1u);
    const auto pEdit = std::dynamic_pointer_cast<creatures::TGameActionRequestVipDataUpdate>(m_Published.front());
    ASSERT_TRUE(pEdit);
    // The dialog's OK passes icon, text and flag but no id. The 7 shows that the controller still
    // knows which VIP the dialog was opened for.
    EXPECT_EQ(pEdit->getVipData().characterId, 7u);
    EXPECT_EQ(pEdit->getVipData().iconId, 5);
}

TEST_F(TVipWidgetControllerTest, RenamingAGroupPublishesTheNewNameButNotAnEmptyOne)
{
    widget().handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("Nobody"));
    EXPECT_EQ(widget().editGroupDialog().getDialogItem(), nullptr);

    widget().handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("Friends"));
    ASSERT_NE(widget().editGroupDialog().getDialogItem(), nullptr);
    widget().editGroupDialog().onOkClicked("");
    EXPECT_TRUE(m_Published.empty());

    // Opened anew, so the second half does not depend on whether an OK with an empty name closes
    // the dialog.
    widget().handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("Friends"));
    widget().editGroupDialog().onOkClicked("Pals");
    ASSERT_EQ(m_Published.size(), 1u);
    const auto pRename = std::dynamic_pointer_cast<input::TGameActionRequestVipGroupUpdate>(m_Published.front());
    ASSERT_TRUE(pRename);
    // The action carries the id found under the old name, since the name itself is what changes.
    EXPECT_EQ(pRename->getGroupId(), 3);
    EXPECT_EQ(pRename->getGroupName(), "Pals");
}

TEST_F(TVipWidgetControllerTest, SortAndFilterActionsChangeTheListButWriteNoOptions)
{
    QSignalSpy optionsChanged(m_pOptions.get(), &config::TClientOptions::vipWidgetOptionsChanged);
    // layoutChanged stands for a new arrangement of the list; the count shows whether an action
    // really changed anything.
    QSignalSpy layoutChanged(&widget().proxy(), &QAbstractItemModel::layoutChanged);

    act(input::GameActionTypeSortVipListByState);
    act(input::GameActionTypeSortVipListByName);
    // Each sort goes to the front and the earlier one stays behind it to order equal rows: first
    // by state (2), then by name (0), gives 0, 2.
    EXPECT_EQ(widget().proxy().sortCriteria(), std::vector<int>({0, 2}));

    // Drops what sorting has emitted, so that only the two switches below are counted. The second
    // one asks for what is already set and must not rearrange the list.
    layoutChanged.clear();
    act(input::GameActionTypeVipListDisplaySettingOn);
    act(input::GameActionTypeVipListDisplaySettingOn);
    EXPECT_EQ(layoutChanged.count(), 1);
    EXPECT_TRUE(widget().proxy().hideOffline());
    // Odo is offline, which leaves Mira.
    EXPECT_EQ(widget().proxy().rowCount(), 1);

    act(input::GameActionTypeVipListShowGroupsOn);
    EXPECT_TRUE(widget().proxy().showGroups());
    act(input::GameActionTypeVipListShowGroupsOff);
    EXPECT_FALSE(widget().proxy().showGroups());
    // The list changes at once, but the options are written only by saveWidgetOptions().
    EXPECT_EQ(optionsChanged.count(), 0);
}

TEST_F(TVipWidgetControllerTest, TheOptionsAreReadAtStartAndWrittenOnSave)
{
    config::TVipWidgetOptions stored;
    stored.m_ContentHeight = 120;
    stored.m_VipSortOrder = {2, 1};
    stored.m_HideOfflineVips = true;
    stored.m_ShowGrouped = true;
    // Stored before widget() builds the controller, which takes its order and filters from here.
    m_pOptions->setVipWidgetOptions(stored);

    EXPECT_EQ(widget().proxy().sortCriteria(), std::vector<int>({2, 1}));
    EXPECT_TRUE(widget().proxy().hideOffline());
    EXPECT_TRUE(widget().proxy().showGroups());

    act(input::GameActionTypeSortVipListByName);
    act(input::GameActionTypeVipListDisplaySettingOff);
    widget().saveWidgetOptions();

    const config::TVipWidgetOptions &saved = m_pOptions->getVipWidgetOptions();
    // Sorting by name puts 0 in front of the stored 2, 1. Hiding was switched off by an action,
    // and the group display, which nobody touched, is written back as it was read.
    EXPECT_EQ(saved.m_VipSortOrder, std::vector<int>({0, 2, 1}));
    EXPECT_FALSE(saved.m_HideOfflineVips);
    EXPECT_TRUE(saved.m_ShowGrouped);
    // The player's height, which no column has changed here: the one the widget opened with.
    EXPECT_EQ(saved.m_ContentHeight, 120);
}

TEST_F(TVipWidgetControllerTest, ADoubleClickAndTheAddVipDialogPublishTheirActions)
{
    widget().onVipDoubleClicked("Mira");
    act(input::GameActionTypeOpenAddVipDialog);
    ASSERT_NE(widget().addVipDialog().getDialogItem(), nullptr);
    widget().addVipDialog().onOkClicked("Zed");

    // Exactly two actions: opening the add dialog publishes nothing, only its OK does.
    EXPECT_EQ(publishedTypes(),
              std::vector<int>({input::GameActionTypeOpenMessageToChatChannel, input::GameActionTypeAddNewVip}));
}

TEST_F(TVipWidgetControllerTest, ANewSessionRefillsTheListAndClosesTheSessionsDialogs)
{
    act(input::GameActionTypeOpenAddVipDialog);
    widget().handleGameAction(std::make_shared<input::TGameActionOpenEditVipGroupDialog>("Friends"));
    // With no group left the next action opens the message dialog, so dialogs of several kinds are
    // open when the session ends.
    m_pStorage->setVipGroups({{3, "Friends", true}}, 0);
    act(input::GameActionTypeOpenAddVipGroupDialog);
    ASSERT_NE(widget().editGroupDialog().getDialogItem(), nullptr);
    ASSERT_NE(widget().messageDialog().getDialogItem(), nullptr);

    // Having no session counts as a change too: the list empties, and dialogs that refer to the
    // old session's VIPs and groups must close.
    widget().connectToGameSession(nullptr);

    EXPECT_EQ(widget().proxy().rowCount(), 0);
    EXPECT_EQ(widget().addVipDialog().getDialogItem(), nullptr);
    EXPECT_EQ(widget().editGroupDialog().getDialogItem(), nullptr) << "the ended session's group stays to rename";
    EXPECT_EQ(widget().messageDialog().getDialogItem(), nullptr);
}

/// The widget in a sidebar of a real window, in the English texts the player reads.
class TVipWidgetInASidebarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() skips the test body but not TearDown(), whose resets have no
        // effect on pointers that were never filled.
        ASSERT_TRUE(m_English.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
        QCoreApplication::installTranslator(&m_English);
        shared::registerImageProviders(&m_Engine);
        QString errors;
        m_pWindow.reset(testsupport::createSidebarTestGameWindow(m_Engine, errors));
        ASSERT_NE(m_pWindow, nullptr) << errors.toStdString();
        m_pWindow->resize(900, 500);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pSidebars = std::make_unique<TSidebarManager>(
            &m_Engine, m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")),
            m_pWindow->findChild<QQuickItem *>(QStringLiteral("sidebarManager")));
        m_pSession->m_pVipStorage = m_pStorage;
        // Some names contain markup, which must come back unchanged in the items' text. Mira is in
        // both groups and Kel in none, so a grouped list shows Mira twice and needs a group for
        // those without one.
        m_pStorage->setVipGroups({{3, "Friends", true}, {4, "<b>Guild</b>", false}}, 3);
        m_pStorage->addOrUpdateVip(7, "Mira", "healer", 2, false, creatures::EVipState::Online, {3, 4});
        m_pStorage->addOrUpdateVip(9, "Odo", "", 0, true, creatures::EVipState::Offline, {3});
        m_pStorage->addOrUpdateVip(11, "<i>Kel</i>", "", 5, false, creatures::EVipState::Other, {});
        config::TVipWidgetOptions options;
        // Gives the list room for several rows; the view only creates the rows it has space for.
        options.m_ContentHeight = 200;
        options.m_VipSortOrder = {0};
        options.m_ShowGrouped = true;
        m_pOptions->setVipWidgetOptions(options);
        m_pWidget = std::make_unique<TVipWidgetController>(m_pOptions, m_pMapper, &m_Engine, m_pWindow->contentItem());
        m_pWidget->connectToGameSession(m_pSession);
        m_pSidebars->addWidgetToSidebar(0, m_pWidget.get());
    }
    void TearDown() override
    {
        // In reverse order of creation: the view leaves the sidebar and the window before these
        // are destroyed. The translator goes last, when no item is left that would read its texts
        // again.
        m_pWidget.reset();
        m_pSidebars.reset();
        m_pWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::removeTranslator(&m_English);
    }
    void saveScreenshot(const QString &Name) const
    {
        if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
            m_pWindow->grabWindow().save(folder + QLatin1Char('/') + Name);
        }
    }
    /// The texts the items named Name show, top to bottom.
    QStringList shownTexts(const QString &Name) const
    {
        QList<QQuickItem *> items;
        collect(m_pWidget->getWidgetQuickItem(), Name, items);
        // Child items come in an order that need not match the screen, so they are sorted by
        // height. Positions are mapped to the scene because the items have different parents,
        // whose own coordinates cannot be compared.
        std::sort(items.begin(), items.end(), [](QQuickItem *pA, QQuickItem *pB) {
            return pA->mapToScene(QPointF()).y() < pB->mapToScene(QPointF()).y();
        });
        QStringList texts;
        for (QQuickItem *pItem : items) {
            texts << pItem->property("text").toString();
        }
        return texts;
    }
    // Walks the visual children, since rows of a list view need not be QObject children of the
    // view, and goes below items that do not match as well. isVisible() is false for an item whose
    // parent is hidden, so only rows that are switched on are gathered.
    static void collect(QQuickItem *pItem, const QString &Name, QList<QQuickItem *> &Items)
    {
        for (QQuickItem *pChild : pItem->childItems()) {
            if (pChild->objectName() == Name && pChild->isVisible()) {
                Items << pChild;
            }
            collect(pChild, Name, Items);
        }
    }

    QTranslator m_English;
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<TSidebarManager> m_pSidebars;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    std::shared_ptr<creatures::TVipStorage> m_pStorage = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<TVipWidgetController> m_pWidget;
};

TEST_F(TVipWidgetInASidebarTest, TheVipsStandUnderTheirGroupsAsPlainWords)
{
    QQuickItem *pView = m_pWidget->getWidgetQuickItem();
    // Three VIPs make four names, because Mira stands in two groups. The rows appear only after
    // the view has been laid out, hence the wait.
    ASSERT_TRUE(testsupport::waitUntil([&] { return shownTexts(QStringLiteral("vipNameText")).size() == 4; }));

    // Guild has id 4 and still stands above Friends with id 3, so ids do not decide the order; the
    // VIPs without a group come last.
    EXPECT_EQ(shownTexts(QStringLiteral("vipGroupName")),
              QStringList({"<b>Guild</b>", "Friends", qtTrId("vip_ungrouped_group_name")}));
    // qtTrId() returns the id itself when a text is missing, so the comparison above would pass
    // without any translation. This line makes sure that there is one.
    EXPECT_NE(qtTrId("vip_ungrouped_group_name"), "vip_ungrouped_group_name");
    EXPECT_EQ(shownTexts(QStringLiteral("vipNameText")), QStringList({"Mira", "Mira", "Odo", "<i>Kel</i>"}));
    EXPECT_EQ(pView->property("caption").toString(), qtTrId("vip_caption"));
    EXPECT_NE(qtTrId("vip_caption"), "vip_caption");
    saveScreenshot(QStringLiteral("vip-widget.png"));
}

TEST_F(TVipWidgetInASidebarTest, TheEditDialogOffersTheIconsAndTheGroupsByName)
{
    m_pWidget->handleGameAction(std::make_shared<input::TGameActionOpenEditVipDialog>("Mira"));
    QQuickItem *pDialog = m_pWidget->editVipDialog().getDialogItem();
    ASSERT_NE(pDialog, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // A visible dialog is not enough: the list of groups is laid out later, and its height of
        // 30 is taken as the sign that it is ready to be checked and pictured.
        QQuickItem *pList = testsupport::visualDescendant(pDialog, QStringLiteral("vipGroupsList"));
        return pDialog->isVisible() && pList && pList->height() == 30;
    }));

    EXPECT_EQ(pDialog->property("caption").toString(), qtTrId("edit_vip_caption"));
    EXPECT_NE(qtTrId("edit_vip_caption"), "edit_vip_caption");
    EXPECT_NE(testsupport::visualDescendant(pDialog, QStringLiteral("vipIconButton10")), nullptr);
    saveScreenshot(QStringLiteral("edit-vip-dialog.png"));
}

} // namespace
