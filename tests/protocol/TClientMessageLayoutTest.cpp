// Byte vectors of client messages: the type byte, then the fields in wire order.
#include <functional>
#include "TTranslatorFixture.h"

using namespace velmo::protobuf::protocol;
using velmo::protocol::test::envelopeOf;

namespace {

using TMessage = std::shared_ptr<GameclientMessage>;

// The stack position goes out after the type id, not with the coordinate. Looking at (32000,
// 31000, 7) with stack position 2 gives 007d 1879 07, then type 3000 as b80b, then 02, since
// 16-bit values are written low byte first.
ObjectPosition mapPosition(quint32 x, quint32 y, quint32 z, quint32 stackPosition)
{
    ObjectPosition position;
    WorldmapObjectPosition *map = position.mutable_worldmap_object_position();
    map->mutable_position()->set_x(x);
    map->mutable_position()->set_y(y);
    map->mutable_position()->set_z(z);
    map->set_stack_position(stackPosition);
    return position;
}

// On the wire a container position takes the shape of a coordinate: x is ffff, y is 0x40 plus the
// container id and z is the slot. Container 2, slot 3 becomes ffff 4200 03, and the slot appears
// again after the type id, where a map position has its stack position.
ObjectPosition containerPosition(quint32 containerId, quint32 slotIndex)
{
    ObjectPosition position;
    position.mutable_container_object_position()->set_container_id(containerId);
    position.mutable_container_object_position()->set_slot_index(slotIndex);
    return position;
}

// The slot takes the place of y and is repeated after the type id, with z left at zero: the right
// hand gives ffff 0500 00, the type, then 05.
ObjectPosition inventoryPosition(EInventorySlot slot)
{
    ObjectPosition position;
    position.mutable_inventory_object_position()->set_inventory_slot(slot);
    return position;
}

// Leaves the data field unset. The look cases write data only for an unknown position; for the
// others the byte after the type id comes from the position.
ObjectIdentifier identifier(quint32 typeId)
{
    ObjectIdentifier identifier;
    identifier.set_type_id(typeId);
    return identifier;
}

// Works for a payload that has both a position and an identifier, here look, turn and use. An
// empty position is still assigned, and the message then carries a zero coordinate.
template <typename TPayload>
TMessage lookAt(const ObjectPosition &position, const ObjectIdentifier &object)
{
    TPayload look;
    *look.mutable_position() = position;
    *look.mutable_identifier() = object;
    return envelopeOf(look);
}

// Mode 1 writes neither optional field, modes 7 and 14 write the channel, and modes 5 and 16 the
// receiver. Channel 258 is 0x0102 and goes out as 02 01, so swapped bytes would fail the case.
TMessage talk(EMessageMode mode, const char *text)
{
    GameclientMessageTalk talk;
    talk.set_mode(mode);
    // Both optional fields are set; the mode alone decides which one is written.
    talk.set_channel_id(mode == EMessageMode_14 ? 5 : 258);
    talk.set_receiver("bo");
    talk.set_text(text);
    return envelopeOf(talk);
}

// Fills the fields of all three inspection kinds, so each case also proves that the others are
// left out. A position writes only x, y and z, an NPC trade the type id and data (6400 02), and a
// player trade the side and index (01 04).
TMessage inspectObject(EInspectObjectType type)
{
    GameclientMessageInspectObject inspect;
    inspect.set_inspection_type(type);
    *inspect.mutable_position() = mapPosition(100, 200, 7, 3);
    inspect.mutable_identifier()->set_type_id(100);
    inspect.mutable_identifier()->set_data(2);
    inspect.set_trade_side(ETradeSide_Partner);
    inspect.set_trade_index(4);
    return envelopeOf(inspect);
}

// Without a state the field stays unset and the message is expected to carry 01. The creature id
// is set in each case, yet state 6 must end the message before it.
TMessage inspectPlayer(std::optional<EPlayerInspectionState> state)
{
    GameclientMessageInspectPlayer inspect;
    if (state) {
        inspect.set_inspection_state(*state);
    }
    inspect.set_creature_id(0x01020304);
    return envelopeOf(inspect);
}

// The typo texts are set only for the typo category. A map report never gets a position here, so
// its coordinate is expected as five zero bytes after the comment.
TMessage bugReport(EBugReportCategory category)
{
    GameclientMessageBugReport report;
    report.set_category(category);
    report.set_comment("c");
    if (category == EBugReportCategory_Typo) {
        report.mutable_typo()->set_typo("t");
        report.mutable_typo()->set_correction("u");
    }
    return envelopeOf(report);
}

// Sets every field so that the report type alone decides where the message ends: a bot report
// stops after the comment, a name report adds the detail text, and a statement report adds the
// detail text and then the chat message id in four bytes.
TMessage ruleViolation(ERuleViolationReportType type)
{
    GameclientMessageRuleViolationReport report;
    report.set_report_type(type);
    report.set_reason(2);
    report.set_character_name("n");
    report.set_comment("c");
    report.set_detail_text("d");
    report.set_chat_message_id(9);
    return envelopeOf(report);
}

// One row of the table: a label, a function that builds the message and the expected bytes. The
// function is called in the test body, so no message is built while the table is set up.
struct TLayoutCase
{
    const char *m_Label;
    std::function<TMessage()> m_Message;
    // Spaces only group the fields for reading and are removed before the comparison. The digits
    // must be lower case, because toHex writes them that way.
    const char *m_Hex;
};
// GoogleTest finds this through the namespace of the parameter type, so it has to stay beside
// TLayoutCase. Without it a failing case would be shown as raw bytes instead of its label.
void PrintTo(const TLayoutCase &layout, std::ostream *os) { *os << layout.m_Label; }

class TClientMessageLayoutTest : public velmo::protocol::test::TTranslatorFixture,
                                 public ::testing::WithParamInterface<TLayoutCase> {};

TEST_P(TClientMessageLayoutTest, shouldWriteTheTypeByteAndTheFieldsInWireOrder)
{
    EXPECT_EQ(write(GetParam().m_Message()).toHex(), QByteArray(GetParam().m_Hex).replace(' ', ""));
}

INSTANTIATE_TEST_SUITE_P(Messages, TClientMessageLayoutTest, ::testing::Values(
    TLayoutCase{"stop", [] { return envelopeOf(GameclientMessageStop()); }, "69"},
    TLayoutCase{"look_at_creature", [] {
        GameclientMessageLookAtCreature look;
        // The value is 0x10000001, so the low byte 01 leads and 10 comes last.
        look.set_creature_id(268435457);
        return envelopeOf(look);
    }, "8d 01000010"},
    TLayoutCase{"go_path", [] {
        GameclientMessageGoPath path;
        // The steps are preceded by their number in one byte: 03, then 01 01 08.
        for (const auto step : {EPathStepDirection_East, EPathStepDirection_East, EPathStepDirection_SouthEast}) {
            path.add_steps(step);
        }
        return envelopeOf(path);
    }, "64 03 01 01 08"},
    TLayoutCase{"talk_say_has_neither_channel_nor_receiver", [] { return talk(EMessageMode_1, "hi"); }, "96 01 0200 6869"},
    TLayoutCase{"talk_channel", [] { return talk(EMessageMode_7, "a"); }, "96 07 0201 0100 61"},
    TLayoutCase{"talk_channel_highlighted", [] { return talk(EMessageMode_14, "a"); }, "96 0e 0500 0100 61"},
    TLayoutCase{"talk_private", [] { return talk(EMessageMode_5, "a"); }, "96 05 0200 626f 0100 61"},
    TLayoutCase{"talk_private_red", [] { return talk(EMessageMode_16, "a"); }, "96 10 0200 626f 0100 61"},
    TLayoutCase{"latin1_character", [] {
        GameclientMessagePrivateChannel channel;
        // Two bytes in UTF-8 but one in Latin-1, so the length written before the text must be 1,
        // counted after the conversion.
        channel.set_name(u8"\u00dc");
        return envelopeOf(channel);
    }, "9a 0100 dc"},
    TLayoutCase{"characters_outside_latin1_become_question_marks", [] {
        GameclientMessagePrivateChannel channel;
        // The second character takes three bytes in UTF-8 and has no Latin-1 form. It becomes a
        // single 3f, which makes the length 2.
        channel.set_name(u8"a\u20ac");
        return envelopeOf(channel);
    }, "9a 0200 613f"},
    TLayoutCase{"look_on_map", [] {
        return lookAt<GameclientMessageLook>(mapPosition(32000, 31000, 7, 2), identifier(3000));
    }, "8c 007d 1879 07 b80b 02"},
    TLayoutCase{"look_in_container", [] {
        return lookAt<GameclientMessageLook>(containerPosition(2, 3), identifier(3000));
    }, "8c ffff 4200 03 b80b 03"},
    TLayoutCase{"look_in_container_special_slot", [] {
        ObjectPosition position;
        // The special slot puts fe (254) where the slot index would go. No container id is set, so
        // y is just 0x40, and the byte after the type id is 00 rather than a repeat of fe.
        position.mutable_container_object_position()->set_special_slot_254(true);
        return lookAt<GameclientMessageLook>(position, identifier(3000));
    }, "8c ffff 4000 fe b80b 00"},
    TLayoutCase{"look_in_inventory", [] {
        return lookAt<GameclientMessageLook>(inventoryPosition(EInventorySlot_RightHand), identifier(3000));
    }, "8c ffff 0500 00 b80b 05"},
    TLayoutCase{"look_at_unknown_position_sends_the_data", [] {
        ObjectPosition position;
        position.set_unknown_position(true);
        ObjectIdentifier object = identifier(3000);
        // An unknown position has no stack position or slot to give, so the last byte is this data
        // value, 07.
        object.set_data(7);
        return lookAt<GameclientMessageLook>(position, object);
    }, "8c ffff 0000 00 b80b 07"},
    TLayoutCase{"look_without_position", [] {
        // With no kind of position chosen the coordinate is all zeros, unlike an unknown position,
        // which starts with ffff.
        return lookAt<GameclientMessageLook>(ObjectPosition(), identifier(3000));
    }, "8c 0000 0000 00 b80b 00"},
    TLayoutCase{"turn_object", [] {
        return lookAt<GameclientMessageTurnObject>(mapPosition(1, 2, 3, 4), identifier(5));
    }, "85 0100 0200 03 0500 04"},
    TLayoutCase{"use_object_without_container", [] {
        return lookAt<GameclientMessageUseObject>(mapPosition(100, 200, 7, 1), identifier(100));
    }, "82 6400 c800 07 6400 01 00"},
    TLayoutCase{"use_two_objects", [] {
        // Each position is followed by its own object and by the byte that position supplies: 01
        // from the map stack, 06 from the left hand.
        GameclientMessageUseTwoObjects use;
        *use.mutable_position() = mapPosition(100, 200, 7, 1);
        *use.mutable_identifier() = identifier(100);
        *use.mutable_target_position() = inventoryPosition(EInventorySlot_LeftHand);
        *use.mutable_target_identifier() = identifier(0x0202);
        return envelopeOf(use);
    }, "83 6400 c800 07 6400 01 ffff 0600 00 0202 06"},
    TLayoutCase{"move_object", [] {
        // The target has no type id or trailing byte of its own; the count follows its coordinate
        // directly.
        GameclientMessageMoveObject move;
        *move.mutable_position() = mapPosition(100, 200, 7, 1);
        *move.mutable_identifier() = identifier(100);
        *move.mutable_target_position() = containerPosition(1, 0);
        move.set_count(5);
        return envelopeOf(move);
    }, "78 6400 c800 07 6400 01 ffff 4100 00 05"},
    TLayoutCase{"set_outfit_without_the_object_type", [] {
        GameclientMessageSetOutfit outfit;
        Outfit *look = outfit.mutable_outfit();
        look->set_outfit_type_id(128);
        look->set_head(1);
        look->set_torso(2);
        look->set_legs(3);
        look->set_detail(4);
        look->set_addons(3);
        // Set only to show that it is left out when an outfit type is present: the mount id, 372
        // or 0x0174, follows the addons at once as 7401.
        look->set_object_type_id(999);
        outfit.set_mount_id(372);
        return envelopeOf(outfit);
    }, "d3 8000 01 02 03 04 03 7401"},
    TLayoutCase{"inspect_object_at_position_sends_the_coordinate_only", [] {
        return inspectObject(EInspectObjectType_Position);
    }, "cd 00 6400 c800 07"},
    TLayoutCase{"inspect_npc_trade_object", [] { return inspectObject(EInspectObjectType_NpcTrade); }, "cd 01 6400 02"},
    TLayoutCase{"inspect_player_trade_object", [] { return inspectObject(EInspectObjectType_PlayerTrade); }, "cd 02 01 04"},
    TLayoutCase{"inspect_player", [] { return inspectPlayer(EPlayerInspectionState_Inspect); }, "ce 04 04030201"},
    TLayoutCase{"inspect_player_state_without_player", [] { return inspectPlayer(EPlayerInspectionState_6); }, "ce 06"},
    TLayoutCase{"inspect_player_default_state", [] { return inspectPlayer(std::nullopt); }, "ce 01 04030201"},
    TLayoutCase{"buy_name_change_without_name", [] {
        // A name change always has room for the new name, so an unset name still goes out as a
        // zero length.
        GameclientMessageBuyIngameShopOffer buy;
        buy.set_offer_id(7);
        buy.set_product_type(EShopProductType_NameChange);
        return envelopeOf(buy);
    }, "fc 07000000 01 0000"},
    TLayoutCase{"buy_plain_offer_ignores_a_name", [] {
        GameclientMessageBuyIngameShopOffer buy;
        buy.set_offer_id(7);
        buy.set_product_type(EShopProductType_Plain);
        // The plain product type ends the message after its own byte, so this name must not show
        // up.
        buy.set_new_character_name("x");
        return envelopeOf(buy);
    }, "fc 07000000 00"},
    TLayoutCase{"buddy_group_without_operation", [] { return envelopeOf(GameclientMessageBuddyGroup()); }, "df"},
    TLayoutCase{"buddy_group_add", [] {
        GameclientMessageBuddyGroup group;
        // Choosing the add operation makes the byte 01; edit gives 02 and remove 03. With no
        // operation chosen the message is the type byte alone.
        group.mutable_add()->set_name("g");
        return envelopeOf(group);
    }, "df 01 0100 67"},
    TLayoutCase{"buddy_group_edit", [] {
        GameclientMessageBuddyGroup group;
        group.mutable_edit()->set_group_id(3);
        group.mutable_edit()->set_name("g");
        return envelopeOf(group);
    }, "df 02 03 0100 67"},
    TLayoutCase{"buddy_group_remove", [] {
        GameclientMessageBuddyGroup group;
        group.mutable_remove()->set_group_id(3);
        return envelopeOf(group);
    }, "df 03 03"},
    TLayoutCase{"edit_buddy_takes_the_low_byte_of_the_icon", [] {
        GameclientMessageEditBuddy edit;
        BuddyInfo *buddy = edit.mutable_buddy();
        buddy->set_creature_id(16);
        buddy->set_description("d");
        // 300 is 0x12c. Only its low byte 2c is kept, yet it still fills four bytes, giving
        // 2c000000.
        buddy->set_icon_id(300);
        buddy->set_notify_login(true);
        buddy->add_group_ids(1);
        buddy->add_group_ids(2);
        return envelopeOf(edit);
    }, "de 10000000 0100 64 2c000000 01 02 01 02"},
    TLayoutCase{"bug_report_on_map_without_position", [] { return bugReport(EBugReportCategory_Map); },
        "e6 00 0100 63 0000 0000 00"},
    TLayoutCase{"bug_report_typo", [] { return bugReport(EBugReportCategory_Typo); }, "e6 01 0100 63 0100 74 0100 75"},
    TLayoutCase{"bug_report_other", [] { return bugReport(EBugReportCategory_Other); }, "e6 03 0100 63"},
    TLayoutCase{"report_name", [] { return ruleViolation(ERuleViolationReportType_CharacterName); },
        "f2 00 02 0100 6e 0100 63 0100 64"},
    TLayoutCase{"report_statement", [] { return ruleViolation(ERuleViolationReportType_Statement); },
        "f2 01 02 0100 6e 0100 63 0100 64 09000000"},
    TLayoutCase{"report_bot", [] { return ruleViolation(ERuleViolationReportType_Bot); }, "f2 02 02 0100 6e 0100 63"},
    TLayoutCase{"prey_choose_monster", [] {
        GameclientMessagePreyAction prey;
        prey.set_slot(1);
        prey.set_action(EPreyActionType_ChooseMonster);
        // Written only for the choose action; the reroll case sets the same index and expects the
        // message to end after the action byte.
        prey.set_monster_index(4);
        return envelopeOf(prey);
    }, "eb 01 02 04"},
    TLayoutCase{"prey_reroll_has_no_monster", [] {
        GameclientMessagePreyAction prey;
        prey.set_slot(1);
        prey.set_action(EPreyActionType_RerollMonsters);
        prey.set_monster_index(4);
        return envelopeOf(prey);
    }, "eb 01 00"},
    TLayoutCase{"store_event_offer_viewed", [] {
        GameclientMessageStoreEvent event;
        // Written as four bytes after a 00 that no setter here supplies.
        event.set_event_value(10);
        return envelopeOf(event);
    }, "e9 00 0a000000"},
    TLayoutCase{"market_accept", [] {
        GameclientMessageMarketAccept accept;
        // The timestamp takes four bytes and the identifier two. All their bytes differ, so a
        // wrong width or order changes the expected 04030201 0605.
        accept.mutable_offer_id()->set_termination_timestamp(0x01020304);
        accept.mutable_offer_id()->set_unique_identifier(0x0506);
        accept.set_amount(7);
        return envelopeOf(accept);
    }, "f8 04030201 0605 0700"},
    TLayoutCase{"market_create", [] {
        GameclientMessageMarketCreate create;
        create.set_offer_kind(EMarketOfferKind_Sell);
        // The type id goes out in two bytes, as does the amount, while the price after them takes
        // four.
        create.set_type_id(3000);
        create.set_amount(0x0102);
        create.set_price(0x0a0b0c0d);
        create.set_anonymous(true);
        return envelopeOf(create);
    }, "f6 01 b80b 0201 0d0c0b0a 01"},
    TLayoutCase{"attack_with_echo", [] {
        GameclientMessageAttack attack;
        attack.set_creature_id(5);
        // The echo is a field of its own and is written as a second four-byte id after the first.
        attack.set_creature_id_echo(5);
        return envelopeOf(attack);
    }, "a1 05000000 05000000"},
    TLayoutCase{"set_tactics", [] {
        GameclientMessageSetTactics tactics;
        tactics.set_combat_mode(ECombatMode_Balanced);
        tactics.set_chase_opponents(true);
        // The mode goes out last, as 03, after a 00 for which no field is set here.
        tactics.set_pvp_mode(EPvPMode_RedFist);
        return envelopeOf(tactics);
    }, "a0 02 01 00 03"},
    TLayoutCase{"invite_to_channel", [] {
        GameclientMessageInviteToChannel invite;
        invite.set_name("n");
        // Follows the name on the wire, low byte first.
        invite.set_channel_id(0x0102);
        return envelopeOf(invite);
    }, "ab 0100 6e 0201"},
    TLayoutCase{"seek_in_container", [] {
        GameclientMessageSeekInContainer seek;
        seek.set_container_id(3);
        seek.set_index(0x0102);
        return envelopeOf(seek);
    }, "cc 03 0201"},
    TLayoutCase{"browse_field", [] {
        GameclientMessageBrowseField browse;
        browse.mutable_position()->set_x(100);
        browse.mutable_position()->set_y(200);
        browse.mutable_position()->set_z(7);
        return envelopeOf(browse);
    }, "cb 6400 c800 07"},
    TLayoutCase{"edit_list", [] {
        GameclientMessageEditList edit;
        edit.set_list_type(EEditListType_1);
        // The list type takes one byte but the list id four, so 10 becomes 0a000000.
        edit.set_list_id(10);
        edit.set_text("t");
        return envelopeOf(edit);
    }, "8a 01 0a000000 0100 74"},
    TLayoutCase{"shop_request", [] {
        GameclientMessageRequestShopOffers request;
        request.set_request_type(EShopRequestType_Category);
        request.set_category_name("c");
        return envelopeOf(request);
    }, "fb 00 0100 63"},
    TLayoutCase{"wider_values_are_cut", [] {
        GameclientMessageCloseContainer close;
        // The container id has one byte on the wire; 300 is 0x12c, so 2c remains and no error is
        // raised.
        close.set_container_id(300);
        return envelopeOf(close);
    }, "87 2c"}));

} // namespace
