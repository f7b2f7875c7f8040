// What the protocol code relies on beyond encoding: defaults, clearing, merging, oneof
// switching and copies.
#include <gtest/gtest.h>
#include "ProtocolWire.h"
#include "velmoprotobuf/messages-common.pb.h"

using namespace velmo::protobuf::protocol;
using velmo::velmoprotobuf::test::lengthField;
using velmo::velmoprotobuf::test::toHex;
using velmo::velmoprotobuf::test::varintField;

// The schema gives state a default of EMarketOfferState_1, so the getter returns it while
// has_state() stays false. Code that needs to know whether a peer sent a state must ask
// has_state(), not compare the value.
TEST(TGeneratedMessageTest, nonZeroDefaultShouldHoldWhenUnsetAndAfterClear)
{
    MarketOffer offer;
    EXPECT_FALSE(offer.has_state());
    EXPECT_EQ(offer.state(), EMarketOfferState_1);

    // A value other than the default is needed here: with EMarketOfferState_1 the final getter
    // check would pass even if Clear() had kept the value.
    offer.set_state(EMarketOfferState_3);
    offer.Clear();
    EXPECT_FALSE(offer.has_state());
    EXPECT_EQ(offer.state(), EMarketOfferState_1);
}

TEST(TGeneratedMessageTest, clearShouldLeaveNothingToSerialise)
{
    AppearanceInstance instance;
    // The input mixes a plain field (1), a registered extension (100) and an extension number the
    // message does not know (106), so Clear() has to empty several kinds of storage.
    ASSERT_TRUE(instance.ParseFromString(varintField(1, 98) + varintField(50, 1)
                                         + lengthField(100, lengthField(4, "Troll")) + lengthField(106, "")));
    instance.Clear();
    // The serialised size includes bytes kept as unknown fields, so zero shows that these were
    // dropped along with the decoded ones.
    EXPECT_EQ(instance.ByteSizeLong(), 0u);
    EXPECT_TRUE(instance.SerializeAsString().empty());
    EXPECT_FALSE(instance.HasExtension(CreatureData::creature_data));
}

TEST(TGeneratedMessageTest, mergeShouldAppendRepeatedFieldsAndMergeSubMessagesFieldByField)
{
    MapArea first;
    // Each side sets a different coordinate. Replacing the whole sub-message would lose x = 1,
    // whereas merging yields x = 1 and y = 2.
    first.mutable_position()->set_x(1);
    first.add_fields()->set_skip_count(1);
    MapArea second;
    second.mutable_position()->set_y(2);
    second.add_fields()->set_skip_count(2);

    first.MergeFrom(second);
    EXPECT_EQ(first.position().x(), 1u);
    EXPECT_EQ(first.position().y(), 2u);
    ASSERT_EQ(first.fields_size(), 2);
    EXPECT_EQ(first.fields(0).skip_count(), 1u);
    EXPECT_EQ(first.fields(1).skip_count(), 2u);
}

TEST(TGeneratedMessageTest, settingAnotherOneofMemberShouldDropTheCurrentOne)
{
    ObjectPosition position;
    position.mutable_worldmap_object_position()->set_stack_position(3);
    position.mutable_container_object_position()->set_container_id(4);
    EXPECT_EQ(position.position_case(), ObjectPosition::kContainerObjectPosition);
    EXPECT_FALSE(position.has_worldmap_object_position());
    // Reading an inactive member returns its default instance. The 3 set above went away with the
    // switch, hence 0.
    EXPECT_EQ(position.worldmap_object_position().stack_position(), 0u);

    // Asking again for the active member hands out the same object, not a fresh one.
    EXPECT_EQ(position.mutable_container_object_position()->container_id(), 4u);

    // Switching to the scalar member also discards the container message with its id of 4, and
    // leaves field 4 alone on the wire, as the bytes 20 01.
    position.set_unknown_position(true);
    EXPECT_EQ(position.position_case(), ObjectPosition::kUnknownPosition);
    EXPECT_EQ(position.container_object_position().container_id(), 0u);
    EXPECT_EQ(toHex(position.SerializeAsString()), toHex(varintField(4, 1)));
}

TEST(TGeneratedMessageTest, copyShouldCarryExtensionsAndUnknownFields)
{
    AppearanceInstance original;
    // Field 106 is held as raw unknown bytes and field 100 as a decoded extension. The copy has to
    // bring both along, which the byte comparison below confirms.
    ASSERT_TRUE(original.ParseFromString(varintField(1, 98) + lengthField(100, varintField(2, 5))
                                         + lengthField(106, varintField(1, 1))));
    const AppearanceInstance copy(original);
    EXPECT_EQ(copy.GetExtension(CreatureData::creature_data).creature_id(), 5u);
    EXPECT_EQ(toHex(copy.SerializeAsString()), toHex(original.SerializeAsString()));
}

TEST(TGeneratedMessageTest, parseShouldFailOnTruncatedInput)
{
    // The field announces five bytes of text but four follow once the last one is cut off, so the
    // parser runs out of input.
    const std::string complete = lengthField(4, "Troll");
    CreatureData creature;
    EXPECT_FALSE(creature.ParseFromString(complete.substr(0, complete.size() - 1)));
    // 0x80 has the continuation bit set, so the tag itself never ends.
    EXPECT_FALSE(creature.ParseFromString(std::string(1, '\x80')));
}
