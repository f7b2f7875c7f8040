/*
 * Keeps the last known values of one prey slot and emits a change signal when a stored value
 * really differs. The plain setters compare, store and then signal, so a listener that reads back
 * sees the new value. The compound operations build on them: they call clear() first, fill in what
 * the new state needs and set the state last, so a listener to stateChanged finds the bonus and
 * monsters in place. updateAnimations() stands apart and moves the monster pictures on without
 * replacing the stored entries.
 */
#include "TPreyData.h"
#include "appearances/TAppearanceInstance.h"

namespace velmo::prey {
namespace {

/// Stores Value and tells whether it differed.
template <typename TValue>
bool storeIfDifferent(TValue &Stored, const TValue &Value)
{
    if (Stored == Value) {
        return false;
    }
    Stored = Value;
    return true;
}

/// Advances one monster picture; true when it shows another frame afterwards.
bool advanceMonsterPicture(const TPreyMonsterInfo &Monster, qint64 Timestamp)
{
    appearances::TAppearanceInstance *pInstance = Monster.m_pAppearanceInstance.get();
    if (!pInstance) {
        return false;
    }
    // The frame is read before and after the update, so a timestamp that leaves the same frame
    // showing gives false and no icon signal.
    const auto pBefore = pInstance->getCurrentSpriteInfo();
    pInstance->updateAnimation(Timestamp);
    return pInstance->getCurrentSpriteInfo() != pBefore;
}

} // namespace

TPreyData::TPreyData(TPreyId PreyId) : m_PreyId(PreyId) {}

TPreyData::~TPreyData() = default;

void TPreyData::setTimeLeft(qint64 Seconds)
{
    if (storeIfDifferent(m_TimeLeft, Seconds)) {
        Q_EMIT timeLeftChanged();
    }
}

void TPreyData::setBonus(int BonusType, quint16 Value, quint8 Grade)
{
    // One signal covers the three values: going from grade 3 to 4 with the same type and value
    // emits bonusChanged once, after all three are stored.
    if (m_BonusType == BonusType && m_BonusValue == Value && m_BonusGrade == Grade) {
        return;
    }
    m_BonusType = BonusType;
    m_BonusValue = Value;
    m_BonusGrade = Grade;
    Q_EMIT bonusChanged();
}

void TPreyData::setMonsterInformation(const TPreyMonsterInfo &Monster)
{
    if (storeIfDifferent(m_MonsterInformation, Monster)) {
        Q_EMIT monsterInformationChanged();
    }
}

void TPreyData::setMonsterList(const std::vector<TPreyMonsterInfo> &MonsterList)
{
    if (storeIfDifferent(m_MonsterList, MonsterList)) {
        Q_EMIT monsterListChanged();
    }
}

void TPreyData::setState(int State)
{
    if (storeIfDifferent(m_State, State)) {
        Q_EMIT stateChanged();
    }
}

void TPreyData::setUnlockOption(int UnlockOption)
{
    if (storeIfDifferent(m_UnlockOption, UnlockOption)) {
        Q_EMIT unlockOptionChanged();
    }
}

void TPreyData::setTimeUntilFreeListReroll(quint32 Minutes)
{
    if (storeIfDifferent(m_TimeUntilFreeListReroll, Minutes)) {
        Q_EMIT timeUntilFreeListRerollChanged();
    }
}

void TPreyData::clear()
{
    // The resets go through the setters, so values that are already empty stay silent.
    setUnlockOption(UNLOCK_OPTION_NONE);
    setBonus(BONUS_NONE, 0, 0);
    setMonsterInformation(TPreyMonsterInfo());
    setMonsterList({});
    setTimeLeft(0);
}

void TPreyData::setInactive()
{
    clear();
    setState(STATE_INACTIVE);
}

void TPreyData::setSelection(const std::vector<TPreyMonsterInfo> &MonsterList)
{
    if (MonsterList.empty()) {
        setInactive();
        return;
    }
    // clear() empties m_MonsterList before the argument is stored, so MonsterList must not refer
    // to the slot's own list. monsterList() returns a copy and can be passed here.
    clear();
    setMonsterList(MonsterList);
    setState(STATE_SELECTION);
}

void TPreyData::setSelectionChangeMonster(int BonusType, quint16 Value, quint8 Grade,
                                          const std::vector<TPreyMonsterInfo> &MonsterList)
{
    if (MonsterList.empty() || BonusType == BONUS_NONE) {
        setInactive();
        return;
    }
    clear();
    setBonus(BonusType, Value, Grade);
    setMonsterList(MonsterList);
    setState(STATE_SELECTION_CHANGE_MONSTER);
}

void TPreyData::updateAnimations(qint64 Timestamp)
{
    if (advanceMonsterPicture(m_MonsterInformation, Timestamp)) {
        Q_EMIT monsterIconChanged();
    }
    // The list holds at most 255 monsters: the server counts them in one byte.
    TPreyMonsterListIndex index = 0;
    for (const TPreyMonsterInfo &monster : m_MonsterList) {
        if (advanceMonsterPicture(monster, Timestamp)) {
            Q_EMIT monsterIconInListChanged(index);
        }
        // Entries without a picture count too, so the index matches the list position: if only the
        // third picture changes, the signal carries 2.
        ++index;
    }
}

} // namespace velmo::prey
