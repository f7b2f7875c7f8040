/*
 * Tests the helpers that turn protobuf object positions into world map coordinates and indexes,
 * and those that convert coordinates, read channel names and compare messages. Small builders make
 * one position of each kind, and a parameterised test runs them all against both position helpers.
 * Several cases turn on field presence: a field set to 0 or false is not the same as one left
 * unset.
 */
#include <optional>
#include <gtest/gtest.h>
#include "protocol/ProtobufMessageHelpers.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol::test {
namespace proto = velmo::protobuf::protocol;
namespace {

// The mutable accessors create the nested messages, so the result has a world map position even
// when the numbers are 0.
proto::ObjectPosition worldmapPosition(quint32 x, quint32 y, quint32 z, quint32 stackPosition)
{
    proto::ObjectPosition position;
    proto::WorldmapObjectPosition &onMap = *position.mutable_worldmap_object_position();
    setProtobufCoordinate(*onMap.mutable_position(), shared::TCoordinate(x, y, z));
    onMap.set_stack_position(stackPosition);
    return position;
}

proto::ObjectPosition inventoryPosition(proto::EInventorySlot slot)
{
    proto::ObjectPosition position;
    position.mutable_inventory_object_position()->set_inventory_slot(slot);
    return position;
}

/// slot: the index, or 254 / 255 for the special slots, or -1 for none.
proto::ObjectPosition containerPosition(quint32 containerId, int slot)
{
    proto::ObjectPosition position;
    proto::ContainerObjectPosition &container = *position.mutable_container_object_position();
    container.set_container_id(containerId);
    // The special slots are flags of their own and not values of slot_index, so 254 and 255 leave
    // slot_index unset. That is why those cases expect no index.
    if (slot == 254) {
        container.set_special_slot_254(true);
    } else if (slot == 255) {
        container.set_special_slot_255(true);
    } else if (slot >= 0) {
        // With -1 no branch is taken and the container has just its id, which differs from slot 0.
        container.set_slot_index(static_cast<quint32>(slot));
    }
    return position;
}

// Takes the value as a parameter because false is a case too: the field is then present, but the
// expectations match those of an empty position.
proto::ObjectPosition unknownPosition(bool value)
{
    proto::ObjectPosition position;
    position.set_unknown_position(value);
    return position;
}

struct TPositionCase
{
    const char *m_Label;
    proto::ObjectPosition m_Position;
    shared::TCoordinate m_Coordinate;
    // Index expected when the identifier's data is 9; nullopt where the position gives none.
    std::optional<quint32> m_IndexWithData;
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the raw bytes of the struct.
void PrintTo(const TPositionCase &positionCase, std::ostream *stream)
{
    *stream << positionCase.m_Label;
}

class TObjectPositionTest : public ::testing::TestWithParam<TPositionCase>
{
};

TEST_P(TObjectPositionTest, positionShouldGiveItsCoordinateFormAndIndex)
{
    proto::ObjectIdentifier identifier;
    identifier.set_type_id(3031);
    // Differs from the index expected in the other cases, so a 9 can only come from the data. It
    // is expected for the unknown position alone.
    identifier.set_data(9);
    EXPECT_EQ(TProtobufObjectPositionHelper().toWorldMapCoordinate(GetParam().m_Position), GetParam().m_Coordinate);
    EXPECT_EQ(getObjectPositionIndex(GetParam().m_Position, identifier), GetParam().m_IndexWithData);
}

// Positions off the map use x = 65535. The inventory puts the slot in y, so Feet gives 8. A
// container puts 64 plus its id in y and the slot in z: container 2, slot 3 is (65535, 66, 3), and
// container 15 is 79. Without a slot z falls back to 0, but there is still no index.
INSTANTIATE_TEST_SUITE_P(
    Positions, TObjectPositionTest,
    ::testing::Values(
        TPositionCase{"on the map", worldmapPosition(100, 200, 7, 2), shared::TCoordinate(100, 200, 7), 2},
        TPositionCase{"in the inventory", inventoryPosition(proto::EInventorySlot_Feet),
                      shared::TCoordinate(65535, 8, 0), 8},
        TPositionCase{"in a container slot", containerPosition(2, 3), shared::TCoordinate(65535, 66, 3), 3},
        TPositionCase{"in a container without a slot", containerPosition(2, -1), shared::TCoordinate(65535, 66, 0),
                      std::nullopt},
        TPositionCase{"in special container slot 254", containerPosition(0, 254), shared::TCoordinate(65535, 64, 254),
                      std::nullopt},
        TPositionCase{"in special container slot 255", containerPosition(15, 255),
                      shared::TCoordinate(65535, 79, 255), std::nullopt},
        TPositionCase{"unknown", unknownPosition(true), shared::TCoordinate(65535, 0, 0), 9},
        TPositionCase{"unknown set false", unknownPosition(false), shared::TCoordinate(0, 0, 0), std::nullopt},
        TPositionCase{"nothing", proto::ObjectPosition(), shared::TCoordinate(0, 0, 0), std::nullopt}));

// Complements the unknown case above: an identifier without data must give nullopt, not 0.
TEST(ProtobufMessageHelpersTest, unknownPositionWithoutDataShouldHaveNoIndex)
{
    EXPECT_EQ(getObjectPositionIndex(unknownPosition(true), proto::ObjectIdentifier()), std::nullopt);
}

TEST(ProtobufMessageHelpersTest, coordinateShouldSurviveTheRoundTripWithAllComponentsPresent)
{
    proto::Coordinate coordinate;
    // The 0 in y is deliberate: the presence checks below would fail if a zero component were left
    // unset.
    setProtobufCoordinate(coordinate, shared::TCoordinate(65535, 0, 15));
    EXPECT_TRUE(coordinate.has_x() && coordinate.has_y() && coordinate.has_z());
    EXPECT_EQ(fromProtobufCoordinate(coordinate), shared::TCoordinate(65535, 0, 15));
}

TEST(ProtobufMessageHelpersTest, channelNamesShouldBeReadAsUtf8)
{
    proto::ChatChannelParticipants participants;
    participants.add_participants("Zoë");
    participants.add_participants("Bob");
    participants.add_invitees("Ana");
    // A Latin-1 read would turn the two UTF-8 bytes of ë into two characters. The invitee is
    // expected only in the second list, so the two lists must not be mixed.
    EXPECT_EQ(convertChannelParticipantsToQStringList(participants), (QStringList{QStringLiteral("Zoë"), "Bob"}));
    EXPECT_EQ(convertChannelInviteesToQStringList(participants), QStringList{"Ana"});
}

TEST(ProtobufMessageHelpersTest, messagesShouldCompareByTheirBytes)
{
    const proto::ObjectPosition first = worldmapPosition(1, 2, 3, 4);
    EXPECT_TRUE(serializedMessagesEqual(first, worldmapPosition(1, 2, 3, 4)));
    EXPECT_FALSE(serializedMessagesEqual(first, worldmapPosition(1, 2, 3, 5)));
    // Presence counts: an explicit 0 is not the same as nothing.
    proto::ObjectPosition withoutStack = first;
    // Clearing removes the field, while the message it is compared with has stack position 0
    // written explicitly. Both read as 0, but their bytes differ.
    withoutStack.mutable_worldmap_object_position()->clear_stack_position();
    EXPECT_FALSE(serializedMessagesEqual(worldmapPosition(1, 2, 3, 0), withoutStack));
}

} // namespace
} // namespace velmo::protocol::test
