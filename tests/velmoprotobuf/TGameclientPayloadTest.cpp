// What the client-message translator relies on beyond the wire bytes: every message code
// has its payload, non-zero defaults come back on Clear(), and the oneofs hold one member.
#include <gtest/gtest.h>
#include "ProtocolWire.h"
#include "TEnvelopeTest.h"
#include "velmoprotobuf/client-messages.pb.h"

using namespace velmo::protobuf::protocol;
using velmo::velmoprotobuf::test::lengthField;
using velmo::velmoprotobuf::test::registeredPayloads;
using velmo::velmoprotobuf::test::toHex;

// The envelope tests compare the registered extensions with the payload table; this closes
// the other side: no code the client may send is left without its payload.
TEST(TGameclientPayloadTest, everyMessageCodeButZeroShouldNameExactlyOnePayloadUnderItsNumber)
{
    // The argument serves to pick the client overload; its contents do not matter.
    const auto payloads = registeredPayloads(GameclientMessage());
    int codes = 0;
    for (int code = 1; code <= 1100; ++code) {
        if (!EGameclientMessageType_IsValid(code))
            continue;
        ++codes;
        // Counting the matches, rather than stopping at the first, catches a code with two
        // payloads as well as one with none.
        int found = 0;
        for (const auto &payload : payloads) {
            if (payload.m_Type == code) {
                ++found;
                // For client messages the extension number must equal the type.
                EXPECT_EQ(payload.m_Number, code) << payload.m_Name;
            }
        }
        EXPECT_EQ(found, 1) << "code " << code;
    }
    // Pins the number of codes, so adding one to the schema means raising both totals here as well
    // as extending the payload table.
    EXPECT_EQ(codes, 100);
    // With one payload for each of 100 codes, a 101st entry could only carry a type that is zero,
    // invalid or beyond the loop.
    EXPECT_EQ(payloads.size(), 100u);
}

TEST(TGameclientPayloadTest, clearShouldRestoreTheNonZeroDefaults)
{
    GameclientMessageSetTactics tactics;
    EXPECT_EQ(tactics.combat_mode(), ECombatMode_Offensive);
    EXPECT_EQ(tactics.pvp_mode(), EPvPMode_Dove);
    // Values other than the defaults are stored first; otherwise Clear() would have nothing
    // visible to undo.
    tactics.set_combat_mode(ECombatMode_Defensive);
    tactics.set_pvp_mode(EPvPMode_RedFist);
    tactics.Clear();
    // The default that is read next comes from the schema, not from a stored value: the field is
    // absent again.
    EXPECT_FALSE(tactics.has_combat_mode());
    EXPECT_EQ(tactics.combat_mode(), ECombatMode_Offensive);
    EXPECT_EQ(tactics.pvp_mode(), EPvPMode_Dove);

    GameclientMessageInspectPlayer inspection;
    EXPECT_EQ(inspection.inspection_state(), EPlayerInspectionState_InviteToInspect);
    inspection.set_inspection_state(EPlayerInspectionState_7);
    inspection.Clear();
    EXPECT_FALSE(inspection.has_inspection_state());
    EXPECT_EQ(inspection.inspection_state(), EPlayerInspectionState_InviteToInspect);
}

TEST(TGameclientPayloadTest, buddyGroupOperationShouldHoldOnlyTheLastMemberSet)
{
    GameclientMessageBuddyGroup group;
    EXPECT_EQ(group.operation_case(), GameclientMessageBuddyGroup::OPERATION_NOT_SET);
    EXPECT_TRUE(group.SerializeAsString().empty());

    group.mutable_add()->set_name("Hunters");
    // Members of a oneof share one place, so asking for the edit member discards the add member
    // with its name.
    group.mutable_edit()->set_group_id(3);
    EXPECT_EQ(group.operation_case(), GameclientMessageBuddyGroup::kEdit);
    EXPECT_FALSE(group.has_add());
    // Reading an inactive member is allowed and gives an empty default message; it does not switch
    // the oneof back.
    EXPECT_TRUE(group.add().name().empty());

    group.Clear();
    EXPECT_EQ(group.operation_case(), GameclientMessageBuddyGroup::OPERATION_NOT_SET);
}

TEST(TGameclientPayloadTest, bugReportDetailsShouldHoldOnlyTheLastMemberSet)
{
    GameclientMessageBugReport report;
    report.mutable_position()->set_x(100);
    report.mutable_typo()->set_typo("teh");
    EXPECT_EQ(report.details_case(), GameclientMessageBugReport::kTypo);
    EXPECT_FALSE(report.has_position());
    // Comparing addresses shows that the getter returns the shared default instance and not a
    // leftover of the discarded position.
    EXPECT_EQ(&report.position(), &Coordinate::default_instance());
    // Expected bytes are 22 05 0a 03 74 65 68: the typo is field 4 and no trace of the position
    // remains.
    EXPECT_EQ(toHex(report.SerializeAsString()), toHex(lengthField(4, lengthField(1, "teh"))));
}

TEST(TGameclientPayloadTest, emptyNewCharacterNameShouldStayTheSetDetailUntilCleared)
{
    GameclientMessageBuyIngameShopOffer purchase;
    EXPECT_EQ(purchase.details_case(), GameclientMessageBuyIngameShopOffer::DETAILS_NOT_SET);
    // Setting an empty string still selects the member. Code that needs to know whether a name was
    // given has to ask for the case, since the getter returns an empty string either way.
    purchase.set_new_character_name("");
    EXPECT_EQ(purchase.details_case(), GameclientMessageBuyIngameShopOffer::kNewCharacterName);
    EXPECT_TRUE(purchase.has_new_character_name());

    // Uses a name with content, so the checks after Clear() show that the text is gone as well as
    // the case.
    purchase.set_new_character_name("Sir Ann");
    purchase.Clear();
    EXPECT_EQ(purchase.details_case(), GameclientMessageBuyIngameShopOffer::DETAILS_NOT_SET);
    EXPECT_TRUE(purchase.new_character_name().empty());
    EXPECT_TRUE(purchase.SerializeAsString().empty());
}
