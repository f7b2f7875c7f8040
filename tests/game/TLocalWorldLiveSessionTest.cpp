#include "TLocalWorldLiveSessionTest.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::game {
namespace {

// No creature of the local world is marked: a mark would frame each of them in its colour.
TEST_F(TLocalWorldLiveSessionTest, everyCreatureOfTheWorldShouldComeWithoutAFrame)
{
    const auto pCreatures = m_pSession->getCreatureStorage();
    for (const tools::TLocalCreature &creature : m_World.creatures()) {
        const auto pCreature = pCreatures->getCreature(creature.m_Id);
        ASSERT_NE(pCreature, nullptr) << creature.m_Name;
        EXPECT_TRUE(pCreature->getFrameColors().isEmpty()) << creature.m_Name;
    }
}

} // namespace
} // namespace velmo::game
