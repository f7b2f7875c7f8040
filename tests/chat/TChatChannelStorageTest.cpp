/*
 * Exercises the storage that keeps the chat channels, routes incoming texts to them and announces
 * what happened through signals. The fixture builds a storage with a small backlog and connects a
 * recorder to it. Tests feed texts in, then compare the channels' contents with the recorded
 * events. Taking the events also empties the recorder, so every check covers only what came since
 * the previous one, and some tests take them just to discard the traces of their setup. Local chat
 * and the server log exist from the start, so the fixture can look them up at once.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/TIdTextsTranslation.h"
#include "support/TManualClock.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatChannelTutorialMarker.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"

namespace velmo::chat {
namespace {

const QDateTime Noon(QDate(2026, 5, 1), QTime(12, 0));
const QColor Yellow(240, 240, 0);

// The default name is what recorded events show, so opening id 7 through this helper is recorded
// as "opened Trade". Tests that care about the id have to print it themselves.
std::shared_ptr<TChatChannelIdentifierBase> serverChannel(quint16 ChannelId, const char *Name = "Trade")
{
    return std::make_shared<TChannelIDChatChannelIdentifier>(ChannelId, QString::fromLatin1(Name));
}

/// The texts of a channel's entries, oldest first.
QStringList texts(const TChatChannel &Channel)
{
    QStringList result;
    // Ids are not positions. The first id moves up as old entries leave, and the end id is
    // exclusive: after six entries in a backlog of five the range is 1 to 6, and the loop reads
    // ids 1 to 5.
    for (TChatEntryID id = Channel.firstEntryId(); id < Channel.afterLastEntryId(); ++id) {
        result.append(Channel.entryAt(id).getText());
    }
    return result;
}

/// What the storage announces, as "<signal> <channel name>".
class TStorageEvents
{
public:
    explicit TStorageEvents(TChatChannelStorage &Storage)
    {
        // Each call makes a slot with its own event word, so one body serves four signals that all
        // carry an identifier. Only the pointer to the word is kept, which works because the
        // callers pass string literals.
        const auto record = [this](const char *Event) {
            return [this, Event](std::shared_ptr<TChatChannelIdentifierBase> pIdentifier) {
                // Both values go into one arg call, which fills the places in a single pass. With
                // two chained calls, a percent sign followed by a digit in the first value could
                // be taken for a place to fill.
                m_Events.append(QStringLiteral("%1 %2").arg(QLatin1String(Event), pIdentifier->getName()));
            };
        };
        QObject::connect(&Storage, &TChatChannelStorage::newChatChannelOpened, &m_Context, record("opened"));
        QObject::connect(&Storage, &TChatChannelStorage::chatChannelReopend, &m_Context, record("reopened"));
        QObject::connect(&Storage, &TChatChannelStorage::chatChannelRemoved, &m_Context, record("removed"));
        QObject::connect(&Storage, &TChatChannelStorage::entryAddedToChatChannel, &m_Context, record("entry"));
    }
    // Hands over the events so far and leaves an empty list, so a second call straight afterwards
    // returns nothing.
    QStringList take() { return std::exchange(m_Events, {}); }

private:
    // Receiver of all four connections. They end when it is destroyed, so no slot can run later
    // with a dangling pointer to the recorder. As a QObject it also keeps the recorder from being
    // copied, which would leave the slots writing to the first copy.
    QObject m_Context;
    QStringList m_Events;
};

class TChatChannelStorageTest : public ::testing::Test
{
protected:
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Members are initialised in the order they are declared, so the clock must stay above the
    // storage, and the storage above the recorder and the two channels. The 5 is the number of
    // entries a channel keeps, and several tests count on it.
    TChatChannelStorage m_Storage{5, std::make_shared<TClientChatEntryFactory>(m_pClock)};
    // Connected once the storage is complete, so the channels it starts with leave no "opened"
    // events for the tests to discard.
    TStorageEvents m_Events{m_Storage};
    // The lookup goes by equality of identifiers, so a freshly made one finds the channel.
    std::shared_ptr<TChatChannel> m_pLocalChat = m_Storage.findChannel(std::make_shared<TLocalChatChannelIdentifier>());
    std::shared_ptr<TChatChannel> m_pServerLog = m_Storage.getServerLogChannel();
};

TEST_F(TChatChannelStorageTest, aFullBacklogShouldDropItsOldestEntryBeforeAnnouncingTheNewOne)
{
    std::vector<QString> events;
    QObject context;
    // Both signals of the channel write into one list, because the test is about their order
    // relative to each other, which the storage's recorder does not show.
    QObject::connect(m_pLocalChat.get(), &TChatChannel::idRangeChanged, &context,
                     [&events](TChatEntryID first, TChatEntryID afterLast) {
                         events.push_back(QStringLiteral("range %1 %2").arg(first).arg(afterLast));
                     });
    QObject::connect(m_pLocalChat.get(), &TChatChannel::chatEntryAdded, &context,
                     [&events] { events.push_back(QStringLiteral("added")); });
    // The entries get ids 0 to 5. The sixth exceeds the backlog of five, so id 0 leaves and the
    // range becomes 1 to 6.
    for (int index = 1; index <= 6; ++index) {
        m_Storage.addLocalChatEntry(Noon, Yellow, QString::number(index), QStringLiteral("Gerda"), 0, 0);
    }
    EXPECT_EQ(events.back(), QStringLiteral("added"));
    // The new range comes directly before the last "added", so a listener that reacts to the new
    // entry already finds valid ids.
    EXPECT_EQ(events[events.size() - 2], QStringLiteral("range 1 6"));
    EXPECT_EQ(texts(*m_pLocalChat), (QStringList{"2", "3", "4", "5", "6"}));
    EXPECT_EQ(m_Events.take().size(), 6) << "each entry announced once";
}

TEST_F(TChatChannelStorageTest, clearingShouldKeepCountingIds)
{
    // A channel of its own with room for 100, so the ten entries push nothing out and only the
    // explicit removals below move the first id.
    TChatChannel channel(100, std::make_shared<TLocalChatChannelIdentifier>());
    for (int index = 0; index < 10; ++index) {
        channel.addEntry(TChatEntry(Noon, Yellow, QString::number(index)));
    }
    for (int index = 0; index < 3; ++index) {
        channel.removeOldestEntry();
    }
    ASSERT_EQ(channel.firstEntryId(), 3);
    ASSERT_EQ(channel.afterLastEntryId(), 10);
    // Clearing moves the first id up to the end id instead of starting again at 0. An id
    // remembered from before the clearing therefore cannot point at a newer entry.
    channel.clear();
    EXPECT_EQ(channel.entryCount(), 0);
    EXPECT_EQ(channel.firstEntryId(), 10);
    EXPECT_EQ(channel.afterLastEntryId(), 10);
    // The range must stay at 10 to 10 here. If the first id moved on regardless, it would pass the
    // end id and the next entry could not be read at 10.
    channel.removeOldestEntry(); // nothing to remove
    channel.addEntry(TChatEntry(Noon, Yellow, QStringLiteral("next")));
    EXPECT_EQ(channel.entryAt(10).getText(), QStringLiteral("next"));
    // Only id 10 is valid now. The ids on both sides of it, one already gone and one not yet given
    // out, have to throw.
    EXPECT_THROW(channel.entryAt(9), std::out_of_range);
    EXPECT_THROW(channel.entryAt(11), std::out_of_range);
}

TEST_F(TChatChannelStorageTest, anIntroductionShouldComeWithTheFirstOpeningOnlyAndUnannounced)
{
    // Ids 7, 5 and 6 bring an introduction and id 8 brings none. No translation is installed in
    // this test, so the expected texts are the bare text ids.
    const struct
    {
        quint16 m_ChannelId;
        QStringList m_Introduction;
    } cases[] = {{7, {"chat_help_channel_introduction"}},
                 {5, {"chat_advertising_channel_introduction"}},
                 {6, {"chat_advertising_channel_introduction"}},
                 {8, {}}};
    for (const auto &opening : cases) {
        const auto pChannel = m_Storage.openChannel(serverChannel(opening.m_ChannelId));
        EXPECT_EQ(texts(*pChannel), opening.m_Introduction) << opening.m_ChannelId;
        // The introduction is already in the channel, yet "opened" is the sole event. An "entry"
        // event for it would make this comparison fail.
        EXPECT_EQ(m_Events.take(), QStringList{"opened Trade"}) << opening.m_ChannelId;
        // A second, equal identifier has to lead to the same channel object, not to a new one
        // beside it.
        EXPECT_EQ(m_Storage.openChannel(serverChannel(opening.m_ChannelId)), pChannel);
        EXPECT_EQ(texts(*pChannel), opening.m_Introduction) << "none the second time";
        EXPECT_EQ(m_Events.take(), QStringList{"reopened Trade"});
        m_Storage.removeChannel(serverChannel(opening.m_ChannelId));
        // Drops the "removed" event, so the next row starts with an empty recorder.
        m_Events.take();
    }
}

TEST_F(TChatChannelStorageTest, privateEntriesShouldGoToTheirConversationOrTheLocalChat)
{
    m_Storage.addPrivateEntry(Noon, Yellow, QStringLiteral("Gerda"), QStringLiteral("psst"), QStringLiteral("Gerda"),
                              20, 7);
    EXPECT_EQ(texts(*m_pLocalChat), QStringList{"psst"});
    // The two are local chat and the server log.
    EXPECT_EQ(m_Storage.channelCount(), 2) << "no conversation is opened for it";

    // Opening the conversation does not move earlier texts into it: "psst" stays in local chat and
    // only "again" arrives here.
    const auto pConversation = m_Storage.openPrivateConversation(QStringLiteral("Gerda"));
    m_Storage.addPrivateEntry(Noon, Yellow, QStringLiteral("Gerda"), QStringLiteral("again"), QStringLiteral("Gerda"),
                              20, 8);
    // The open conversation belongs to "Gerda", so the lower-case partner has none and the text
    // falls back to local chat.
    m_Storage.addPrivateEntry(Noon, Yellow, QStringLiteral("gerda"), QStringLiteral("other"), QStringLiteral("gerda"),
                              20, 9);
    EXPECT_EQ(texts(*pConversation), QStringList{"again"});
    EXPECT_EQ(pConversation->entryAt(0).getStatementId(), 8u);
    EXPECT_EQ(texts(*m_pLocalChat), (QStringList{"psst", "other"})) << "partners' names are case-sensitive";
}

TEST_F(TChatChannelStorageTest, channelMessagesShouldReachOpenChannelsAndNoticesTheServerLogOtherwise)
{
    const auto pTrade = m_Storage.openServerChannel(8, QStringLiteral("Trade"), false, {}, {}, Noon);
    const auto pClosed = m_Storage.openServerChannel(9, QStringLiteral("Quiet"), false, {}, {}, Noon);
    // Closing keeps the channel in the storage, marks it closed and adds a message to it. The
    // entry sent to id 9 below therefore meets a channel that exists but takes no more player
    // texts.
    m_Storage.closeServerChannel(9);
    EXPECT_TRUE(pClosed->isClosed());
    EXPECT_EQ(texts(*pClosed), QStringList{"chat_channel_closed_message"});
    pTrade->setServerLogSubscription(true);
    // Discards the events of opening and closing, so the next check sees only the three texts that
    // must vanish.
    m_Events.take();

    m_Storage.addChannelEntry(Noon, Yellow, 9, QStringLiteral("into the closed"), QStringLiteral("Gerda"), 20, 1);
    m_Storage.addChannelEntry(Noon, Yellow, 42, QStringLiteral("into nothing"), QStringLiteral("Gerda"), 20, 1);
    // For a channel that is not there an event notice is dropped, while the plain notice sent to
    // the same id further down ends up in the server log.
    m_Storage.addChannelEventNotice(Noon, Yellow, 42, QStringLiteral("Gerda joined"));
    EXPECT_TRUE(m_Events.take().isEmpty()) << "dropped";

    m_Storage.addChannelNotice(Noon, Yellow, 42, QStringLiteral("unknown channel"));
    m_Storage.addChannelNotice(Noon, Yellow, 8, QStringLiteral("trade notice"));
    m_Storage.addChannelEventNotice(Noon, Yellow, 8, QStringLiteral("Gerda joined"));
    m_Storage.addChannelEntry(Noon, Yellow, 8, QStringLiteral("sell"), QStringLiteral("Gerda"), 20, 3);
    // Following works one way. Trade receives what the server log receives, but Trade's own
    // notices and texts do not show up in the server log.
    EXPECT_EQ(texts(*m_pServerLog), QStringList{"unknown channel"});
    EXPECT_EQ(texts(*pTrade), (QStringList{"unknown channel", "trade notice", "Gerda joined", "sell"}));
    EXPECT_EQ(pTrade->entryAt(3).getKind(), TChatEntry::PlayerText);
    EXPECT_EQ(pTrade->entryAt(3).getStatementId(), 3u);
    // The first two events come from the single notice for id 42, which goes to the server log and
    // then to its follower Trade. The other three are the texts addressed to id 8.
    EXPECT_EQ(m_Events.take(), (QStringList{"entry chat_channel_name_server_log", "entry Trade", "entry Trade",
                                            "entry Trade", "entry Trade"}))
        << "the server log's subscribers in channel order";

    // Opening by identifier brings back the very channel that was closed and lifts its closed
    // state.
    EXPECT_EQ(m_Storage.openChannel(serverChannel(9, "Quiet")), pClosed);
    EXPECT_FALSE(pClosed->isClosed()) << "reopened";
}

TEST_F(TChatChannelStorageTest, anNpcLineShouldReopenTheNpcChannelAfterItWasRemoved)
{
    // The same identifier serves for removing and for finding, although the storage holds a
    // different channel object after the reopening.
    const auto npcChannel = std::make_shared<TNpcChatChannelIdentifier>();
    m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("Hello"), QStringLiteral("Oswald"));
    m_Storage.removeChannel(npcChannel);
    m_Events.take();
    m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("Welcome back"), QStringLiteral("Oswald"));
    m_Storage.addOwnNpcEntry(Noon, Yellow, QStringLiteral("trade"), QStringLiteral("Knight"), 30);
    // The first line after the removal opens the channel, and the second finds it open and is
    // announced as "reopened". Every NPC line thus causes two events, an opening and an entry.
    EXPECT_EQ(m_Events.take(), (QStringList{"opened chat_channel_name_npcs", "entry chat_channel_name_npcs",
                                            "reopened chat_channel_name_npcs", "entry chat_channel_name_npcs"}));
    const auto pNpc = m_Storage.findChannel(npcChannel);
    // "Hello" went away with the removed channel, so the new one starts with the line that opened
    // it.
    EXPECT_EQ(texts(*pNpc), (QStringList{"Welcome back", "trade"}));
    EXPECT_EQ(pNpc->entryAt(0).getKind(), TChatEntry::NamedSpeakerText);
    EXPECT_EQ(pNpc->entryAt(1).getSpeakerLevel(), 30u);
    EXPECT_EQ(pNpc->entryAt(1).getStatementId(), 0u);
}

TEST_F(TChatChannelStorageTest, localChatShouldKeepLevelsOnlyForPlayers)
{
    // A level of 0 marks a speaker who is not a player, so the entry becomes a named speaker's
    // text and its statement id 5 is stored as 0. The next line has level 20 and keeps its id 6.
    m_Storage.addLocalChatEntry(Noon, Yellow, QStringLiteral("grr"), QStringLiteral("Rat"), 0, 5);
    m_Storage.addLocalChatEntry(Noon, Yellow, QStringLiteral("hi"), QStringLiteral("Gerda"), 20, 6);
    EXPECT_EQ(m_pLocalChat->entryAt(0).getKind(), TChatEntry::NamedSpeakerText);
    EXPECT_EQ(m_pLocalChat->entryAt(0).getStatementId(), 0u) << "dropped with the level";
    EXPECT_EQ(m_pLocalChat->entryAt(1).getKind(), TChatEntry::PlayerText);
    EXPECT_EQ(m_pLocalChat->entryAt(1).getStatementId(), 6u);
}

TEST_F(TChatChannelStorageTest, lootShouldGoToTheServerLogOnceItsChannelIsRemoved)
{
    const auto loot = std::make_shared<TLootChannelIdentifier>();
    // This pointer keeps the channel alive after its removal, so the test can check that later
    // loot no longer lands in it.
    const auto pLoot = m_Storage.openChannel(loot);
    EXPECT_EQ(m_Storage.getLootChannel(), pLoot);
    m_Storage.addLootEntry(Noon, Yellow, QStringLiteral("a sword"));
    m_Storage.removeChannel(loot);
    EXPECT_EQ(m_Storage.getLootChannel(), nullptr);
    m_Storage.addLootEntry(Noon, Yellow, QStringLiteral("a shield"));
    EXPECT_EQ(texts(*pLoot), QStringList{"a sword"});
    EXPECT_EQ(texts(*m_pServerLog), QStringList{"a shield"});

    // Neither the two permanent channels nor an id that was never opened can be removed. The count
    // stays at 2, and the event list below ends without any further "removed".
    m_Storage.removeChannel(std::make_shared<TServerLogChannelIdentifier>());
    m_Storage.removeChannel(std::make_shared<TLocalChatChannelIdentifier>());
    m_Storage.removeChannel(serverChannel(77));
    EXPECT_EQ(m_Storage.channelCount(), 2);
    EXPECT_EQ(m_Events.take(), (QStringList{"opened chat_channel_name_loot", "entry chat_channel_name_loot",
                                            "removed chat_channel_name_loot", "entry chat_channel_name_server_log"}));
}

TEST_F(TChatChannelStorageTest, broadcastsShouldReachEveryServerLogSubscriber)
{
    const auto pTrade = m_Storage.openChannel(serverChannel(8));
    pTrade->setServerLogSubscription(true);
    m_pLocalChat->setServerLogSubscription(true);
    m_Storage.addBroadcastEntry(Noon, Yellow, QStringLiteral("Server save"), QStringLiteral("GM"), 1, 4);
    for (const auto &pChannel : {m_pLocalChat, m_pServerLog, pTrade}) {
        // Exactly one entry each: the server log is both the target and its own follower, but must
        // not receive the text twice.
        ASSERT_EQ(pChannel->entryCount(), 1);
        EXPECT_EQ(pChannel->entryAt(0).getSpeaker(), QStringLiteral("GM"));
    }
    EXPECT_TRUE(m_pServerLog->isSubscribedToServerLog());
    m_pServerLog->setServerLogSubscription(false);
    EXPECT_TRUE(m_pServerLog->isSubscribedToServerLog()) << "the server log always hears itself";
}

TEST_F(TChatChannelStorageTest, aServerChannelShouldNameItsParticipantsWhenItHasAny)
{
    // With this helper in place a text reads as its id followed by its places, so the inserted
    // names become visible. The variable hides the texts() function inside this test, which is why
    // the notice is read through entryAt.
    const testsupport::TIdTextsTranslation texts;
    const QDateTime opened(QDate(2026, 5, 1), QTime(9, 30));
    const auto pChannel = m_Storage.openServerChannel(12, QStringLiteral("Gerda's"), false,
                                                      {QStringLiteral("Gerda"), QStringLiteral("Mira")},
                                                      {QStringLiteral("Invited")}, opened);
    ASSERT_EQ(pChannel->entryCount(), 1);
    const TChatEntry notice = pChannel->entryAt(0);
    // The participants are joined into the first place and the second stays unfilled. The invited
    // name does not appear in the notice.
    EXPECT_EQ(notice.getText(), QStringLiteral("chat_channel_participants Gerda, Mira %2"));
    EXPECT_EQ(notice.getKind(), TChatEntry::SystemText);
    // The notice carries the time handed in by the caller, here 9:30, and not the time of the
    // clock.
    EXPECT_EQ(notice.getTimestamp(), opened);
    EXPECT_EQ(notice.getColor(), QColor(240, 240, 240));
    // Without participants the notice is left out, so the channel starts empty.
    EXPECT_EQ(m_Storage.openServerChannel(13, QStringLiteral("Empty"), false, {}, {}, opened)->entryCount(), 0);
}

TEST_F(TChatChannelStorageTest, theOwnPrivateChannelShouldBeAPlayerChannelMarkedOwn)
{
    EXPECT_EQ(m_Storage.findOwnPrivateChannel(), nullptr);
    // Marked as own, but 10000 lies just above the ids of player channels. Id 12 on the next line
    // fails the other way round: it is in range but not marked. Only id 11 meets both conditions.
    m_Storage.openServerChannel(10000, QStringLiteral("Guild"), true, {}, {}, Noon);
    m_Storage.openServerChannel(12, QStringLiteral("Gerda's"), false, {}, {}, Noon);
    EXPECT_EQ(m_Storage.findOwnPrivateChannel(), nullptr) << "a guild channel or another player's";
    const auto pOwn = m_Storage.openServerChannel(11, QStringLiteral("Mine"), true, {}, {}, Noon);
    EXPECT_EQ(m_Storage.findOwnPrivateChannel(), pOwn);
    // Local chat, the server log and the three channels opened here.
    EXPECT_EQ(m_Storage.listIdentifiers().size(), 5u);
}

TEST_F(TChatChannelStorageTest, aTutorialMarkerShouldMarkTheNewestEntryWithItsKeywordAndLeaveWithIt)
{
    const auto npcChannel = std::make_shared<TNpcChatChannelIdentifier>();
    // With no NPC channel yet, the request has no effect and is not kept for later. The marker has
    // to be set again once the lines are there.
    m_Storage.setNpcChannelTutorialMarker(1, QStringLiteral("trade"));
    EXPECT_EQ(m_Storage.findChannel(npcChannel), nullptr) << "not opened for a marker";

    m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("Want to {trade}?"), QStringLiteral("Oswald"));
    m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("{Trade} or {trade}"), QStringLiteral("Oswald"));
    m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("Bye"), QStringLiteral("Oswald"));
    const auto pNpc = m_Storage.findChannel(npcChannel);
    int changes = 0;
    QObject context;
    QObject::connect(pNpc.get(), &TChatChannel::tutorialMarkerChanged, &context, [&changes] { ++changes; });
    // No entry has this keyword, so the call returns false, and the change signal must stay
    // silent.
    EXPECT_FALSE(pNpc->setTutorialMarker(2, QStringLiteral("job")));
    EXPECT_EQ(changes, 0);
    m_Storage.setNpcChannelTutorialMarker(3, QStringLiteral("trade"));
    ASSERT_NE(pNpc->getTutorialMarker(), nullptr);
    // The three lines have ids 0 to 2. Ids 0 and 1 both contain the keyword, so the later of them
    // is marked, even though "Bye" at id 2 is newer.
    EXPECT_EQ(pNpc->getTutorialMarker()->m_EntryId, 1) << "the newer entry";
    EXPECT_EQ(pNpc->getTutorialMarker()->m_MarkerId, 3);
    EXPECT_EQ(changes, 1);

    // Adds ids 3 to 5. Six entries are one too many, so id 0 leaves and the marked id 1 becomes
    // the oldest.
    for (int index = 0; index < 3; ++index) {
        m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("more"), QStringLiteral("Oswald"));
    }
    EXPECT_NE(pNpc->getTutorialMarker(), nullptr) << "entry 1 is still in the backlog of 5";
    // Id 6 pushes out id 1, and the marker has to go with it, or it would name an entry that can
    // no longer be read. That is the second change signal.
    m_Storage.addNpcEntry(Noon, Yellow, QStringLiteral("more"), QStringLiteral("Oswald"));
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
    EXPECT_EQ(changes, 2);

    pNpc->setTutorialMarker(4, QStringLiteral("more"));
    m_Storage.clearAllTutorialMarkers();
    EXPECT_EQ(pNpc->getTutorialMarker(), nullptr);
}

} // namespace
} // namespace velmo::chat
