/*
 * Checks that tutorial markers draw their ids from one running count, and that moving a marker to
 * a field yields another marker with the same id and creature.
 */
#include <memory>
#include <gtest/gtest.h>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"

namespace velmo::input {
namespace {

TEST(TGameActionAddGUITutorialMarkerTest, markersShouldTakeTheNextIdOfOneCountAndKeepItWhenMovedToAField)
{
    // No other marker may be made between these two, or the ids below would not be neighbours.
    const auto pFirst = std::make_shared<TGameActionAddGUITutorialMarker>(nullptr, nullptr);
    const auto pCreature = std::make_shared<TObjectCreatureGameActionContext>(7);
    const TGameActionAddGUITutorialMarker second(nullptr, pCreature);

    // Only a lower bound, so the test holds however many markers were made earlier in the program.
    EXPECT_GE(pFirst->getMarkerId(), 1);
    EXPECT_EQ(second.getMarkerId(), pFirst->getMarkerId() + 1);
    EXPECT_EQ(pFirst->getType(), GameActionTypeAddGUITutorialMarker);

    EXPECT_EQ(second.getObjectContext(), pCreature);

    const auto pField = std::make_shared<TLocationWorldMapCoordinateContext>(shared::TCoordinate(1, 2, 7));
    // With a first id of 5, second and its moved copy both have 6, and the marker made last gets
    // 7.
    const auto pMoved = second.movedTo(pField);
    EXPECT_EQ(pMoved->getLocationContext(), pField);
    EXPECT_EQ(pMoved->getMarkerId(), second.getMarkerId());
    EXPECT_EQ(pMoved->getObjectContext(), pCreature);
    EXPECT_EQ(second.getLocationContext(), nullptr);
    // A moved copy takes no id of the count.
    EXPECT_EQ(TGameActionAddGUITutorialMarker(nullptr, nullptr).getMarkerId(), second.getMarkerId() + 1);
}

} // namespace
} // namespace velmo::input
