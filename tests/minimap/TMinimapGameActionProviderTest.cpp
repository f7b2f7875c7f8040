/*
 * Checks which actions the minimap offers for a field with and without a marker. The tests compare
 * the list of type codes first, order included, and then cast single entries to see which
 * coordinate or marker they carry. Both lists start with the same three codes, so walkTargetOf
 * serves both tests.
 */
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TGameActionDeleteMinimapMarker.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "minimap/TGameActionShowDialogEditMinimapMarker.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "minimap/TMinimapGameActionProvider.h"

namespace velmo::minimap {
namespace {

// A null action becomes -1, so it shows up in the comparison instead of crashing it.
std::vector<int> codesOf(const TMinimapGameActionProvider::TGameActionList &Actions)
{
    std::vector<int> codes;
    for (const auto &action : Actions) {
        codes.push_back(action ? action->getType() : -1);
    }
    return codes;
}

/// The field the first action walks to, and that the smart click wraps that very action.
shared::TCoordinate walkTargetOf(const TMinimapGameActionProvider::TGameActionList &Actions)
{
    // Needs a list of at least two actions, as at() throws on a shorter one.
    const auto walk = std::dynamic_pointer_cast<input::TGameActionPlayerMovementIntent>(Actions.at(0));
    const auto smartClick = std::dynamic_pointer_cast<input::TGameActionSmartClick>(Actions.at(1));
    EXPECT_TRUE(walk && smartClick);
    if (!walk || !smartClick) {
        return {};
    }
    // Compares pointers: an equal but separate walk action would fail.
    EXPECT_EQ(smartClick->getWrappedAction(), Actions.at(0));
    const auto target = std::dynamic_pointer_cast<input::TMovementIntentTargetCoordinate>(walk->getMovementIntent());
    EXPECT_TRUE(target);
    // A missing target gives 99, which fails against 0 without reading through a null pointer.
    EXPECT_EQ(target ? target->getFlag() : 99, 0);
    return target ? target->getTarget() : shared::TCoordinate();
}

TEST(TMinimapGameActionProviderTest, anEmptyFieldOffersWalkingSmartClickMenuAndANewMarkerThere)
{
    const worldmap::TWorldMapCoordinate field(32100, 31900, 6);
    const auto actions = TMinimapGameActionProvider().actionsForField(field);
    EXPECT_EQ(codesOf(actions), (std::vector<int>{33, 167, 2, 70}));
    EXPECT_EQ(walkTargetOf(actions), field);
    const auto create = std::dynamic_pointer_cast<input::TGameActionShowDialogCreateMinimapMarker>(actions.at(3));
    ASSERT_TRUE(create);
    EXPECT_EQ(create->getCoordinate(), field) << "the field itself, floor included, not its tile";
}

TEST(TMinimapGameActionProviderTest, aMarkerOffersWalkingSmartClickMenuEditingAndDeletingIt)
{
    const TMinimapMarker marker({32100, 31900, 6}, 12, QStringLiteral("depot"),
                                QDateTime::fromMSecsSinceEpoch(1234567, Qt::UTC));
    const auto actions = TMinimapGameActionProvider().actionsForMarker(marker);
    // 71 and 73 stand where an empty field has 70, so a field with a marker does not offer to
    // create another.
    EXPECT_EQ(codesOf(actions), (std::vector<int>{33, 167, 2, 71, 73}));
    EXPECT_EQ(walkTargetOf(actions), marker.m_Coordinate);
    const auto edit = std::dynamic_pointer_cast<minimap::TGameActionShowDialogEditMinimapMarker>(actions.at(3));
    ASSERT_TRUE(edit);
    // The edit action carries the marker with its symbol, text and time, while the delete action
    // below is checked for its coordinate alone.
    EXPECT_EQ(edit->getMarker().m_Coordinate, marker.m_Coordinate);
    EXPECT_EQ(edit->getMarker().m_SymbolId, 12);
    EXPECT_EQ(edit->getMarker().m_Description, QStringLiteral("depot"));
    EXPECT_EQ(edit->getMarker().m_LastModified, marker.m_LastModified);
    const auto remove = std::dynamic_pointer_cast<input::TGameActionDeleteMinimapMarker>(actions.at(4));
    ASSERT_TRUE(remove);
    EXPECT_EQ(remove->getCoordinate(), marker.m_Coordinate);
}

} // namespace
} // namespace velmo::minimap
