/*
 * Checks which moves of an object the world map handler turns into a message for the server. The
 * test builds move actions from a source and a destination, passes them to the handler and records
 * what it emits. A move within one field or between container slots must emit nothing, while a
 * move from a container onto a field must emit one message.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "support/SignalRecording.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"
#include "renderer/TWorldMapGameActionHandler.h"

namespace velmo::worldmap {
namespace {

namespace proto = ::velmo::protobuf::protocol;
using namespace input;

TEST(TWorldMapGameActionHandlerTest, onlyMovesOntoAnotherFieldShouldBeSent)
{
    TWorldMapGameActionHandler handler(std::make_shared<protocol::TGameActionContextHelper>());
    // Recording has to start before the first move, or an unwanted message from it would go
    // unnoticed.
    const auto pSent = testsupport::recordSignal<proto::GameclientMessageMoveObject>(
        &handler, &TWorldMapGameActionHandler::sendMoveObject);
    const auto move = [&](std::shared_ptr<IGameActionContext> pFrom, std::shared_ptr<IGameActionContext> pTo) {
        auto pMove =
            std::make_shared<TGameActionMoveObject>(std::move(pFrom), std::make_shared<TObjectApperanceTypeGameActionContext>(3031), 7);
        // The destination is not part of the constructor, so it has to be set before the action is
        // handed over.
        pMove->setDestinationContext(std::move(pTo));
        handler.handleGameAction(pMove);
    };
    const shared::TCoordinate field(100, 200, 7);
    // The source names stack position 2 and the destination names none, yet both are the same
    // field, so this is no move.
    move(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(field, 2),
         std::make_shared<TLocationWorldMapCoordinateContext>(field));
    // The slots differ, but the destination is not a map field.
    move(std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 3),
         std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 4));
    EXPECT_TRUE(pSent->empty());

    move(std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 3),
         std::make_shared<TLocationWorldMapCoordinateContext>(field));
    // Fatal on purpose: front() on an empty list would be undefined.
    ASSERT_EQ(pSent->size(), 1u);
    const proto::GameclientMessageMoveObject &sent = pSent->front();
    EXPECT_EQ(sent.position().container_object_position().container_id(), 1u);
    EXPECT_EQ(sent.position().container_object_position().slot_index(), 3u);
    EXPECT_EQ(sent.target_position().worldmap_object_position().position().y(), 200u);
    EXPECT_EQ(sent.identifier().type_id(), 3031u);
    EXPECT_EQ(sent.count(), 7u);
}

} // namespace
} // namespace velmo::worldmap
