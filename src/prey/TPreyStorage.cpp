/*
 * Holds the slot objects and passes each call that names a slot to the matching TPreyData, which
 * does the comparing and signalling. It also tracks first arrivals: the constructor puts the slot
 * ids into m_PendingPreyIds, and the calls that set a slot's state take the id out, until
 * isPreyDataComplete() turns true. The reroll price and the bonus reroll count belong to no slot,
 * so the storage compares and signals them itself.
 */
#include "TPreyStorage.h"
#include "prey/TPreyData.h"

namespace velmo::prey {

TPreyStorage::TPreyStorage()
{
    // The id doubles as the index into m_PreyData, so the slots must be added in ascending order
    // from 0.
    for (TPreyId id = 0; id < NumberOfPreySlots; ++id) {
        m_PreyData.push_back(std::make_shared<TPreyData>(id));
        m_PendingPreyIds.insert(id);
    }
}

TPreyStorage::~TPreyStorage() = default;

TPreyData *TPreyStorage::slot(TPreyId PreyId) const
{
    // The pointer is borrowed. m_PreyData does not change after construction, so it stays valid as
    // long as the storage lives.
    return PreyId < m_PreyData.size() ? m_PreyData[PreyId].get() : nullptr;
}

void TPreyStorage::setTimeUntilFreeListReroll(TPreyId PreyId, quint32 Minutes)
{
    if (TPreyData *pSlot = slot(PreyId)) {
        pSlot->setTimeUntilFreeListReroll(Minutes);
    }
}

void TPreyStorage::setTimeLeft(TPreyId PreyId, qint64 Seconds)
{
    if (TPreyData *pSlot = slot(PreyId)) {
        pSlot->setTimeLeft(Seconds);
    }
}

void TPreyStorage::setLocked(TPreyId PreyId, int UnlockOption)
{
    TPreyData *pSlot = slot(PreyId);
    if (!pSlot) {
        return;
    }
    if (UnlockOption == UNLOCK_OPTION_NONE) {
        pSlot->setInactive();
    } else {
        // clear() resets the unlock option, so it must come before setUnlockOption(). The state
        // follows last so that its listeners find the option set.
        pSlot->clear();
        pSlot->setUnlockOption(UnlockOption);
        pSlot->setState(STATE_LOCKED);
    }
    // Reached from both branches: a slot made inactive for lack of an option has still had its
    // data.
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setInactive(TPreyId PreyId)
{
    if (TPreyData *pSlot = slot(PreyId)) {
        pSlot->setInactive();
        markPreyDataReceived(PreyId);
    }
}

void TPreyStorage::setActive(TPreyId PreyId, int BonusType, quint16 Value, quint8 Grade,
                             const TPreyMonsterInfo &Monster)
{
    TPreyData *pSlot = slot(PreyId);
    if (!pSlot) {
        return;
    }
    if (BonusType == BONUS_NONE) {
        pSlot->setInactive();
    } else {
        // Drops the list of an earlier selection. The time left falls to 0 as well, so a caller
        // that knows it must set it afterwards.
        pSlot->clear();
        pSlot->setBonus(BonusType, Value, Grade);
        pSlot->setMonsterInformation(Monster);
        pSlot->setState(STATE_ACTIVE);
    }
    markPreyDataReceived(PreyId);
}

void TPreyStorage::setSelection(TPreyId PreyId, const std::vector<TPreyMonsterInfo> &MonsterList)
{
    if (TPreyData *pSlot = slot(PreyId)) {
        pSlot->setSelection(MonsterList);
        markPreyDataReceived(PreyId);
    }
}

void TPreyStorage::setSelectionChangeMonster(TPreyId PreyId, int BonusType, quint16 Value, quint8 Grade,
                                             const std::vector<TPreyMonsterInfo> &MonsterList)
{
    if (TPreyData *pSlot = slot(PreyId)) {
        pSlot->setSelectionChangeMonster(BonusType, Value, Grade, MonsterList);
        markPreyDataReceived(PreyId);
    }
}

std::size_t TPreyStorage::markPreyDataReceived(TPreyId PreyId)
{
    // Nothing puts an id back, so the first call for a slot returns 1 and later ones 0, and the
    // data stays complete once it is.
    return m_PendingPreyIds.erase(PreyId);
}

bool TPreyStorage::isPreyDataComplete() const
{
    return m_PendingPreyIds.empty();
}

std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreyData() const
{
    // The vector is a copy, but its pointers lead to the storage's own slots.
    return m_PreyData;
}

void TPreyStorage::setListRerollPrice(quint32 Price)
{
    // The price starts at 0, so a first price of 0 emits no signal.
    if (m_ListRerollPrice != Price) {
        m_ListRerollPrice = Price;
        Q_EMIT listRerollPriceChanged();
    }
}

quint32 TPreyStorage::getListRerollPrice() const
{
    return m_ListRerollPrice;
}

void TPreyStorage::setBonusRerollAmount(quint32 Amount)
{
    if (m_BonusRerollAmount != Amount) {
        m_BonusRerollAmount = Amount;
        Q_EMIT bonusRerollAmountChanged();
    }
}

quint32 TPreyStorage::getBonusRerollAmount() const
{
    return m_BonusRerollAmount;
}

void TPreyStorage::updateAnimations(qint64 Timestamp)
{
    for (const auto &pSlot : m_PreyData) {
        pSlot->updateAnimations(Timestamp);
    }
}

} // namespace velmo::prey
