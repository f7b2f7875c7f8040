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
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TPersonalizedSpeechBubble.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "chat/TTextStorage.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"

namespace velmo::game {
namespace {

using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;

class TLiveSession : public TGameserverGameSession
{
public:
    using TGameserverGameSession::m_pLoginProtocolMessageHandler;
    using TGameserverGameSession::TGameserverGameSession;
};

QString lastEntryOf(const chat::TChatChannelStorage &Channels,
                    const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier)
{
    const auto pChannel = Channels.findChannel(pIdentifier);
    if (!pChannel || pChannel->entryCount() == 0)
        return {};
    return pChannel->entryAt(pChannel->afterLastEntryId() - 1).getText();
}

TEST(TChatSessionTest, talkAndDamageFromTheServerShouldReachTheChannelsTheBubblesAndTheNumbers)
{
    TTestGameServer server;
    testsupport::TTempBaseLayout layout;
    const auto pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(layout.baseDirectory(),
                                                                         std::make_shared<shared::TFileSystemHelper>());
    const auto pOptions = std::make_shared<config::TClientOptions>(pFiles);
    const auto pMetaInfo = testsupport::testServerMetaInfo(server);
    // As config.ini ships them.
    pMetaInfo->m_MaximumNumberOfEffects = 200;
    pMetaInfo->m_MaximumChatBacklogLength = 1000;
    auto pSession = std::make_shared<TLiveSession>(pFiles, testsupport::loadGeneratedAppearances(),
                                                   testsupport::generatedAppearanceInstanceFactory(), pOptions, nullptr,
                                                   std::make_shared<shared::TVelmoUrlTools>());
    pSession->initializeWithMetaInfo(pMetaInfo);
    pSession->startGameserverLogin();
    ASSERT_TRUE(server.waitForLogin());
    server.sendMessages(TTestGameServer::loginSuccessMessage());
    ASSERT_TRUE(waitUntil([&] { return pSession->m_pLoginProtocolMessageHandler->isLoggedIn(); }));

    TWire messages;
    messages.u8(170).u32(11).str("Ann").u16(20).u8(1).coord(100, 200, 7).str("hello there");
    messages.u8(180).u8(25).coord(100, 200, 7).u32(37).u8(180).str("You lose 37 hitpoints.");
    server.sendMessages(messages);
    const auto pTexts = pSession->getTextStorage();
    const auto pNumbers = pSession->getNumericalEffectRenderProvider();
    ASSERT_TRUE(pNumbers);
    ASSERT_TRUE(waitUntil([&] { return !pNumbers->getEntriesForField({100, 200, 7}).empty(); }));

    const auto pChannels = pSession->getChatChannelStorage();
    EXPECT_EQ(lastEntryOf(*pChannels, std::make_shared<chat::TLocalChatChannelIdentifier>()),
              QStringLiteral("hello there"));
    EXPECT_EQ(lastEntryOf(*pChannels, std::make_shared<chat::TServerLogChannelIdentifier>()),
              QStringLiteral("You lose 37 hitpoints."));
    ASSERT_EQ(pTexts->speechBubbleCount(), 1);
    EXPECT_TRUE(pTexts->speechBubbleAt(0)->text().endsWith(QStringLiteral("hello there")));
    const auto numbers = pNumbers->getEntriesForField({100, 200, 7});
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_EQ(numbers[0].m_Text, QStringLiteral("37"));
    EXPECT_EQ(numbers[0].m_Color, QColor(255, 0, 0)) << "colour 180 of the cube";
    EXPECT_TRUE(server.violations().isEmpty());
}

} // namespace
} // namespace velmo::game
