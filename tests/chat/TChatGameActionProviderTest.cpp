/*
 * Checks which game actions the chat offers for a channel tab and for a console line, comparing
 * the type codes of the returned actions in order. The two parameterized suites share one fixture,
 * whose provider works on the same channel storage that the tab cases open their channels in. A
 * closing test looks inside the actions of one line and checks the texts and ids they carry.
 */
#include <gtest/gtest.h>
#include "support/TManualClock.h"
#include "config/TClientOptions.h"
#include "creatures/TVipStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "input/actions/TGameActionReportStatement.h"
#include "input/actions/TGameActionThankYou.h"
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/TChatChannel.h"
#include "chat/TChatChannelStorage.h"
#include "chat/TChatEntry.h"
#include "chat/TChatGameActionProvider.h"
#include "chat/TClientChatEntryFactory.h"
#include "chat/TGenericChatGameActionProvider.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"

namespace velmo::chat {
namespace {

using namespace input;

std::vector<int> codesOf(const std::vector<std::shared_ptr<IGameAction>> &Actions)
{
    std::vector<int> codes;
    for (const auto &pAction : Actions) {
        codes.push_back(pAction->getType());
    }
    return codes;
}

class TChatGameActionProviderTest : public ::testing::Test
{
protected:
    // The members are built in this order and the later ones take the earlier ones, so they must
    // not be reordered. GoogleTest makes a new fixture for each case, so channels opened by one
    // case do not reach the next.
    std::shared_ptr<TChatChannelStorage> m_pChannels = std::make_shared<TChatChannelStorage>(
        1000, std::make_shared<TClientChatEntryFactory>(std::make_shared<testsupport::TManualClock>()));
    std::shared_ptr<TGenericChatGameActionProvider> m_pGeneric =
        std::make_shared<TGenericChatGameActionProvider>(m_pChannels, std::make_shared<creatures::TVipStorage>());
    TChatGameActionProvider m_Provider{m_pChannels, m_pGeneric};
};

struct TTabCase
{
    const char *m_Label;
    // A function instead of a ready identifier, because the case table is built without a fixture;
    // the test body runs it on the fixture's own storage.
    std::function<std::shared_ptr<TChatChannelIdentifierBase>(TChatChannelStorage &)> m_Tab;
    std::vector<int> m_Codes;
};
// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// the type. Without it, a failure would show the case as raw bytes instead of its label.
void PrintTo(const TTabCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TChatGameActionProviderTabTest : public TChatGameActionProviderTest,
                                       public ::testing::WithParamInterface<TTabCase>
{
};

TEST_P(TChatGameActionProviderTabTest, aTabShouldOfferWhatItsChannelAllows)
{
    const TTabCase &tab = GetParam();
    EXPECT_EQ(codesOf(m_Provider.actionsForChannelTab(tab.m_Tab(*m_pChannels))), tab.m_Codes);
}

std::shared_ptr<TChatChannelIdentifierBase> ownChannel(TChatChannelStorage &Storage, quint16 Id, bool Subscribed)
{
    const auto pChannel = Storage.openServerChannel(Id, QStringLiteral("Own"), true, {}, {}, QDateTime());
    pChannel->setServerLogSubscription(Subscribed);
    return pChannel->getIdentifier();
}

// The first three codes come in every row, even with no tab at all. 37 joins them for the loot and
// server channels, also when the loot tab is not open. 41 takes the place of 40 once the server
// log is subscribed, and 140 appears just for guild channel 10001.
INSTANTIATE_TEST_SUITE_P(
    Tabs, TChatGameActionProviderTabTest,
    ::testing::Values(
        TTabCase{"no tab", [](auto &) { return nullptr; }, {2, 39, 43}},
        TTabCase{"local chat", [](auto &) { return std::make_shared<TLocalChatChannelIdentifier>(); }, {2, 39, 43}},
        TTabCase{"loot tab not open", [](auto &) { return std::make_shared<TLootChannelIdentifier>(); }, {2, 39, 43, 37}},
        TTabCase{
            "public channel",
            [](auto &s) {
                return s.openServerChannel(5, QStringLiteral("Trade"), false, {}, {}, QDateTime())->getIdentifier();
            },
            {2, 39, 43, 37, 40}},
        TTabCase{"own private channel, subscribed",
                 [](auto &s) { return ownChannel(s, 42, true); },
                 {2, 39, 43, 37, 41, 68, 69}},
        TTabCase{"own guild channel",
                 [](auto &s) { return ownChannel(s, 10001, false); },
                 {2, 39, 43, 37, 40, 68, 69, 140}}));

struct TEntryCase
{
    const char *m_Label;
    TChatEntry m_Entry;
    bool m_HasSelection;
    // Adds 143 to system and NPC lines; two rows with player lines set it too and expect no 143.
    bool m_CanReportBugs;
    // Adds 131 to another player's line, while the own line in help gets nothing extra.
    bool m_InHelpChannel;
    std::vector<int> m_Codes;
};
void PrintTo(const TEntryCase &Case, std::ostream *os)
{
    *os << Case.m_Label;
}

class TChatGameActionProviderEntryTest : public TChatGameActionProviderTest,
                                         public ::testing::WithParamInterface<TEntryCase>
{
};

TEST_P(TChatGameActionProviderEntryTest, aLineShouldOfferWhatItsSpeakerAllows)
{
    const TEntryCase &line = GetParam();
    m_Provider.setCanReportBugs(line.m_CanReportBugs);
    // Mira stands for the own character, so a line spoken by Mira counts as own and gets no player
    // actions.
    EXPECT_EQ(codesOf(m_Provider.actionsForChatEntry(QStringLiteral("12:00 line"), line.m_Entry, line.m_HasSelection,
                                                     QStringLiteral("Mira"), line.m_InHelpChannel)),
              line.m_Codes);
}

const QDateTime Noon(QDate(2026, 3, 4), QTime(12, 0));
const TChatEntry SystemLine(Noon, Qt::white, QStringLiteral("Saved."));
const TChatEntry NpcLine(Noon, Qt::white, QStringLiteral("Ada"), QStringLiteral("Hello."));
// The last argument is the statement id, which the player lines carry and the system and NPC lines
// lack.
const TChatEntry OwnLine(Noon, Qt::white, QStringLiteral("Mira"), 20, QStringLiteral("hi"), 7);
const TChatEntry OtherLine(Noon, Qt::white, QStringLiteral("Tarn"), 30, QStringLiteral("hi"), 9);

// The generic chat actions for another player without a list: 36 message, 128 report name,
// 102 add as VIP.
INSTANTIATE_TEST_SUITE_P(
    Lines, TChatGameActionProviderEntryTest,
    ::testing::Values(
        TEntryCase{"system line", SystemLine, false, false, false, {2, 44, 45}},
        TEntryCase{"system line, bug reports", SystemLine, true, true, false, {2, 44, 45, 47, 143}},
        TEntryCase{"npc line, bug reports", NpcLine, false, true, false, {2, 44, 45, 46, 143}},
        TEntryCase{"own line in help", OwnLine, false, true, true, {2, 44, 45, 46}},
        TEntryCase{"other player", OtherLine, false, true, false, {2, 44, 45, 46, 36, 128, 102, 127}},
        TEntryCase{"other player in help", OtherLine, true, false, true, {2, 44, 45, 46, 47, 36, 128, 102, 127, 131}}));

TEST_F(TChatGameActionProviderTest, aLinesActionsShouldCarryItsTexts)
{
    // Without a selection there is no 47, so the codes are 2, 44, 45, 46, 36, 128, 102, 127, 131:
    // index 2 is the copy action, the last but one the report and the last the thanks.
    const auto actions = m_Provider.actionsForChatEntry(QStringLiteral("12:00 Tarn [30]: hi"), OtherLine, false,
                                                        QStringLiteral("Mira"), true);
    const auto pCopy = std::dynamic_pointer_cast<TGameActionCopyTextToClipboard>(actions.at(2));
    ASSERT_TRUE(pCopy);
    // The copy takes the displayed line with time and speaker, while the report below takes the
    // bare spoken text.
    EXPECT_EQ(pCopy->getText(), QStringLiteral("12:00 Tarn [30]: hi"));
    const auto pReport = std::dynamic_pointer_cast<TGameActionReportStatement>(actions.at(actions.size() - 2));
    ASSERT_TRUE(pReport);
    EXPECT_EQ(pReport->getCharacterName(), QStringLiteral("Tarn"));
    EXPECT_EQ(pReport->getStatementId(), 9U);
    EXPECT_EQ(pReport->getStatement(), QStringLiteral("hi"));
    const auto pThanks = std::dynamic_pointer_cast<TGameActionThankYou>(actions.back());
    ASSERT_TRUE(pThanks);
    EXPECT_EQ(pThanks->getChatMessageId(), 9U);
}

} // namespace
} // namespace velmo::chat
