/*
 * Keeps the goods of an NPC trade in order and tells listeners when to read them again. A setter
 * stores the new value, sorts the offer in place and only then emits, so a directly connected
 * listener finds the finished state. The order can depend on the mode, the options, the player's
 * goods and the equipment, so a change to one of these has to run sortGoods before its signal.
 * Readers get the sorted list filtered by the mode, and amounts reduced by equipped pieces where
 * the options demand it.
 */
#include "TNPCTradeStorage.h"
#include <algorithm>
#include <functional>
#include "appearances/TAppearanceInstance.h"
#include "container/TInventoryContainer.h"
#include "trade/ENPCTradeSortField.h"
#include "trade/INPCTradePlayerData.h"

namespace velmo::trade {

TNPCTradeStorage::TNPCTradeStorage(std::shared_ptr<INPCTradePlayerData> pPlayerData,
                                   std::shared_ptr<container::TInventoryContainer> pEquipment,
                                   const config::TNpcTradeOptions &Options)
    : m_pPlayerData(std::move(pPlayerData)), m_pEquipment(std::move(pEquipment)), m_Options(Options)
{
    // Gives onPlayerDataChanged a first value to compare with; without player data the capacity
    // stays 0.
    m_FreeCapacity = m_pPlayerData ? m_pPlayerData->getFreeCapacity() : 0;
    if (m_pEquipment) {
        connect(m_pEquipment.get(), &container::TInventoryContainer::inventoryChanged, this,
                &TNPCTradeStorage::onEquippedItemsHaveChanged);
    }
}

TNPCTradeStorage::~TNPCTradeStorage() = default;

void TNPCTradeStorage::setTraderOffer(const TNPCTradeOffer &Offer)
{
    m_Offer = Offer;
    // Set directly, not through setTradeMode, so that a new offer causes one sort and one signal.
    // It must precede sortGoods, which picks the sort field by mode.
    m_Mode = NPCTradeModeBuy;
    sortGoods();
    Q_EMIT traderInventoryChanged();
}

std::vector<TNPCTradableGood> TNPCTradeStorage::getTradableGoods() const
{
    std::vector<TNPCTradableGood> goods;
    for (const TNPCTradableGood &good : m_Offer.m_Goods) {
        // A price of 0 means no trade in that direction: a good with buy price 50 and sell price 0
        // is listed in buy mode only.
        const quint32 price = m_Mode == NPCTradeModeBuy ? good.m_BuyPrice : good.m_SellPrice;
        if (price > 0) {
            goods.push_back(good);
        }
    }
    return goods;
}

void TNPCTradeStorage::setPlayerGoods(const TPlayerGoods &Goods)
{
    if (Goods == m_PlayerGoods) {
        return;
    }
    m_PlayerGoods = Goods;
    // The amounts must be stored before this, since sorting by amount reads them. The signal below
    // can therefore also mean a new order of the goods.
    sortGoods();
    Q_EMIT playerInventoryChanged();
}

quint32 TNPCTradeStorage::getPlayerGoodsAmount(quint16 TypeId) const
{
    const auto found = m_PlayerGoods.find(TypeId);
    if (found == m_PlayerGoods.end()) {
        return 0;
    }
    if (m_Options.m_AllowSellingEquippedItems || !m_pEquipment) {
        return found->second;
    }
    // The server's count can lag behind the equipment; the difference never goes below 0.
    const quint32 equipped = m_pEquipment->countObjectsOfType(TypeId);
    // The comparison guards an unsigned subtraction: 5 owned and 2 equipped give 3, but 2 owned
    // and 5 equipped would wrap to a huge number instead of 0.
    return found->second > equipped ? found->second - equipped : 0;
}

void TNPCTradeStorage::setTradeOptions(const config::TNpcTradeOptions &Options)
{
    if (Options == m_Options) {
        return;
    }
    m_Options = Options;
    sortGoods();
    Q_EMIT traderInventoryChanged();
    Q_EMIT tradeOptionsModified();
}

void TNPCTradeStorage::setTradeMode(ENPCTradeMode Mode)
{
    if (Mode == m_Mode) {
        return;
    }
    m_Mode = Mode;
    sortGoods();
    Q_EMIT traderInventoryChanged();
}

void TNPCTradeStorage::updateForNextFrame(qint64 FrameTime)
{
    for (const TNPCTradableGood &good : m_Offer.m_Goods) {
        if (good.m_pAppearanceInstance) {
            good.m_pAppearanceInstance->updateAnimation(FrameTime);
        }
    }
    Q_EMIT traderInventoryItemSpritesChanged();
}

void TNPCTradeStorage::onEquippedItemsHaveChanged()
{
    // Equipped pieces can change the sellable amounts and with them the order.
    sortGoods();
    Q_EMIT playerInventoryChanged();
}

void TNPCTradeStorage::onPlayerDataChanged()
{
    if (!m_pPlayerData) {
        return;
    }
    const quint32 capacity = m_pPlayerData->getFreeCapacity();
    if (capacity == m_FreeCapacity) {
        return;
    }
    m_FreeCapacity = capacity;
    // Outside buy mode the new capacity is stored without a signal; a later switch to buy mode
    // emits traderInventoryChanged anyway.
    if (m_Mode == NPCTradeModeBuy) {
        Q_EMIT traderInventoryChanged();
    }
}

void TNPCTradeStorage::sortGoods()
{
    const auto byName = [](const TNPCTradableGood &a, const TNPCTradableGood &b) {
        if (a.m_Name != b.m_Name) {
            return a.m_Name < b.m_Name;
        }
        // The type id settles equal names, because std::sort does not keep the former order of
        // equal elements.
        return a.getTypeId() < b.getTypeId();
    };
    const bool buying = m_Mode == NPCTradeModeBuy;
    std::function<bool(const TNPCTradableGood &, const TNPCTradableGood &)> before;
    switch (buying ? m_Options.m_SortFieldWhenBuying : m_Options.m_SortFieldWhenSelling) {
    case NPCTradeSortName:
        before = byName;
        break;
    case NPCTradeSortPrice:
        // Captures locals by reference, which holds only because the comparison is not used after
        // this call returns.
        before = [&](const TNPCTradableGood &a, const TNPCTradableGood &b) {
            const quint32 priceA = buying ? a.m_BuyPrice : a.m_SellPrice;
            const quint32 priceB = buying ? b.m_BuyPrice : b.m_SellPrice;
            return priceA != priceB ? priceA < priceB : byName(a, b);
        };
        break;
    case NPCTradeSortWeight:
        before = [&](const TNPCTradableGood &a, const TNPCTradableGood &b) {
            return a.m_Weight != b.m_Weight ? a.m_Weight < b.m_Weight : byName(a, b);
        };
        break;
    case NPCTradeSortAmount:
        before = [&](const TNPCTradableGood &a, const TNPCTradableGood &b) {
            const quint32 amountA = getPlayerGoodsAmount(a.getTypeId());
            const quint32 amountB = getPlayerGoodsAmount(b.getTypeId());
            // Descending, unlike the other fields: a good owned 10 times comes before one owned 3
            // times.
            return amountA != amountB ? amountA > amountB : byName(a, b);
        };
        break;
    default:
        // An unknown field leaves the goods in their present order.
        return;
    }
    std::sort(m_Offer.m_Goods.begin(), m_Offer.m_Goods.end(), before);
}

} // namespace velmo::trade
