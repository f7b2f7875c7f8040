#include <gtest/gtest.h>
#include <QList>
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "localworld/TLocalWorldContainers.h"
#include "localworld/TLocalWorldMap.h"
#include "localworld/TLocalWorldTextMessage.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;
using testsupport::TWire;

constexpr int MoveObject = 120;
constexpr int UseObject = 130;
constexpr int BrowseField = 203;
constexpr int NotOnMap = 0xFFFF;
constexpr int Window = 0x40;
constexpr int RightHand = TLocalWorldContainers::RightHandSlot;
const shared::TCoordinate EastOfStart(101, 100, 7);

/// A client message that names an object the client cannot show: a slot past the end of a
/// window's list, an empty hand, a window that is not open or cannot be, or a message cut short.
struct TMalformed
{
    const char *m_What;
    QByteArray m_Message;
    const char *m_Refusal;
};

class TLocalWorldContainersTest : public ::testing::TestWithParam<TMalformed>
{
protected:
    TLocalWorldMap m_Map = TLocalWorldMap::demoWorld();
    QList<QByteArray> m_Sent;
    TLocalWorldContainers m_Containers{
        m_Map, [this](const QByteArray &messages) { m_Sent.append(messages); }, [](const shared::TCoordinate &) {}};
};

// Type id 0 is what a slot past the list would hold if the list were read beyond its end: the
// world refuses such a message in the status line as any object it cannot find.
TEST_P(TLocalWorldContainersTest, aMessageAboutNoObjectShouldBeRefusedInTheStatusLine)
{
    const shared::TCoordinate pot = TLocalWorldContainers::potField();
    // Window 0 browses the pot's field (it lists the pot), window 1 shows the pot's three objects.
    m_Containers.handle(TWire{BrowseField}.coord(pot.getX(), pot.getY(), pot.getZ()));
    m_Containers.handle(TWire{UseObject}.coord(pot.getX(), pot.getY(), pot.getZ()).u16(Catalogue::ContainerObject).u8(1).u8(1));
    ASSERT_EQ(m_Sent.size(), 2);

    EXPECT_TRUE(m_Containers.handle(GetParam().m_Message));
    ASSERT_EQ(m_Sent.size(), 3);
    EXPECT_EQ(m_Sent.last(), TLocalWorldTextMessage::message(TLocalWorldTextMessage::StatusSmall, GetParam().m_Refusal));
    EXPECT_EQ(m_Containers.potContents(), TLocalWorldContainers::startingPotContents());
    EXPECT_TRUE(m_Containers.equipment().isEmpty());
}

QByteArray moveFrom(int x, int y, int z, quint16 typeId)
{
    return TWire{MoveObject}.coord(x, y, z).u16(typeId).u8(z).coord(EastOfStart.getX(), EastOfStart.getY(), EastOfStart.getZ()).u8(1);
}

INSTANTIATE_TEST_SUITE_P(
    Malformed, TLocalWorldContainersTest,
    ::testing::Values(
        TMalformed{"MoveFromPastABrowsingList", moveFrom(NotOnMap, Window | 0, 5, 0), "You cannot move this object."},
        TMalformed{"MoveFromPastThePotsList", moveFrom(NotOnMap, Window | 1, 200, 0), "You cannot move this object."},
        TMalformed{"UseOfPastABrowsingList", TWire{UseObject}.coord(NotOnMap, Window | 0, 5).u16(0).u8(5).u8(2),
                   "You cannot use this object."},
        TMalformed{"MoveFromAnEmptyHand", moveFrom(NotOnMap, RightHand, 0, 0), "You cannot move this object."},
        TMalformed{"MoveFromAWindowNotOpen", moveFrom(NotOnMap, Window | 7, 0, Catalogue::TutorialKnifeObject),
                   "You cannot move this object."},
        // Past the highest window id, not window 1 once more.
        TMalformed{"MoveFromAWindowIdPastTheLast",
                   moveFrom(NotOnMap, 0x100 | Window | 1, 0, Catalogue::TutorialKnifeObject),
                   "You cannot move this object."},
        TMalformed{"MoveCutShort", TWire{MoveObject}.coord(NotOnMap, Window | 1, 0).u16(Catalogue::TutorialKnifeObject),
                   "You cannot move this object."}),
    [](const ::testing::TestParamInfo<TMalformed> &info) { return std::string(info.param.m_What); });

} // namespace
} // namespace velmo::tools
