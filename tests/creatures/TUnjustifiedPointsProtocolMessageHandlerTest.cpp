/*
 * Feeds protobuf messages about unjustified points and PvP situations to a handler and checks what
 * reaches the storage behind it. Handler and signal spy share that one storage, so a test reads
 * the stored values through the getters and counts how often the storage announced a change.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "velmoprotobuf/server-messages.pb.h"
#include "creatures/TUnjustifiedPointsProtocolMessageHandler.h"
#include "creatures/TUnjustifiedPointsStorage.h"

namespace velmo::creatures {
namespace {

using namespace protobuf::protocol;

class TUnjustifiedPointsProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Must stay the first member: the handler and the spy are built from this pointer, and members
    // are initialised in declaration order.
    std::shared_ptr<TUnjustifiedPointsStorage> m_pStorage = std::make_shared<TUnjustifiedPointsStorage>();
    TUnjustifiedPointsProtocolMessageHandler m_Handler{m_pStorage};
    QSignalSpy m_Changed{m_pStorage.get(), &TUnjustifiedPointsStorage::unjustifiedPointsDataChanged};
};

TEST_F(TUnjustifiedPointsProtocolMessageHandlerTest, pointsShouldBeKeptAsLowBytesWithAbsentPeriodsAsZeros)
{
    GameserverMessageUnjustifiedPoints message;
    message.mutable_points_day()->set_progress(1);
    message.mutable_points_day()->set_full_kills_to_next_skull(2);
    message.mutable_points_month()->set_progress(300);
    message.mutable_points_month()->set_full_kills_to_next_skull(6);
    // 257 is 256 + 1, so its low byte is 1; likewise the 300 above is 256 + 44 and is read back as
    // 44.
    message.set_skull_duration(257);
    m_Handler.handleUnjustifiedPoints(message);

    EXPECT_EQ(m_pStorage->getDayProgress(), 1);
    EXPECT_EQ(m_pStorage->getDayKillsToNextSkull(), 2);
    // The message leaves the week points unset, and both week values come out as 0.
    EXPECT_EQ(m_pStorage->getWeekProgress(), 0);
    EXPECT_EQ(m_pStorage->getWeekKillsToNextSkull(), 0);
    EXPECT_EQ(m_pStorage->getMonthProgress(), 44);
    EXPECT_EQ(m_pStorage->getMonthKillsToNextSkull(), 6);
    EXPECT_EQ(m_pStorage->getSkullDuration(), 1);
    EXPECT_EQ(m_Changed.count(), 1);

    m_Handler.handleUnjustifiedPoints(message);
    EXPECT_EQ(m_Changed.count(), 2) << "an unchanged report still refreshes";
}

TEST_F(TUnjustifiedPointsProtocolMessageHandlerTest, pvpSituationsShouldBeKeptAsALowByteAndAlwaysSignalled)
{
    GameserverMessagePvpSituations message;
    message.set_situation_count(300);
    m_Handler.handlePvpSituations(message);
    m_Handler.handlePvpSituations(message);

    EXPECT_EQ(m_pStorage->getOpenPvpSituations(), 44);
    // Only the situation count is written; day progress is still at its initial 0.
    EXPECT_EQ(m_pStorage->getDayProgress(), 0);
    EXPECT_EQ(m_Changed.count(), 2);
}

} // namespace
} // namespace velmo::creatures
