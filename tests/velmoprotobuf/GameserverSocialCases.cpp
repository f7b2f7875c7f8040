// Cases of the server payloads that correct walking, report PvP standing, bring the floors
// that come into view, open the outfit dialog, keep the VIP list, show tutorial hints and
// set minimap marks.
#include <cstdint>
#include "ProtocolWire.h"
#include "ServerMessageSamples.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverSocialCases {

// Fills the two groups used both for the bare message and for the one nested in GameserverMessage.
// The first group sets its three fields and the second only its id, so the pair covers a full and
// a sparse entry. groupsWire must mirror any change here.
void setGroups(GameserverMessageBuddyGroupData &m)
{
    auto *friends = m.add_groups();
    friends->set_group_id(1);
    friends->set_name("Friends");
    // An explicit false is written as 18 00, while the second group, which never sets the flag,
    // has no field 3 at all.
    friends->set_user_defined(false);
    m.add_groups()->set_group_id(200);
}

std::string groupsWire()
{
    // Includes the outer tag 1 of both groups, so the result can be followed by field 2 or wrapped
    // in the extension as it is. The id 200 is above 127 and takes two varint bytes, C8 01, which
    // makes the second body 3 bytes long.
    return lengthField(1, varintField(1, 1) + lengthField(2, "Friends") + varintField(3, 0))
           + lengthField(1, varintField(1, 200));
}

// Both ends count as valid: 3 is used in the first wire case, and 4 is the first number the
// reparse case expects to be refused.
const TEnumCase EnumCases[] = {
    enumCase<ESnapBackType>("ESnapBackType", ESnapBackType_IsValid, ESnapBackType_Name, valueRanges({{0, 3}})),
};

// The floor messages appear twice because an unset map area must give no bytes at all, while a set
// one gives field 1 with its length and content.
const TWireCase WireCases[] = {
    wireCase<GameserverMessageSnapBack>("GameserverMessageSnapBack.type",
        [](auto &m) { m.set_snap_back_type(ESnapBackType_3); }, varintField(1, 3)),
    wireCase<GameserverMessageWait>("GameserverMessageWait.delay", [](auto &m) { m.set_delay(450); },
        varintField(1, 450)),
    wireCase<GameserverMessageUnjustifiedPoints>("GameserverMessageUnjustifiedPoints.every_period",
        [](auto &m) {
            // Day sets only the progress, week only the kills and month both. The three periods
            // thus have different bodies, and swapping two of them would change the bytes.
            m.mutable_points_day()->set_progress(10);
            m.mutable_points_week()->set_full_kills_to_next_skull(4);
            auto *month = m.mutable_points_month();
            month->set_progress(90);
            month->set_full_kills_to_next_skull(1);
            m.set_skull_duration(30);
        },
        lengthField(1, varintField(1, 10)) + lengthField(2, varintField(2, 4))
            + lengthField(3, varintField(1, 90) + varintField(2, 1)) + varintField(4, 30)),
    wireCase<GameserverMessagePvpSituations>("GameserverMessagePvpSituations.count",
        [](auto &m) { m.set_situation_count(255); }, varintField(1, 255)),
    wireCase<GameserverMessageTopFloor>("GameserverMessageTopFloor.map_area",
        [](auto &m) { setSingleFieldArea(m.mutable_map_area()); }, lengthField(1, singleFieldAreaWire())),
    wireCase<GameserverMessageTopFloor>("GameserverMessageTopFloor.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageBottomFloor>("GameserverMessageBottomFloor.map_area",
        [](auto &m) { setSingleFieldArea(m.mutable_map_area()); }, lengthField(1, singleFieldAreaWire())),
    wireCase<GameserverMessageBottomFloor>("GameserverMessageBottomFloor.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageOutfit>("GameserverMessageOutfit.choices_in_order",
        [](auto &m) {
            m.mutable_outfit()->set_outfit_type_id(128);
            // The current mount is a plain number in field 2, whereas the mounts on offer are
            // nested messages in field 4, so 368 appears in two different encodings.
            m.set_mount(368);
            auto *citizen = m.add_outfits();
            citizen->set_outfit_type_id(128);
            citizen->set_name("Citizen");
            citizen->set_addons(3);
            m.add_outfits()->set_outfit_type_id(129);
            // The first mount has no name and the second has one, so a name attached to the wrong
            // entry would be noticed.
            m.add_mounts()->set_outfit_type_id(368);
            auto *bear = m.add_mounts();
            bear->set_outfit_type_id(369);
            bear->set_name("Bear");
        },
        lengthField(1, varintField(1, 128)) + varintField(2, 368)
            + lengthField(3, varintField(1, 128) + lengthField(2, "Citizen") + varintField(3, 3))
            + lengthField(3, varintField(1, 129)) + lengthField(4, varintField(1, 368))
            + lengthField(4, varintField(1, 369) + lengthField(2, "Bear"))),
    wireCase<GameserverMessageBuddyData>("GameserverMessageBuddyData.every_field",
        [](auto &m) {
            auto *buddy = m.mutable_buddy();
            // The id is just above the largest four-byte varint, 0x0FFFFFFF, and so takes five
            // bytes: 82 80 80 80 01.
            buddy->set_creature_id(0x10000002);
            buddy->set_name("Bob");
            buddy->set_description("neighbour");
            buddy->set_icon_id(4);
            buddy->set_notify_login(true);
            buddy->set_status(EBuddyStatus_1);
            // Group ids are not packed: each one carries its own tag, giving 38 01 38 C8 01. A
            // packed list would be a single record, 3A 03 01 C8 01, and would fail the comparison.
            buddy->add_group_ids(1);
            buddy->add_group_ids(200);
        },
        lengthField(1, varintField(1, 0x10000002) + lengthField(2, "Bob") + lengthField(3, "neighbour")
                           + varintField(4, 4) + varintField(5, 1) + varintField(6, 1) + varintField(7, 1)
                           + varintField(7, 200))),
    wireCase<GameserverMessageBuddyStatusChange>("GameserverMessageBuddyStatusChange.id_and_status_only",
        [](auto &m) {
            auto *buddy = m.mutable_buddy();
            buddy->set_creature_id(0x10000002);
            // Status 0 must still be written, since it is the news this message carries. The name
            // and the other buddy fields stay absent, so a reader can tell them from emptied ones.
            buddy->set_status(EBuddyStatus_0);
        },
        lengthField(1, varintField(1, 0x10000002) + varintField(6, 0))),
    wireCase<GameserverMessageBuddyGroupData>("GameserverMessageBuddyGroupData.groups_and_value",
        [](auto &m) {
            setGroups(m);
            m.set_value(255);
        },
        groupsWire() + varintField(2, 255)),
    wireCase<GameserverMessageBuddyGroupData>("GameserverMessageBuddyGroupData.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageBuddyGroupData>("GameserverMessageBuddyGroupData.value_zero",
        [](auto &m) { m.set_value(0); }, varintField(2, 0)),
    // The normal form of a buddy-group message: type 212, extension 213.
    wireCase<GameserverMessage>("GameserverMessage.buddy_group_data",
        [](auto &m) {
            // The type and the extension are independent fields, and setting one does not set the
            // other. Their numbers also differ by one, so neither can be derived by copying the
            // other. Tag 213 takes two bytes, AA 0D.
            m.set_type(EGameserverMessageType_BuddyGroupData);
            setGroups(*m.MutableExtension(GameserverMessageBuddyGroupData::payload));
        },
        varintField(1, 212) + lengthField(213, groupsWire())),
    wireCase<GameserverMessageTutorialHint>("GameserverMessageTutorialHint.hint_id",
        [](auto &m) { m.set_hint_id(6); }, varintField(1, 6)),
    wireCase<GameserverMessageAutomapFlag>("GameserverMessageAutomapFlag.fields",
        [](auto &m) {
            // The position is a nested message in field 1; setPosition and positionWire get the
            // same three coordinates so that both sides describe one place.
            setPosition(m.mutable_position(), 32000, 31000, 7);
            m.set_mark_type(255);
            m.set_description("depot");
        },
        lengthField(1, positionWire(32000, 31000, 7)) + varintField(2, 255) + lengthField(3, "depot")),
};

const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageSnapBack>("GameserverMessageSnapBack.type_out_of_range",
        varintField(1, 4), varintField(1, 4),
        [](const GameserverMessageSnapBack &m) { EXPECT_FALSE(m.has_snap_back_type()); }),
    reparseCase<GameserverMessage>("GameserverMessage.buddy_group_data_found_under_213",
        varintField(1, 212) + lengthField(213, varintField(2, 3)),
        varintField(1, 212) + lengthField(213, varintField(2, 3)),
        [](const GameserverMessage &m) {
            EXPECT_TRUE(m.IsInitialized());
            EXPECT_EQ(m.type(), EGameserverMessageType_BuddyGroupData);
            // The payload is the two bytes 10 03, field 2 with the value 3. Reading it through the
            // typed extension shows that 213 is the number the generated code has registered.
            EXPECT_EQ(m.GetExtension(GameserverMessageBuddyGroupData::payload).value(), 3u);
            // Had the extension or the type number not been recognized, its bytes would have ended
            // up here. The output bytes alone would not reveal that, because unknown fields are
            // written back too.
            EXPECT_TRUE(m.unknown_fields().empty());
        }),
};

// The three tables are defined above these lines, in the same namespace, which keeps their names
// apart from the equally named tables of the service cases.
INSTANTIATE_TEST_SUITE_P(GameserverSocial, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverSocial, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverSocial, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverSocialCases

} // namespace velmo::velmoprotobuf::test
