/*
 * Checks the premium time kept from the basic player data and the list of premium features sent by
 * the server. A storage takes the premium flag and end time, compares them with its clock at the
 * moment of the update, and answers questions about days and status from that snapshot. A protocol
 * handler passes messages to a storage if it has one, and turns trigger numbers into a list it
 * emits. The tests set the clock by hand, so results do not depend on the real time.
 */
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TManualClock.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

constexpr qint64 s_Day = 86400;

class TPremiumTimeStorageTest : public ::testing::Test
{
protected:
    /// Updates at the given moment, in seconds since the epoch.
    void updateAt(qint64 now, bool isPremium, quint32 premiumUntil)
    {
        // The clock has to be moved first, because the update reads it to work out the remaining
        // days.
        m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(now, Qt::UTC);
        m_Storage.updatePremiumTime(isPremium, premiumUntil);
    }

    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Shares the clock with the fixture, so a test can move the time without touching the storage;
    // the clock must be declared first.
    TPremiumTimeStorage m_Storage{m_pClock};
};

// One update and what it must give. Status 0 means no premium, 1 premium still running and 2
// premium whose end has passed; the end is in seconds since the epoch.
struct TPremiumCase
{
    const char *m_Label;
    qint64 m_Now;
    bool m_IsPremium;
    quint32 m_PremiumUntil;
    int m_RemainingDays;
    int m_Status;
};

// GoogleTest finds this overload through the namespace of the type and prints the label in place
// of the raw bytes.
void PrintTo(const TPremiumCase &premiumCase, std::ostream *os)
{
    *os << premiumCase.m_Label;
}

// Adds the parameter to the fixture, which makes updateAt() and the storage available to each
// case.
class TPremiumTimeStorageCaseTest : public TPremiumTimeStorageTest, public ::testing::WithParamInterface<TPremiumCase>
{
};

TEST_P(TPremiumTimeStorageCaseTest, daysAndStatusShouldCountFromTheLastUpdate)
{
    const TPremiumCase &premium = GetParam();
    updateAt(premium.m_Now, premium.m_IsPremium, premium.m_PremiumUntil);
    EXPECT_EQ(m_Storage.getRemainingPremiumDays(), premium.m_RemainingDays);
    EXPECT_EQ(m_Storage.getPremiumStatus(), premium.m_Status);
    // Both shortcuts must agree with the status in every case, and so are derived from the
    // expected status instead of having columns of their own.
    EXPECT_EQ(m_Storage.hasNoPremium(), premium.m_Status == 0);
    EXPECT_EQ(m_Storage.isPremiumPastEnd(), premium.m_Status == 2);
}

constexpr qint64 s_Now = 1700000000;
// 2040-01-01: past the 32-bit signed seconds, still within the server's unsigned 32 bits.
constexpr qint64 s_After2038 = 2208988800;

// Days are whole days left, never below zero: 30 * 86400 + 5 seconds give 30, and one second short
// of a day gives 0. The end itself still counts as running, so only an earlier end gives status 2.
// An end of 0 lies before any of these moments and also gives 2. Without premium the status is 0,
// though the days are still counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, TPremiumTimeStorageCaseTest,
    ::testing::Values(TPremiumCase{"one second short of a day", s_Now, true, quint32(s_Now + s_Day - 1), 0, 1},
                      TPremiumCase{"exactly a day", s_Now, true, quint32(s_Now + s_Day), 1, 1},
                      TPremiumCase{"thirty days and a bit", s_Now, true, quint32(s_Now + 30 * s_Day + 5), 30, 1},
                      TPremiumCase{"ended an hour ago", s_Now, true, quint32(s_Now - 3600), 0, 2},
                      TPremiumCase{"ends now", s_Now, true, quint32(s_Now), 0, 1},
                      TPremiumCase{"premium without an end", s_Now, true, 0, 0, 2},
                      TPremiumCase{"free, with an end in the future", s_Now, false, quint32(s_Now + 9 * s_Day), 9, 0},
                      TPremiumCase{"free, with an end in the past", s_Now, false, quint32(s_Now - s_Day), 0, 0},
                      TPremiumCase{"after 2038, two days left", s_After2038, true, quint32(s_After2038 + 2 * s_Day), 2,
                                   1},
                      TPremiumCase{"after 2038, ended", s_After2038, true, quint32(s_After2038 - 1), 0, 2}));

TEST_F(TPremiumTimeStorageTest, remainingDaysShouldNotChangeBetweenUpdates)
{
    QSignalSpy changes(&m_Storage, &TPremiumTimeStorage::premiumTimeChanged);
    EXPECT_FALSE(m_Storage.hasPremiumData());
    updateAt(s_Now, true, quint32(s_Now + 3 * s_Day));
    // Only the clock moves, by ten days, with no update. The three days and the running status
    // must stay as they were.
    m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(s_Now + 10 * s_Day, Qt::UTC);
    EXPECT_EQ(m_Storage.getRemainingPremiumDays(), 3);
    EXPECT_EQ(m_Storage.getPremiumStatus(), 1);

    // The same end time, now seen seven days after it passed, so this update turns the status to
    // 2.
    updateAt(s_Now + 10 * s_Day, true, quint32(s_Now + 3 * s_Day));
    EXPECT_EQ(m_Storage.getPremiumStatus(), 2);
    EXPECT_TRUE(m_Storage.hasPremiumData());
    EXPECT_EQ(changes.count(), 2);
    updateAt(s_Now + 10 * s_Day, true, quint32(s_Now + 3 * s_Day));
    EXPECT_EQ(changes.count(), 3) << "announced even when nothing changed";
}

TEST(TPremiumProtocolMessageHandlerTest, basicPlayerDataShouldReachOnlyAStorageThatIsSet)
{
    auto pClock = std::make_shared<testsupport::TManualClock>();
    pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(s_Now, Qt::UTC);
    auto pStorage = std::make_shared<TPremiumTimeStorage>(pClock);
    TPremiumProtocolMessageHandler handler;
    proto::GameserverMessagePlayerDataBasic message;
    message.set_is_premium(true);
    message.set_premium_until(quint32(s_Now + 5 * s_Day));

    // With no storage set, the message must be ignored without an error.
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_FALSE(pStorage->hasPremiumData());
    handler.setPremiumTimeStorage(pStorage);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(pStorage->getRemainingPremiumDays(), 5);
    handler.setPremiumTimeStorage(nullptr);
    // The flag is turned to false after the storage is detached, so isPremium() staying true
    // proves that this message did not reach it.
    message.set_is_premium(false);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_TRUE(pStorage->isPremium()) << "a released session no longer writes it";
}

TEST(TPremiumProtocolMessageHandlerTest, triggersShouldBeListedInOrderAndAnOutOfRangeOneRefused)
{
    TPremiumProtocolMessageHandler handler;
    std::vector<std::vector<EPremiumTrigger>> lists;
    QObject::connect(&handler, &TPremiumProtocolMessageHandler::newPremiumFeatureList, &handler,
                     [&lists](std::vector<EPremiumTrigger> list) { lists.push_back(list); });
    proto::GameserverMessagePremiumTrigger message;
    // Neither ascending nor descending, so any sorting on the way would change the expected list.
    message.add_triggers(proto::EPremiumTriggerType_15);
    message.add_triggers(proto::EPremiumTriggerType_0);
    message.add_triggers(proto::EPremiumTriggerType_7);
    handler.handlePremiumTriggerMessage(message);
    // A message without triggers must still emit, with an empty list, and so counts as the second
    // entry.
    handler.handlePremiumTriggerMessage(proto::GameserverMessagePremiumTrigger());
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], (std::vector<EPremiumTrigger>{EPremiumTrigger(15), EPremiumTrigger(0), EPremiumTrigger(7)}));
    EXPECT_TRUE(lists[1].empty()) << "an empty list clears the panel";

    // The three valid triggers are still in the message, so 16, one past the accepted 15, must
    // stop the whole list and not just be left out.
    message.add_triggers(static_cast<proto::EPremiumTriggerType>(16));
    try {
        handler.handlePremiumTriggerMessage(message);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "EPremiumTrigger 16 couldn't be converted");
    }
    EXPECT_EQ(lists.size(), 2u);
}

} // namespace
} // namespace velmo::game
