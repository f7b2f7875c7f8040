// Cases of the client's chat, combat, party, inspection, outfit, imbuing, VIP-list and
// bug-report payloads.
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/client-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameclientSocialCases {

// Fixes the byte layout of messages by setting the generated classes in small lambdas and
// comparing with bytes spelled out by hand, then feeds in bytes with invalid enum numbers or
// competing oneof members. The enum ranges include both ends, and one of them starts at 1, which
// matters for defaults: an unset enum there reads as a valid value. The cases therefore test
// presence separately from the value. The tables do nothing alone; the instantiations at the
// bottom run them through the shared parameterised tests.
const TEnumCase EnumCases[] = {
    enumCase<EInspectObjectType>("EInspectObjectType", EInspectObjectType_IsValid, EInspectObjectType_Name,
        valueRanges({{0, 2}})),
    enumCase<EPlayerInspectionState>("EPlayerInspectionState", EPlayerInspectionState_IsValid,
        EPlayerInspectionState_Name, valueRanges({{1, 7}})),
    enumCase<EBugReportCategory>("EBugReportCategory", EBugReportCategory_IsValid, EBugReportCategory_Name,
        valueRanges({{0, 3}})),
};

// Identifiers such as 0x40000001 take five bytes as varints, here 81 80 80 80 04, while small ids
// take one, so both lengths are covered.
const TWireCase WireCases[] = {
    wireCase<GameclientMessageJoinAggression>("GameclientMessageJoinAggression.creature_id",
        [](auto &m) { m.set_creature_id(0x40000001); }, varintField(1, 0x40000001)),
    wireCase<GameclientMessageTalk>("GameclientMessageTalk.private_statement",
        [](auto &m) {
            // A private statement names a receiver and no channel, so field 3 follows field 1
            // directly and nothing stands for the channel.
            m.set_mode(EMessageMode_5);
            m.set_receiver("Ann");
            m.set_text("hi");
        },
        varintField(1, 5) + lengthField(3, "Ann") + lengthField(4, "hi")),
    wireCase<GameclientMessageTalk>("GameclientMessageTalk.channel_statement",
        [](auto &m) {
            // Set back to front, yet written by field number: 08 07 10 06 22 03 77 74 73. The
            // receiver, field 3, is absent.
            m.set_text("wts");
            m.set_channel_id(6);
            m.set_mode(EMessageMode_7);
        },
        varintField(1, 7) + varintField(2, 6) + lengthField(4, "wts")),
    wireCase<GameclientMessageTalk>("GameclientMessageTalk.plain_statement_empty_text",
        [](auto &m) {
            m.set_mode(EMessageMode_1);
            // The empty text is set explicitly and must remain visible as 22 00; a message whose
            // text was never set would end after the mode.
            m.set_text("");
        },
        varintField(1, 1) + lengthField(4, "")),
    wireCase<GameclientMessageJoinChannel>("GameclientMessageJoinChannel.channel_id",
        [](auto &m) { m.set_channel_id(65535); }, varintField(1, 65535)),
    wireCase<GameclientMessageLeaveChannel>("GameclientMessageLeaveChannel.channel_id",
        [](auto &m) { m.set_channel_id(0); }, varintField(1, 0)),
    wireCase<GameclientMessagePrivateChannel>("GameclientMessagePrivateChannel.name",
        [](auto &m) { m.set_name("Bob"); }, lengthField(1, "Bob")),
    wireCase<GameclientMessageEditGuildMessage>("GameclientMessageEditGuildMessage.text",
        [](auto &m) { m.set_text("Meeting at noon"); }, lengthField(1, "Meeting at noon")),
    wireCase<GameclientMessageInviteToChannel>("GameclientMessageInviteToChannel.name_before_channel",
        [](auto &m) {
            // The name is field 1 and the channel field 2, so the output reverses the order used
            // here. Channel 300 needs two bytes: 10 AC 02.
            m.set_channel_id(300);
            m.set_name("Ann");
        },
        lengthField(1, "Ann") + varintField(2, 300)),
    wireCase<GameclientMessageExcludeFromChannel>("GameclientMessageExcludeFromChannel.name_before_channel",
        [](auto &m) {
            // Mirrors the invitation layout, name first, but is a class of its own and needs its
            // own case.
            m.set_channel_id(300);
            m.set_name("Bob");
        },
        lengthField(1, "Bob") + varintField(2, 300)),
    wireCase<GameclientMessageSetTactics>("GameclientMessageSetTactics.all_fields",
        [](auto &m) {
            m.set_combat_mode(ECombatMode_Defensive);
            m.set_chase_opponents(true);
            // Switching a mode off has to be sent: false gives 18 00, which differs from leaving
            // the field out.
            m.set_secure_mode_enabled(false);
            // RedFist is 3, the same number as the defensive combat mode above, so fields 1 and 4
            // differ in tag but not in value.
            m.set_pvp_mode(EPvPMode_RedFist);
        },
        varintField(1, 3) + varintField(2, 1) + varintField(3, 0) + varintField(4, 3)),
    wireCase<GameclientMessageSetTactics>("GameclientMessageSetTactics.default_mode_set",
        [](auto &m) { m.set_combat_mode(ECombatMode_Offensive); }, varintField(1, 1)),
    wireCase<GameclientMessageAttack>("GameclientMessageAttack.start",
        [](auto &m) {
            m.set_creature_id(0x40000001);
            // The echo is an independent field that nothing fills from the first one, so a sender
            // has to set the id twice.
            m.set_creature_id_echo(0x40000001);
        },
        varintField(1, 0x40000001) + varintField(2, 0x40000001)),
    wireCase<GameclientMessageAttack>("GameclientMessageAttack.stop",
        [](auto &m) {
            // Stopping is expressed by id 0 in both fields, 08 00 10 00. If they were left unset
            // the message would be empty.
            m.set_creature_id(0);
            m.set_creature_id_echo(0);
        },
        varintField(1, 0) + varintField(2, 0)),
    wireCase<GameclientMessageFollow>("GameclientMessageFollow.start",
        [](auto &m) {
            // Same two-field layout as an attack; 0x10000005 becomes 85 80 80 80 01 in both
            // places.
            m.set_creature_id(0x10000005);
            m.set_creature_id_echo(0x10000005);
        },
        varintField(1, 0x10000005) + varintField(2, 0x10000005)),
    wireCase<GameclientMessageInviteToParty>("GameclientMessageInviteToParty.creature_id",
        [](auto &m) { m.set_creature_id(0x10000001); }, varintField(1, 0x10000001)),
    wireCase<GameclientMessageJoinParty>("GameclientMessageJoinParty.creature_id",
        [](auto &m) { m.set_creature_id(0x10000002); }, varintField(1, 0x10000002)),
    wireCase<GameclientMessageRevokeInvitation>("GameclientMessageRevokeInvitation.creature_id",
        [](auto &m) { m.set_creature_id(0x10000003); }, varintField(1, 0x10000003)),
    wireCase<GameclientMessagePassLeadership>("GameclientMessagePassLeadership.creature_id",
        [](auto &m) { m.set_creature_id(0x10000004); }, varintField(1, 0x10000004)),
    wireCase<GameclientMessageShareExperience>("GameclientMessageShareExperience.off_but_set",
        [](auto &m) { m.set_enabled(false); }, varintField(1, 0)),
    wireCase<GameclientMessageBrowseField>("GameclientMessageBrowseField.position",
        [](auto &m) {
            // The position here is the bare coordinate record, not an ObjectPosition with its
            // choice of map, inventory or container, so there is just one level of nesting and no
            // stack position.
            m.mutable_position()->set_x(32369);
            m.mutable_position()->set_y(32241);
            m.mutable_position()->set_z(7);
        },
        lengthField(1, varintField(1, 32369) + varintField(2, 32241) + varintField(3, 7))),
    wireCase<GameclientMessageSeekInContainer>("GameclientMessageSeekInContainer.fields",
        [](auto &m) {
            m.set_container_id(2);
            m.set_index(36);
        },
        varintField(1, 2) + varintField(2, 36)),
    wireCase<GameclientMessageInspectObject>("GameclientMessageInspectObject.at_position",
        [](auto &m) {
            // Position is 0 and must still be written, as it tells which of the other fields to
            // expect.
            m.set_inspection_type(EInspectObjectType_Position);
            // Head is slot 1 and the inventory is member 2 of the object position, itself field 2
            // of the message, which gives 12 04 12 02 08 01.
            m.mutable_position()->mutable_inventory_object_position()->set_inventory_slot(EInventorySlot_Head);
        },
        varintField(1, 0) + lengthField(2, lengthField(2, varintField(1, 1)))),
    wireCase<GameclientMessageInspectObject>("GameclientMessageInspectObject.npc_trade_offer",
        [](auto &m) {
            m.set_inspection_type(EInspectObjectType_NpcTrade);
            // Only the type is set, so the identifier holds a single field: 1A 03 08 EE 14. Its
            // data field is not filled in with 0.
            m.mutable_identifier()->set_type_id(2670);
        },
        varintField(1, 1) + lengthField(3, varintField(1, 2670))),
    wireCase<GameclientMessageInspectObject>("GameclientMessageInspectObject.player_trade",
        [](auto &m) {
            // A player trade is addressed by side and index alone. Position and identifier stay
            // unset, and the bytes jump from field 1 to field 4: 08 02 20 01 28 03.
            m.set_inspection_type(EInspectObjectType_PlayerTrade);
            m.set_trade_side(ETradeSide_Partner);
            m.set_trade_index(3);
        },
        varintField(1, 2) + varintField(4, 1) + varintField(5, 3)),
    wireCase<GameclientMessageInspectPlayer>("GameclientMessageInspectPlayer.with_player",
        [](auto &m) {
            m.set_creature_id(0x10000009);
            // Inspect is 4. The case after this one sets the default state, 1, and expects 10 01,
            // because setting a default still marks the field as present.
            m.set_inspection_state(EPlayerInspectionState_Inspect);
        },
        varintField(1, 0x10000009) + varintField(2, 4)),
    wireCase<GameclientMessageInspectPlayer>("GameclientMessageInspectPlayer.default_state_set",
        [](auto &m) { m.set_inspection_state(EPlayerInspectionState_InviteToInspect); }, varintField(2, 1)),
    wireCase<GameclientMessageSetOutfit>("GameclientMessageSetOutfit.fields",
        [](auto &m) {
            // The pointer refers to a message owned by m, so the setters below write straight into
            // it and nothing has to be assigned back.
            auto *outfit = m.mutable_outfit();
            // 128 is the first number that needs two varint bytes, 80 01. With five more fields of
            // two bytes each the outfit content is 13 bytes long, hence the prefix 0A 0D.
            outfit->set_outfit_type_id(128);
            outfit->set_head(78);
            outfit->set_torso(69);
            outfit->set_legs(58);
            outfit->set_detail(76);
            outfit->set_addons(3);
            // The mount belongs to the outer message as field 2, not to the outfit, and follows it
            // as 10 F0 02.
            m.set_mount_id(368);
        },
        lengthField(1, varintField(1, 128) + varintField(2, 78) + varintField(3, 69) + varintField(4, 58)
                           + varintField(5, 76) + varintField(6, 3))
            + varintField(2, 368)),
    wireCase<GameclientMessageMount>("GameclientMessageMount.mounted",
        [](auto &m) { m.set_mounted(true); }, varintField(1, 1)),
    wireCase<GameclientMessageApplyImbuement>("GameclientMessageApplyImbuement.fields",
        [](auto &m) {
            m.set_slot(2);
            m.set_imbuement_id(300);
            m.set_use_protection_charm(true);
        },
        varintField(1, 2) + varintField(2, 300) + varintField(3, 1)),
    wireCase<GameclientMessageApplyClearingCharm>("GameclientMessageApplyClearingCharm.slot",
        [](auto &m) { m.set_slot(0); }, varintField(1, 0)),
    wireCase<GameclientMessageAddBuddy>("GameclientMessageAddBuddy.name",
        [](auto &m) { m.set_name("Ann"); }, lengthField(1, "Ann")),
    wireCase<GameclientMessageRemoveBuddy>("GameclientMessageRemoveBuddy.creature_id",
        [](auto &m) { m.set_creature_id(0x10000001); }, varintField(1, 0x10000001)),
    wireCase<GameclientMessageEditBuddy>("GameclientMessageEditBuddy.fields_the_client_sets",
        [](auto &m) {
            // Fields 2 and 6 of the buddy record are left unset, so the expected bytes go from 1
            // to 3 and from 5 to 7. Setting either of them here would break the comparison.
            auto *buddy = m.mutable_buddy();
            buddy->set_creature_id(0x10000001);
            buddy->set_description("guild mate");
            buddy->set_icon_id(4);
            buddy->set_notify_login(true);
            // Group ids are a repeated field without packing: each id has its own tag, 38 02 38
            // 05, in the order added.
            buddy->add_group_ids(2);
            buddy->add_group_ids(5);
        },
        lengthField(1, varintField(1, 0x10000001) + lengthField(3, "guild mate") + varintField(4, 4)
                           + varintField(5, 1) + varintField(7, 2) + varintField(7, 5))),
    wireCase<GameclientMessageBuddyGroup>("GameclientMessageBuddyGroup.add",
        [](auto &m) { m.mutable_add()->set_name("Hunters"); }, lengthField(1, lengthField(1, "Hunters"))),
    wireCase<GameclientMessageBuddyGroup>("GameclientMessageBuddyGroup.edit",
        [](auto &m) {
            // Add, edit and remove are members 1, 2 and 3 of one oneof. The second call returns
            // the member already selected, so the group id survives, and both fields together need
            // 11 bytes: 12 0B.
            m.mutable_edit()->set_group_id(3);
            m.mutable_edit()->set_name("Friends");
        },
        lengthField(2, varintField(1, 3) + lengthField(2, "Friends"))),
    wireCase<GameclientMessageBuddyGroup>("GameclientMessageBuddyGroup.remove",
        [](auto &m) { m.mutable_remove()->set_group_id(3); }, lengthField(3, varintField(1, 3))),
    wireCase<GameclientMessageBuddyGroup>("GameclientMessageBuddyGroup.later_member_replaces",
        [](auto &m) {
            // Gets lost on the next line, because selecting remove clears add. Only 1A 02 08 07 is
            // left, with no trace of the name.
            m.mutable_add()->set_name("Hunters");
            m.mutable_remove()->set_group_id(7);
        },
        lengthField(3, varintField(1, 7))),
    wireCase<GameclientMessageBugReport>("GameclientMessageBugReport.map_problem",
        [](auto &m) {
            // Map is 0 and is written as 08 00.
            m.set_category(EBugReportCategory_Map);
            m.set_comment("hole in the wall");
            // Coordinates go directly into member 3 of the details, without the object-position
            // wrapper; 100, 200 and 7 make 1A 07 08 64 10 C8 01 18 07.
            m.mutable_position()->set_x(100);
            m.mutable_position()->set_y(200);
            m.mutable_position()->set_z(7);
        },
        varintField(1, 0) + lengthField(2, "hole in the wall")
            + lengthField(3, varintField(1, 100) + varintField(2, 200) + varintField(3, 7))),
    wireCase<GameclientMessageBugReport>("GameclientMessageBugReport.typo",
        [](auto &m) {
            m.set_category(EBugReportCategory_Typo);
            m.set_comment("npc text");
            // The typo is the other member of the details, so a report carries either a position
            // or a typo and not both. The two three-letter words with their prefixes fill ten
            // bytes: 22 0A.
            m.mutable_typo()->set_typo("teh");
            m.mutable_typo()->set_correction("the");
        },
        varintField(1, 1) + lengthField(2, "npc text") + lengthField(4, lengthField(1, "teh") + lengthField(2, "the"))),
    wireCase<GameclientMessageBugReport>("GameclientMessageBugReport.comment_only",
        [](auto &m) {
            m.set_category(EBugReportCategory_Other);
            // The empty comment still yields 12 00, while the details are left unselected and add
            // nothing.
            m.set_comment("");
        },
        varintField(1, 3) + lengthField(2, "")),
    wireCase<GameclientMessageThankYou>("GameclientMessageThankYou.chat_message_id",
        [](auto &m) { m.set_chat_message_id(0xffffffff); }, varintField(1, 0xffffffff)),
};

// Input that the classes cannot place is kept, not lost: invalid enum numbers come back after the
// known fields, in the order they arrived. A oneof member replaced by a later one is different, as
// it was valid and is dropped for good.
const TReparseCase ReparseCases[] = {
    reparseCase<GameclientMessageTalk>("GameclientMessageTalk.mode_out_of_range",
        varintField(1, 44) + lengthField(4, "x"), lengthField(4, "x") + varintField(1, 44),
        [](const GameclientMessageTalk &m) {
            // Mode 44 is refused and goes to the unknown fields. The other checks make sure that
            // this neither sets nor disturbs a neighbouring field.
            EXPECT_FALSE(m.has_mode());
            EXPECT_FALSE(m.has_channel_id());
            EXPECT_FALSE(m.has_receiver());
            EXPECT_EQ(m.text(), "x");
        }),
    reparseCase<GameclientMessageSetTactics>("GameclientMessageSetTactics.modes_out_of_range",
        varintField(1, 0) + varintField(2, 1) + varintField(4, 4),
        varintField(2, 1) + varintField(1, 0) + varintField(4, 4),
        [](const GameclientMessageSetTactics &m) {
            // Combat mode 0 is invalid because its values start at 1, so presence is false.
            EXPECT_FALSE(m.has_combat_mode());
            // The getter still returns the default, Offensive, for an unset field. Code that must
            // tell a refused mode from a chosen one has to ask has_combat_mode().
            EXPECT_EQ(m.combat_mode(), ECombatMode_Offensive);
            EXPECT_FALSE(m.has_pvp_mode());
            // This field lies between the two refused ones in the input and moves to the front of
            // the output: 10 01, then 08 00 and 20 04.
            EXPECT_TRUE(m.chase_opponents());
        }),
    reparseCase<GameclientMessageSetTactics>("GameclientMessageSetTactics.combat_mode_above_range",
        varintField(1, 4), varintField(1, 4),
        [](const GameclientMessageSetTactics &m) { EXPECT_EQ(m.combat_mode(), ECombatMode_Offensive); }),
    reparseCase<GameclientMessageInspectPlayer>("GameclientMessageInspectPlayer.state_zero",
        varintField(2, 0) + varintField(1, 5), varintField(1, 5) + varintField(2, 0),
        [](const GameclientMessageInspectPlayer &m) {
            EXPECT_FALSE(m.has_inspection_state());
            // State 0 is below the valid range of 1 to 7, and the getter falls back to
            // InviteToInspect, which is 1 and not 0.
            EXPECT_EQ(m.inspection_state(), EPlayerInspectionState_InviteToInspect);
            EXPECT_EQ(m.creature_id(), 5u);
        }),
    reparseCase<GameclientMessageInspectPlayer>("GameclientMessageInspectPlayer.state_above_range",
        varintField(2, 8), varintField(2, 8),
        [](const GameclientMessageInspectPlayer &m) { EXPECT_FALSE(m.has_inspection_state()); }),
    reparseCase<GameclientMessageInspectObject>("GameclientMessageInspectObject.type_and_side_out_of_range",
        varintField(1, 3) + varintField(4, 2) + varintField(5, 1),
        varintField(5, 1) + varintField(1, 3) + varintField(4, 2),
        [](const GameclientMessageInspectObject &m) {
            // Type 3 and side 2 are each one past their last valid number. Both end up behind the
            // trade index in the output, with the type still ahead of the side.
            EXPECT_FALSE(m.has_inspection_type());
            EXPECT_FALSE(m.has_trade_side());
            EXPECT_EQ(m.trade_index(), 1u);
            EXPECT_FALSE(m.has_identifier());
            // Reading through the unset identifier reaches a default instance, so the type id is 0
            // and the identifier remains unset.
            EXPECT_EQ(m.identifier().type_id(), 0u);
        }),
    reparseCase<GameclientMessageBugReport>("GameclientMessageBugReport.category_out_of_range",
        varintField(1, 4) + lengthField(2, "c"), lengthField(2, "c") + varintField(1, 4),
        [](const GameclientMessageBugReport &m) {
            EXPECT_FALSE(m.has_category());
            // A refused category does not select any details; only a position or typo field in the
            // input could do that.
            EXPECT_EQ(m.details_case(), GameclientMessageBugReport::DETAILS_NOT_SET);
        }),
    reparseCase<GameclientMessageBugReport>("GameclientMessageBugReport.later_member_wins",
        lengthField(3, varintField(1, 100)) + lengthField(4, lengthField(1, "teh")),
        lengthField(4, lengthField(1, "teh")),
        [](const GameclientMessageBugReport &m) {
            // The position arrives first and the typo second. Since both belong to one oneof, the
            // typo takes its place, and the bytes written back contain the typo alone.
            EXPECT_EQ(m.details_case(), GameclientMessageBugReport::kTypo);
            // The 100 that was parsed is gone: with another member selected, the getter gives a
            // default position whose x is 0.
            EXPECT_EQ(m.position().x(), 0u);
        }),
};

// The prefix separates these instances from those in the other case files. A new entry in a table
// is picked up without any change here.
INSTANTIATE_TEST_SUITE_P(GameclientSocial, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientSocial, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientSocial, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameclientSocialCases

} // namespace velmo::velmoprotobuf::test
