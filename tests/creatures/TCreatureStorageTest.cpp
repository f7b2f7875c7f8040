/*
 * Checks a creature storage through its public calls: the frame colour a creature carries as it
 * becomes attack target, follow target or highlighted, the object an id leads to after a second
 * creation, the own player, and the result of a volume query. The fixture tests read the outcome
 * back from the stored creatures. One storage lives through a whole test, so the loops over target
 * kinds undo their target and highlight before the next pass. The last test builds a storage of
 * its own around a fake parts factory.
 */
#include <gtest/gtest.h>
#include "CreatureTestDoubles.h"
#include "velmoshared/ClientColors.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::creatures {
namespace {

/// Creatures 1 to 3 stored, none of them targeted.
class TCreatureStorageTest : public ::testing::Test
{
protected:
    TCreatureStorageTest()
    {
        for (quint32 id : {1u, 2u, 3u}) {
            m_Storage.createCreature(id);
        }
    }
    // Dereferences the lookup result unchecked, so the id must belong to a stored creature.
    QColor frameOf(quint32 id) const { return m_Storage.getCreature(id)->getMarks().m_FrameColor; }
    // Alpha 0 stands for no frame, whatever the other colour channels hold.
    bool hasFrame(quint32 id) const { return frameOf(id).alpha() > 0; }

    TCreatureStorage m_Storage;
};

/// Following and attacking behave alike, each with its own colours.
struct TTargetKind
{
    const char *m_Name;
    // Pointers to members let one test body run for both kinds; passing id 0 to the setter clears
    // the target.
    void (TCreatureStorage::*m_Set)(quint32);
    quint32 (TCreatureStorage::*m_Get)() const;
    QColor m_Color;
    QColor m_HighlightColor;
};

const TTargetKind s_TargetKinds[] = {
    {"attack", &TCreatureStorage::setAttackTargetId, &TCreatureStorage::getAttackTargetId,
     shared::colors::FrameAttackTarget, shared::colors::FrameAttackTargetHighlighted},
    {"follow", &TCreatureStorage::setFollowTargetId, &TCreatureStorage::getFollowTargetId,
     shared::colors::FrameFollowTarget, shared::colors::FrameFollowTargetHighlighted},
};

TEST_F(TCreatureStorageTest, targetShouldBeLighterWhileHighlighted)
{
    for (const TTargetKind &kind : s_TargetKinds) {
        SCOPED_TRACE(kind.m_Name);
        (m_Storage.*kind.m_Set)(1);
        EXPECT_EQ(frameOf(1), kind.m_Color);
        m_Storage.setHighlightedCreatureId(1);
        EXPECT_EQ(frameOf(1), kind.m_HighlightColor);
        // Moving the highlight has to repaint two creatures: 1 falls back to its plain target
        // colour, and 2 gets the ordinary highlight colour.
        m_Storage.setHighlightedCreatureId(2);
        EXPECT_EQ(frameOf(1), kind.m_Color);
        EXPECT_EQ(frameOf(2), shared::colors::FrameHighlight);
        // Creature 2 is no target, so it has no frame left once the highlight leaves it.
        m_Storage.setHighlightedCreatureId(1);
        EXPECT_EQ(frameOf(1), kind.m_HighlightColor);
        EXPECT_FALSE(hasFrame(2));

        // Targeting the creature under the mouse paints the lighter colour at once.
        (m_Storage.*kind.m_Set)(0);
        // The highlight is on 3 before 3 becomes the target, so here the target setter has to
        // notice the highlight, not the other way round.
        m_Storage.setHighlightedCreatureId(3);
        (m_Storage.*kind.m_Set)(3);
        EXPECT_EQ(frameOf(3), kind.m_HighlightColor);
        (m_Storage.*kind.m_Set)(0);
        EXPECT_EQ(frameOf(3), shared::colors::FrameHighlight) << "clearing the target keeps the highlight";
        EXPECT_EQ((m_Storage.*kind.m_Get)(), 0u);
        // Leaves neither target nor highlight behind, so the second kind starts from the same
        // state as the first.
        m_Storage.setHighlightedCreatureId(0);
        EXPECT_FALSE(hasFrame(3));
    }
}

TEST_F(TCreatureStorageTest, followingAndAttackingShouldExcludeEachOther)
{
    m_Storage.setAttackTargetId(1);
    // Nothing clears the attack target explicitly; setting the follow target must reset its id and
    // also remove the frame from creature 1.
    m_Storage.setFollowTargetId(2);
    EXPECT_EQ(m_Storage.getAttackTargetId(), 0u);
    EXPECT_FALSE(hasFrame(1));
    EXPECT_EQ(frameOf(2), shared::colors::FrameFollowTarget);

    m_Storage.setAttackTargetId(99);
    EXPECT_EQ(m_Storage.getAttackTargetId(), 0u) << "an unknown id is no target";
    EXPECT_EQ(m_Storage.getFollowTargetId(), 0u) << "but still ends the following";
    EXPECT_FALSE(hasFrame(2));

    // Both roles fall on one creature here. If the old role's frame were removed after the new one
    // was painted, creature 3 would end up without the attack colour.
    m_Storage.setFollowTargetId(3);
    m_Storage.setAttackTargetId(3);
    EXPECT_EQ(m_Storage.getFollowTargetId(), 0u);
    EXPECT_EQ(frameOf(3), shared::colors::FrameAttackTarget) << "switching from following to attacking one creature";
}

TEST_F(TCreatureStorageTest, aReannouncedTargetShouldKeepItsFrameOnTheNewObject)
{
    for (const TTargetKind &kind : s_TargetKinds) {
        SCOPED_TRACE(kind.m_Name);
        (m_Storage.*kind.m_Set)(2);
        const auto pOld = m_Storage.getCreature(2);
        // Creating a stored id again replaces the object instead of returning the old one. The
        // target is kept by id, so the new object has to take over the frame.
        const auto pNew = m_Storage.createCreature(2);
        EXPECT_NE(pNew, pOld);
        EXPECT_EQ(m_Storage.getCreature(2), pNew);
        EXPECT_EQ(frameOf(2), kind.m_Color);
        EXPECT_EQ((m_Storage.*kind.m_Get)(), 2u);
        (m_Storage.*kind.m_Set)(0);
    }
}

TEST_F(TCreatureStorageTest, ownPlayerShouldBeMarkedWhenAddedAndAnnouncedOnRequest)
{
    // The player id may be set before its creature exists: the lookup gives null until creature 7
    // is created, and the creation itself marks it.
    m_Storage.setPlayerCreatureId(7);
    EXPECT_EQ(m_Storage.getPlayerCreature(), nullptr);
    const auto pPlayer = m_Storage.createCreature(7);
    EXPECT_TRUE(pPlayer->isOwnPlayer());
    EXPECT_FALSE(m_Storage.getCreature(1)->isOwnPlayer());
    EXPECT_EQ(m_Storage.getPlayerCreature(), pPlayer);

    std::vector<std::shared_ptr<TCreature>> announced;
    // Declared after the vector and so destroyed before it, which ends the connection while the
    // captured reference is still valid.
    QObject context;
    // Connected after creature 7 was created, so the single expected entry comes from the explicit
    // notification below.
    QObject::connect(&m_Storage, &TCreatureStorage::playerAdded, &context,
                     [&announced](std::weak_ptr<TCreature> pAdded) { announced.push_back(pAdded.lock()); });
    m_Storage.notifyPlayerAdded(pPlayer);
    EXPECT_EQ(announced, std::vector<std::shared_ptr<TCreature>>{pPlayer});
    EXPECT_THROW(m_Storage.addCreature(nullptr), std::invalid_argument);
}

TEST_F(TCreatureStorageTest, volumeQueryShouldListOnlyOtherLivingCreaturesOnTheMap)
{
    struct TCase
    {
        quint32 m_Id;
        worldmap::TWorldMapCoordinate m_Position;
        bool m_OnMap;
        quint8 m_Health;
        bool m_Listed;
    };
    const TCase cases[] = {
        {10, {100, 100, 7}, true, 50, true},
        {11, {99, 99, 8}, true, 50, true},     // one floor down, seen at (100, 100) from floor 7
        {12, {100, 100, 7}, false, 50, false}, // off the map
        {13, {100, 100, 7}, true, 0, false},   // dead
        {14, {102, 100, 7}, true, 50, false},  // the end is exclusive
        {15, {100, 100, 9}, true, 50, false},  // below the volume
        {16, {100, 100, 7}, true, 50, false},  // the own player
    };
    // Creature 16 matches 10 in position, health and map mark, so being the own player is the sole
    // reason for its absence.
    m_Storage.setPlayerCreatureId(16);
    for (const TCase &entry : cases) {
        auto pCreature = m_Storage.createCreature(entry.m_Id);
        pCreature->setPosition(entry.m_Position);
        pCreature->setHealthPercent(entry.m_Health);
        if (entry.m_OnMap) {
            m_Storage.markCreatureOnMap(entry.m_Id);
        }
    }
    // Origin and size: x and y run from 99 to 101 and floors from 7 to 8, which puts x 102 and
    // floor 9 just outside.
    const auto found = m_Storage.getCreaturesOnMapInVolume({{99, 99, 7}, {3, 3, 2}});
    std::vector<quint32> ids;
    for (const auto &entry : found) {
        ids.push_back(entry.first);
    }
    // The comparison depends on order, so 10 must come before 11. Creatures 1 to 3 are missing
    // too, as this test does not mark them as on the map.
    EXPECT_EQ(ids, (std::vector<quint32>{10, 11}));

    // Position and health stay as they were; losing the map mark alone drops creature 10.
    m_Storage.unmarkCreatureOnMap(10);
    EXPECT_EQ(m_Storage.getCreaturesOnMapInVolume({{99, 99, 7}, {3, 3, 2}}).count(10), 0u);
    m_Storage.unmarkAllCreaturesOnMap();
    EXPECT_TRUE(m_Storage.getCreaturesOnMapInVolume({{99, 99, 7}, {3, 3, 2}}).empty());
}

TEST(TCreatureStorageFactoryTest, createdCreaturesShouldGetTheirPartsAndId)
{
    auto pFactory = std::make_shared<testing::TFakePartsFactory>();
    TCreatureStorage storage(pFactory);
    const auto pCreature = storage.createCreature(5);
    EXPECT_EQ(pCreature->getId(), 5u);
    // Compares pointers: the creature must hold the very parts that the storage's factory made.
    EXPECT_EQ(pCreature->getPlaceholderInstance(), pFactory->m_pLastPlaceholder);
    EXPECT_EQ(pFactory->m_pLastPlaceholder->getCreature(), pCreature);
    EXPECT_EQ(pCreature->getMovementTween(), pFactory->m_pLastTween);
}

} // namespace
} // namespace velmo::creatures
