/*
 * Checks that the bar controller takes over four player numbers when a session is connected,
 * follows later notifications, and signals just the values that differ. The tests write into a
 * real TPlayerData held by a session double and read the result back through the controller's
 * getters and signals. The notification arrives through the event loop, so a change has to be
 * awaited before the bars are read.
 */
#include "gamewindow/sidebar/THitpointManabarController.h"
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "game/TPlayerData.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class THitpointManabarControllerTest : public ::testing::Test
{
protected:
    std::vector<int> values() const
    {
        return {m_Bars.getCurrentHitpoints(), m_Bars.getMaxHitpoints(), m_Bars.getCurrentMana(), m_Bars.getMaxMana()};
    }
    /// What the player data announces with its next notification.
    void report(quint16 health, quint16 maxHealth, quint16 mana, quint16 maxMana)
    {
        game::TPlayerData &data = *m_pSession->m_pPlayerData;
        data.setHealth(health);
        data.setMaxHealth(maxHealth);
        data.setMana(mana);
        data.setMaxMana(maxMana);
        // Attached after the setters and still expected to catch the signal, so the data must
        // announce later, not inside a setter.
        QSignalSpy announced(&data, &game::TPlayerData::playerDataChanged);
        ASSERT_TRUE(testsupport::waitUntil([&] { return !announced.isEmpty(); }));
    }

    // Declared before m_Bars, so the bars are destroyed while this pointer still holds the
    // session.
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = [] {
        auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
        pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        return pSession;
    }();
    THitpointManabarController m_Bars;
};

TEST_F(THitpointManabarControllerTest, TheBarsTakeThePlayersValuesAtOnceAndThenEveryChange)
{
    EXPECT_EQ(values(), (std::vector<int>{0, 0, 0, 0}));
    m_pSession->m_pPlayerData->setHealth(180);
    m_pSession->m_pPlayerData->setMaxHealth(200);
    m_Bars.connectToGameSession(m_pSession);
    // Read without an event loop turn: connecting itself has to copy the values.
    EXPECT_EQ(values(), (std::vector<int>{180, 200, 0, 0}));
    // 65535 is the quint16 maximum; squeezed through a signed 16-bit type it would show as -1.
    report(65535, 65535, 40, 90);
    EXPECT_EQ(values(), (std::vector<int>{65535, 65535, 40, 90}));

    // Without a session the last values stay, and the old session's data no longer reach the bars.
    m_Bars.connectToGameSession(nullptr);
    // All four numbers differ from the kept ones, so a connection left behind would show.
    report(1, 2, 3, 4);
    EXPECT_EQ(values(), (std::vector<int>{65535, 65535, 40, 90}));
}

TEST_F(THitpointManabarControllerTest, OnlyTheValuesThatChangedAreAnnounced)
{
    m_Bars.connectToGameSession(m_pSession);
    // Sets the baseline before the spies exist, so these first changes are not counted.
    report(50, 200, 10, 30);
    QSignalSpy current(&m_Bars, &THitpointManabarController::currentHitpointsChanged);
    QSignalSpy maximum(&m_Bars, &THitpointManabarController::maxHitpointsChanged);
    QSignalSpy mana(&m_Bars, &THitpointManabarController::currentManaChanged);
    QSignalSpy maxMana(&m_Bars, &THitpointManabarController::maxManaChanged);
    report(50, 200, 12, 30);
    EXPECT_EQ(current.count(), 0) << "unchanged hit points";
    EXPECT_EQ(maximum.count(), 0);
    EXPECT_EQ(mana.count(), 1);
    EXPECT_EQ(maxMana.count(), 0);
    // The spies keep counting: mana stays at 12 and its count at 1, while the other three go from
    // 0 to 1.
    report(49, 201, 12, 31);
    EXPECT_EQ(current.count(), 1);
    EXPECT_EQ(maximum.count(), 1);
    EXPECT_EQ(mana.count(), 1);
    EXPECT_EQ(maxMana.count(), 1);
}

} // namespace
