/*
 * Checks which party actions are offered for a creature, depending on the party flags of the
 * player's own creature and of the other one. The fixture puts both creatures into a storage that
 * the provider shares, so a flag set by a test counts at the next collection. The offered actions
 * are turned into short texts and compared as lists, which fixes their order as well as their
 * presence. A table of flag pairs covers the other creature, and separate tests cover the player's
 * own entry and ids without a creature.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionSetSharedExperience.h"
#include "game/TPartyGameActionProvider.h"
#include "game/TPlayerData.h"

namespace velmo::game {
namespace {

using namespace input;

/// The offered actions as text: the code, and "on"/"off" for shared experience.
std::vector<std::string> offered(const TGameActionList &Actions)
{
    std::vector<std::string> texts;
    for (const auto &pAction : Actions) {
        std::string text = std::to_string(pAction->getType());
        // The cast gives null for other kinds of action, which keep the bare number. An enabled
        // shared experience action of type 96 becomes "96 on", while type 91 stays "91".
        if (const auto pShare = std::dynamic_pointer_cast<TGameActionSetSharedExperience>(pAction))
            text += pShare->isEnabled() ? " on" : " off";
        texts.push_back(text);
    }
    return texts;
}

// One row of the table: the two flags and the texts expected for them. An empty list means that
// nothing may be offered.
struct TPartyCase
{
    quint8 m_Own;
    quint8 m_Other;
    std::vector<std::string> m_Offered;
};

// GoogleTest finds this function through the namespace of its argument, so it must stay beside
// TPartyCase. The flags are cast to int because a quint8 would be printed as a character.
void PrintTo(const TPartyCase &Case, std::ostream *os)
{
    *os << "own " << int(Case.m_Own) << ", other " << int(Case.m_Other);
}

// Serves the plain tests as well as the parameterised one. The plain ones have no parameter, so
// nothing in the fixture itself may call GetParam.
class TPartyGameActionProviderTest : public ::testing::TestWithParam<TPartyCase>
{
protected:
    TPartyGameActionProviderTest()
    {
        m_pStorage->setPlayerCreatureId(1);
        m_pPlayer = m_pStorage->createCreature(1);
        m_pOther = m_pStorage->createCreature(2);
        m_pOther->setName(QStringLiteral("Mira"));
    }
    std::vector<std::string> offeredFor(quint32 Id)
    {
        TGameActionList actions;
        m_Provider.collectGameActions(actions, Id);
        return offered(actions);
    }

    std::shared_ptr<creatures::TCreatureStorage> m_pStorage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TPlayerData> m_pPlayerData = std::make_shared<TPlayerData>(1, false);
    // Built from the two members above, so it has to be declared after them.
    TPartyGameActionProvider m_Provider{m_pStorage, m_pPlayerData};
    std::shared_ptr<creatures::TCreature> m_pPlayer;
    std::shared_ptr<creatures::TCreature> m_pOther;
};

TEST_P(TPartyGameActionProviderTest, anotherCreatureShouldBeOfferedWhatBothPartyFlagsAllow)
{
    m_pPlayer->setPartyFlag(GetParam().m_Own);
    m_pOther->setPartyFlag(GetParam().m_Other);
    TGameActionList actions;
    m_Provider.collectGameActions(actions, 2);

    EXPECT_EQ(offered(actions), GetParam().m_Offered);
    // Each action must carry the id and name of its target. For rows that expect no offer the loop
    // has nothing to check.
    for (const auto &pAction : actions) {
        const auto pNamed = std::dynamic_pointer_cast<TGameActionCreatureWithName>(pAction);
        ASSERT_TRUE(pNamed);
        EXPECT_EQ(pNamed->getCreatureId(), 2u);
        EXPECT_EQ(pNamed->getCreatureName(), QStringLiteral("Mira"));
    }
}

// Neither flag decides alone. Against an other flag of 4, own 2 gives "91" and "90" but own 5
// gives only "90"; against 0, own 0 and 4 give "91" while own 1, 3 and 11 give nothing.
INSTANTIATE_TEST_SUITE_P(
    Flags, TPartyGameActionProviderTest,
    ::testing::Values(TPartyCase{0, 0, {"91"}}, TPartyCase{0, 1, {"92"}}, TPartyCase{0, 11, {}},
                      TPartyCase{0, 3, {"91", "90"}}, TPartyCase{2, 1, {"92"}}, TPartyCase{2, 4, {"91", "90"}},
                      TPartyCase{1, 2, {"93"}}, TPartyCase{1, 3, {"90"}}, TPartyCase{1, 0, {}},
                      TPartyCase{4, 2, {"93"}}, TPartyCase{6, 5, {"94", "90"}}, TPartyCase{10, 9, {"94", "90"}},
                      TPartyCase{8, 11, {}}, TPartyCase{4, 0, {"91"}}, TPartyCase{4, 6, {"91", "90"}},
                      TPartyCase{3, 0, {}}, TPartyCase{5, 4, {"90"}}, TPartyCase{11, 0, {}}));

TEST_F(TPartyGameActionProviderTest, ownEntryShouldOfferSharedExperienceToTheLeaderAndLeavingToMembers)
{
    struct TCase
    {
        quint8 m_Own;
        std::vector<std::string> m_Offered;
    };
    // Flags 4 and 1 get the action that switches on, 6 and 10 the one that switches off, and 3
    // gets only "95". Flags 0 and 2 get nothing.
    for (const TCase &own : {TCase{4, {"96 on", "95"}}, TCase{6, {"96 off", "95"}}, TCase{10, {"96 off", "95"}},
                             TCase{3, {"95"}}, TCase{1, {"96 on", "95"}}, TCase{0, {}}, TCase{2, {}}}) {
        m_pPlayer->setPartyFlag(own.m_Own);
        EXPECT_EQ(offeredFor(1), own.m_Offered) << int(own.m_Own);
    }

    // The loop above showed that flag 4 alone brings two actions, so an empty list here can only
    // come from the player state.
    m_pPlayer->setPartyFlag(4);
    m_pPlayerData->setPlayerStates({7});
    EXPECT_TRUE(offeredFor(1).empty()) << "not while player state 7 is on";
}

TEST_F(TPartyGameActionProviderTest, creaturesThatAreNotStoredShouldBeOfferedNothing)
{
    EXPECT_TRUE(offeredFor(3).empty());
    // Creature 2 is still stored. Only the player's id has changed, to one for which the test
    // created no creature.
    m_pStorage->setPlayerCreatureId(9);
    EXPECT_TRUE(offeredFor(2).empty()) << "without the own creature there is nothing to compare with";
}

} // namespace
} // namespace velmo::game
