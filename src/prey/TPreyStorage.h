#pragma once
#include <memory>
#include <set>
#include <vector>
#include <QObject>
#include "prey/PreyTypes.h"
namespace velmo::prey {
class TPreyData;

/// The player's three prey slots, the price of a list reroll and the bonus rerolls the player
/// owns. The slot objects live as long as the storage, so views may hold them. Every operation
/// that names a slot ignores a slot number of 3 or more.
class TPreyStorage : public QObject
{
    Q_OBJECT
public:
    TPreyStorage();
    ~TPreyStorage() override;

    /// Does not count as the slot's first data.
    virtual void setTimeUntilFreeListReroll(TPreyId PreyId, quint32 Minutes);
    virtual void setTimeLeft(TPreyId PreyId, qint64 Seconds);
    /// Option 2 (none) makes the slot inactive instead.
    virtual void setLocked(TPreyId PreyId, int UnlockOption);
    virtual void setInactive(TPreyId PreyId);
    /// No bonus makes the slot inactive instead.
    virtual void setActive(TPreyId PreyId, int BonusType, quint16 Value, quint8 Grade, const TPreyMonsterInfo &Monster);
    virtual void setSelection(TPreyId PreyId, const std::vector<TPreyMonsterInfo> &MonsterList);
    virtual void setSelectionChangeMonster(TPreyId PreyId, int BonusType, quint16 Value, quint8 Grade,
                                           const std::vector<TPreyMonsterInfo> &MonsterList);
    /// Returns how many slots left the pending set (0 or 1).
    virtual std::size_t markPreyDataReceived(TPreyId PreyId);
    /// Every slot has had its data at least once.
    virtual bool isPreyDataComplete() const;
    /// Slot 0 first.
    virtual std::vector<std::shared_ptr<TPreyData>> getPreyData() const;
    virtual void setListRerollPrice(quint32 Price);
    virtual quint32 getListRerollPrice() const;
    virtual void setBonusRerollAmount(quint32 Amount);
    virtual quint32 getBonusRerollAmount() const;
    virtual void updateAnimations(qint64 Timestamp);

Q_SIGNALS:
    void listRerollPriceChanged();
    void bonusRerollAmountChanged();

private:
    /// Null for a slot the storage does not have.
    TPreyData *slot(TPreyId PreyId) const;

    std::vector<std::shared_ptr<TPreyData>> m_PreyData;
    std::set<TPreyId> m_PendingPreyIds;
    quint32 m_ListRerollPrice = 0;
    quint32 m_BonusRerollAmount = 0;
};

} // namespace velmo::prey
