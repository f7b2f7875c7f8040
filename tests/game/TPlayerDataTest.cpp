/*
 * Checks the values kept for the player and the signals that report their changes. Ordinary
 * changes are gathered and announced by one signal in the next turn of the event loop, so those
 * tests must process events before they count. Gained experience has a signal of its own, sent
 * while the value is being set. The remaining tests cover the limits: starting values,
 * percentages, skill numbers and the total balance.
 */
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "support/TEventLoop.h"
#include "game/TPlayerData.h"

namespace velmo::game {
namespace {

class TPlayerDataTest : public ::testing::Test
{
protected:
    TPlayerData m_Data{1, false};
    // Declared after the data it listens to, and attached from the start so that no announcement
    // is missed.
    QSignalSpy m_Changes{&m_Data, &TPlayerData::playerDataChanged};
};

TEST_F(TPlayerDataTest, newDataShouldStartFromTheOptionsAndSafeDefaults)
{
    EXPECT_EQ(m_Data.getCombatMode(), 1);
    EXPECT_FALSE(m_Data.isChaseEnabled());
    EXPECT_TRUE(m_Data.isSecureModeEnabled());
    EXPECT_EQ(m_Data.getPvPMode(), 0);
    EXPECT_EQ(m_Data.getExperienceGainComponents(), (TPlayerData::ExperienceGainComponents{1.0, 0.0, 0.0, 0.0, 1.0}));
    // 26 is the highest skill number used here with success; 27 is refused in a later test.
    EXPECT_EQ(m_Data.getSkill(26).m_Value, 0);
}

TEST_F(TPlayerDataTest, changesOfOneTurnShouldBeAnnouncedOnceOnTheNext)
{
    m_Data.setHealth(150);
    m_Data.setMana(80);
    m_Data.setLevel(12);
    m_Data.setSkill(10, 40, 38, 55);
    EXPECT_EQ(m_Changes.count(), 0) << "not inside the turn that made the changes";
    testsupport::processEventsFor(10);
    EXPECT_EQ(m_Changes.count(), 1);

    // Health and skill repeat what is stored, and the speeds are still at 0. The vocation is a
    // real change, yet it must stay silent.
    m_Data.setHealth(150);
    m_Data.setSkill(10, 40, 38, 55);
    m_Data.setSpeeds(0, 0);
    m_Data.setVocation(3);
    testsupport::processEventsFor(10);
    EXPECT_EQ(m_Changes.count(), 1) << "stored values and the vocation announce nothing";
    EXPECT_EQ(m_Data.getVocation(), 3);

    // A real change again, which shows that the silence before was not a signal gone dead.
    m_Data.setBaseSpeed(220);
    testsupport::processEventsFor(10);
    EXPECT_EQ(m_Changes.count(), 2);
    EXPECT_EQ(m_Data.getSpeeds(), std::make_pair(quint16(0), quint16(220)));
}

TEST_F(TPlayerDataTest, onlyARiseOverAKnownValueShouldCountAsGainedExperience)
{
    std::vector<TPlayerData::ExperiencePoints> gains;
    // Destroyed before the list of gains, which ends the connection while the list still exists.
    QObject context;
    QObject::connect(&m_Data, &TPlayerData::experienceGained, &context,
                     [&gains](TPlayerData::ExperiencePoints points) { gains.push_back(points); });
    // The step from 0 to 1000 only makes the value known. 1250 gains 250, the fall to 1200 and its
    // repetition gain nothing, and 1500 gains 300, counted from 1200 and not from the earlier peak
    // of 1250.
    for (quint64 experience : {0ull, 1000ull, 1250ull, 1200ull, 1200ull, 1500ull}) {
        m_Data.setExperience(experience);
    }
    EXPECT_EQ(gains, (std::vector<TPlayerData::ExperiencePoints>{250, 300}));
    EXPECT_EQ(m_Data.getExperience(), 1500u);
}

TEST_F(TPlayerDataTest, percentagesShouldBeWholeAndAtMostAHundred)
{
    struct TCase
    {
        quint16 m_Value;
        quint16 m_Maximum;
        quint8 m_Percent;
    };
    // 150 of 100 is held at 100, a maximum of 0 gives 0 without a division, and 1 of 3 gives 33.
    // In the last case the value times 100 no longer fits into 16 bits.
    for (const TCase &entry : {TCase{150, 100, 100}, TCase{50, 0, 0}, TCase{1, 3, 33}, TCase{65535, 65535, 100}}) {
        m_Data.setHealth(entry.m_Value);
        m_Data.setMaxHealth(entry.m_Maximum);
        m_Data.setMana(entry.m_Value);
        m_Data.setMaxMana(entry.m_Maximum);
        EXPECT_EQ(m_Data.getHealthPercent(), entry.m_Percent) << entry.m_Value << "/" << entry.m_Maximum;
        EXPECT_EQ(m_Data.getManaPercent(), entry.m_Percent);
    }
}

TEST_F(TPlayerDataTest, unknownSkillShouldRaiseOutOfRange)
{
    // 9 and 27 lie just outside the numbers 10 and 26 that work in other tests, and 17 is a gap
    // between them.
    for (qint32 number : {0, 9, 17, 27}) {
        // Caught by hand because the text of the exception is checked too; reaching the line after
        // the call means that nothing was thrown.
        try {
            m_Data.getSkill(number);
            ADD_FAILURE() << number;
        } catch (const std::out_of_range &error) {
            EXPECT_STREQ(error.what(), "invalid map<K, T> key");
        }
        // Setting must refuse the number as well, and not add a new skill under it.
        EXPECT_THROW(m_Data.setSkill(number, 1, 1, 1), std::out_of_range);
    }
}

TEST_F(TPlayerDataTest, totalBalanceShouldNotWrapRound)
{
    m_Data.setBankBalance(700);
    m_Data.setInventoryBalance(50);
    EXPECT_EQ(m_Data.getTotalBalance(), 750u);
    // With 50 in the inventory the plain sum would pass the largest quint64 and wrap round to 39.
    // The total has to stop at the maximum.
    m_Data.setBankBalance(std::numeric_limits<quint64>::max() - 10);
    EXPECT_EQ(m_Data.getTotalBalance(), std::numeric_limits<quint64>::max());
}

} // namespace
} // namespace velmo::game
