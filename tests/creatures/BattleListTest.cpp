/*
 * Checks which creatures the battle list shows, how it orders and filters them, and which one the
 * next and previous target actions attack. The fixture puts creatures around a player into a real
 * storage. The render provider collects entries from it, buildBattleList filters and sorts them,
 * and the action handler picks a target from the saved options. Listing is more than reading,
 * because the order by age depends on who was listed before, so the number and place of the
 * listing calls are part of several tests.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "config/TClientOptions.h"
#include "creatures/BattleListOrder.h"
#include "creatures/TBattleListGameActionHandler.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAttackNextTarget.h"
#include "input/actions/TGameActionAttackPreviousTarget.h"
#include "input/actions/TGameActionCreature.h"
#include "worldmap/TWorldMapViewport.h"
using namespace velmo;
using namespace velmo::creatures;

namespace {

constexpr quint32 PlayerId = 1;
const worldmap::TWorldMapCoordinate PlayerField(100, 100, 7);

// Filled by position, so {10, 1} is enough for a monster. The defaults put it one field right of
// the player, inside the view, in full health and without skull or party flag, so that nothing
// hides it by accident.
struct TCreatureSpec
{
    quint32 m_Id;
    quint8 m_Type; ///< 0 player, 1 monster, 2 NPC, 3 and 4 summons
    qint32 m_Dx = 1;
    qint32 m_Dy = 0;
    QString m_Name = QStringLiteral("Someone");
    quint8 m_Health = 100;
    quint8 m_Skull = 0;
    quint8 m_Party = 0;
};

/// The player at (100, 100, 7) in the middle of the view, and the creatures a test puts around
/// it on the map.
class TBattleListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The view is centred once and survives resetWorld(), which replaces the storage and the
        // provider but not the viewport.
        m_pViewport->setCenterField(PlayerField);
        resetWorld();
    }
    /// A new storage with only the player.
    void resetWorld()
    {
        m_pStorage = std::make_shared<TCreatureStorage>();
        m_pStorage->setPlayerCreatureId(PlayerId);
        add({PlayerId, 0, 0, 0, QStringLiteral("Player")});
        // The provider has to be made again together with the storage, since the old one was built
        // on the storage that has just been replaced.
        m_pProvider = std::make_shared<TBattleListRenderProvider>(m_pStorage, m_pViewport);
    }

    /// As the creature handler makes a creature: numbered unless a test wants two of one age.
    std::shared_ptr<TCreature> add(const TCreatureSpec &Spec, bool Numbered = true)
    {
        auto pCreature = m_pStorage->createCreature(Spec.m_Id);
        if (Numbered)
            pCreature->assignSequenceNumber();
        pCreature->setCreatureType(Spec.m_Type);
        pCreature->setName(Spec.m_Name);
        pCreature->setHealthPercent(Spec.m_Health);
        pCreature->setSkull(Spec.m_Skull);
        pCreature->setPartyFlag(Spec.m_Party);
        pCreature->setPosition({PlayerField.getX() + Spec.m_Dx, PlayerField.getY() + Spec.m_Dy, 7});
        // A creature that is merely known is not listed, so it needs this mark as well as a
        // position. A test takes it off the map again with clearOnMap().
        m_pStorage->markCreatureOnMap(Spec.m_Id);
        return pCreature;
    }
    static std::vector<quint32> idsOf(const std::vector<TBattleListEntry> &Entries)
    {
        std::vector<quint32> ids;
        for (const TBattleListEntry &entry : Entries)
            ids.push_back(entry.m_CreatureId);
        return ids;
    }
    // Some tests call this without using the result, to let the list take note of the creatures
    // present before the next step. Dropping such a call can change the ages that later checks
    // rely on.
    std::vector<quint32> listed(const config::TBattleListWidgetOptions &Options)
    {
        return idsOf(buildBattleList(*m_pProvider, *m_pStorage, Options));
    }

    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport = std::make_shared<worldmap::TWorldMapViewport>();
    std::shared_ptr<TCreatureStorage> m_pStorage;
    std::shared_ptr<TBattleListRenderProvider> m_pProvider;
};

TEST_F(TBattleListTest, TheProviderListsTheLivingCreaturesOnTheVisibleMapButThePlayerWithWhatTheRowsShow)
{
    // Ids 10, 11 and 15 should remain. The others are each left out for one reason: outside the
    // view, without health, or not on the map.
    add({10, 1, 3, -2, QStringLiteral("rat"), 40});
    add({11, 3, 7, 5});                    // a summon in the view's corner
    add({12, 1, 8, 0});                    // one field right of the view
    add({13, 1, 1, 1, QStringLiteral("Dead"), 0});
    add({14, 1, 1, 1})->clearOnMap();      // known, but not on the map
    auto pRisky = add({15, 0, -1, 0, QStringLiteral("Brawler"), 100, 4, 3});
    // Five helpers are the lowest number that sets the riskiness flag. The same creature is
    // lowered to four at the end to check the other side of the limit.
    pRisky->setPvPHelpers(5);
    pRisky->setGuildFlag(2);
    m_pStorage->setHighlightedCreatureId(10);

    const std::vector<TBattleListEntry> entries = m_pProvider->collectBattleListEntries();
    ASSERT_EQ(idsOf(entries), (std::vector<quint32>{10, 11, 15}));
    EXPECT_EQ(entries[0].m_Name, QStringLiteral("Rat"));
    // The distance is the larger of the two offsets, not their sum: offsets 3 and -2 give 3, and 7
    // and 5 give 7.
    EXPECT_EQ(entries[0].m_Distance, 3);
    EXPECT_FLOAT_EQ(entries[0].m_HealthFraction, 0.4f);
    EXPECT_TRUE(entries[0].m_Highlighted);
    EXPECT_FALSE(entries[0].m_FrameColors.isEmpty()) << "the highlight frame";
    EXPECT_EQ(entries[1].m_Distance, 7);
    // Type 3 is a summon and sets flag 1, while the player with id 15 has flag 0.
    EXPECT_EQ(entries[1].m_SummonFlag, 1);
    EXPECT_FALSE(entries[1].m_Highlighted);
    EXPECT_EQ(entries[2].m_SummonFlag, 0);
    EXPECT_EQ(entries[2].m_RiskinessFlag, 1);
    EXPECT_EQ(entries[2].m_PlayerKillerFlag, 4);
    EXPECT_EQ(entries[2].m_PartyFlag, 3);
    EXPECT_EQ(entries[2].m_GuildFlag, 2);
    pRisky->setPvPHelpers(4);
    EXPECT_EQ(m_pProvider->collectBattleListEntries()[2].m_RiskinessFlag, 0) << "four helpers are no risk yet";
}

TEST_F(TBattleListTest, NothingIsListedBeforeThePlayerExists)
{
    auto pStorage = std::make_shared<TCreatureStorage>();
    pStorage->setPlayerCreatureId(PlayerId);
    // Creature 10 stands one field right of the view's centre and is on the map, so the missing
    // player is what empties the list. The player's id is set, but no creature was made for it.
    pStorage->createCreature(10)->setPosition({101, 100, 7});
    pStorage->markCreatureOnMap(10);
    TBattleListRenderProvider provider(pStorage, m_pViewport);
    EXPECT_TRUE(provider.collectBattleListEntries().empty());
    // A provider without a storage also gives an empty list.
    EXPECT_TRUE(TBattleListRenderProvider(nullptr, m_pViewport).collectBattleListEntries().empty());
}

TEST_F(TBattleListTest, ACreatureThatLeavesAndReturnsWhileOthersStaySortsAsTheNewest)
{
    auto pReturning = add({10, 1});
    add({11, 1});
    add({12, 1});
    config::TBattleListWidgetOptions byAge;
    EXPECT_EQ(listed(byAge), (std::vector<quint32>{10, 11, 12}));

    pReturning->clearOnMap();
    // The list is built while 10 is away and 11 and 12 are still there, so on its return it counts
    // as newer than both.
    EXPECT_EQ(listed(byAge), (std::vector<quint32>{11, 12}));
    m_pStorage->markCreatureOnMap(10);
    EXPECT_EQ(listed(byAge), (std::vector<quint32>{11, 12, 10}));
    // The newcomer has the lowest id but comes last, because age decides before the id. Key 1 then
    // reverses the order of key 0.
    add({9, 1});
    EXPECT_EQ(listed(byAge), (std::vector<quint32>{11, 12, 10, 9}));
    byAge.m_BattleListSortOrder = {1};
    EXPECT_EQ(listed(byAge), (std::vector<quint32>{9, 10, 12, 11}));
}

TEST_F(TBattleListTest, AnEmptyListStartsAfreshAndNumbersNoOne)
{
    auto pFirst = add({10, 1});
    listed({});
    pFirst->clearOnMap();
    EXPECT_TRUE(listed({}).empty());
    // The number is read while the list is empty. With nobody else listed, the returning creature
    // has no one to be placed behind and keeps it.
    const qint32 before = pFirst->getSequenceNumber();
    m_pStorage->markCreatureOnMap(10);
    EXPECT_EQ(listed({}), (std::vector<quint32>{10}));
    EXPECT_EQ(pFirst->getSequenceNumber(), before) << "alone in an empty list it is not newer than anyone";
}

TEST_F(TBattleListTest, TheFirstSortKeyDecidesAndTheLaterOnesBreakItsTies)
{
    add({10, 1, 2, 0, QStringLiteral("Cat"), 50});
    add({11, 1, -2, 1, QStringLiteral("Bat"), 90});
    add({12, 1, 1, 0, QStringLiteral("Cat"), 20});
    add({13, 1, 0, 3, QStringLiteral("Ant"), 50});
    listed({}); // all equally old
    struct TCase
    {
        std::vector<int> m_SortOrder;
        std::vector<quint32> m_Expected;
    };
    // Keys 0 and 1 sort by age, 2 and 3 by distance, 4 and 5 by health, 6 and 7 by name, the odd
    // one being the reverse. Reversing a key does not reverse its ties: 10 and 11 share distance 2
    // and stay in this order under both 2 and 3. For {6, 4} the cats have health 20 and 50, so 12
    // precedes 10, and {6, 5} swaps them.
    const TCase cases[] = {
        {{2, 0}, {12, 10, 11, 13}}, // equal distances of 2 and equal ages fall back to the id
        {{3, 0}, {13, 10, 11, 12}},
        {{4, 0}, {12, 10, 13, 11}},
        {{5, 0}, {11, 10, 13, 12}},
        {{6, 0}, {13, 11, 10, 12}},
        {{7, 0}, {10, 12, 11, 13}},
        {{6, 4}, {13, 11, 12, 10}}, // the name decides, the health breaks the tie of the cats
        {{6, 5}, {13, 11, 10, 12}},
        {{}, {10, 11, 12, 13}},
        {{42, 3}, {13, 10, 11, 12}}, // a key from a hand-edited file is skipped
    };
    for (const TCase &c : cases) {
        // Fresh options for each case keep the filters at their defaults, so no creature is hidden
        // and just the order varies.
        config::TBattleListWidgetOptions options;
        options.m_BattleListSortOrder = c.m_SortOrder;
        EXPECT_EQ(listed(options), c.m_Expected) << ::testing::PrintToString(c.m_SortOrder);
    }
}

TEST_F(TBattleListTest, AtOneDistanceTheOlderComesFirstAndAtOneAgeTheLowerId)
{
    // Two creatures of one age: made together and seen first together.
    add({14, 1, 2, 0}, false);
    add({13, 1, -2, 1}, false);
    // At distance 1 this one leads. The other two are both at distance 2, and 13 precedes 14
    // although 14 was added first, because their ages are equal and the lower id wins.
    add({12, 1, 1, 0});
    config::TBattleListWidgetOptions options;
    options.m_BattleListSortOrder = {2, 0};
    EXPECT_EQ(listed(options), (std::vector<quint32>{12, 13, 14}));
    // Offsets 2 and 2 again give distance 2. Although 10 is the lowest id it comes last, since it
    // arrived after the others had been listed.
    add({10, 1, 2, 2});
    EXPECT_EQ(listed(options), (std::vector<quint32>{12, 13, 14, 10})) << "at distance 2 the newcomer comes last";
}

TEST_F(TBattleListTest, EachFilterHidesOnlyItsKindOfCreature)
{
    add({10, 0, 1, 0, QStringLiteral("Plain"), 100, 0, 0});
    add({11, 0, 1, 0, QStringLiteral("Skulled"), 100, 3, 0});
    add({12, 0, 1, 0, QStringLiteral("Member"), 100, 0, 3});
    add({13, 0, 1, 0, QStringLiteral("Other party"), 100, 2, 11});
    add({14, 1});
    add({15, 2});
    add({16, 3});
    using TOption = bool config::TBattleListWidgetOptions::*;
    struct TCase
    {
        TOption m_Off;
        std::vector<quint32> m_Expected;
    };
    // Each row switches off one option and leaves the rest on. Without monsters the summon 16
    // stays, so summons are not covered by that option. Without players lacking a skull both 10
    // and 12 go, party member or not. Party flag 11 does not make 13 a member, so hiding members
    // removes 12 alone. Switching off m_ShowFilters hides nobody.
    const TCase cases[] = {
        {&config::TBattleListWidgetOptions::m_ShowPlayers, {14, 15, 16}},
        {&config::TBattleListWidgetOptions::m_ShowMonsters, {10, 11, 12, 13, 15, 16}},
        {&config::TBattleListWidgetOptions::m_ShowNPCs, {10, 11, 12, 13, 14, 16}},
        {&config::TBattleListWidgetOptions::m_ShowNonSkulledPlayers, {11, 13, 14, 15, 16}},
        {&config::TBattleListWidgetOptions::m_ShowPartyMembers, {10, 11, 13, 14, 15, 16}},
        {&config::TBattleListWidgetOptions::m_ShowFilters, {10, 11, 12, 13, 14, 15, 16}},
    };
    for (const TCase &c : cases) {
        config::TBattleListWidgetOptions options;
        options.*(c.m_Off) = false;
        EXPECT_EQ(listed(options), c.m_Expected) << ::testing::PrintToString(c.m_Expected);
    }
}

/// The handler on the same storage and provider, with the saved options.
class TBattleListGameActionHandlerTest : public TBattleListTest
{
protected:
    /// The creatures whose attack the handler publishes for the action.
    std::vector<quint32> attackedAfter(const std::shared_ptr<input::IGameAction> &pAction)
    {
        // A new handler per call picks up the current storage and provider, which resetWorld() may
        // have replaced since the last case.
        TBattleListGameActionHandler handler(m_pOptions, m_pStorage, m_pProvider);
        std::vector<quint32> attacked;
        // Handler and receiver live in this thread, so the signal calls the lambda directly and
        // the vector is filled before handleGameAction() returns. The captured reference is safe
        // to use because the connection ends with the handler.
        QObject::connect(&handler, &TBattleListGameActionHandler::publishGameAction, &handler,
                         [&](const std::shared_ptr<input::IGameAction> &pPublished) {
                             const auto pAttack = std::dynamic_pointer_cast<input::TGameActionCreature>(pPublished);
                             ASSERT_TRUE(pAttack);
                             EXPECT_EQ(pAttack->getType(), input::GameActionTypeAttack);
                             attacked.push_back(pAttack->getCreatureId());
                         });
        handler.handleGameAction(pAction);
        return attacked;
    }

    // Built without a file system helper, as the tests set the options they need in memory.
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
};

TEST_F(TBattleListGameActionHandlerTest, TheNextTargetIsTheFirstFighterAfterTheCurrentOneAroundTheList)
{
    const auto next = std::make_shared<input::TGameActionAttackNextTarget>();
    const auto previous = std::make_shared<input::TGameActionAttackPreviousTarget>();
    struct TCase
    {
        std::vector<TCreatureSpec> m_Creatures;
        quint32 m_Target;
        std::shared_ptr<input::IGameAction> m_pAction;
        std::vector<quint32> m_Expected;
    };
    // The creatures are listed in the order they are written, all at the same field. NPCs, type 2,
    // are listed but passed over as targets. The search stops once it is back at the current
    // target, so a lone target yields no attack instead of being attacked again.
    const TCase cases[] = {
        {{{10, 1}, {11, 2}, {12, 1}}, 12, next, {10}},        // the target last: around to the first
        {{{10, 2}, {11, 1}, {12, 1}}, 12, next, {11}},        // around, past the NPC
        {{{10, 1}, {11, 2}, {12, 1}}, 10, next, {12}},        // past the NPC
        {{{10, 2}, {11, 2}, {12, 1}}, 12, next, {}},          // only NPCs besides the target
        {{{10, 1}, {11, 1}}, 0, next, {10}},                  // no target: the first
        {{{10, 1}, {11, 1}, {12, 1}}, 10, previous, {12}},    // backwards, around
        {{{10, 1}, {11, 1}, {12, 1}}, 12, previous, {11}},
        {{{10, 1}}, 10, next, {}},                            // the target alone
        {{}, 0, next, {}},                                    // nobody around
        {{{10, 1}, {11, 1}}, 0, std::make_shared<input::TGameActionCreature>(26, 10), {}}, // not ours
    };
    for (const TCase &c : cases) {
        // Without this, creatures and the attack target of the previous case would still be there.
        resetWorld();
        for (const TCreatureSpec &creature : c.m_Creatures)
            add(creature);
        m_pStorage->setAttackTargetId(c.m_Target);
        EXPECT_EQ(attackedAfter(c.m_pAction), c.m_Expected)
            << "target " << c.m_Target << ", " << c.m_Creatures.size() << " creatures";
    }
}

TEST_F(TBattleListGameActionHandlerTest, TheSavedFiltersAndOrderDecideNotAnOpenWidget)
{
    add({10, 1, 3, 0});
    add({11, 0, 1, 0, QStringLiteral("Plain")});
    add({12, 1, 2, 0});
    config::TBattleListWidgetOptions saved;
    saved.m_BattleListSortOrder = {2, 0};
    saved.m_ShowNonSkulledPlayers = false;
    // With these options 11 is nearest at distance 1 but hidden, which leaves 12 at distance 2
    // before 10 at distance 3. With no target set, the first of them is attacked.
    m_pOptions->setBattleListWidgetOptions(saved);
    EXPECT_EQ(attackedAfter(std::make_shared<input::TGameActionAttackNextTarget>()), (std::vector<quint32>{12}))
        << "the nearest monster; the player without a skull is hidden";
    // The test sets the target itself, and the step from 12 then leads to 10.
    m_pStorage->setAttackTargetId(12);
    EXPECT_EQ(attackedAfter(std::make_shared<input::TGameActionAttackNextTarget>()), (std::vector<quint32>{10}));
}

} // namespace
