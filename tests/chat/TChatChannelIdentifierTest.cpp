/*
 * Pins down how chat channel identifiers compare, which of them may be closed, how the fixed ones
 * are named and which numeric ids count as private. The first two tests hold identifiers through
 * pointers to their common base and walk a table, so comparison and closability are asked through
 * the base interface. The last test checks the id range directly on the class that carries an id.
 * No state passes from one test to another.
 */
#include <memory>
#include <gtest/gtest.h>
#include "chat/TChannelIDChatChannelIdentifier.h"
#include "chat/THelpChannelIdentifier.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TMessageToChatChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TOwnPrivateChannelToOpenIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"

namespace velmo::chat {
namespace {

using TIdentifier = std::shared_ptr<TChatChannelIdentifierBase>;

struct TEqualityCase
{
    const char *m_Description;
    TIdentifier m_pFirst;
    TIdentifier m_pSecond;
    bool m_Equal;
};

TEST(TChatChannelIdentifierTest, EqualityComparesKindThenIdAndCaseSensitiveName)
{
    // Two kinds can still be equal when id and name agree. The help channel differs from id 7
    // named "Help", yet equals id 7 under the name it gives itself.
    const std::vector<TEqualityCase> cases{
        {"two local chats", std::make_shared<TLocalChatChannelIdentifier>(),
         std::make_shared<TLocalChatChannelIdentifier>(), true},
        {"local chat and server log", std::make_shared<TLocalChatChannelIdentifier>(),
         std::make_shared<TServerLogChannelIdentifier>(), false},
        {"two loot channels", std::make_shared<TLootChannelIdentifier>(), std::make_shared<TLootChannelIdentifier>(),
         true},
        {"same id and name", std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"),
         std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"), true},
        {"same id, name in another case", std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"),
         std::make_shared<TChannelIDChatChannelIdentifier>(5, "trade"), false},
        {"same name, other id", std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"),
         std::make_shared<TChannelIDChatChannelIdentifier>(6, "Trade"), false},
        {"help channel and id 7 named Help", std::make_shared<THelpChannelIdentifier>(),
         std::make_shared<TChannelIDChatChannelIdentifier>(7, "Help"), false},
        {"help channel and id 7 under the help channel's name", std::make_shared<THelpChannelIdentifier>(),
         std::make_shared<TChannelIDChatChannelIdentifier>(7, qtTrId("chat_channel_name_help")), true},
        {"partners in another case", std::make_shared<TMessageToChatChannelIdentifier>("Mira"),
         std::make_shared<TMessageToChatChannelIdentifier>("mira"), false},
        {"same partner", std::make_shared<TMessageToChatChannelIdentifier>("Mira"),
         std::make_shared<TMessageToChatChannelIdentifier>("Mira"), true},
        {"partner and own channel of that name", std::make_shared<TMessageToChatChannelIdentifier>("Mira"),
         std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mira"), false},
        {"own channel offers of one name", std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mira's channel"),
         std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mira's channel"), true},
    };
    for (const TEqualityCase &row : cases) {
        // Both expectations read the same for each row, so without the trace a failure would not
        // tell which pair caused it.
        SCOPED_TRACE(row.m_Description);
        // The pointers are dereferenced on purpose. Each row builds two separate objects, so
        // comparing the shared pointers would give false even for equal identifiers.
        EXPECT_EQ(*row.m_pFirst == *row.m_pSecond, row.m_Equal);
        // Swapping the sides checks symmetry, which matters where the two sides have different
        // classes and the left one could decide the result.
        EXPECT_EQ(*row.m_pSecond == *row.m_pFirst, row.m_Equal);
    }
}

TEST(TChatChannelIdentifierTest, FixedChannelsAreNamedByTheirTextIdsAndOnlyTwoStayOpen)
{
    const std::vector<std::pair<TIdentifier, bool>> closable{
        {std::make_shared<TLocalChatChannelIdentifier>(), false},
        {std::make_shared<TServerLogChannelIdentifier>(), false},
        {std::make_shared<TNpcChatChannelIdentifier>(), true},
        {std::make_shared<TChannelIDChatChannelIdentifier>(5, "Trade"), true},
        {std::make_shared<THelpChannelIdentifier>(), true},
        {std::make_shared<TMessageToChatChannelIdentifier>("Mira"), true},
        {std::make_shared<TOwnPrivateChannelToOpenIdentifier>("Mira"), true},
        {std::make_shared<TLootChannelIdentifier>(), true},
    };
    for (const auto &[pIdentifier, expected] : closable) {
        // The type is printed because one expectation serves all eight kinds.
        EXPECT_EQ(pIdentifier->isClosable(), expected) << pIdentifier->getType();
    }
    // No translator is loaded here, so a translated name reads as its text id.
    EXPECT_EQ(TLocalChatChannelIdentifier().getName(), "chat_channel_name_local_chat");
    EXPECT_EQ(TNpcChatChannelIdentifier().getName(), "chat_channel_name_npcs");
    // This id is what lets the equality table match the help channel with a plain identifier for
    // 7.
    EXPECT_EQ(THelpChannelIdentifier().getChannelId(), 7);
    EXPECT_EQ(TChannelIDChatChannelIdentifier(5, "Trade").getName(), "Trade");
}

TEST(TChatChannelIdentifierTest, PlayerOwnedChannelsAreIdsTenTo9999)
{
    // Both ends are probed from both sides: 9 and 10000 fall outside, 10 and 9999 inside, so the
    // range includes its limits.
    for (const auto &[id, isPrivate] : std::vector<std::pair<quint16, bool>>{
             {9, false}, {10, true}, {9999, true}, {10000, false}}) {
        EXPECT_EQ(TChannelIDChatChannelIdentifier(id, "x").isPrivateChannel(), isPrivate) << id;
    }
}

} // namespace
} // namespace velmo::chat
