#pragma once
#include <vector>
#include <QObject>
#include "prey/PreyTypes.h"
namespace velmo::prey {

/// What the server last said about one prey slot. Every setter stores and announces a value only
/// when it differs from the stored one; the slot never changes its state on its own.
class TPreyData : public QObject
{
    Q_OBJECT
public:
    explicit TPreyData(TPreyId PreyId);
    ~TPreyData() override;

    void setTimeLeft(qint64 Seconds);
    /// The three values are compared and stored together.
    void setBonus(int BonusType, quint16 Value, quint8 Grade);
    void setMonsterInformation(const TPreyMonsterInfo &Monster);
    /// Lists differ in length or in any pair of entries at the same position.
    void setMonsterList(const std::vector<TPreyMonsterInfo> &MonsterList);
    void setState(int State);
    void setUnlockOption(int UnlockOption);
    void setTimeUntilFreeListReroll(quint32 Minutes);
    /// No unlock option, bonus, monster, list or time left; the state and the time until the
    /// free list reroll stay.
    void clear();
    void setInactive();
    /// An empty list makes the slot inactive.
    void setSelection(const std::vector<TPreyMonsterInfo> &MonsterList);
    /// An empty list or no bonus makes the slot inactive.
    void setSelectionChangeMonster(int BonusType, quint16 Value, quint8 Grade,
                                   const std::vector<TPreyMonsterInfo> &MonsterList);
    /// Advances the monster pictures and tells which of them now show another frame.
    void updateAnimations(qint64 Timestamp);

    TPreyId getPreyId() const { return m_PreyId; }
    int getState() const { return m_State; }
    int getUnlockOption() const { return m_UnlockOption; }
    qint64 getTimeLeft() const { return m_TimeLeft; }
    int getBonusType() const { return m_BonusType; }
    quint16 getBonusValue() const { return m_BonusValue; }
    quint8 getBonusGrade() const { return m_BonusGrade; }
    const TPreyMonsterInfo &getMonsterInformation() const { return m_MonsterInformation; }
    quint32 getTimeUntilFreeListReroll() const { return m_TimeUntilFreeListReroll; }
    std::vector<TPreyMonsterInfo> monsterList() const { return m_MonsterList; }

Q_SIGNALS:
    void stateChanged();
    void unlockOptionChanged();
    void timeLeftChanged();
    void timeUntilFreeListRerollChanged();
    void bonusChanged();
    void monsterInformationChanged();
    void monsterListChanged();
    void monsterIconChanged();
    void monsterIconInListChanged(velmo::prey::TPreyMonsterListIndex Index);

private:
    const TPreyId m_PreyId;
    int m_State = STATE_INACTIVE;
    int m_UnlockOption = UNLOCK_OPTION_NONE;
    qint64 m_TimeLeft = 0;
    int m_BonusType = BONUS_NONE;
    quint16 m_BonusValue = 0;
    quint8 m_BonusGrade = 0;
    TPreyMonsterInfo m_MonsterInformation;
    quint32 m_TimeUntilFreeListReroll = 0;
    std::vector<TPreyMonsterInfo> m_MonsterList;
};

} // namespace velmo::prey
