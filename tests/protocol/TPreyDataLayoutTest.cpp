#include <gtest/gtest.h>
#include "ProtocolTestSupport.h"

namespace velmo::protocol::test {
namespace proto = velmo::protobuf::protocol;
namespace {

// States outside the slot states are no error: the slot, the state and the final value are
// read, and nothing else. (The vector table cannot hold them: the text format names only
// known enum values.)
TEST(TPreyDataLayoutTest, unknownStateShouldReadOnlySlotStateAndTheFinalValue)
{
    for (int state : {5, 6, 200, 255}) {
        SCOPED_TRACE(state);
        TTranslatorHarness harness;
        harness.setBytes(TWire{232, 2, state}.u16(600).u8(0xEE));

        const auto message = harness.translate();

        ASSERT_TRUE(message->HasExtension(proto::GameserverMessagePreyData::payload));
        const proto::GameserverMessagePreyData &prey = message->GetExtension(proto::GameserverMessagePreyData::payload);
        EXPECT_EQ(prey.prey_id(), 2u);
        EXPECT_EQ(static_cast<int>(prey.state()), state);
        EXPECT_EQ(prey.time_until_free_list_reroll(), 600u);
        EXPECT_FALSE(prey.has_unlock_option());
        EXPECT_FALSE(prey.has_bonus_type());
        EXPECT_FALSE(prey.has_time_left());
        EXPECT_EQ(prey.monsters_size(), 0);
        EXPECT_EQ(harness.position(), 5);
    }
}

} // namespace
} // namespace velmo::protocol::test
