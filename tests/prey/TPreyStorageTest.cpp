/*
 * Drives the prey storage directly, without protocol messages, and checks the state of its three
 * slots and the signals that go with it. The set calls take a slot id, and their effect is read
 * back from that slot's TPreyData. A state change drops what the former state held, and a state
 * that lacks what it needs ends as inactive. Setting a value that is already held emits nothing,
 * and ids from 3 on leave the slots alone.
 */
#include "prey/TPreyStorage.h"
#include <functional>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "prey/TPreyData.h"

namespace velmo::prey {
namespace {

// These tests need no appearance, so the pointer stays null and the name alone tells monsters
// apart.
TPreyMonsterInfo monster(const char *name)
{
    return TPreyMonsterInfo{QString::fromLatin1(name), nullptr};
}

class TPreyStorageTest : public ::testing::Test
{
protected:
    TPreyData &slot(TPreyId id) { return *m_Storage.getPreyData().at(id); }

    TPreyStorage m_Storage;
};

TEST_F(TPreyStorageTest, OnlyDataForEachOfTheThreeSlotsCompletesTheStorage)
{
    EXPECT_FALSE(m_Storage.isPreyDataComplete());
    // Times alone are no slot's data.
    for (TPreyId id = 0; id < 3; ++id) {
        m_Storage.setTimeLeft(id, 60);
        m_Storage.setTimeUntilFreeListReroll(id, 5);
    }
    EXPECT_FALSE(m_Storage.isPreyDataComplete());
    m_Storage.setInactive(0);
    m_Storage.setActive(1, BONUS_IMPROVED_XP, 20, 3, monster("Rat"));
    // Slot 2 is still without data here, and data for id 3 must not count in its place.
    m_Storage.setSelection(3, {monster("Wolf")});
    EXPECT_FALSE(m_Storage.isPreyDataComplete()) << "slot 3 is none of the player's";
    m_Storage.setLocked(2, UNLOCK_OPTION_STORE);
    EXPECT_TRUE(m_Storage.isPreyDataComplete());
    // setLocked has already brought slot 2 its data, so marking it again is no first time and
    // gives 0.
    EXPECT_EQ(m_Storage.markPreyDataReceived(2), 0u);
}

TEST_F(TPreyStorageTest, EveryStateChangeClearsWhatTheFormerStateHeld)
{
    struct TCase
    {
        const char *m_Name;
        std::function<void(TPreyStorage &)> m_Apply;
        int m_State;
        int m_UnlockOption;
        int m_BonusType;
        QString m_MonsterName;
        std::size_t m_ListLength;
        qint64 m_TimeLeft;
    };
    // Four rows end as inactive because something needed is missing: a lock without an option, a
    // selection without monsters, and a selection with a kept bonus or an active slot whose bonus
    // is BONUS_NONE. The monsters passed along are dropped as well, so neither the Rat nor the Bat
    // of those rows is found afterwards.
    const std::vector<TCase> cases = {
        {"active, damage boost", [](TPreyStorage &s) { s.setActive(0, BONUS_DAMAGE_BOOST, 25, 4, monster("Rat")); },
         STATE_ACTIVE, UNLOCK_OPTION_NONE, BONUS_DAMAGE_BOOST, "Rat", 0, 0},
        {"locked by store", [](TPreyStorage &s) { s.setLocked(0, UNLOCK_OPTION_STORE); }, STATE_LOCKED,
         UNLOCK_OPTION_STORE, BONUS_NONE, "", 0, 0},
        {"locked without option", [](TPreyStorage &s) { s.setLocked(0, UNLOCK_OPTION_NONE); }, STATE_INACTIVE,
         UNLOCK_OPTION_NONE, BONUS_NONE, "", 0, 0},
        {"selection", [](TPreyStorage &s) { s.setSelection(0, {monster("Bat"), monster("Bug")}); }, STATE_SELECTION,
         UNLOCK_OPTION_NONE, BONUS_NONE, "", 2, 0},
        {"selection without monsters", [](TPreyStorage &s) { s.setSelection(0, {}); }, STATE_INACTIVE,
         UNLOCK_OPTION_NONE, BONUS_NONE, "", 0, 0},
        {"selection keeping a bonus",
         [](TPreyStorage &s) { s.setSelectionChangeMonster(0, BONUS_IMPROVED_LOOT, 9, 1, {monster("Bat")}); },
         STATE_SELECTION_CHANGE_MONSTER, UNLOCK_OPTION_NONE, BONUS_IMPROVED_LOOT, "", 1, 0},
        {"selection keeping no bonus",
         [](TPreyStorage &s) { s.setSelectionChangeMonster(0, BONUS_NONE, 9, 1, {monster("Bat")}); }, STATE_INACTIVE,
         UNLOCK_OPTION_NONE, BONUS_NONE, "", 0, 0},
        {"active without bonus", [](TPreyStorage &s) { s.setActive(0, BONUS_NONE, 25, 4, monster("Rat")); },
         STATE_INACTIVE, UNLOCK_OPTION_NONE, BONUS_NONE, "", 0, 0},
    };
    for (const TCase &c : cases) {
        // Every case starts from a slot that holds everything at once.
        m_Storage.setSelectionChangeMonster(0, BONUS_DAMAGE_REDUCTION, 30, 7, {monster("Orc"), monster("Elf")});
        m_Storage.setActive(0, BONUS_DAMAGE_REDUCTION, 30, 7, monster("Orc"));
        // Cleared even when the slot goes from active to active, so the 3000 must read 0 in the
        // first row too.
        m_Storage.setTimeLeft(0, 3000);
        m_Storage.setTimeUntilFreeListReroll(0, 77);
        c.m_Apply(m_Storage);
        const TPreyData &data = slot(0);
        EXPECT_EQ(data.getState(), c.m_State) << c.m_Name;
        EXPECT_EQ(data.getUnlockOption(), c.m_UnlockOption) << c.m_Name;
        EXPECT_EQ(data.getBonusType(), c.m_BonusType) << c.m_Name;
        EXPECT_EQ(data.getMonsterInformation().m_Name, c.m_MonsterName) << c.m_Name;
        EXPECT_EQ(data.monsterList().size(), c.m_ListLength) << c.m_Name;
        EXPECT_EQ(data.getTimeLeft(), c.m_TimeLeft) << c.m_Name;
        EXPECT_EQ(data.getTimeUntilFreeListReroll(), 77u) << c.m_Name << ": only its own messages change it";
    }
}

TEST_F(TPreyStorageTest, RelockingWithOption0AnnouncesTheOptionOnceForEachChange)
{
    struct TCase
    {
        int m_HeldOption;
        int m_ExpectedSignals;
    };
    // Locking clears the slot before it sets the option. A held PREMIUM_OR_STORE thus goes to none
    // and back, two signals for an option that ends as it began; from none only the setting is a
    // change, which makes one.
    for (const TCase &c : {TCase{UNLOCK_OPTION_PREMIUM_OR_STORE, 2}, TCase{UNLOCK_OPTION_NONE, 1}}) {
        if (c.m_HeldOption == UNLOCK_OPTION_NONE) {
            m_Storage.setInactive(1);
        } else {
            m_Storage.setLocked(1, c.m_HeldOption);
        }
        // Created after the slot has been prepared, so the signals of the preparation are not
        // counted.
        QSignalSpy optionChanged(&slot(1), &TPreyData::unlockOptionChanged);
        m_Storage.setLocked(1, UNLOCK_OPTION_PREMIUM_OR_STORE);
        EXPECT_EQ(optionChanged.count(), c.m_ExpectedSignals) << "held " << c.m_HeldOption;
        EXPECT_EQ(slot(1).getUnlockOption(), UNLOCK_OPTION_PREMIUM_OR_STORE);
    }
}

TEST_F(TPreyStorageTest, RepeatedValuesAnnounceNothing)
{
    TPreyData &data = slot(2);
    QSignalSpy bonus(&data, &TPreyData::bonusChanged);
    QSignalSpy list(&data, &TPreyData::monsterListChanged);
    QSignalSpy price(&m_Storage, &TPreyStorage::listRerollPriceChanged);
    QSignalSpy rerolls(&m_Storage, &TPreyStorage::bonusRerollAmountChanged);
    // The second round passes the same values again and must add no signal, so each count stays at
    // 1.
    for (int i = 0; i < 2; ++i) {
        data.setBonus(BONUS_DAMAGE_BOOST, 10, 2);
        data.setMonsterList({monster("Rat")});
        m_Storage.setListRerollPrice(900);
        m_Storage.setBonusRerollAmount(4);
    }
    EXPECT_EQ(bonus.count(), 1);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(price.count(), 1);
    EXPECT_EQ(rerolls.count(), 1);
    // A grade alone is a new bonus.
    data.setBonus(BONUS_DAMAGE_BOOST, 10, 3);
    EXPECT_EQ(bonus.count(), 2);
    EXPECT_EQ(m_Storage.getListRerollPrice(), 900u);
    EXPECT_EQ(m_Storage.getBonusRerollAmount(), 4u);
}

TEST_F(TPreyStorageTest, ASlotBeyondTheThirdChangesNothing)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const auto &pData : m_Storage.getPreyData()) {
        // Held by pointer, because a QSignalSpy is a QObject and could not be moved when the
        // vector grows.
        spies.push_back(std::make_unique<QSignalSpy>(pData.get(), &TPreyData::stateChanged));
    }
    // 3 is the first id past slots 0 to 2. All three slots are watched, so a call that ended up in
    // a valid one would be noticed by its change of state.
    for (const TPreyId id : {TPreyId(3), TPreyId(255)}) {
        m_Storage.setLocked(id, UNLOCK_OPTION_STORE);
        m_Storage.setActive(id, BONUS_DAMAGE_BOOST, 1, 1, monster("Rat"));
        m_Storage.setTimeLeft(id, 10);
    }
    for (const auto &pSpy : spies) {
        EXPECT_EQ(pSpy->count(), 0);
    }
    EXPECT_EQ(m_Storage.getPreyData().size(), 3u);
}

} // namespace
} // namespace velmo::prey
