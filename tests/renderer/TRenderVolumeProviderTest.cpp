/*
 * Checks which part of the map is drawn around the player and which floors are cut off by a roof.
 * Objects with a single flag are placed on fields, the viewport is centred, and update() then
 * works out the render volume. The roof cases ask for the first visible floor directly and need no
 * viewport. The geometry behind all of them is that a field is drawn over by the one that lies n
 * floors higher and n further in x and y.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "renderer/TRenderVolumeProvider.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::renderer {
namespace {
using worldmap::TAppearanceTypeFlags;
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapExtent;

class TObject : public worldmap::IWorldMapAppearanceInstance
{
public:
    explicit TObject(TAppearanceTypeFlags Flags) : m_Flags(std::move(Flags)) {}
    const TAppearanceTypeFlags &getAppearanceTypeFlags() const override { return m_Flags; }
    void updateAnimation(shared::TMilliseconds) override {}
    quint8 getElevation() const override { return 0; }
    void setElevation(quint8) override {}
    bool isCreatureInstance() const override { return false; }

private:
    TAppearanceTypeFlags m_Flags;
};

// Ground and Bottom can form a roof, Unsight on a neighbouring field keeps the roof over that
// neighbour from counting, and DontHide cancels the roof on its own field.
enum class EKind { Ground, Bottom, Unsight, DontHide };

struct TPlacedObject
{
    TWorldMapCoordinate m_Field;
    EKind m_Kind;
};

// Sets one of the four flags at a time; a field that needs two properties gets two objects.
TAppearanceTypeFlags flagsOf(EKind Kind)
{
    TAppearanceTypeFlags flags;
    flags.m_Ground = Kind == EKind::Ground;
    flags.m_Bottom = Kind == EKind::Bottom;
    flags.m_Unsight = Kind == EKind::Unsight;
    flags.m_DontHide = Kind == EKind::DontHide;
    return flags;
}

class TRenderVolumeProviderTest : public ::testing::Test
{
protected:
    TRenderVolumeProviderTest()
    {
        m_pStorage->setStoredVolume(worldmap::TWorldMapCuboid({60, 60, 0}, {80, 80, 16}));
        // One extra field before the view and two after it turn 15 x 11 into the 18 x 14 that the
        // tests expect.
        m_pViewport->setHorizontalMargins(1, 2);
        m_pViewport->setVerticalMargins(1, 2);
    }

    void place(const std::vector<TPlacedObject> &Objects)
    {
        for (const TPlacedObject &object : Objects) {
            auto pField = m_pStorage->getOrCreateField(object.m_Field);
            // A failed ASSERT leaves only this function, so the calling test would go on with the
            // objects placed so far.
            ASSERT_NE(pField, nullptr);
            // Appends to a copy of the stack and stores it again, so several objects listed for
            // one field pile up in their order. The case that puts DontHide on top of a ground
            // depends on this.
            auto stack = pField->getAppearanceInstances();
            stack.push_back(std::make_shared<TObject>(flagsOf(object.m_Kind)));
            pField->setAppearanceInstances(stack);
        }
    }

    std::shared_ptr<worldmap::TWorldMapStorage> m_pStorage = std::make_shared<worldmap::TWorldMapStorage>(nullptr, nullptr);
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    TRenderVolumeProvider m_Provider{m_pViewport, m_pStorage};
};

TEST_F(TRenderVolumeProviderTest, withoutRoofEveryFloorOfTheViewportShouldBeDrawn)
{
    m_pViewport->setCenterField({100, 100, 7});
    m_Provider.update();

    // On the player's floor the volume would start at (92, 94): 100 - 7 - 1 and 100 - 5 - 1. Floor
    // 0 is seven floors higher, which moves the origin by 7 to (99, 101).
    EXPECT_EQ(m_Provider.getRenderVolume().getOrigin(), TWorldMapCoordinate(99, 101, 0));
    EXPECT_EQ(m_Provider.getRenderVolume().getExtent(), TWorldMapExtent(18, 14, 8));
    EXPECT_EQ(m_Provider.getPlayerFloor(), 7);
}

TEST_F(TRenderVolumeProviderTest, aRoofOverThePlayerShouldLeaveOnlyThePlayersFloor)
{
    place({{{101, 101, 6}, EKind::Ground}});
    m_pViewport->setCenterField({100, 100, 7});
    m_Provider.update();

    // Only floor 7 is left, so the origin is not shifted and stays at (92, 94).
    EXPECT_EQ(m_Provider.getRenderVolume().getOrigin(), TWorldMapCoordinate(92, 94, 7));
    EXPECT_EQ(m_Provider.getRenderVolume().getExtent(), TWorldMapExtent(18, 14, 1));
}

TEST_F(TRenderVolumeProviderTest, belowGroundTheSurfaceShouldNeverBeDrawn)
{
    place({{{100, 100, 7}, EKind::Ground}});
    m_pViewport->setCenterField({100, 100, 8});
    m_Provider.update();

    EXPECT_EQ(m_Provider.getRenderVolume().getOrigin().getZ(), 8);
    // Floors 8 to 10 are drawn: the player's own and the two below it.
    EXPECT_EQ(m_Provider.getRenderVolume().getExtent().getZ(), 3);
}

struct TRoofCase
{
    const char *m_Label;
    std::vector<TPlacedObject> m_Objects;
    // 0 means that nothing is hidden; 7 leaves only the floor the player stands on.
    qint32 m_FirstVisibleFloor;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of TRoofCase.
// Failures then show the label instead of raw bytes.
void PrintTo(const TRoofCase &c, std::ostream *os) { *os << c.m_Label; }

class TFirstVisibleFloorTest : public TRenderVolumeProviderTest, public ::testing::WithParamInterface<TRoofCase> {};

TEST_P(TFirstVisibleFloorTest, roofsOverThePlayerOrANeighbourShouldHideTheFloorsFromThemUp)
{
    place(GetParam().m_Objects);
    EXPECT_EQ(m_Provider.firstVisibleFloor(*m_pStorage, {100, 100, 7}), GetParam().m_FirstVisibleFloor);
}

// The player stands at (100, 100, 7). A ground at (103, 103, 4) is three floors up and three
// further, so it covers the player and floor 5 is the first visible one. The east neighbour (101,
// 100, 7) is covered from (102, 101, 6) and counts unless it blocks sight; the diagonal neighbour
// (101, 101, 7), covered from (102, 102, 6), does not. Straight above the player a ground hides,
// but a bottom object does not.
INSTANTIATE_TEST_SUITE_P(
    Roofs, TFirstVisibleFloorTest,
    ::testing::Values(
        TRoofCase{"nothing above", {}, 0},
        TRoofCase{"ground drawn over the player", {{{101, 101, 6}, EKind::Ground}}, 7},
        TRoofCase{"bottom object drawn over the player", {{{101, 101, 6}, EKind::Bottom}}, 7},
        TRoofCase{"ground straight above", {{{100, 100, 6}, EKind::Ground}}, 7},
        TRoofCase{"bottom object straight above", {{{100, 100, 6}, EKind::Bottom}}, 0},
        TRoofCase{"roof that must not hide", {{{101, 101, 6}, EKind::Ground}, {{101, 101, 6}, EKind::DontHide}}, 0},
        TRoofCase{"high roof", {{{103, 103, 4}, EKind::Ground}}, 5},
        TRoofCase{"roof over the east neighbour", {{{102, 101, 6}, EKind::Ground}}, 7},
        TRoofCase{"roof over a neighbour that blocks sight",
                  {{{101, 100, 7}, EKind::Unsight}, {{102, 101, 6}, EKind::Ground}},
                  0},
        TRoofCase{"roof over the diagonal neighbour", {{{102, 102, 6}, EKind::Ground}}, 0}));

TEST_F(TRenderVolumeProviderTest, aGroundDrawnOverAFieldShouldHideItFromAbove)
{
    place({{{101, 101, 6}, EKind::Ground}});

    EXPECT_FALSE(isVisibleFromAbove(*m_pStorage, {100, 100, 7}, 0));
    // The last argument is the highest floor looked at. The ground is on floor 6, so starting at 7
    // leaves it out.
    EXPECT_TRUE(isVisibleFromAbove(*m_pStorage, {100, 100, 7}, 7)) << "no floor above the first one counts";
    // This differs from firstVisibleFloor, where a ground straight above the player does hide the
    // floors.
    EXPECT_TRUE(isVisibleFromAbove(*m_pStorage, {101, 101, 7}, 0)) << "a ground straight above does not cover";
}

} // namespace
} // namespace velmo::renderer
