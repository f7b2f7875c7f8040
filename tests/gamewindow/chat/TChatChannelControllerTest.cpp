/*
 * Tests the list model that shows one chat channel in the console: its rows, selection, copying,
 * measured sizes, timestamps and tutorial markers. Tests fill a channel, give it to the model with
 * setChatChannel, and then change the channel, the options or the selection. They read the outcome
 * through the model's roles and getters, or through the signals it sends. The options object is
 * shared with the model, so a change to the timestamp option reaches rows that are already shown.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTextDocument>
#include "support/QStringPrinting.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "gamewindow/chat/TChatChannelController.h"

namespace velmo::gamewindow {
namespace {

using Controller = TChatChannelController;

// Each character equals its own index, so an expected range can be read straight off the text: 5
// to 10 is "56789".
const QString Digits = QStringLiteral("0123456789");

// The fixed time, 09:05, shows up in a row only while timestamps are on.
chat::TChatEntry systemLine(const QString &Text)
{
    return chat::TChatEntry(QDateTime(QDate(2026, 3, 4), QTime(9, 5)), Qt::white, Text);
}

class TChatChannelControllerTest : public ::testing::Test
{
protected:
    // Lines without their time, so a row's plain text is the line itself.
    TChatChannelControllerTest() { setTimestamps(false); }

    // The lines are added before the model knows the channel, so they arrive as one initial fill
    // and not as single insertions.
    std::shared_ptr<chat::TChatChannel> channelOf(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier,
                                                  int Lines, qint32 BacklogLimit = 100)
    {
        auto pChannel = std::make_shared<chat::TChatChannel>(BacklogLimit, std::move(pIdentifier));
        for (int line = 0; line < Lines; ++line) {
            pChannel->addEntry(systemLine(Digits));
        }
        return pChannel;
    }
    std::shared_ptr<chat::TChatChannel> localChat(int Lines, qint32 BacklogLimit = 100)
    {
        return channelOf(std::make_shared<chat::TLocalChatChannelIdentifier>(), Lines, BacklogLimit);
    }
    /// Row and view notifications in the order they come, as short words.
    void recordRowEvents()
    {
        // All three signals write to one list, which lets a test check their order relative to
        // each other; separate spies would only give counts.
        QObject::connect(&m_Model, &QAbstractItemModel::rowsRemoved, &m_Model,
                         [this](const QModelIndex &, int First, int Last) {
                             m_Events << QStringLiteral("removed %1-%2").arg(First).arg(Last);
                         });
        QObject::connect(&m_Model, &QAbstractItemModel::rowsInserted, &m_Model,
                         [this](const QModelIndex &, int First, int Last) {
                             m_Events << QStringLiteral("inserted %1-%2").arg(First).arg(Last);
                         });
        QObject::connect(&m_Model, &Controller::scrollViewToEnd, &m_Model, [this] { m_Events << "scroll"; });
    }
    QVariant dataOf(int Row, int Role) const { return m_Model.data(m_Model.index(Row), Role); }
    /// Each row's selection as "start-end".
    QStringList selections() const
    {
        // The end index is exclusive: "5-10" covers the characters 5 to 9. An unselected row reads
        // "0-0", but any range with equal ends is empty too, such as "1-1" right after a selection
        // is started.
        QStringList ranges;
        for (int row = 0; row < m_Model.rowCount(); ++row) {
            ranges << QStringLiteral("%1-%2")
                          .arg(dataOf(row, Controller::SelectionStartIndexRole).toInt())
                          .arg(dataOf(row, Controller::SelectionEndIndexRole).toInt());
        }
        return ranges;
    }
    // Copies the present options and changes one value, so the other message options keep their
    // settings. The constructor can call this because the members below are initialised before its
    // body runs.
    void setTimestamps(bool Shown)
    {
        config::TMessagesOptions options;
        options.assign(*m_pOptions->getMessagesOptions());
        options.setShowTimestampsInConsole(Shown);
        m_pOptions->setMessagesOptions(options);
    }

    // Must stay declared above m_Model, which is built from it; members are initialised in the
    // order of their declaration.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    Controller m_Model{m_pOptions};
    QStringList m_Events;
};

TEST_F(TChatChannelControllerTest, aTrimmedChannelShouldLoseItsTopRowAndGainOneAtTheBottom)
{
    // Three lines with a limit of three: the backlog is full, and each further line pushes out the
    // oldest.
    const auto pChannel = localChat(3, 3);
    recordRowEvents();
    m_Model.setChatChannel(pChannel);
    EXPECT_EQ(m_Events, (QStringList{"inserted 0-2", "scroll"}));

    m_Events.clear();
    pChannel->addEntry(systemLine(QStringLiteral("newest")));
    // The removal is reported before the insertion. Two rows are left after it, so the new line
    // lands in row 2.
    EXPECT_EQ(m_Events, (QStringList{"removed 0-0", "scroll", "inserted 2-2", "scroll"}));
    ASSERT_EQ(m_Model.rowCount(), 3);
    EXPECT_TRUE(dataOf(2, Controller::ChatTextRole).toString().contains(QStringLiteral("newest")));

    m_Events.clear();
    m_Model.setAutoScrollToEnd(false);
    pChannel->addEntry(systemLine(QStringLiteral("quiet")));
    EXPECT_EQ(m_Events, (QStringList{"removed 0-0", "inserted 2-2"}));

    m_Events.clear();
    // Auto scroll is still off from the step above, yet scrolls are expected here, because the
    // view has run empty. The three rows go in a single removal.
    pChannel->clear();
    pChannel->addEntry(systemLine(QStringLiteral("after clearing")));
    EXPECT_EQ(m_Events, (QStringList{"removed 0-2", "scroll", "inserted 0-0", "scroll"}))
        << "the first fill of an empty view always scrolls";
}

TEST_F(TChatChannelControllerTest, showingTheSameChannelAgainShouldOnlyScroll)
{
    const auto pChannel = localChat(2);
    m_Model.setChatChannel(pChannel);
    // Recording starts after the first fill, so the list holds only what the repeated call causes.
    recordRowEvents();
    QSignalSpy properties(&m_Model, &Controller::chatChannelPropertyChanged);
    m_Model.setChatChannel(pChannel);
    EXPECT_EQ(m_Events, QStringList{"scroll"});
    EXPECT_EQ(properties.count(), 0);

    // Passing null empties the model and detaches it; the line added next must not bring a row
    // back.
    m_Model.setChatChannel(nullptr);
    pChannel->addEntry(systemLine(QStringLiteral("unseen")));
    EXPECT_EQ(m_Model.rowCount(), 0) << "a channel no longer shown is no longer followed";
}

TEST_F(TChatChannelControllerTest, aDragShouldSelectFromTheAnchorToTheCursorAcrossRows)
{
    m_Model.setChatChannel(localChat(7));
    // The anchor is row 2, character 5. It stays put through every updateSelection until the next
    // startNewSelection.
    m_Model.startNewSelection(2, 5);
    m_Model.updateSelection(3, 5);
    // The cursor jumps from row 3 to row 5, as a fast drag does. Row 4 was never under it, yet
    // must be selected in full.
    m_Model.updateSelection(5, 5);
    EXPECT_EQ(selections(), (QStringList{"0-0", "0-0", "5-10", "0-10", "0-10", "0-5", "0-0"}));

    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // Pulling the cursor back from row 5 to row 3 alters rows 3, 4 and 5. Row 2 keeps "5-10", so
    // the one change signal starts at row 3.
    m_Model.updateSelection(3, 4);
    EXPECT_EQ(selections(), (QStringList{"0-0", "0-0", "5-10", "0-4", "0-0", "0-0", "0-0"}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 3);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 5);
    EXPECT_TRUE(m_Model.hasSelection());
    // Characters 5 to 9 of row 2 and 0 to 3 of row 3, with a line break between the rows.
    EXPECT_EQ(m_Model.getSelectedText(), QStringLiteral("56789\n0123"));

    // Past the anchor upwards, then down again below it.
    m_Model.updateSelection(0, 3);
    // With the cursor above the anchor the roles swap: row 0 is selected from the cursor to its
    // end, row 1 in full, and row 2 from its start to the anchor at 5.
    EXPECT_EQ(selections(), (QStringList{"3-10", "0-10", "0-5", "0-0", "0-0", "0-0", "0-0"}));
    m_Model.updateSelection(4, 2);
    EXPECT_EQ(selections(), (QStringList{"0-0", "0-0", "5-10", "0-10", "0-2", "0-0", "0-0"}));

    // A new start clears every old range and leaves an empty one at the new anchor, which does not
    // count as a selection.
    m_Model.startNewSelection(6, 1);
    EXPECT_EQ(selections(), (QStringList{"0-0", "0-0", "0-0", "0-0", "0-0", "0-0", "1-1"}));
    EXPECT_FALSE(m_Model.hasSelection());
}

TEST_F(TChatChannelControllerTest, copyingShouldJoinTheSelectedRowsWithoutATrailingBreak)
{
    // Keeps the actions themselves and not just their number, because type and text are read
    // below.
    std::vector<std::shared_ptr<input::IGameAction>> published;
    QObject::connect(&m_Model, &Controller::publishGameAction, &m_Model,
                     [&published](std::shared_ptr<input::IGameAction> pAction) { published.push_back(pAction); });
    m_Model.setChatChannel(localChat(0));
    m_Model.selectAll();
    EXPECT_FALSE(m_Model.hasSelection()) << "an empty channel has nothing to select";

    m_Model.setChatChannel(localChat(3));
    m_Model.selectAll();
    m_Model.copySelectionToClipboard();
    ASSERT_EQ(published.size(), 1U);
    const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(published.front());
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(pCopy->getType(), input::GameActionTypeCopyTextToClipboard);
    EXPECT_EQ(pCopy->getText(), Digits + "\n" + Digits + "\n" + Digits);
    // Unlike the copied text, the plain text of the whole channel ends each line with a break, the
    // last one included.
    EXPECT_EQ(m_Model.getAllPlainText(), Digits + "\n" + Digits + "\n" + Digits + "\n");

    // Row 1, from character 2 up to but not including 4.
    m_Model.selectTextPassage(1, 2, 4);
    EXPECT_EQ(m_Model.getSelectedText(), QStringLiteral("23"));
}

TEST_F(TChatChannelControllerTest, sizesShouldBeMeasuredAsTheViewLaysTheRowOutAndRemeasuredOnChanges)
{
    m_Model.setChatChannel(localChat(2));
    m_Model.setChatWidth(40);
    // Taken from the model so that the reference document below measures exactly the markup the
    // row shows.
    const QString html = dataOf(0, Controller::ChatTextRole).toString();
    // Repeats the layout of the row by hand: same font, same width and no margin, which
    // QTextDocument would otherwise add. If the font or margin used for the rows changes, this has
    // to change with it.
    QTextDocument document;
    document.setDefaultFont(QFont(QStringLiteral("Verdana"), 8, QFont::Bold));
    document.setDocumentMargin(0);
    document.setHtml(html);
    document.setTextWidth(40);
    const QSize expected(qRound(document.size().width()), qRound(document.size().height()));
    EXPECT_EQ(dataOf(0, Controller::SizeHintRole).toSize(), expected);

    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // Setting the width it already has must not trigger another measurement.
    m_Model.setChatWidth(40);
    EXPECT_EQ(changed.count(), 0);
    m_Model.setChatWidth(2000);
    ASSERT_EQ(changed.count(), 1);
    // One signal spans both rows, since a new width affects the size of each.
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
    EXPECT_LT(dataOf(0, Controller::SizeHintRole).toSize().height(), expected.height())
        << "the wide console fits the line on fewer rows";
}

TEST_F(TChatChannelControllerTest, turningTimestampsOnShouldRebuildEveryRowAtOnce)
{
    m_Model.setChatChannel(localChat(3));
    // Narrow enough that the added time forces another line break; on a wide console the height
    // might stay the same.
    m_Model.setChatWidth(60);
    const QSize before = dataOf(2, Controller::SizeHintRole).toSize();
    // Selects characters 2 to 5 of row 1, only to show at the end that rebuilding the rows drops
    // the selection.
    m_Model.startNewSelection(1, 2);
    m_Model.updateSelection(1, 6);
    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    setTimestamps(true);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 0);
    EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 2);
    // The third argument of dataChanged lists the roles concerned. Text and size must both be
    // named, or a view could keep the old height for the longer line.
    const auto roles = changed.at(0).at(2).value<QVector<int>>();
    EXPECT_TRUE(roles.contains(Controller::ChatTextRole));
    EXPECT_TRUE(roles.contains(Controller::SizeHintRole));
    EXPECT_TRUE(dataOf(2, Controller::ChatTextRole).toString().contains(QStringLiteral("09:05 ")));
    EXPECT_GT(dataOf(2, Controller::SizeHintRole).toSize().height(), before.height()) << "the longer line wraps more";
    EXPECT_EQ(selections(), (QStringList{"0-0", "0-0", "0-0"}));
}

// A channel set-up and the answers expected for it. The label only names the case in a failure
// message.
struct TChannelCase
{
    const char *m_Label;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pIdentifier;
    // Handed to setClosed before the channel is shown; the two flags after it are expectations.
    bool m_ClosedByServer;
    bool m_CanBeClosed;
    bool m_WritesToLocalChat;
};

TEST_F(TChatChannelControllerTest, theChannelsOwnKindShouldDecideWhatTheConsoleOffers)
{
    EXPECT_FALSE(m_Model.canBeClosed());
    EXPECT_TRUE(m_Model.writesToLocalChat()) << "without a channel";
    // Shared by the open and the closed case, so the closed flag alone makes the difference: once
    // the server has closed the channel, typed lines go to the local chat.
    const auto pTrade = std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade"));
    for (const TChannelCase &kind :
         {TChannelCase{"local chat", std::make_shared<chat::TLocalChatChannelIdentifier>(), false, false, true},
          TChannelCase{"server log", std::make_shared<chat::TServerLogChannelIdentifier>(), false, false, true},
          TChannelCase{"loot", std::make_shared<chat::TLootChannelIdentifier>(), false, false, true},
          TChannelCase{"server channel", pTrade, false, true, false},
          TChannelCase{"closed server channel", pTrade, true, true, true}}) {
        const auto pChannel = channelOf(kind.m_pIdentifier, 1);
        pChannel->setClosed(kind.m_ClosedByServer);
        m_Model.setChatChannel(pChannel);
        EXPECT_EQ(m_Model.canBeClosed(), kind.m_CanBeClosed) << kind.m_Label;
        EXPECT_EQ(m_Model.writesToLocalChat(), kind.m_WritesToLocalChat) << kind.m_Label;
    }

    QSignalSpy properties(&m_Model, &Controller::chatChannelPropertyChanged);
    // Changed on the channel, not on the model, to show that the model passes on property changes
    // of the channel it displays.
    m_Model.getChatChannel()->setServerLogSubscription(true);
    EXPECT_EQ(properties.count(), 1);
    EXPECT_TRUE(m_Model.isSubscribedToServerLog());
}

TEST_F(TChatChannelControllerTest, aTutorialMarkerShouldPointAtItsKeywordLink)
{
    auto pChannel = std::make_shared<chat::TChatChannel>(100, std::make_shared<chat::TLocalChatChannelIdentifier>());
    pChannel->addEntry(systemLine(QStringLiteral("first")));
    // An entry with a sender and a keyword in braces; the marker set below refers to that keyword.
    pChannel->addEntry(
        chat::TChatEntry(QDateTime(), Qt::white, QStringLiteral("Ada"), QStringLiteral("Ask for a {trade} now.")));
    m_Model.setChatChannel(pChannel);
    EXPECT_FALSE(dataOf(1, Controller::TutorialMarkerRole).isValid());

    QSignalSpy changed(&m_Model, &QAbstractItemModel::dataChanged);
    // Names the keyword without its braces. The call reports true because the second line holds
    // it.
    ASSERT_TRUE(pChannel->setTutorialMarker(7, QStringLiteral("trade")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_FALSE(dataOf(0, Controller::TutorialMarkerRole).isValid());
    const QVariant marker = dataOf(1, Controller::TutorialMarkerRole);
    // The role hands over a QObject that the caller has to delete, as done at the end. Its values
    // are read by property name.
    QObject *pMarker = marker.value<QObject *>();
    ASSERT_TRUE(pMarker);
    EXPECT_EQ(pMarker->property("tutorialMarkerID").toInt(), 7);
    // The index counts the text as displayed: "Ada: " is 5 characters and "Ask for a " is 10, so
    // the link starts at 15. The braces are not shown and do not count, which leaves a length of 5
    // for "trade".
    EXPECT_EQ(pMarker->property("startIndex").toInt(), QStringLiteral("Ada: Ask for a ").length());
    EXPECT_EQ(pMarker->property("length").toInt(), 5);
    delete pMarker;
}

} // namespace
} // namespace velmo::gamewindow
