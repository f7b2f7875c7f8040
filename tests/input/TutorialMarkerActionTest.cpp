#include <memory>
#include <gtest/gtest.h>
#include "input/EGameActionType.h"
#include "input/TGameActionAddGUITutorialMarker.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TObjectCreatureGameActionContext.h"

namespace velmo::input {
namespace {

TEST(TGameActionAddGUITutorialMarkerTest, markersShouldTakeTheNextIdOfOneCountAndMayBeMovedToAField)
{
    const auto pFirst = std::make_shared<TGameActionAddGUITutorialMarker>(nullptr, nullptr);
    const auto pCreature = std::make_shared<TObjectCreatureGameActionContext>(7);
    const TGameActionAddGUITutorialMarker second(nullptr, pCreature);

    EXPECT_GE(pFirst->getMarkerId(), 1);
    EXPECT_EQ(second.getMarkerId(), pFirst->getMarkerId() + 1);
    EXPECT_EQ(pFirst->getType(), GameActionTypeAddGUITutorialMarker);

    const auto pField = std::make_shared<TLocationWorldMapCoordinateContext>(shared::TCoordinate(1, 2, 7));
    pFirst->setLocationContext(pField);
    EXPECT_EQ(pFirst->getLocationContext(), pField);
    EXPECT_EQ(pFirst->getLocationContext()->getType(), GameActionContextWorldMapCoordinate);
    EXPECT_EQ(second.getObjectContext(), pCreature);
}

} // namespace
} // namespace velmo::input
