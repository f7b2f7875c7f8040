/*
 * Checks which actions two providers offer for a creature and in which order. The inspection
 * provider decides by the creature's type, its inspection state, whether it is the own player and
 * one client option. The battle list provider adds the context menu to the actions of a generic
 * provider. Both append to a list passed in by the caller, so several calls can add up in one
 * list.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "CreatureTestDoubles.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/ICreatureGameActionProvider.h"
#include "input/actions/TGameActionCreatureWithName.h"
#include "input/actions/TGameActionSimple.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "creatures/TInspectPlayerGameActionProvider.h"

namespace velmo::creatures {
namespace {

using namespace input;

// Keeps the order of the actions, so the comparisons check the sequence as well as the content.
std::vector<int> typesOf(const TGameActionList &Actions)
{
    std::vector<int> types;
    for (const auto &pAction : Actions)
        types.push_back(pAction->getType());
    return types;
}

struct TInspectCase
{
    const char *m_Name;
    bool m_OwnPlayer;
    quint8 m_CreatureType;
    quint8 m_InspectionState;
    bool m_AllowAll;
    std::vector<int> m_Offered;
};

// GoogleTest finds this overload by the argument's type and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const TInspectCase &Case, std::ostream *os)
{
    *os << Case.m_Name;
}

class TInspectPlayerGameActionProviderTest : public ::testing::TestWithParam<TInspectCase>
{
protected:
    // Members are initialised in the order of declaration: the options need the directory of this
    // layout, and the provider needs the storage and the options. Reordering them would pass on
    // objects that do not exist yet.
    testsupport::TTempBaseLayout m_Layout;
    std::shared_ptr<config::TClientOptions> m_pOptions =
        std::make_shared<config::TClientOptions>(std::make_shared<shared::TVelmoFileSystemHelper>(
            m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>()));
    std::shared_ptr<TCreatureStorage> m_pStorage = std::make_shared<TCreatureStorage>();
    TInspectPlayerGameActionProvider m_Provider{m_pStorage, m_pOptions};
};

TEST_P(TInspectPlayerGameActionProviderTest, shouldOfferWhatTheInspectionStateAllows)
{
    const TInspectCase &inspect = GetParam();
    // The creature under test always has id 5, so making 5 the player's id turns it into the own
    // player.
    if (inspect.m_OwnPlayer)
        m_pStorage->setPlayerCreatureId(5);
    const auto pCreature = m_pStorage->createCreature(5);
    pCreature->setName(QStringLiteral("Mira"));
    pCreature->setCreatureType(inspect.m_CreatureType);
    pCreature->setInspectionState(inspect.m_InspectionState);
    m_pOptions->getGeneralOptions()->setAllowAllToInspectPlayer(inspect.m_AllowAll);

    TGameActionList actions;
    m_Provider.collectGameActions(actions, 5);
    // There is no creature 6, so this call must add nothing to the list.
    m_Provider.collectGameActions(actions, 6);

    EXPECT_EQ(typesOf(actions), inspect.m_Offered);
    for (const auto &pAction : actions) {
        // Besides its type, each offered action must carry the id and name of the creature it was
        // collected for.
        const auto pNamed = std::dynamic_pointer_cast<TGameActionCreatureWithName>(pAction);
        ASSERT_TRUE(pNamed);
        EXPECT_EQ(pNamed->getCreatureId(), 5u);
        EXPECT_EQ(pNamed->getCreatureName(), QStringLiteral("Mira"));
    }
}

// State 0x09 combines 0x08 and 0x01 and gives the same actions as 0x08 alone, so 0x08 takes
// precedence. Allowing everyone drops the second action, even in state 0x08. The case names become
// parts of the test names and must stay unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Players, TInspectPlayerGameActionProviderTest,
    ::testing::Values(TInspectCase{"ownPlayer", true, 0, 0, false, {15}},
                      TInspectCase{"noPermissions", false, 0, 0, false, {13, 12}},
                      TInspectCase{"mayInspect", false, 0, 0x04, false, {15, 12}},
                      TInspectCase{"asksPermission", false, 0, 0x08, false, {13, 14}},
                      TInspectCase{"hasPermission", false, 0, 0x01, false, {13, 16}},
                      TInspectCase{"asksBeforeRevoking", false, 0, 0x09, false, {13, 14}},
                      TInspectCase{"everyoneAllowed", false, 0, 0x08, true, {13}},
                      TInspectCase{"monster", false, 1, 0, false, {}}),
    [](const ::testing::TestParamInfo<TInspectCase> &info) { return std::string(info.param.m_Name); });

class TFakeGenericProvider : public ICreatureGameActionProvider
{
public:
    void collectCreatureGameActions(TGameActionList &Actions, quint32 CreatureId) override
    {
        Actions.push_back(std::make_shared<TGameActionCreature>(GameActionTypeAttack, CreatureId));
    }
};

TEST(TBattleListGameActionProviderTest, shouldOfferTheCreaturesActionsThenTheContextMenu)
{
    TGameActionList actions;
    TBattleListGameActionProvider(std::make_shared<TFakeGenericProvider>()).collectGameActions(actions, 5);
    EXPECT_EQ(typesOf(actions), (std::vector<int>{GameActionTypeAttack, GameActionTypeContextMenu}));

    // The list has to be emptied because the provider appends. Without a generic provider the
    // context menu is still offered.
    actions.clear();
    TBattleListGameActionProvider(nullptr).collectGameActions(actions, 5);
    EXPECT_EQ(typesOf(actions), std::vector<int>{GameActionTypeContextMenu});
}

} // namespace
} // namespace velmo::creatures
