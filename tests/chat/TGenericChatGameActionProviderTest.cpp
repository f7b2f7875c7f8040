/*
 * Checks the actions that the chat offers for a player name, first as an ordered list of type
 * codes and then by the name that the actions carry. The offer depends on state the fixture shares
 * with the provider, namely the name list, the VIP storage and the open channels, which the test
 * fills from the case's flags before it asks the provider.
 */
#include <gtest/gtest.h>
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "creatures/TVipStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/TGameActionIgnoreName.h"
#include "input/actions/TGameActionInvitePlayerToPrivateChatChannel.h"
#include "chat/TGameActionOpenMessageToChatChannel.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "input/actions/TGameActionUnignoreName.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TWhiteBlacklist.h"

namespace velmo::chat {
namespace {

using namespace input;

struct TNameCase
{
    const char *m_Label;
    bool m_WithList;
    // Fills the list only; the provider sees the entry just in a row that also sets m_WithList.
    bool m_Ignored;
    bool m_Vip;
    bool m_OwnChannel;
    std::vector<int> m_Codes;
};
void PrintTo(const TNameCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TGenericChatGameActionProviderTest : public ::testing::TestWithParam<TNameCase>
{
protected:
    std::shared_ptr<TChatChannelStorage> m_pChannels = std::make_shared<TChatChannelStorage>(
        1000, std::make_shared<TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    std::shared_ptr<creatures::TVipStorage> m_pVips = std::make_shared<creatures::TVipStorage>();
    std::shared_ptr<TWhiteBlacklist> m_pList =
        std::make_shared<TWhiteBlacklist>(std::make_shared<config::TClientOptions>(nullptr));
    // Gets no list here, so the rows without m_WithList cover a provider that has none.
    TGenericChatGameActionProvider m_Provider{m_pChannels, m_pVips};
};

TEST_P(TGenericChatGameActionProviderTest, aNameShouldGetTheActionsThatFitIt)
{
    const TNameCase &name = GetParam();
    const QString mira = QStringLiteral("Mira");
    if (name.m_WithList) {
        m_Provider.setWhiteBlacklist(m_pList);
    }
    if (name.m_Ignored) {
        // The entry is in lower case while the provider is asked about Mira, so the lookup has to
        // ignore case.
        m_pList->addToBlacklist(QStringLiteral("mira"), false);
    }
    if (name.m_Vip) {
        m_pVips->addOrUpdateVip(42, mira, QString(), 0, false, creatures::EVipState::Offline, {});
    }
    // Opened in every case with the same flag as the private channel below, so a provider that
    // took 10000 for an own private channel would offer an invitation, 49, in rows that expect
    // none.
    m_pChannels->openServerChannel(10000, QStringLiteral("Guild"), true, {}, {}, QDateTime());
    if (name.m_OwnChannel) {
        m_pChannels->openServerChannel(1234, QStringLiteral("Mine"), true, {}, {}, QDateTime());
    }

    std::vector<std::shared_ptr<IGameAction>> actions;
    m_Provider.collectGameActions(actions, mira);
    std::vector<int> codes;
    for (const auto &pAction : actions) {
        codes.push_back(pAction->getType());
    }
    // Stops the test on a mismatch, because the code below relies on the list: front() needs an
    // action, and the unchecked casts need the expected types.
    ASSERT_EQ(codes, name.m_Codes);

    // Every action names the character.
    EXPECT_EQ(std::static_pointer_cast<TGameActionOpenMessageToChatChannel>(actions.front())
                  ->getChannelIdentifier()
                  ->getName(),
              mira);
    for (const auto &pAction : actions) {
        switch (pAction->getType()) {
        case GameActionTypeInvitePlayerToPrivateChatChannel: {
            const auto pInvite = std::static_pointer_cast<TGameActionInvitePlayerToPrivateChatChannel>(pAction);
            // The invitation must go to channel 1234 and not to the guild channel that was opened
            // before it.
            EXPECT_EQ(pInvite->getChannelId(), 1234);
            EXPECT_EQ(pInvite->getPlayerName(), mira);
            break;
        }
        case GameActionTypeReportCharacterFromChat:
            EXPECT_EQ(std::static_pointer_cast<TGameActionReportCharacter>(pAction)->getCharacterName(), mira);
            break;
        case GameActionTypeIgnoreName:
            EXPECT_EQ(std::static_pointer_cast<TGameActionIgnoreName>(pAction)->getName(), mira);
            break;
        case GameActionTypeUnignoreName:
            EXPECT_EQ(std::static_pointer_cast<TGameActionUnignoreName>(pAction)->getName(), mira);
            break;
        case GameActionTypeAddNewVip:
            EXPECT_EQ(std::static_pointer_cast<TGameActionAddNewVip>(pAction)->getCharacterName(), mira);
            break;
        default:
            break;
        }
    }
}

// The order is 36, 49, 128, then 136 or 137, then 102. Without a list neither 136 nor 137 appears,
// a blacklisted name swaps 136 for 137, and a VIP loses 102 because the name is already stored.
INSTANTIATE_TEST_SUITE_P(
    Names, TGenericChatGameActionProviderTest,
    ::testing::Values(
        TNameCase{"no white/black list: neither ignore nor unignore", false, false, false, false, {36, 128, 102}},
        TNameCase{"on the list but not ignored", true, false, false, false, {36, 128, 136, 102}},
        TNameCase{"ignored, in another case", true, true, false, false, {36, 128, 137, 102}},
        TNameCase{"already a VIP", true, false, true, false, {36, 128, 136}},
        TNameCase{"with an own private channel", false, false, false, true, {36, 49, 128, 102}}));

} // namespace
} // namespace velmo::chat
