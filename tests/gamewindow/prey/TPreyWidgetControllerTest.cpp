/*
 * Runs the prey widget in the sidebar of a test game window and checks its rows, its heights and
 * the actions its clicks give out. Messages pass through the prey handler into a storage that the
 * session double holds; connecting the widget to that session builds one entry per slot, and the
 * list in the widget draws a row for each. Rows and heights settle later than the data, so tests
 * wait for them before they look for parts or click. Options must be set before the widget is made
 * for it to start with their height.
 */
#include "gamewindow/prey/TPreyWidgetController.h"
#include <memory>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "TSidebarTestGameWindow.h"
#include "support/PreyDataMessages.h"
#include "support/SignalRecording.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "support/TIdTextsTranslation.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "input/actions/EGameActionType.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
using namespace velmo;
using namespace velmo::gamewindow;
using testsupport::waitUntil;

namespace {

namespace proto = protobuf::protocol;

/// The prey widget in the first sidebar of a game window, over a session whose prey slots the
/// prey handler fills as the server's messages would.
class TPreyWidgetControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QString errors;
        m_pWindow.reset(testsupport::createSidebarTestGameWindow(m_Engine, errors));
        ASSERT_NE(m_pWindow, nullptr) << errors.toStdString();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pWindow.get()));
        m_pSidebars = std::make_unique<TSidebarManager>(
            &m_Engine, m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")),
            m_pWindow->findChild<QQuickItem *>(QStringLiteral("sidebarManager")));
        config::TPreyWidgetOptions options;
        options.m_ContentHeight = 120;
        m_pOptions->setPreyWidgetOptions(options);
        m_pWidget = std::make_unique<TPreyWidgetController>(
            m_pOptions, m_pWindow->findChild<QQuickItem *>(QStringLiteral("gameWindow")), &m_Engine);
        m_pSession->m_pPreyStorage = m_pStorage;
        m_pActions = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
            m_pWidget.get(), &TPreyWidgetController::publishGameAction);
    }
    // The widget goes first, while the sidebar and window it sits in still exist. Objects marked
    // for later deletion would normally wait for the event loop, which no longer runs after the
    // test, so they are deleted here while the engine is still alive.
    void TearDown() override
    {
        m_pWidget.reset();
        m_pSidebars.reset();
        m_pWindow.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// As the widgets manager opens it: the session first, then into the first sidebar.
    void openWithSession()
    {
        m_pWidget->connectToGameSession(m_pSession);
        m_pSidebars->addWidgetToSidebar(0, m_pWidget.get());
    }

    // Without a creature name the message holds none, as for a locked or inactive slot. The bonus
    // is the same in each message: type 2, value 30 and grade 4.
    void receive(quint32 slot, int state, const char *monster = nullptr, quint32 timeLeft = 0)
    {
        proto::GameserverMessagePreyData message = testsupport::preyDataMessage(slot, state);
        if (monster) {
            testsupport::addPreyMonster(message, monster);
        }
        message.set_unlock_option(proto::EPreyUnlockOption_0);
        message.set_bonus_type(proto::EPreyBonusType_2);
        message.set_bonus_value(30);
        message.set_bonus_grade(4);
        message.set_time_left(timeLeft);
        m_Handler.handlePreyDataMessage(message);
    }

    QQuickItem *list() const { return m_pWidget->getWidgetQuickItem()->findChild<QQuickItem *>(QStringLiteral("preyList")); }
    QQuickItem *row(int index) const
    {
        QQuickItem *pRow = nullptr;
        // The list returns null for a row that has no item yet, and pRow also stays null if the
        // call fails. Callers have to wait for the rows first.
        QMetaObject::invokeMethod(list(), "itemAtIndex", Q_RETURN_ARG(QQuickItem *, pRow), Q_ARG(int, index));
        return pRow;
    }
    static QQuickItem *part(QQuickItem *pRow, const char *name)
    {
        return pRow ? pRow->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
    }
    // Takes the expected height of each row in slot order, where 0 also means that the row must be
    // invisible. {0, 22, 22} thus stands for a hidden first row and two shown ones. A row that
    // doesn't exist yet counts as not settled.
    bool rowsSettle(std::vector<int> heights) const
    {
        return waitUntil([&] {
            for (std::size_t i = 0; i < heights.size(); ++i) {
                QQuickItem *pRow = row(static_cast<int>(i));
                if (!pRow || pRow->height() != heights[i] || pRow->isVisible() != (heights[i] > 0)) {
                    return false;
                }
            }
            return true;
        });
    }
    /// Clicks the item at the list's horizontal middle, halfway down the item, once the sidebar
    /// holds it inside the window (the footer has a height only).
    void click(QQuickItem *pItem)
    {
        ASSERT_NE(pItem, nullptr);
        // Worked out anew on each call, because the sidebar may still be moving the widget. The x
        // comes from the list's middle mapped into the item, since the footer has no width of its
        // own to halve.
        const auto middle = [&] {
            return pItem->mapToScene(QPointF(pItem->mapFromItem(list(), QPointF(list()->width() / 2, 0)).x(),
                                             pItem->height() / 2));
        };
        ASSERT_TRUE(waitUntil([&] { return m_pWindow->contentItem()->contains(middle()); })) << "not in the window";
        QTest::mouseClick(m_pWindow.get(), Qt::LeftButton, Qt::NoModifier, middle().toPoint());
    }

    testsupport::TIdTextsTranslation m_Texts;
    testsupport::TTempBaseLayout m_Layout;
    // The options live in the temporary directory of m_Layout, which has to be declared before
    // them.
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    std::unique_ptr<TSidebarManager> m_pSidebars;
    std::unique_ptr<TPreyWidgetController> m_pWidget;
    std::shared_ptr<prey::TPreyStorage> m_pStorage = std::make_shared<prey::TPreyStorage>();
    prey::TPreyProtocolMessageHandler m_Handler{m_pStorage, testsupport::generatedAppearanceInstanceFactory()};
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::shared_ptr<std::vector<std::shared_ptr<input::IGameAction>>> m_pActions;
};

TEST_F(TPreyWidgetControllerTest, UnlockedSlotsGetRowsThatShowTheirPrey)
{
    receive(0, prey::STATE_LOCKED);
    receive(1, prey::STATE_INACTIVE);
    receive(2, prey::STATE_ACTIVE, "cave <i>rat</i>", 5400);
    openWithSession();
    ASSERT_EQ(m_pWidget->preyList().size(), 3);
    ASSERT_TRUE(rowsSettle({0, 22, 22}));
    QQuickItem *pWidgetItem = m_pWidget->getWidgetQuickItem();
    // The locked slot's row has height 0 and adds nothing, so two rows of 22 and a footer of 5
    // make 49.
    EXPECT_EQ(pWidgetItem->property("maxContentHeight").toInt(), 2 * 22 + 5) << "two rows and the footer";

    QQuickItem *pInactive = row(1);
    EXPECT_TRUE(part(pInactive, "noPreyPicture")->isVisible());
    EXPECT_FALSE(part(pInactive, "preyMonsterDisplay")->isVisible());
    EXPECT_EQ(part(pInactive, "preyName")->property("text").toString(), QStringLiteral("prey_inactive %1 %2"));
    EXPECT_EQ(part(pInactive, "timeLeftBar")->property("progressbarPercent").toDouble(), 0.0);
    EXPECT_EQ(part(pInactive, "bonusIcon")->property("source").toUrl().path(),
              QStringLiteral("/images/prey-bonus-none-small.png"));
    EXPECT_EQ(part(pInactive, "preyRowTooltip")->property("text").toString(),
              QStringLiteral("prey_widget_tooltip_inactive %1 %2"));

    QQuickItem *pActive = row(2);
    QQuickItem *pSprite = part(pActive, "preyMonsterDisplay");
    EXPECT_TRUE(pSprite->isVisible());
    EXPECT_FALSE(part(pActive, "noPreyPicture")->isVisible());
    EXPECT_EQ(pSprite->size(), QSizeF(18, 18));
    EXPECT_TRUE(pSprite->property("appearanceInstanceSpriteInfo").isValid());
    EXPECT_EQ(part(pActive, "preyName")->property("text").toString(), QStringLiteral("Cave <i>rat</i>"));
    EXPECT_EQ(part(pActive, "preyName")->property("textFormat").toInt(), Qt::PlainText) << "shown as written";
    // As a share of 7200 seconds, 5400 gives 0.75; the tooltip shows the same time as 01:30.
    EXPECT_DOUBLE_EQ(part(pActive, "timeLeftBar")->property("progressbarPercent").toDouble(), 0.75);
    EXPECT_EQ(part(pActive, "bonusIcon")->property("source").toUrl().path(),
              QStringLiteral("/images/prey-bonus-improved-xp-small.png"));
    // The server's name is shown as written, not as markup.
    const QString tooltip = part(pActive, "preyRowTooltip")->property("text").toString();
    // The tooltip is markup, unlike the row's name, so the tags in the creature's name are escaped
    // there to remain visible.
    EXPECT_TRUE(tooltip.startsWith(QStringLiteral("prey_hover_prey_view_active Cave &lt;i&gt;rat&lt;/i&gt; 01:30")))
        << tooltip.toStdString();
    // The bonus value 30 fills the first placeholder, and %2 stays because nothing is put in for
    // it.
    EXPECT_TRUE(tooltip.endsWith(QStringLiteral("<br>prey_bonus_description_bonus_xp 30 %2<br><br>"
                                                "prey_widget_tooltip_click_widget %1 %2")))
        << tooltip.toStdString();

    if (!qEnvironmentVariableIsEmpty("VELMO_SCREENSHOT_DIR")) {
        m_pWindow->grabWindow().save(qEnvironmentVariable("VELMO_SCREENSHOT_DIR") + "/prey-widget.png");
    }
}

TEST_F(TPreyWidgetControllerTest, ASlotThatGetsLockedCollapsesAndAllLockedKeepsTheMinimumHeight)
{
    receive(1, prey::STATE_INACTIVE);
    openWithSession();
    // Only slot 1 got a message, yet all three rows have their full height: a slot is hidden only
    // once it is locked.
    ASSERT_TRUE(rowsSettle({22, 22, 22}));
    for (quint32 slot = 0; slot < 3; ++slot) {
        receive(slot, prey::STATE_LOCKED);
    }
    ASSERT_TRUE(rowsSettle({0, 0, 0}));
    QQuickItem *pWidgetItem = m_pWidget->getWidgetQuickItem();
    // With all rows at 0 only the footer's 5 would be left, which is below the minimum of 38, so
    // the maximum is held at the minimum.
    EXPECT_TRUE(waitUntil([&] { return pWidgetItem->property("maxContentHeight").toInt() == 38; }));
    EXPECT_EQ(pWidgetItem->property("minContentHeight").toInt(), 38);
}

TEST_F(TPreyWidgetControllerTest, AClickOnARowOrTheFooterAsksForThePreyDialog)
{
    receive(0, prey::STATE_ACTIVE, "bat", 100);
    openWithSession();
    ASSERT_TRUE(rowsSettle({22, 22, 22}));
    click(row(0));
    // The footer belongs to the list view and is not one of its rows, so it is reached through the
    // list's property and not by index.
    QQuickItem *pFooter = list()->property("footerItem").value<QQuickItem *>();
    ASSERT_NE(pFooter, nullptr);
    click(pFooter);
    ASSERT_EQ(m_pActions->size(), 2u);
    for (const auto &pAction : *m_pActions) {
        EXPECT_EQ(pAction->getType(), input::GameActionTypeShowPrey);
    }
}

TEST_F(TPreyWidgetControllerTest, ASessionChangeReplacesTheRowsAndTheOptionsSetTheInitialHeight)
{
    QQuickItem *pWidgetItem = m_pWidget->getWidgetQuickItem();
    EXPECT_EQ(pWidgetItem->property("initialContentHeight").toInt(), 120);
    config::TPreyWidgetOptions options;
    options.m_ContentHeight = 77;
    m_pOptions->setPreyWidgetOptions(options);
    // A change of the options reaches the existing widget at once, without a new session or a
    // wait.
    EXPECT_EQ(pWidgetItem->property("initialContentHeight").toInt(), 77);

    QSignalSpy listChanged(m_pWidget.get(), &TPreyWidgetController::preyListChanged);
    m_pWidget->connectToGameSession(m_pSession);
    ASSERT_EQ(m_pWidget->preyList().size(), 3);
    // This pointer turns null by itself when the object is deleted, which shows below that the old
    // entries are gone as soon as the session changes.
    QPointer<QObject> pOld(m_pWidget->preyList().front());
    m_pWidget->connectToGameSession(nullptr);
    EXPECT_TRUE(m_pWidget->preyList().isEmpty());
    EXPECT_TRUE(pOld.isNull());
    // Each connection signals twice, once for emptying and once for filling, even if the list was
    // empty before or no session follows. Two connections therefore make 4.
    EXPECT_EQ(listChanged.count(), 4) << "emptied and filled, for each session";
    EXPECT_TRUE(waitUntil([&] { return list()->property("count").toInt() == 0; }));
}

} // namespace
