/*
 * Drives the chat tab bar through real mouse events and checks what it shows, which row the tab
 * controller holds as current and which game actions are published. Most state changes start in
 * the channel storage or the controller and reach the tabs through the model, so the tests wait
 * for the view to catch up before they measure or click. Tabs are 96 wide and 16 high, and the
 * click points and scroll positions below are worked out from that. Nothing carries out a
 * published action unless a test does so itself.
 */
#include <QElapsedTimer>
#include "TChatConsoleViewFixture.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "support/DoubleClick.h"
#include "support/TLayoutWait.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"

namespace velmo::gamewindow {
namespace {

using namespace input;
using testsupport::waitUntil;

/// The channel tabs above the console and the channel buttons beside them.
class TChatTabBarViewTest : public TChatConsoleViewFixture
{
};

TEST_F(TChatTabBarViewTest, withoutControllerTheTabStripShouldBeEmptyAndTheChannelButtonsInert)
{
    EXPECT_EQ(tabList()->property("count").toInt(), 0);
    EXPECT_EQ(tabList()->property("currentIndex").toInt(), -1);
    for (const char *button : {"scrollChannelsLeftButton", "scrollChannelsRightButton"}) {
        EXPECT_EQ(stateOf(button), QStringLiteral("IDLE")) << button;
        EXPECT_TRUE(isHidden(button)) << button;
    }
    EXPECT_TRUE(isHidden("closeChannelButton"));
    EXPECT_TRUE(isHidden("subscribeServerMessagesButton"));
    EXPECT_TRUE(isShown("openChatChannelDialogButton"));
    EXPECT_TRUE(isShown("showIgnorelistButton"));

    // With no controller behind the view, these two buttons are visible but their clicks must lead
    // to no action.
    click("openChatChannelDialogButton");
    click("showIgnorelistButton");
    EXPECT_TRUE(m_Published.empty());
    EXPECT_FALSE(item("showIgnorelistButton")->property("flash").toBool());
}

TEST_F(TChatTabBarViewTest, theTabBarShouldStayAsHighAsTheTabsAndTheirOverlapWhateverAButtonMeasures)
{
    const int tabs = 16;
    const int overlap = 2;
    QQuickItem *bar = item("tabBar");
    QQuickItem *button = item("closeChannelButton");
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(button, nullptr);
    // A picture higher, then lower, than the bar.
    for (const qreal pictureHeight : {30.0, 10.0}) {
        SCOPED_TRACE(pictureHeight);
        button->setImplicitHeight(pictureHeight);
        // Lets the view work through the size change first; checked at once, the old heights could
        // pass by accident.
        testsupport::processEventsFor(50);
        EXPECT_EQ(chatProperty("tabBarHeight").toInt(), tabs + overlap);
        EXPECT_EQ(bar->height(), tabs + overlap);
        EXPECT_LE(button->height(), tabs + overlap);
        EXPECT_EQ(item("chatConsole")->y(), tabs) << "the tabs overlap the message frame";
    }
}

TEST_F(TChatTabBarViewTest, aHiddenTabWithNewsShouldFlashItsSidesButtonThenShowUpdateUntilVisited)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const auto conversations = openConversations(8);
    // Taken from the model rather than assumed to be 8, because the list also holds channels the
    // test did not open.
    const int count = tabs().rowCount();
    ASSERT_TRUE(waitUntil([&] { return tabList()->property("count").toInt() == count && isShown("scrollChannelsRightButton"); }));
    EXPECT_TRUE(isHidden("scrollChannelsLeftButton"));
    EXPECT_EQ(tabs().getCurrentRowId(), 0);

    // Added while row 0 is current and the strip is unscrolled, so the last tab is both unvisited
    // and out of sight to the right; only the button on that side may react.
    conversations.back()->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("psst")));
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("FLASHING"));
    EXPECT_EQ(stateOf("scrollChannelsLeftButton"), QStringLiteral("IDLE"));
    ASSERT_TRUE(waitUntil([&] { return stateOf("scrollChannelsRightButton") == QStringLiteral("UPDATE"); }));

    // Tab by tab to the right; the last step snaps the strip to its end.
    const qreal width = tabList()->width();
    const qreal contentWidth = tabList()->property("contentWidth").toReal();
    // The expected positions below rest on this width per tab, so the test stops here if it
    // changes.
    ASSERT_EQ(contentWidth, count * 96);
    std::vector<qreal> positions;
    // The limit of 20 ends the loop if the button never disappears.
    while (isShown("scrollChannelsRightButton") && positions.size() < 20) {
        click("scrollChannelsRightButton");
        positions.push_back(tabsScrolledBy());
    }
    std::vector<qreal> expected;
    // Full steps of 96 count only while the strip still fills its view. With a view of 400 and
    // content of 960, for instance, they run from 96 to 480, because 576 + 400 would exceed 960;
    // the final step then lands on 560.
    for (qreal x = 96; x + width <= contentWidth; x += 96) {
        expected.push_back(x);
    }
    expected.push_back(contentWidth - width);
    EXPECT_EQ(positions, expected);
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("IDLE")) << "a visible tab never lights a button";
    EXPECT_TRUE(isShown("scrollChannelsLeftButton"));

    // Checking the scroll offset as well stops the clicks at the left end even if the button is
    // still shown there.
    while (isShown("scrollChannelsLeftButton") && tabsScrolledBy() > 0) {
        click("scrollChannelsLeftButton");
    }
    EXPECT_EQ(tabsScrolledBy(), 0);
    // Scrolling the tab into sight did not mark it as read: once it is hidden again the button
    // reports it, and only making it current clears that.
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("UPDATE"));
    makeCurrent(conversations.back());
    EXPECT_EQ(stateOf("scrollChannelsRightButton"), QStringLiteral("IDLE"));
}

TEST_F(TChatTabBarViewTest, draggingTheFirstTabPastTheMiddleOfTheSecondShouldSwapThem)
{
    startController(chat::TChatModeManager::ChatModeOn);
    openConversations(2);
    ASSERT_TRUE(waitUntil([&] { return tabList()->property("count").toInt() == tabs().rowCount() && tab(1); }));
    const QString first = tabName(0);
    const QString second = tabName(1);
    // Row 1 is made current so that the press on row 0 has a visible effect.
    tabs().onMakeChannelWithRowIdCurrent(1);

    // The point 48, 8 is the centre of a 96 by 16 tab.
    QPoint at = tab(0)->mapToScene(QPointF(48, 8)).toPoint();
    QTest::mousePress(&m_Window, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_EQ(tabs().getCurrentRowId(), 0) << "a press makes the tab current, so the current tab is dragged";
    // The drag starts only beyond the threshold, and the tab follows from there: its right
    // edge passes the middle of the next tab (144) a few steps later.
    const auto moveBy = [&](int Steps) {
        for (int step = 0; step < Steps; ++step) {
            // The position is captured by reference and keeps adding up, so the second call
            // continues where the first one stopped.
            at += QPoint(8, 0);
            QTest::mouseMove(&m_Window, at);
        }
    };
    // The first tab's right edge starts at 96 and needs 48 more to reach 144. The mouse travels 7
    // * 8 = 56, but the part used up by the drag threshold does not move the tab.
    moveBy(7);
    EXPECT_EQ(tabName(0), first) << "not yet past the middle";
    // The mouse has now travelled 96 in all, enough to pass the middle even after the threshold.
    // The rows swap while the button is still held.
    moveBy(5);
    EXPECT_EQ(tabName(0), second);
    EXPECT_EQ(tabName(1), first);
    // The current row follows the dragged tab to its new place instead of staying at index 0.
    EXPECT_EQ(tabs().getCurrentRowId(), 1);
    QTest::mouseRelease(&m_Window, Qt::LeftButton, Qt::NoModifier, at);

    // Back in its delegate, the tab slides into its new slot.
    ASSERT_TRUE(waitUntil([&] {
        const QQuickItem *pLoader = tab(1)->findChild<QQuickItem *>(QStringLiteral("tabLoader"));
        // Both conditions are needed: the loader may already belong to its delegate again while it
        // is still sliding towards x = 0.
        return pLoader && pLoader->parentItem() == tab(1) && pLoader->x() == 0;
    }));
    EXPECT_EQ(tabName(1), first);
}

TEST_F(TChatTabBarViewTest, theCurrentTabShouldStayInSightWhenTheConsoleGetsNarrower)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const auto conversations = openConversations(4);
    const int count = tabs().rowCount();
    makeCurrent(conversations.back());
    const int current = tabs().getCurrentRowId();
    ASSERT_EQ(current, count - 1);
    // Measures the tab against the visible part of the strip: its x less the scroll offset must
    // not be negative, and its right edge must not pass the strip's width. A tab with no item yet
    // counts as out of sight, so this can be polled.
    const auto inSight = [&] {
        const QQuickItem *pTab = tab(current);
        const qreal left = pTab ? pTab->x() - tabsScrolledBy() : -1;
        return pTab && left >= 0 && left + pTab->width() <= tabList()->width();
    };
    ASSERT_TRUE(waitUntil([&] { return tabList()->property("count").toInt() == count && inSight(); }));
    ASSERT_TRUE(isHidden("scrollChannelsRightButton")) << "every tab fits at first";

    // As a smaller game window narrows the console, step by step.
    for (const qreal width : {400.0, 250.0}) {
        SCOPED_TRACE(width);
        const qreal before = tabList()->width();
        m_pChat->setWidth(width);
        // The strip's width follows the console's only after a layout pass, so the test waits for
        // it to shrink and then for the layout to settle before judging the scroll position.
        ASSERT_TRUE(waitUntil([&] { return tabList()->width() < before; }));
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        EXPECT_TRUE(inSight()) << "the strip is scrolled by " << tabsScrolledBy() << " of "
                               << tabList()->property("contentWidth").toReal() << " in "
                               << tabList()->width();
        EXPECT_TRUE(isShown("scrollChannelsLeftButton")) << "the tabs before it are hidden on the left";
    }
}

TEST_F(TChatTabBarViewTest, aRightClickOnATabShouldMakeItCurrentAndThenReportTheClick)
{
    startController(chat::TChatModeManager::ChatModeOn);
    openConversations(1);
    // A tab without a width has not been laid out yet, and the click point mapped from it could
    // miss.
    ASSERT_TRUE(waitUntil([&] { return tab(1) && tab(1)->width() > 0; }));
    // The current row as each click is reported.
    std::vector<std::pair<Qt::MouseButton, int>> clicks;
    QObject::connect(&tabs(), &TChatChannelTabController::chatChannelTabClicked, &tabs(),
                     [&](const auto &, Qt::MouseButton Button, Qt::KeyboardModifiers) {
                         // Reads the current row inside the signal. Had the click been reported
                         // before the tab became current, row 0 would be recorded here; comparing
                         // the whole list also rules out a second report.
                         clicks.emplace_back(Button, tabs().getCurrentRowId());
                     });

    QTest::mouseClick(&m_Window, Qt::RightButton, Qt::NoModifier, tab(1)->mapToScene(QPointF(48, 8)).toPoint());

    EXPECT_EQ(clicks, (std::vector<std::pair<Qt::MouseButton, int>>{{Qt::RightButton, 1}}));
    EXPECT_EQ(tabList()->property("currentIndex").toInt(), 1);
}

TEST_F(TChatTabBarViewTest, theChannelButtonsShouldFollowTheCurrentChannelAndActOnIt)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const auto storage = m_pSession->m_pChatChannelStorage;
    const auto conversation = storage->openPrivateConversation(QStringLiteral("Anna"));
    const auto serverLog = storage->openChannel(std::make_shared<chat::TServerLogChannelIdentifier>());
    // Looked up, not opened: the local chat is expected to exist once the controller has started.
    const auto localChat = storage->findChannel(std::make_shared<chat::TLocalChatChannelIdentifier>());
    struct TCase
    {
        const char *m_Description;
        std::shared_ptr<chat::TChatChannel> m_pChannel;
        bool m_Shown;
    };
    // The conversation comes last on purpose, because the loop leaves it current and the button
    // clicks further down act on the current channel.
    for (const TCase &test : {TCase{"local chat", localChat, false}, TCase{"server log", serverLog, false},
                              TCase{"conversation", conversation, true}}) {
        SCOPED_TRACE(test.m_Description);
        makeCurrent(test.m_pChannel);
        EXPECT_EQ(isShown("closeChannelButton"), test.m_Shown);
        EXPECT_EQ(isShown("subscribeServerMessagesButton"), test.m_Shown);
        EXPECT_EQ(isHidden("closeChannelButton"), !test.m_Shown);
    }

    // The session carries out what the buttons ask for; here the test plays its part.
    EXPECT_EQ(tooltipOf("subscribeServerMessagesButton"), QStringLiteral("chat_show_server_messages_tooltip"));
    // Drops whatever was published so far, so the comparison sees only the result of the next
    // click.
    m_Published.clear();
    click("subscribeServerMessagesButton");
    EXPECT_EQ(publishedTypes(), std::vector<int>{GameActionTypeSubscribeChatChannelToServerLog});
    conversation->setServerLogSubscription(true);
    // Leaving the conversation and coming back makes the button take its state from the channel
    // that has just become current, now with the subscription set.
    makeCurrent(localChat);
    makeCurrent(conversation);
    EXPECT_TRUE(item("subscribeServerMessagesButton")->property("checked").toBool());
    EXPECT_EQ(tooltipOf("subscribeServerMessagesButton"), QStringLiteral("chat_hide_server_messages_tooltip"));
    m_Published.clear();
    // The same button asks for the opposite action now that the conversation is subscribed.
    click("subscribeServerMessagesButton");
    click("openChatChannelDialogButton");
    click("showIgnorelistButton");
    // Clicked last, so that its action is the last one published and can be picked from the end of
    // the list below.
    click("closeChannelButton");
    EXPECT_EQ(publishedTypes(),
              (std::vector<int>{GameActionTypeUnsubscribeChatChannelFromServerLog, GameActionTypeGetChatChannelList,
                                GameActionTypeShowIgnorelist, GameActionTypeCloseChatChannel}));
    const auto pClose = std::dynamic_pointer_cast<TGameActionChatChannel>(m_Published.back());
    ASSERT_TRUE(pClose);
    // Compares the identifiers themselves and not the pointers, so an equal identifier in another
    // object also passes.
    EXPECT_TRUE(*pClose->getChannelIdentifier() == *conversation->getIdentifier());
}

// A double click on the close, as players make on every button: the current channel goes, and
// the one that comes up under the same button stays open.
TEST_F(TChatTabBarViewTest, theCloseDoubleClickedShouldCloseOneChannel)
{
    const TClosingClickGuard guard;
    startController(chat::TChatModeManager::ChatModeOn);
    const auto storage = m_pSession->m_pChatChannelStorage;
    const auto conversations = openConversations(3);
    // The session closes the channel as the close reaches it, as the client's does.
    QObject::connect(m_pController.get(), &TChatController::publishGameAction, m_pController.get(),
                     [storage](const std::shared_ptr<input::IGameAction> &pAction) {
                         // Other channel actions can have the same class, so the type is checked
                         // as well before anything is removed.
                         if (const auto pClose = std::dynamic_pointer_cast<TGameActionChatChannel>(pAction);
                             pClose && pClose->getType() == GameActionTypeCloseChatChannel) {
                             // Runs while the action is being published, so the closed channel is
                             // gone and another has become current by the time the second click
                             // arrives.
                             storage->removeChannel(pClose->getChannelIdentifier());
                         }
                     });
    // The middle one of three, so there is a neighbour on either side that a second close could
    // hit.
    makeCurrent(conversations.at(1));
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    ASSERT_TRUE(isShown("closeChannelButton"));
    m_Published.clear();

    // The centre is worked out once, before the first press, so both clicks land on the same spot
    // whatever the layout does in between.
    testsupport::doubleClick(m_Window, centreOf("closeChannelButton"), 150,
                             [this] { ASSERT_TRUE(testsupport::waitForLayout(m_Window)); });
    // Exactly one close action may come out of the two clicks; the lookups after it confirm that
    // it took the intended channel and spared both neighbours.
    EXPECT_EQ(publishedTypes(), std::vector<int>{GameActionTypeCloseChatChannel});
    EXPECT_EQ(storage->findChannel(conversations.at(1)->getIdentifier()), nullptr);
    EXPECT_NE(storage->findChannel(conversations.at(0)->getIdentifier()), nullptr);
    EXPECT_NE(storage->findChannel(conversations.at(2)->getIdentifier()), nullptr);
}

TEST_F(TChatTabBarViewTest, aFilteredMessageShouldLightTheIgnoreButtonForASecond)
{
    startController(chat::TChatModeManager::ChatModeOn);
    const QQuickItem *pButton = item("showIgnorelistButton");
    EXPECT_EQ(pButton->property("sourceUp").toString(), QStringLiteral("/images/console-buttonignore-up.png"));
    // Started before the message is reported, so the measured time cannot come out shorter than
    // the time the button was lit.
    QElapsedTimer lit;
    lit.start();
    m_pController->onMessageFiltered();
    EXPECT_EQ(pButton->property("sourceUp").toString(), QStringLiteral("/images/console-buttonignore-up-flash.png"));
    // The wait of up to 5000 is only a generous upper limit; the lower bound that follows checks
    // that the light lasts about a second.
    ASSERT_TRUE(waitUntil([&] { return !pButton->property("flash").toBool(); }, 5000));
    EXPECT_GE(lit.elapsed(), 900) << "its timer may end a little early, never much";
    EXPECT_EQ(pButton->property("sourceUp").toString(), QStringLiteral("/images/console-buttonignore-up.png"));
}

} // namespace
} // namespace velmo::gamewindow
