/*
 * Feeds map messages to a translator and checks how it steps its centre, walks the fields of an
 * area and treats skip counts. A full map sets the centre; rows, columns and floor changes carry
 * no coordinate and move the centre kept from the message before, so the order of messages
 * matters. Most inputs cover their area with skips instead of real field contents. The failure
 * cases compare the error text, where an empty string means success.
 */
#include <algorithm>
#include <gtest/gtest.h>
#include "ProtobufText.h"
#include "ProtocolTestSupport.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace velmo::protocol::test {
namespace proto = velmo::protobuf::protocol;
namespace {

using C = shared::TCoordinate;

/// Fields that cover count fields of an area by skipping, as few as the skip limit allows.
QByteArray skippedFields(int count)
{
    TWire wire;
    while (count > 0) {
        const int skip = std::min(255, count - 1);
        wire.u16(0xFF00 + skip);
        count -= skip + 1;
    }
    return wire;
}

QByteArray fullMap(const C &centre, int fieldCount)
{
    return TWire{100}.coord(centre.getX(), centre.getY(), centre.getZ()).bytes(skippedFields(fieldCount));
}

const proto::MapArea &topRowArea(const proto::GameserverMessage &message)
{
    return message.GetExtension(proto::GameserverMessageTopRow::payload).map_area();
}

// The position is read from the extension that the translator adds to each field, since the wire
// itself carries no coordinate per field.
C fieldPosition(const proto::MapField &field)
{
    return fromProtobufCoordinate(field.GetExtension(proto::MapFieldExtraData::extra_data).position());
}

struct TStepCase
{
    const char *m_Label;
    C m_Start;
    // Has to match the area seen from the start centre, Surface or Underground, or the first
    // message would not translate completely.
    int m_StartFieldCount;
    QByteArray m_Message;
    C m_CentreAfter;
};

void PrintTo(const TStepCase &stepCase, std::ostream *stream)
{
    *stream << stepCase.m_Label;
}

class TMapCentreStepTest : public ::testing::TestWithParam<TStepCase>
{
protected:
    TTranslatorHarness m_Harness;
};

TEST_P(TMapCentreStepTest, messageShouldMoveTheCentreAndReadExactlyItsArea)
{
    const TStepCase &step = GetParam();
    // The full map puts the centre at a known place first, because the message under test only
    // shifts it.
    m_Harness.setBytes(fullMap(step.m_Start, step.m_StartFieldCount));
    m_Harness.translate();
    ASSERT_EQ(m_Harness.translator().getCurrentPosition(), step.m_Start);

    m_Harness.setBytes(step.m_Message);
    m_Harness.translate();

    EXPECT_EQ(m_Harness.translator().getCurrentPosition(), step.m_CentreAfter);
    // Bytes left over would mean that the area was taken as smaller than the case says.
    EXPECT_EQ(m_Harness.position(), step.m_Message.size());
}

// One floor is 18 by 14, or 252 fields. A centre on floor 7 sees eight floors, 2016 fields, and
// the underground start centres used here five, 1260 fields.
constexpr int Surface = 18 * 14 * 8;
constexpr int Underground = 18 * 14 * 5;

// The counts follow from the floors: a row is 18 fields per floor (144 on eight, 90 on five) and a
// column 14 (112 on eight). Reaching the surface reads six floors, 1512 fields, and leaving it
// reads three, 756. A floor change also shifts x and y by one, up in both going up and down in
// both going down.
INSTANTIATE_TEST_SUITE_P(
    Steps, TMapCentreStepTest,
    ::testing::Values(
        TStepCase{"top row", C(100, 100, 7), Surface, TWire{101}.bytes(skippedFields(144)), C(100, 99, 7)},
        TStepCase{"right column", C(100, 100, 7), Surface, TWire{102}.bytes(skippedFields(112)), C(101, 100, 7)},
        TStepCase{"bottom row underground", C(100, 100, 9), Underground, TWire{103}.bytes(skippedFields(90)),
                  C(100, 101, 9)},
        TStepCase{"left column", C(100, 100, 7), Surface, TWire{104}.bytes(skippedFields(112)), C(99, 100, 7)},
        TStepCase{"top floor to the surface", C(100, 100, 8), Underground, TWire{190}.bytes(skippedFields(1512)),
                  C(101, 101, 7)},
        TStepCase{"top floor above the surface reads nothing", C(100, 100, 7), Surface, TWire{190}, C(101, 101, 6)},
        TStepCase{"bottom floor below the surface", C(100, 100, 7), Surface, TWire{191}.bytes(skippedFields(756)),
                  C(99, 99, 8)},
        TStepCase{"bottom floor underground", C(100, 100, 11), Underground, TWire{191}.bytes(skippedFields(252)),
                  C(99, 99, 12)},
        TStepCase{"bottom floor from 13 to 14 reads nothing", C(100, 100, 13), Underground, TWire{191},
                  C(99, 99, 14)},
        TStepCase{"field data leaves the centre", C(100, 100, 7), Surface,
                  TWire{105}.coord(120, 120, 7).u16(0xFF00), C(100, 100, 7)}));

class TMapAreaWalkTest : public ::testing::Test
{
protected:
    /// Translates a top row from the initial centre (10, 8, 7): 144 fields on the surface.
    std::string topRowError(const QByteArray &fields)
    {
        return m_Harness.translationError(TWire{101}.bytes(fields));
    }

    TTranslatorHarness m_Harness;
};

TEST_F(TMapAreaWalkTest, fullMapShouldGiveEveryFieldItsCoordinateInReadingOrder)
{
    TWire fields;
    // 0xFF00 skips nothing further, so each field ends by itself and gets its own entry.
    for (int field = 0; field < Surface; ++field) {
        fields.u16(0xFF00);
    }
    m_Harness.setBytes(TWire{100}.coord(100, 100, 7).bytes(fields));
    const auto message = m_Harness.translate();

    const proto::MapArea &area = message->GetExtension(proto::GameserverMessageFullMap::payload).map_area();
    ASSERT_EQ(area.fields_size(), Surface);
    // The first field lies 8 columns and 6 rows before the centre, and y runs faster than x.
    EXPECT_EQ(fieldPosition(area.fields(0)), C(92, 94, 7));
    EXPECT_EQ(fieldPosition(area.fields(1)), C(92, 95, 7));
    // Entry 1764 opens the eighth floor. Floor 0 is seven above the centre, which shifts both axes
    // by 7: 92 + 7 = 99 and 94 + 7 = 101.
    EXPECT_EQ(fieldPosition(area.fields(7 * 252)), C(99, 101, 0));
    EXPECT_FALSE(area.has_position());
    EXPECT_FALSE(area.has_extent());
}

TEST_F(TMapAreaWalkTest, skipCountsShouldBeAcceptedUpToOneBeyondTheLastField)
{
    // A skip of 143 covers the 144 fields exactly, and 144 goes one beyond, which is still
    // accepted. The first row moves the centre north, but the floor and so the field count stay
    // the same.
    for (int skip : {143, 144}) {
        EXPECT_EQ(topRowError(TWire{}.u16(0xFF00 + skip)), "") << "skip " << skip;
    }
    EXPECT_EQ(topRowError(TWire{}.u16(0xFF91)), "Skip fields exceeds the number of fields to read");
    // The limit counts the fields still to come: after one field has been read, a skip of 144 is
    // already two beyond the end.
    EXPECT_EQ(topRowError(TWire{}.u16(0xFF00).u16(0xFF90)), "Skip fields exceeds the number of fields to read");
}

TEST_F(TMapAreaWalkTest, skippedFieldsShouldGetNoEntryAndTheNextFieldItsOwnCoordinate)
{
    // The first field and its 141 skipped ones use up 142, so the next is number 142: floor 0 (142
    // = 7 * 18 + 16), column 16. Its x is 2 + 16 + 7 = 25 and its y is 1 + 7 = 8. Its skip of 1
    // then completes the 144.
    m_Harness.setBytes(TWire{101}.u16(0).u16(102).u8(255).u16(0xFF00 + 141).u16(0xFF01));
    const auto message = m_Harness.translate();

    EXPECT_EQ(messageText(topRowArea(*message)),
              canonicalText("velmo.protobuf.protocol.MapArea",
                            "fields { objects { type_id: 102 } skip_count: 141 "
                            "[MapFieldExtraData.extra_data] { position { x: 2 y: 1 z: 7 } } } "
                            "fields { skip_count: 1 [MapFieldExtraData.extra_data] { position { x: 25 y: 8 z: 0 } } }"));
}

TEST_F(TMapAreaWalkTest, aZeroObjectIdShouldBeRejectedWithOrWithoutAnEffect)
{
    const char *expected = "field has no environmental effect id and also more than one zero id appearance";
    EXPECT_EQ(topRowError(TWire{}.u16(0).u16(0).u16(0xFF00)), expected);
    EXPECT_EQ(topRowError(TWire{}.u16(5).u16(0).u16(0xFF00)), expected);
    // Here the zero comes after a valid object, so it is rejected in later places too, not only as
    // the first id.
    EXPECT_EQ(topRowError(TWire{}.u16(5).u16(102).u8(255).u16(0).u16(0xFF00)), expected);
}

TEST_F(TMapAreaWalkTest, centreShouldKeepItsStepWhenTheAreaFails)
{
    EXPECT_EQ(topRowError(TWire{}.u16(0xFF91)), "Skip fields exceeds the number of fields to read");
    // The centre moves before the fields are read and is not put back on an error, so y goes from
    // 8 to 7.
    EXPECT_EQ(m_Harness.translator().getCurrentPosition(), C(10, 7, 7));
    // A single word covers one of 144 fields and the stream then runs dry; the centre has already
    // moved again, to y 6.
    EXPECT_EQ(topRowError(TWire{}.u16(0xFF00)), "not enough bytes available");
    EXPECT_EQ(m_Harness.translator().getCurrentPosition(), C(10, 6, 7));
}

} // namespace
} // namespace velmo::protocol::test
