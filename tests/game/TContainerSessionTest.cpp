/*
 * Checks containers in a logged-in session from both sides of the connection. In the first test,
 * server messages fill the container storage, and requests made through the container message
 * handler come back out as bytes. In the second, move and use-with actions are published and the
 * resulting object messages are compared with hand-written ones. Both note the number of client
 * messages beforehand and look only at what was sent after that. The session, the server, publish
 * and sentSince come from the base fixture.
 */
#include <gtest/gtest.h>
#include "TLoggedInLiveSessionTest.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"
#include "support/TWire.h"
#include "container/TContainer.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"

namespace velmo::game {
namespace {

using testsupport::TTestGameServer;
using testsupport::TWire;
using testsupport::waitUntil;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

// Follows the type id of each object the server sends in these tests; the objects in the client's
// own messages do not have it.
constexpr quint8 NoExtraByte = 0xFF;

/// A live session against the test game server: container messages fill the storage, and the
/// container requests and object actions reach the server as wire messages.
class TContainerSessionTest : public TLoggedInLiveSessionTest
{
};

// Opens container 2 with the first of two pages and fills one inventory slot, then sends the
// requests for the next page, the parent and closing, which should arrive in the order of the
// calls.
TEST_F(TContainerSessionTest, serverContainersShouldFillTheStorageAndRequestsReachTheServer)
{
    const auto pStorage = m_pSession->getContainerStorage();
    ASSERT_NE(pStorage, nullptr);
    ASSERT_NE(m_pSession->getContainerRenderProvider(), nullptr);
    ASSERT_NE(m_pSession->getContainerGameActionProvider(), nullptr);

    TWire messages{110};
    // The 4 is the number of slots on a page, from which the page count and the next page's start
    // index follow.
    messages.u8(2).u16(Catalogue::ContainerObject).u8(NoExtraByte).str("brown bag").u8(4);
    messages.u8(1).u8(1).u8(1).u16(6).u16(0).u8(2); // parent, updatable, pages; 6 objects from index 0
    // The stackable and the animated object each have one more byte after NoExtraByte, unlike the
    // ground object below. A byte too few or too many would shift everything read after it.
    messages.u16(Catalogue::StackableObject).u8(NoExtraByte).u8(25);
    messages.u16(Catalogue::AnimatedObject).u8(NoExtraByte).u8(1);
    // As a server message, 120 fills an inventory slot; in the other direction the same number is
    // a move, as the next test shows.
    messages.u8(120).u8(1).u16(Catalogue::GroundObject).u8(NoExtraByte); // the head slot
    m_Server.sendMessages(messages);
    // The inventory message comes last in the batch, so once its object is there the container
    // message has been handled too.
    ASSERT_TRUE(waitUntil([&] { return pStorage->getInventoryContainer()->getObject(1) != nullptr; }));
    const auto pBag = pStorage->getContainer(2);
    ASSERT_NE(pBag, nullptr);
    // The server sent the name in lower case; the display name capitalises each word.
    EXPECT_EQ(pBag->getDisplayName(), "Brown Bag");
    // 6 objects at 4 to a page need 2 pages, while the page itself holds just the 2 objects that
    // were sent with it.
    EXPECT_EQ(pBag->getNumberOfPages(), 2u);
    EXPECT_EQ(pBag->getNumberOfObjectsOnPage(), 2u);

    const int before = m_Server.clientMessages().size();
    const auto pHandler = m_pSession->getContainerProtocolMessageHandler();
    pHandler->requestNextPageForContainer(2);
    pHandler->requestUpContainer(2);
    pHandler->requestCloseContainer(2);
    const QList<QByteArray> requests = sentSince(before, 3);
    // The next page is requested by the index of its first object: 0 + 4 = 4. QList::value gives
    // an empty array for a missing request, so the comparison fails instead of reading past the
    // end.
    EXPECT_EQ(requests.value(0), QByteArray(TWire{204}.u8(2).u16(4)));
    EXPECT_EQ(requests.value(1), QByteArray(TWire{136}.u8(2)));
    EXPECT_EQ(requests.value(2), QByteArray(TWire{135}.u8(2)));
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

// Publishes two moves and one use-with. Exactly three messages may result, so an action handled
// twice would show in the count.
TEST_F(TContainerSessionTest, movesAndUseWithShouldEachBeSentOnceByTheirHandler)
{
    const auto stack = std::make_shared<input::TObjectApperanceTypeGameActionContext>(Catalogue::StackableObject);
    const auto slot = [](qint32 Slot) { return std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, Slot); };
    const int before = m_Server.clientMessages().size();

    auto pIntoSlot = std::make_shared<input::TGameActionMoveObject>(slot(3), stack, 5);
    // The destination has to be set before publishing, because the move message contains it.
    pIntoSlot->setDestinationContext(slot(4));
    publish(pIntoSlot);
    auto pOntoMap = std::make_shared<input::TGameActionMoveObject>(slot(3), stack, 5);
    pOntoMap->setDestinationContext(std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(100, 101, 7)));
    publish(pOntoMap);
    // The use-with waits for its target, which the player then picks in the inventory.
    publish(std::make_shared<input::TGameActionUseWith>(slot(3), stack));
    publish(std::make_shared<input::TGameActionTargetSelected>(std::make_shared<input::TLocationInventoryGameActionContext>(5),
                                                               stack));

    const QList<QByteArray> sent = sentSince(before, 3);
    ASSERT_EQ(sent.size(), 3);
    // A container slot uses the same three fields as a map coordinate: 65535, then 66 for
    // container 2, then the slot. After the object's type the slot is repeated, which makes 8
    // bytes in all.
    const QByteArray objectInSlot3 = TWire{}.u16(65535).u16(66).u8(3).u16(Catalogue::StackableObject).u8(3);
    EXPECT_EQ(sent.value(0), QByteArray(TWire{120}) + objectInSlot3 + QByteArray(TWire{}.u16(65535).u16(66).u8(4).u8(5)));
    // Here the destination is a real coordinate, 100, 101, 7, in the fields that held the slot's
    // address before; the final 5 is the amount given to the action.
    EXPECT_EQ(sent.value(1), QByteArray(TWire{120}) + objectInSlot3 + QByteArray(TWire{}.u16(100).u16(101).u8(7).u8(5)));
    // Compares the first 9 bytes, 1 for the message type and 8 for the used object; the bytes of
    // the target after them are not compared.
    EXPECT_EQ(sent.value(2).left(1 + objectInSlot3.size()), QByteArray(TWire{131}) + objectInSlot3);
    EXPECT_TRUE(m_Server.violations().isEmpty()) << m_Server.violations().join(", ").toStdString();
}

} // namespace
} // namespace velmo::game
