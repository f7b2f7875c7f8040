/*
 * Drives the handler that turns game actions into chat effects: requests for the server, which
 * leave as signals, and changes to the local channels and on-screen texts. The fixture joins a
 * handler to a channel storage, a text storage, options and a clock set by hand, and records the
 * request signals in vectors. A test publishes an action and then reads the vectors and the
 * stores. Speaking and closing are covered by tables of cases, each run with a fresh fixture. A
 * recorder has to be connected before the action it should catch.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/SignalRecording.h"
#include "support/TIdTextsTranslation.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionIgnoreName.h"
#include "input/actions/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "input/actions/TGameActionSendChatMessage.h"
#include "input/actions/TGameActionSendChatMessageToNpc.h"
#include "input/actions/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/TGameActionSendChatMessageWithRecipient.h"
#include "input/actions/TGameActionSendChatMessageWithSpeechVolume.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionUnignoreName.h"
#include "input/actions/TLocationNPCChatKeywordGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatChannelTutorialMarker.h"
#include "chat/TChatGameActionHandler.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "chat/TTextStorage.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {
namespace {

using namespace input;
using namespace protobuf::protocol;
using testsupport::recordSignal;

class TChatGameActionHandlerTest : public ::testing::Test
{
protected:
    // Runs after all members are built, so the handler already exists when the clock is set. It
    // has to read the clock when an action arrives, or the timestamp check on a private text would
    // fail.
    TChatGameActionHandlerTest() { m_pClock->m_DateTime = QDateTime(QDate(2026, 3, 4), QTime(12, 30)); }

    // Calls the handler directly, with no dispatcher in between, so a test can check the outcome
    // on the next line.
    void publish(std::shared_ptr<IGameAction> pAction) { m_Handler.handleGameAction(std::move(pAction)); }
    void publishChannel(int type, std::shared_ptr<TChatChannelIdentifierBase> pIdentifier)
    {
        publish(std::make_shared<TGameActionChatChannel>(type, std::move(pIdentifier)));
    }
    std::shared_ptr<TChatChannel> localChat() const
    {
        return m_pChannels->findChannel(std::make_shared<TLocalChatChannelIdentifier>());
    }
    /// Every request the handler sent, by kind, in one count.
    int requestCount() const
    {
        // Adds up the six recorders of the fixture. Invitations are recorded only by the test that
        // sends one and do not count here.
        return static_cast<int>(m_pTalks->size() + m_pJoins->size() + m_pLeaves->size() + m_pPrivates->size() +
                                m_pOpens->size() + m_pNpcCloses->size());
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Room for 1000 entries per channel, so no test here loses an entry to the backlog limit and
    // entry counts equal the number of texts added.
    std::shared_ptr<TChatChannelStorage> m_pChannels =
        std::make_shared<TChatChannelStorage>(1000, std::make_shared<TClientChatEntryFactory>(m_pClock));
    std::shared_ptr<TTextStorage> m_pTexts = std::make_shared<TTextStorage>(m_pClock);
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    // Has to stay below the four objects it is given and above the recorders, because members are
    // initialised in the order of declaration and the recorders connect to a finished handler.
    TChatGameActionHandler m_Handler{m_pChannels, m_pTexts, m_pOptions, m_pClock};
    // The vector is shared with the recording and fills up after this line, so tests read it
    // through the pointer once they have published.
    std::shared_ptr<std::vector<GameclientMessageTalk>> m_pTalks =
        recordSignal<GameclientMessageTalk>(&m_Handler, &TChatGameActionHandler::sendTalkMessage);
    std::shared_ptr<std::vector<GameclientMessageJoinChannel>> m_pJoins =
        recordSignal<GameclientMessageJoinChannel>(&m_Handler, &TChatGameActionHandler::sendJoinChannel);
    std::shared_ptr<std::vector<GameclientMessageLeaveChannel>> m_pLeaves =
        recordSignal<GameclientMessageLeaveChannel>(&m_Handler, &TChatGameActionHandler::sendLeaveChannel);
    std::shared_ptr<std::vector<GameclientMessagePrivateChannel>> m_pPrivates =
        recordSignal<GameclientMessagePrivateChannel>(&m_Handler, &TChatGameActionHandler::sendPrivateChannel);
    std::shared_ptr<std::vector<GameclientMessageOpenChannel>> m_pOpens =
        recordSignal<GameclientMessageOpenChannel>(&m_Handler, &TChatGameActionHandler::sendOpenChannel);
    std::shared_ptr<std::vector<GameclientMessageCloseNPCChannel>> m_pNpcCloses =
        recordSignal<GameclientMessageCloseNPCChannel>(&m_Handler, &TChatGameActionHandler::sendCloseNPCChannel);
};

struct TSendCase
{
    const char *m_Label;
    // A function and not a finished action, because the table is built when the tests are
    // registered. The action itself is made only inside the running test.
    std::function<std::shared_ptr<IGameAction>()> m_MakeAction;
    EMessageMode m_Mode;
    quint32 m_ChannelId;
    const char *m_Receiver;
};
// GoogleTest finds this function through the namespace of the type, so it must stay beside the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const TSendCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

// Adds nothing but the parameter. Each case gets its own fixture, so the vector of sent texts
// starts empty every time.
class TChatGameActionHandlerSendTest : public TChatGameActionHandlerTest,
                                       public ::testing::WithParamInterface<TSendCase>
{
};

TEST_P(TChatGameActionHandlerSendTest, aSpokenTextShouldLeaveInTheModeOfItsAction)
{
    const TSendCase &send = GetParam();
    publish(send.m_MakeAction());

    // Has to be an assertion that ends the test, because calling front on an empty vector is
    // undefined.
    ASSERT_EQ(m_pTalks->size(), 1U);
    const GameclientMessageTalk &talk = m_pTalks->front();
    EXPECT_EQ(talk.text(), "hello");
    EXPECT_EQ(talk.mode(), send.m_Mode);
    EXPECT_EQ(talk.channel_id(), send.m_ChannelId);
    EXPECT_EQ(talk.receiver(), send.m_Receiver);
}

// The numbers in the actions are not the modes that are sent. Volumes 0, 1 and 2 leave as modes 2,
// 1 and 3. The last argument of a channel text turns mode 7 into 14, and that of a private text
// chooses between 5 for form 0 and 16 for form 1.
INSTANTIATE_TEST_SUITE_P(
    Actions, TChatGameActionHandlerSendTest,
    ::testing::Values(
        TSendCase{"whisper", [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hello", 0); },
                  static_cast<EMessageMode>(2), 0, ""},
        TSendCase{"say", [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hello", 1); },
                  static_cast<EMessageMode>(1), 0, ""},
        TSendCase{"yell", [] { return std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hello", 2); },
                  static_cast<EMessageMode>(3), 0, ""},
        TSendCase{"broadcast",
                  [] {
                      // This action class takes its type as an argument, and here the type asks
                      // for a broadcast. The other rows use classes that need no type.
                      return std::make_shared<TGameActionSendChatMessage>(GameActionTypeSendChatMessageAsBroadcast,
                                                                          "hello");
                  },
                  static_cast<EMessageMode>(13), 0, ""},
        TSendCase{"channel", [] { return std::make_shared<TGameActionSendChatMessageWithChannelID>("hello", 5, 0); },
                  static_cast<EMessageMode>(7), 5, ""},
        TSendCase{"flagged channel",
                  [] { return std::make_shared<TGameActionSendChatMessageWithChannelID>("hello", 5, 1); },
                  static_cast<EMessageMode>(14), 5, ""},
        TSendCase{
            "recipient form 1",
            [] { return std::make_shared<TGameActionSendChatMessageWithRecipient>("hello", "Tarn", "Mira", 20, 1); },
            static_cast<EMessageMode>(16), 0, "Tarn"},
        TSendCase{
            "recipient form 0",
            [] { return std::make_shared<TGameActionSendChatMessageWithRecipient>("hello", "Tarn", "Mira", 20, 0); },
            static_cast<EMessageMode>(5), 0, "Tarn"},
        TSendCase{"npc", [] { return std::make_shared<TGameActionSendChatMessageToNpc>("hello", "Mira", 20); },
                  static_cast<EMessageMode>(12), 0, ""}));

TEST_F(TChatGameActionHandlerTest, aPrivateTextShouldShowWhereItsFormBelongs)
{
    // The last argument picks the form. Form 1 shows the text in local chat, where it stands under
    // the name and level of the sender Mira, not of the recipient Tarn.
    publish(std::make_shared<TGameActionSendChatMessageWithRecipient>("in local chat", "Tarn", "Mira", 20, 1));
    ASSERT_EQ(localChat()->entryCount(), 1);
    const TChatEntry local = localChat()->entryAt(localChat()->firstEntryId());
    EXPECT_EQ(local.getText(), QStringLiteral("in local chat"));
    EXPECT_EQ(local.getSpeaker(), QStringLiteral("Mira"));
    EXPECT_EQ(local.getSpeakerLevel(), 20U);
    EXPECT_EQ(local.getTimestamp(), m_pClock->m_DateTime);

    // The conversation is opened first, so the form 0 text has a place of its own to go to.
    const auto pConversation = m_pChannels->openPrivateConversation(QStringLiteral("Tarn"));
    publish(std::make_shared<TGameActionSendChatMessageWithRecipient>("to Tarn", "Tarn", "Mira", 20, 0));
    ASSERT_EQ(pConversation->entryCount(), 1);
    EXPECT_EQ(pConversation->entryAt(pConversation->firstEntryId()).getText(), QStringLiteral("to Tarn"));
    // Still the one entry from the first part, so the second text was not copied into local chat
    // as well.
    EXPECT_EQ(localChat()->entryCount(), 1);
}

TEST_F(TChatGameActionHandlerTest, aTextToTheNpcShouldShowInTheNpcChannel)
{
    // Nothing has opened the NPC channel before, so the handler must see to it that the channel
    // exists when the text is shown.
    publish(std::make_shared<TGameActionSendChatMessageToNpc>("trade", "Mira", 20));
    const auto pNpc = m_pChannels->findChannel(std::make_shared<TNpcChatChannelIdentifier>());
    ASSERT_TRUE(pNpc);
    ASSERT_EQ(pNpc->entryCount(), 1);
    EXPECT_EQ(pNpc->entryAt(pNpc->firstEntryId()).getSpeaker(), QStringLiteral("Mira"));
}

TEST_F(TChatGameActionHandlerTest, aVolumeThatIsNeverSentShouldBeLoggedAndSendNothing)
{
    // The send table covers volumes 0 to 2. These two lie just above and have no mode to be sent
    // in.
    for (const qint32 volume : {3, 4}) {
        // A new capture for each volume, so each must log exactly one warning of its own. A shared
        // one would hold two after the second pass.
        testsupport::TLogCapture log;
        EXPECT_NO_THROW(publish(std::make_shared<TGameActionSendChatMessageWithSpeechVolume>("hello", volume)));
        EXPECT_EQ(log.warnings().size(), 1) << volume;
    }
    EXPECT_TRUE(m_pTalks->empty());
}

TEST_F(TChatGameActionHandlerTest, openingShouldBeLocalOnlyForTheClientsOwnChannels)
{
    // The loot channel needs nothing from the server, so it is in the storage as soon as the
    // action is handled and no request goes out.
    publishChannel(GameActionTypeOpenChatChannel, std::make_shared<TLootChannelIdentifier>());
    EXPECT_TRUE(m_pChannels->findChannel(std::make_shared<TLootChannelIdentifier>()));
    EXPECT_EQ(requestCount(), 0);

    const auto pTrade = std::make_shared<TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade"));
    publishChannel(GameActionTypeOpenChatChannel, pTrade);
    ASSERT_EQ(m_pJoins->size(), 1U);
    EXPECT_EQ(m_pJoins->front().channel_id(), 5U);
    // Asking to join must not open the channel. It stays absent from the storage although the
    // request has been sent.
    EXPECT_FALSE(m_pChannels->findChannel(pTrade));

    publishChannel(GameActionTypeOpenMessageToChatChannel, std::make_shared<TMessageToChatChannelIdentifier>("Tarn"));
    ASSERT_EQ(m_pPrivates->size(), 1U);
    EXPECT_EQ(m_pPrivates->front().name(), "Tarn");

    publishChannel(GameActionTypeOpenChatChannel, std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mira's"));
    EXPECT_EQ(m_pOpens->size(), 1U);
    // One join, one private and one open request. The total also shows that no action sent a
    // second request of another kind.
    EXPECT_EQ(requestCount(), 3);
}

struct TCloseCase
{
    const char *m_Label;
    // Gets the storage as an argument because no fixture exists yet when the table is built. It
    // prepares the channel's state and returns the identifier to close.
    std::function<std::shared_ptr<TChatChannelIdentifierBase>(TChatChannelStorage &)> m_Open;
    int m_Leaves;
    int m_NpcCloses;
    // Tells whether the storage lacks the channel afterwards. It is also true for a channel that
    // was never opened, since nothing can be found then either.
    bool m_Removed;
};
void PrintTo(const TCloseCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TChatGameActionHandlerCloseTest : public TChatGameActionHandlerTest,
                                        public ::testing::WithParamInterface<TCloseCase>
{
};

TEST_P(TChatGameActionHandlerCloseTest, closingShouldTellTheServerOnlyWhatItStillKnows)
{
    const TCloseCase &close = GetParam();
    const auto pIdentifier = close.m_Open(*m_pChannels);
    publishChannel(GameActionTypeCloseChatChannel, pIdentifier);

    EXPECT_EQ(static_cast<int>(m_pLeaves->size()), close.m_Leaves);
    if (!m_pLeaves->empty()) {
        // The cast is unchecked and relies on the table: every row that expects a leave request
        // uses an identifier that carries a channel id. A new row with another kind and a leave
        // would break this.
        EXPECT_EQ(m_pLeaves->front().channel_id(),
                  std::static_pointer_cast<TChannelIDChatChannelIdentifier>(pIdentifier)->getChannelId());
    }
    EXPECT_EQ(static_cast<int>(m_pNpcCloses->size()), close.m_NpcCloses);
    EXPECT_EQ(m_pChannels->findChannel(pIdentifier) == nullptr, close.m_Removed);
}

// The id decides which rule a row tests: 42 lies in the range of private channels, 10 to 9999, and
// 5 does not.
std::shared_ptr<TChatChannelIdentifierBase> openServerChannel(TChatChannelStorage &Storage, quint16 Id, bool Closed)
{
    const auto pChannel = Storage.openServerChannel(Id, QStringLiteral("Channel"), false, {}, {}, QDateTime());
    // A channel closed by the server stays in the storage in a closed state, so there is still
    // something for the player to close.
    if (Closed) {
        Storage.closeServerChannel(Id);
    }
    return pChannel->getIdentifier();
}

// Only a private channel that the server has closed goes without a leave request: id 42 closed
// sends none, id 42 open sends one. A public channel such as 5 sends one whether it is closed,
// open or not in the storage at all. Local chat and the server log send nothing and stay.
INSTANTIATE_TEST_SUITE_P(
    Channels, TChatGameActionHandlerCloseTest,
    ::testing::Values(
        TCloseCase{"private channel the server closed", [](auto &s) { return openServerChannel(s, 42, true); }, 0, 0,
                   true},
        TCloseCase{"open private channel", [](auto &s) { return openServerChannel(s, 42, false); }, 1, 0, true},
        TCloseCase{"public channel the server closed", [](auto &s) { return openServerChannel(s, 5, true); }, 1, 0,
                   true},
        TCloseCase{
            "public channel not open",
            [](auto &) { return std::make_shared<TChannelIDChatChannelIdentifier>(5, QStringLiteral("Channel")); }, 1,
            0, true},
        TCloseCase{
            "npc channel",
            [](auto &s) { return s.openChannel(std::make_shared<TNpcChatChannelIdentifier>())->getIdentifier(); }, 0, 1,
            true},
        TCloseCase{"local chat", [](auto &) { return std::make_shared<TLocalChatChannelIdentifier>(); }, 0, 0, false},
        TCloseCase{"server log", [](auto &) { return std::make_shared<TServerLogChannelIdentifier>(); }, 0, 0, false}));

TEST_F(TChatGameActionHandlerTest, ignoringShouldNeedTheListAndLastOnlyForThisRun)
{
    // Makes the log lines show the inserted name after the text id. The unfilled second place
    // remains as %2 in the expected texts.
    const testsupport::TIdTextsTranslation texts;
    const auto pLog = m_pChannels->getServerLogChannel();
    // The handler starts without a list. The action is then ignored without a trace, so the log
    // must not claim that Tarn is being ignored.
    publish(std::make_shared<TGameActionIgnoreName>("Tarn"));
    EXPECT_EQ(pLog->entryCount(), 0);

    const auto pList = std::make_shared<TWhiteBlacklist>(m_pOptions);
    m_Handler.setWhiteBlacklist(pList);
    publish(std::make_shared<TGameActionIgnoreName>("Tarn"));
    ASSERT_EQ(pList->blacklist().size(), 1U);
    EXPECT_EQ(pList->blacklist().front().name, QStringLiteral("Tarn"));
    EXPECT_FALSE(pList->blacklist().front().isPermanent);
    // The name is in the running list but not in the options, from which a lasting entry would
    // have to come back.
    EXPECT_TRUE(m_pOptions->getWhiteBlacklistOptions().m_BlacklistedNames.isEmpty());
    ASSERT_EQ(pLog->entryCount(), 1);
    EXPECT_EQ(pLog->entryAt(pLog->firstEntryId()).getText(), QStringLiteral("ignoring_player_log_message Tarn %2"));

    publish(std::make_shared<TGameActionUnignoreName>("Tarn"));
    EXPECT_TRUE(pList->blacklist().empty());
    ASSERT_EQ(pLog->entryCount(), 2);
    // Ids in a channel are consecutive, so the entry after the first is the line about no longer
    // ignoring.
    EXPECT_EQ(pLog->entryAt(pLog->firstEntryId() + 1).getText(),
              QStringLiteral("unignoring_player_log_message Tarn %2"));
}

TEST_F(TChatGameActionHandlerTest, mapTextsShouldFollowTheMessagesOption)
{
    // The two actions fill separate places, the status line and the centre message, so the later
    // one does not replace the earlier.
    publish(std::make_shared<TGameActionSetStatusLine>("You may not attack.", QColor(Qt::white)));
    publish(std::make_shared<TGameActionAddTextMessage>(GameActionTypeAddTextMessageToMapwindow, "Saved.",
                                                        QColor(Qt::green)));
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("You may not attack."));
    EXPECT_EQ(m_pTexts->centreMessageText(), QStringLiteral("Saved."));

    config::TMessagesOptions options;
    // Copies the current settings first, because the whole group is replaced below. Without the
    // copy the other message settings would be set along with the one under test.
    options.assign(*m_pOptions->getMessagesOptions());
    options.setShowMessagesInGameWindow(false);
    m_pOptions->setMessagesOptions(options);
    publish(std::make_shared<TGameActionSetStatusLine>("Hidden.", QColor(Qt::white)));
    // The old text is still there, so with the option off a new text is discarded and the line is
    // not cleared either.
    EXPECT_EQ(m_pTexts->statusLineText(), QStringLiteral("You may not attack."));
}

TEST_F(TChatGameActionHandlerTest, aSystemTextShouldReachEveryChannelFollowingTheServerLog)
{
    const auto pTrade = m_pChannels->openServerChannel(8, QStringLiteral("Trade"), false, {}, {}, QDateTime());
    // The subscription goes through the handler and not straight to the channel, so the action
    // type is tested too.
    publishChannel(GameActionTypeSubscribeChatChannelToServerLog, pTrade->getIdentifier());
    publish(std::make_shared<TGameActionAddTextMessage>(GameActionTypeAddTextMessageToChat, "Level up.",
                                                        QColor(Qt::white)));
    EXPECT_EQ(m_pChannels->getServerLogChannel()->entryCount(), 1);
    EXPECT_EQ(pTrade->entryCount(), 1);

    publishChannel(GameActionTypeUnsubscribeChatChannelFromServerLog, pTrade->getIdentifier());
    // Clearing removes "Level up." from Trade. The count of 0 below then proves that "Again." did
    // not arrive, and the server log with its 2 entries shows that the text was delivered there.
    publishChannel(GameActionTypeClearChatChannel, pTrade->getIdentifier());
    publish(
        std::make_shared<TGameActionAddTextMessage>(GameActionTypeAddTextMessageToChat, "Again.", QColor(Qt::white)));
    EXPECT_EQ(pTrade->entryCount(), 0);
    EXPECT_EQ(m_pChannels->getServerLogChannel()->entryCount(), 2);
}

TEST_F(TChatGameActionHandlerTest, aTutorialMarkerShouldLandOnlyOnAnNpcKeyword)
{
    // The braces make the word a keyword, which is what a marker looks for. The line also opens
    // the NPC channel, so the lookup below finds it.
    m_pChannels->addNpcEntry(m_pClock->m_DateTime, Qt::white, QStringLiteral("Ask me for a {trade}."),
                             QStringLiteral("Ada"));
    const auto pNpc = m_pChannels->findChannel(std::make_shared<TNpcChatChannelIdentifier>());
    const auto keyword = std::make_shared<TLocationNPCChatKeywordGameActionContext>(QStringLiteral("trade"));

    // The keyword is present, but the action also names a second place, a creature. Such a marker
    // must leave the chat alone.
    publish(std::make_shared<TGameActionAddGUITutorialMarker>(keyword,
                                                              std::make_shared<TObjectCreatureGameActionContext>(7)));
    EXPECT_FALSE(pNpc->getTutorialMarker());

    // Kept in a variable because the marker id comes from the action itself and is compared with
    // the one stored in the channel.
    const auto pMarker = std::make_shared<TGameActionAddGUITutorialMarker>(keyword, nullptr);
    publish(pMarker);
    ASSERT_TRUE(pNpc->getTutorialMarker());
    EXPECT_EQ(pNpc->getTutorialMarker()->m_MarkerId, pMarker->getMarkerId());

    publish(std::make_shared<TGameActionSimple>(GameActionTypeRemoveAllTutorialMarkers));
    EXPECT_FALSE(pNpc->getTutorialMarker());
}

TEST_F(TChatGameActionHandlerTest, moderationShouldNameThePlayerAndTheChannel)
{
    // Recorded here because the fixture does not listen to this signal, and connected before the
    // action so that the request is caught.
    const auto pInvites =
        recordSignal<GameclientMessageInviteToChannel>(&m_Handler, &TChatGameActionHandler::sendInviteToChannel);
    publish(std::make_shared<TGameActionInvitePlayerToPrivateChatChannel>(42, QStringLiteral("Tarn")));
    ASSERT_EQ(pInvites->size(), 1U);
    EXPECT_EQ(pInvites->front().name(), "Tarn");
    // The action takes the id before the name. Checking both shows that each reaches its own field
    // of the request.
    EXPECT_EQ(pInvites->front().channel_id(), 42U);
}

} // namespace
} // namespace velmo::chat
