/*
 * Runs a live game session against a test game server and checks chat in both directions. Server
 * messages are written byte by byte with TWire, sent, and then looked for in the session's channel
 * storage, text storage and numerical effect provider. The other way, game actions are published
 * on the session's router and the bytes that reach the server are compared. The fixture completes
 * the login first, since both tests work on a logged-in session. What crosses the connection
 * arrives with a delay, so the tests wait for a visible result before they check the rest.
 */
#include <gtest/gtest.h>
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "support/TTestGameServer.h"
#include "support/TTestServerMetaInfo.h"
#include "support/TWire.h"
#include "config/TClientOptions.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "velmoshared/TVelmoUrlTools.h"
#include "authentication/TLoginProtocolMessageHandler.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionSendChatMessage.h"
#include "input/actions/TGameActionSendChatMessageWithChannelID.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "chat/TTextStorage.h"
#include "game/TGameActionRouter.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"

namespace velmo::game {
namespace {

using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

// Makes the login handler reachable from the fixture, which polls it to learn when the login is
// complete; the constructors are inherited unchanged.
class TLiveSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::TGameserverGameSession;
};

// Gives an empty string both for a channel that does not exist and for one without entries, so a
// match with a non-empty text proves that the channel is there and that the text is its newest
// entry.
QString lastEntryOf(const chat::TChatChannelStorage &Channels,
                    const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    const auto pChannel = Channels.findChannel(pIdentifier);
    if (!pChannel || pChannel->entryCount() == 0)
        return {};
    // afterLastEntryId is one past the newest entry, hence the minus one; the count check above
    // keeps an empty channel from getting here.
    return pChannel->entryAt(pChannel->afterLastEntryId() - 1).getText();
}

/// A live session logged in at the test server, as config.ini configures it.
class TChatSessionTest : public ::testing::Test
{
protected:
    // The steps depend on each other: the limits go into the meta info before the session receives
    // it, and the server answers only after the client's login has arrived. A failed ASSERT here
    // makes GoogleTest skip the test body, so no test runs on a session that is not logged in.
    void SetUp() override
    {
        const auto pMetaInfo = testsupport::testServerMetaInfo(server);
        // As config.ini ships them.
        pMetaInfo->m_MaximumNumberOfEffects = 200;
        pMetaInfo->m_MaximumChatBacklogLength = 1000;
        pSession = std::make_shared<TLiveSession>(pFiles, testsupport::loadGeneratedAppearances(),
                                                  testsupport::generatedAppearanceInstanceFactory(), pOptions, nullptr,
                                                  std::make_shared<shared::TVelmoUrlTools>());
        pSession->initializeWithMetaInfo(pMetaInfo);
        pSession->startGameserverLogin();
        ASSERT_TRUE(server.waitForLogin());
        server.sendMessages(TTestGameServer::loginSuccessMessage());
        // The success message is handled some time after it is sent, so the fixture waits until
        // the client itself reports the login.
        ASSERT_TRUE(waitUntil([&] { return pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));
    }

    // The order of the members matters: pFiles is built from layout and pOptions from pFiles.
    // Destruction runs in reverse, so the fixture lets go of the session before the options, the
    // directory and the server.
    TTestGameServer server;
    testsupport::TTempBaseLayout layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> pOptions = std::make_shared<config::TClientOptions>(pFiles);
    std::shared_ptr<TLiveSession> pSession;
};

// Sends one talk message and one damage message in a single batch and checks that each text ends
// up in its own channel, that only the talk gets a speech bubble and that the damage appears as a
// number on the field.
TEST_F(TChatSessionTest, talkAndDamageFromTheServerShouldReachTheChannelsTheBubblesAndTheNumbers)
{
    TWire messages;
    messages.u8(170).u32(11).str("Ann").u16(20).u8(1).coord(100, 200, 7).str("hello there");
    // The amount 37 is sent twice, as a number of its own and inside the text. The floating number
    // and the log entry are therefore checked separately below.
    messages.u8(180).u8(25).coord(100, 200, 7).u32(37).u8(180).str("You lose 37 hitpoints.");
    server.sendMessages(messages);
    const auto pTexts = pSession->getTextStorage();
    const auto pNumbers = pSession->getNumericalEffectRenderProvider();
    ASSERT_TRUE(pNumbers);
    // The number stems from the second message, so waiting for it covers the talk message sent
    // ahead of it as well.
    ASSERT_TRUE(waitUntil([&] { return !pNumbers->getEntriesForField({100, 200, 7}).empty(); }));

    const auto pChannels = pSession->getChatChannelStorage();
    // The identifier is a new object, so the lookup has to match channels by what the identifier
    // says and not by its address.
    EXPECT_EQ(lastEntryOf(*pChannels, std::make_shared<chat::TLocalChatChannelIdentifier>()),
              QStringLiteral("hello there"));
    EXPECT_EQ(lastEntryOf(*pChannels, std::make_shared<chat::TServerLogChannelIdentifier>()),
              QStringLiteral("You lose 37 hitpoints."));
    ASSERT_EQ(pTexts->speechBubbleCount(), 1);
    // Only the end is compared, which leaves open what the bubble puts in front of the spoken
    // words.
    EXPECT_TRUE(pTexts->speechBubbleAt(0)->text().endsWith(QStringLiteral("hello there")));
    const auto numbers = pNumbers->getEntriesForField({100, 200, 7});
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].m_Text, QStringLiteral("37"));
    // With six steps per colour channel, 180 = 5 * 36 + 0 * 6 + 0, so red is at its highest step,
    // 5 * 51 = 255, and green and blue are 0.
    EXPECT_EQ(numbers[0].m_Color, QColor(255, 0, 0)) << "colour 180 of the cube";
    EXPECT_TRUE(server.violations().isEmpty());
}

/// The client's messages after the first Skip ones, without the keep-alive pings that may
/// come in between.
QList<QByteArray> requestsAfter(const TTestGameServer &Server, int Skip)
{
    QList<QByteArray> requests;
    // Skip counts raw messages, pings included, so it has to come from clientMessages().size() and
    // not from the size of a filtered list.
    for (const QByteArray &message : Server.clientMessages().mid(Skip)) {
        // The first byte is the message type. Where char is signed, a type such as 150 would read
        // as -106 without the cast.
        const int type = static_cast<quint8>(message.at(0));
        if (type != 29 && type != 30) {
            requests.append(message);
        }
    }
    return requests;
}

// Follows one channel through its life: request to open, the server's answer, a message into it,
// and closing. The two waits count from the same starting point, so the second one expects four
// requests in total.
TEST_F(TChatSessionTest, chatActionsShouldReachTheServerAndItsAnswerOpenTheChannel)
{
    // Hands an action to the internal router. The status line and log checks at the end of the
    // test follow without a wait, so those actions have to take effect within this call.
    const auto publish = [this](std::shared_ptr<input::IGameAction> pAction) {
        pSession->getGameActionRouter()->getInternalRouter()->handleGameActionInternal(std::move(pAction));
    };
    const int before = server.clientMessages().size();
    const auto pTrade = std::make_shared<chat::TChannelIDChatChannelIdentifier>(5, QStringLiteral("Trade"));
    publish(std::make_shared<input::TGameActionSendChatMessage>(input::GameActionTypeSendChatMessageAsBroadcast,
                                                                QStringLiteral("hello all")));
    publish(std::make_shared<input::TGameActionChatChannel>(input::GameActionTypeOpenChatChannel, pTrade));
    ASSERT_TRUE(waitUntil([&] { return requestsAfter(server, before).size() >= 2; }));
    const auto pChannels = pSession->getChatChannelStorage();
    // The open request has already reached the server at this point, which shows that sending it
    // does not create the channel.
    EXPECT_FALSE(pChannels->findChannel(pTrade)) << "the channel waits for the server";

    // The answer carries the id 5 and the name of pTrade, so the same identifier finds the channel
    // once the message is handled.
    server.sendMessages(TWire().u8(172).u16(5).str("Trade").u16(0).u16(0));
    ASSERT_TRUE(waitUntil([&] { return pChannels->findChannel(pTrade) != nullptr; }));
    publish(std::make_shared<input::TGameActionSendChatMessageWithChannelID>(QStringLiteral("selling"), 5, 0));
    publish(std::make_shared<input::TGameActionChatChannel>(input::GameActionTypeCloseChatChannel, pTrade));
    ASSERT_TRUE(waitUntil([&] { return requestsAfter(server, before).size() >= 4; }));
    // A message to a channel carries the channel id between its mode byte and the text; the
    // broadcast has no id there. Comparing the whole list also fixes the order and rules out
    // additional requests.
    const QList<QByteArray> expected{TWire().u8(150).u8(13).str("hello all"), TWire().u8(152).u16(5),
                                     TWire().u8(150).u8(7).u16(5).str("selling"), TWire().u8(153).u16(5)};
    EXPECT_EQ(requestsAfter(server, before), expected);
    // The server has sent nothing in reply to the close request, so the client removes the channel
    // on its own.
    EXPECT_FALSE(pChannels->findChannel(pTrade));
    EXPECT_TRUE(server.violations().isEmpty());

    // What other parts of the client publish for the player to read.
    publish(input::createSetStatusLineGameAction(QStringLiteral("You are exhausted.")));
    // This action names no channel; the text is expected in the server log channel.
    publish(std::make_shared<input::TGameActionAddTextMessage>(input::GameActionTypeAddTextMessageToChat,
                                                               QStringLiteral("Hotkeys saved."), QColor(Qt::white)));
    EXPECT_EQ(pSession->getTextStorage()->statusLineText(), QStringLiteral("You are exhausted."));
    EXPECT_EQ(lastEntryOf(*pChannels, std::make_shared<chat::TServerLogChannelIdentifier>()),
              QStringLiteral("Hotkeys saved."));
}

} // namespace
} // namespace velmo::game
