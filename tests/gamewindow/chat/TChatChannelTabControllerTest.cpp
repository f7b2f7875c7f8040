/*
 * Tests the model behind the row of chat tabs: which tab is current, how background tabs are
 * highlighted, and how tabs are added, removed, moved and clicked. The model follows a channel
 * storage given to it by setChatChannelStorage, so most tests change the storage or one of its
 * channels and then look at the tabs. Highlights pass from flashing to updated without a further
 * call, so those tests wait for it. The local chat and the server log hold rows 0 and 1, and the
 * server channels X, Y and Z rows 2 to 4.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TEventLoop.h"
#include "support/TManualClock.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "gamewindow/chat/TChatChannelTabController.h"
#include "gamewindow/chat/TChatChannelTabRenderInfo.h"

namespace velmo::gamewindow {
namespace {

using chat::TChatChannelIdentifierBase;
using Tab = TChatChannelTabRenderInfo;

/// A storage with the local chat and the server log, and three server channels X, Y and Z
/// after them.
class TChatChannelTabControllerTest : public ::testing::Test
{
protected:
    TChatChannelTabControllerTest()
    {
        // Channel 1 takes the first letter, X, channel 2 takes Y and channel 3 takes Z.
        for (const quint16 id : {1, 2, 3}) {
            m_pStorage->openServerChannel(id, QStringLiteral("XYZ").mid(id - 1, 1), false, {}, {}, QDateTime());
        }
    }

    QStringList tabNames() const
    {
        QStringList names;
        for (int row = 0; row < m_Tabs.rowCount(); ++row) {
            names << m_Tabs.data(m_Tabs.index(row), TChatChannelTabController::ChannelNameRole).toString();
        }
        return names;
    }
    int highlightOf(int Row) const
    {
        return m_Tabs.data(m_Tabs.index(Row), TChatChannelTabController::TabHighlightRole).toInt();
    }
    // The row must exist, since at() does not accept an index out of range. Rows shift on a
    // removal, so tests fetch an identifier before removing its tab.
    std::shared_ptr<TChatChannelIdentifierBase> identifierOf(int Row) const
    {
        return m_Tabs.getAllIdentifiers().at(Row);
    }
    // Writes to the channel in the storage and not to the model, so the model has to notice the
    // line by itself.
    void addLineTo(int Row)
    {
        m_pStorage->findChannel(identifierOf(Row))
            ->addEntry(chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("line")));
    }

    /// The identifiers that currentChatChannelChanged reports from now on.
    std::shared_ptr<std::vector<std::shared_ptr<TChatChannelIdentifierBase>>> recordCurrentChanges()
    {
        // Shared with the lambda, which stays connected after this function has returned.
        auto pChanges = std::make_shared<std::vector<std::shared_ptr<TChatChannelIdentifierBase>>>();
        QObject::connect(
            &m_Tabs, &TChatChannelTabController::currentChatChannelChanged, &m_Tabs,
            [pChanges](std::shared_ptr<TChatChannelIdentifierBase> pIdentifier) { pChanges->push_back(pIdentifier); });
        return pChanges;
    }

    // Declared before m_Tabs and therefore destroyed after it.
    std::shared_ptr<chat::TChatChannelStorage> m_pStorage = std::make_shared<chat::TChatChannelStorage>(
        100, std::make_shared<chat::TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    TChatChannelTabController m_Tabs;
};

TEST_F(TChatChannelTabControllerTest, aStorageShouldBecomeOneTabPerChannelWithTheFirstCurrent)
{
    const auto pCurrent = recordCurrentChanges();
    m_Tabs.setChatChannelStorage(m_pStorage);
    EXPECT_EQ(m_Tabs.rowCount(), 5);
    // Skips the two built-in tabs and compares only the server channels.
    EXPECT_EQ(tabNames().mid(2), (QStringList{"X", "Y", "Z"}));
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);
    EXPECT_EQ(highlightOf(0), Tab::HighlightCurrent);
    EXPECT_EQ(*m_Tabs.getCurrentIdentifier(), chat::TLocalChatChannelIdentifier());
    ASSERT_EQ(pCurrent->size(), 2U) << "emptied first, then the first tab";
    EXPECT_FALSE(pCurrent->front());

    m_Tabs.setChatChannelStorage(nullptr);
    EXPECT_EQ(m_Tabs.rowCount(), 0);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), -1);
    // Opens a channel after the model was detached; a leftover connection would show up as a new
    // row.
    m_pStorage->openServerChannel(4, QStringLiteral("W"), false, {}, {}, QDateTime());
    EXPECT_EQ(m_Tabs.rowCount(), 0) << "the old storage is no longer followed";
}

TEST_F(TChatChannelTabControllerTest, aLineInABackgroundTabShouldFlashThenStayUpdatedUntilSeen)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    addLineTo(0);
    EXPECT_EQ(highlightOf(0), Tab::HighlightCurrent) << "the current tab never flashes";

    // Created after the line in the current tab, so only the change to row 3 is counted.
    QSignalSpy changed(&m_Tabs, &QAbstractItemModel::dataChanged);
    addLineTo(3);
    EXPECT_EQ(highlightOf(3), Tab::HighlightFlashing);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 3);
    // The flashing ends on its own after a while; waiting lets the event loop run until it does.
    ASSERT_TRUE(testsupport::waitUntil([&] { return highlightOf(3) == Tab::HighlightUpdated; }));

    // Making the tab current counts as seeing its line. The former current tab goes to no
    // highlight at all, not back to updated.
    m_Tabs.onMakeChannelWithRowIdCurrent(3);
    EXPECT_EQ(highlightOf(3), Tab::HighlightCurrent);
    EXPECT_EQ(highlightOf(0), Tab::HighlightNone);
}

TEST_F(TChatChannelTabControllerTest, aHiddenTabShouldLightItsScrollButton)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    // Makes the last tab current, so that rows 0 and 1, hidden on the left next, are both
    // background tabs.
    m_Tabs.onMakeChannelWithRowIdCurrent(4);
    QSignalSpy left(&m_Tabs, &TChatChannelTabController::leftButtonHighlightChanged);
    m_Tabs.setNumberOfHiddenTabs(2, 0);
    // Changing the hidden count is reported even though the highlight is still 0.
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), 0U);

    addLineTo(1);
    // The button takes on the state of the hidden tab: 2 while row 1 flashes, then 3 once it is
    // updated. Nothing is hidden on the right, so that side stays at 0.
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), 2U);
    EXPECT_EQ(left.count(), 2);
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), 0U);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Tabs.getLeftButtonHighlight() == 3U; }));
    EXPECT_EQ(left.count(), 3);

    // More than the five tabs there are. The count is capped on each side, so row 1 lies in both
    // hidden ranges and lights both buttons.
    m_Tabs.setNumberOfHiddenTabs(10, 10);
    EXPECT_EQ(m_Tabs.getLeftButtonHighlight(), 3U) << "every tab is hidden on both sides";
    EXPECT_EQ(m_Tabs.getRightButtonHighlight(), 3U);
    QSignalSpy right(&m_Tabs, &TChatChannelTabController::rightButtonHighlightChanged);
    m_Tabs.setNumberOfHiddenTabs(5, 5);
    EXPECT_EQ(right.count(), 0) << "10 was stored as the 5 tabs there are";
}

TEST_F(TChatChannelTabControllerTest, removingTabsShouldKeepACurrentChannelWherePossible)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    const auto pZ = identifierOf(4);
    m_Tabs.onMakeChannelWithRowIdCurrent(4);
    // The current tab is also the last one, so no tab moves up into row 4 and the choice falls
    // back to row 3.
    m_pStorage->removeChannel(pZ);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 3) << "the new last tab";
    EXPECT_EQ(highlightOf(3), Tab::HighlightCurrent);

    // Y has become current by the removal above. It is fetched now because its row changes in the
    // next step.
    const auto pY = identifierOf(3);
    const auto pCurrent = recordCurrentChanges();
    // Removes X, left of the current tab. Y stays current but slides from row 3 to row 2, and the
    // change is reported once with the same channel.
    m_pStorage->removeChannel(identifierOf(2));
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 2);
    ASSERT_EQ(pCurrent->size(), 1U);
    EXPECT_EQ(*pCurrent->front(), *pY);

    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    m_pStorage->removeChannel(pY);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0) << "a tab right of the current one changes nothing";
}

TEST_F(TChatChannelTabControllerTest, removingTheOnlyTabShouldLeaveNoneCurrent)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    // The local chat and the server log never leave the storage, but the model drops any tab.
    while (m_Tabs.rowCount() > 0) {
        // Calls the handler directly with whatever tab is first, so the current tab is the one
        // removed in every round.
        m_Tabs.onChatChannelRemoved(identifierOf(0));
    }
    EXPECT_EQ(m_Tabs.rowCount(), 0);
    EXPECT_EQ(m_Tabs.getCurrentRowId(), -1);
    EXPECT_FALSE(m_Tabs.getCurrentIdentifier());
}

// Source and target count from 0 within X, Y and Z; the test adds 2 to skip the built-in tabs.
struct TMoveCase
{
    int m_Source;
    int m_Target;
    QStringList m_Order;
    QString m_Current;
};

TEST_F(TChatChannelTabControllerTest, aMovedTabShouldBecomeTheOnlyCurrentTab)
{
    // Moves X from row 2 to row 4, then Z from row 4 to row 2. Both directions matter because Qt
    // counts the destination of a move before the row is taken out, which makes a move down differ
    // from a move up.
    for (const TMoveCase &move : {TMoveCase{0, 2, {"Y", "Z", "X"}, "X"}, TMoveCase{2, 0, {"Z", "X", "Y"}, "Z"}}) {
        TChatChannelTabController tabs;
        // Each case gets a new model on the same storage and so starts again from X, Y, Z.
        tabs.setChatChannelStorage(m_pStorage);
        // Rows 2 to 4 hold X, Y and Z; the first two stay put.
        tabs.onMakeChannelWithRowIdCurrent(3);
        // Y is current at this point and is the moved tab in neither case, so the move itself must
        // take the current state away from it.
        QSignalSpy moved(&tabs, &QAbstractItemModel::rowsMoved);
        tabs.moveTab(2 + move.m_Source, 2 + move.m_Target);
        ASSERT_EQ(moved.count(), 1);
        QStringList order;
        int currentTabs = 0;
        for (int row = 2; row < 5; ++row) {
            order << tabs.data(tabs.index(row), TChatChannelTabController::ChannelNameRole).toString();
            // Adds one for each highlighted row, which would reveal a former current tab that kept
            // its highlight.
            currentTabs += tabs.data(tabs.index(row), TChatChannelTabController::TabHighlightRole).toInt() == 1;
        }
        EXPECT_EQ(order, move.m_Order);
        EXPECT_EQ(tabs.getCurrentIdentifier()->getName(), move.m_Current);
        EXPECT_EQ(currentTabs, 1);
    }
}

TEST_F(TChatChannelTabControllerTest, tabsShouldCycleAndReportClicks)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    // Going back from row 0 wraps round to the last tab, and going on from there wraps to the
    // first.
    m_Tabs.onMakePreviousChannelCurrent();
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 4);
    m_Tabs.onMakeNextChannelCurrent();
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);

    const auto pCurrent = recordCurrentChanges();
    m_Tabs.onMakeChannelWithRowIdCurrent(0);
    EXPECT_EQ(pCurrent->size(), 1U) << "clicking the current tab again re-emits";

    QStringList clicks;
    QObject::connect(&m_Tabs, &TChatChannelTabController::chatChannelTabClicked, &m_Tabs,
                     [&clicks](std::shared_ptr<TChatChannelIdentifierBase> pIdentifier, Qt::MouseButton Button,
                               Qt::KeyboardModifiers Modifiers) {
                         clicks << QStringLiteral("%1 %2 %3").arg(pIdentifier->getName()).arg(Button).arg(Modifiers);
                     });
    m_Tabs.onChannelTabClicked(2, Qt::RightButton, Qt::ShiftModifier);
    // Row 7 does not exist, so this click must report nothing and the list keeps its single entry
    // for X.
    m_Tabs.onChannelTabClicked(7, Qt::LeftButton, 0);
    EXPECT_EQ(clicks, QStringList{QStringLiteral("X %1 %2").arg(Qt::RightButton).arg(Qt::ShiftModifier)});
}

TEST_F(TChatChannelTabControllerTest, aNewChannelShouldBecomeCurrentOnlyWhenTheChatControllerSaysSo)
{
    m_Tabs.setChatChannelStorage(m_pStorage);
    // Adds W as row 5 while the flag still has its initial value; the current tab stays where it
    // was.
    m_pStorage->openServerChannel(4, QStringLiteral("W"), false, {}, {}, QDateTime());
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 0);
    m_Tabs.setMakeNewTabsCurrent(true);
    m_pStorage->openServerChannel(6, QStringLiteral("V"), false, {}, {}, QDateTime());
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 6);
    // Channel 4 already has its tab in row 5, so opening it again switches from V in row 6 back to
    // that tab.
    m_pStorage->openServerChannel(4, QStringLiteral("W"), false, {}, {}, QDateTime());
    EXPECT_EQ(m_Tabs.getCurrentRowId(), 5) << "a reopened channel is made current";
}

} // namespace
} // namespace velmo::gamewindow
