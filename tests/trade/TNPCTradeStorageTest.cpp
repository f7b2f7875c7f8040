/*
 * Checks how the trade storage turns an offer, the player's goods, the worn equipment and the
 * options into one sorted list for the current mode. Every test starts with the same three goods
 * in buy mode and changes one of these inputs. The returned lists show the filter and the order,
 * while signal spies show which changes are announced. Spies are created after the preparing
 * calls, because they would count those signals too.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "container/TInventoryContainer.h"
#include "game/TPlayerData.h"
#include "trade/ENPCTradeSortField.h"
#include "trade/TNPCTradeStorage.h"
#include "TradeTestObjects.h"

namespace velmo::trade {
namespace {

// A price of 0 means that the good is not traded on that side, which is what the mode filter goes
// by.
TNPCTradableGood listedGood(const char *Name, quint16 TypeId, quint32 BuyPrice, quint32 SellPrice, quint32 Weight)
{
    TNPCTradableGood good;
    good.m_pAppearanceInstance = test::tradeInstance(TypeId, TypeId == test::Coin ? 1 : -1);
    good.m_Name = QString::fromLatin1(Name);
    good.m_BuyPrice = BuyPrice;
    good.m_SellPrice = SellPrice;
    good.m_Weight = Weight;
    return good;
}

QStringList namesOf(const std::vector<TNPCTradableGood> &Goods)
{
    QStringList names;
    for (const TNPCTradableGood &good : Goods) {
        names << good.m_Name;
    }
    return names;
}

class TNPCTradeStorageTest : public ::testing::Test
{
protected:
    // The storage is built here and not in its initialiser, so that the free capacity is already
    // set when it first sees the player's data.
    TNPCTradeStorageTest()
    {
        m_pPlayerData->setFreeCapacity(5000);
        m_pStorage = std::make_shared<TNPCTradeStorage>(m_pPlayerData, m_pEquipment, config::TNpcTradeOptions());
        // Only sold: bag; only bought: flask; both: coin.
        m_pStorage->setTraderOffer({QStringLiteral("Trader"),
                                    {listedGood("coin", test::Coin, 2, 1, 10), listedGood("bag", test::Bag, 0, 8, 800),
                                     listedGood("flask", test::Flask, 5, 0, 300)}});
    }

    // Starts from the options in use and replaces only the two sort fields and the equipment flag,
    // so other settings stay as they are.
    config::TNpcTradeOptions optionsWith(int BuyingField, int SellingField, bool SellEquipped = false) const
    {
        config::TNpcTradeOptions options = m_pStorage->getTradeOptions();
        options.m_SortFieldWhenBuying = BuyingField;
        options.m_SortFieldWhenSelling = SellingField;
        options.m_AllowSellingEquippedItems = SellEquipped;
        return options;
    }

    std::shared_ptr<game::TPlayerData> m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
    std::shared_ptr<container::TInventoryContainer> m_pEquipment = std::make_shared<container::TInventoryContainer>();
    std::shared_ptr<TNPCTradeStorage> m_pStorage;
};

TEST_F(TNPCTradeStorageTest, eachModeListsOnlyTheGoodsWithAPriceOnItsSide)
{
    // Buying is the mode after an offer. The bag is missing because its buy price is 0.
    EXPECT_EQ(namesOf(m_pStorage->getTradableGoods()), QStringList({"coin", "flask"}));
    m_pStorage->setTradeMode(NPCTradeModeSell);
    // Selling sorts by the amount owned (none), then by name.
    EXPECT_EQ(namesOf(m_pStorage->getTradableGoods()), QStringList({"bag", "coin"}));
}

TEST_F(TNPCTradeStorageTest, aNewOfferSwitchesBackToBuyingAndAnEmptyOfferListsNothing)
{
    m_pStorage->setTradeMode(NPCTradeModeSell);
    QSignalSpy changed(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    m_pStorage->setTraderOffer(TNPCTradeOffer::empty());
    // The offer and the mode change together, but listeners hear of it only once.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(m_pStorage->getTradeMode(), NPCTradeModeBuy);
    EXPECT_TRUE(m_pStorage->getTradableGoods().empty());
}

TEST_F(TNPCTradeStorageTest, goodsFollowTheSortFieldOfTheCurrentMode)
{
    // The amounts matter only for the selling row sorted by amount.
    m_pStorage->setPlayerGoods({{test::Coin, 3}, {test::Bag, 9}});
    struct Case
    {
        // Name, price and weight sort upwards, the amount downwards: with 9 bags and 3 coins the
        // bag comes first, while the sell prices 1 and 8 and the weights 10 and 800 put the coin
        // first.
        ENPCTradeMode mode;
        int field;
        QStringList expected;
    } const cases[] = {
        {NPCTradeModeBuy, NPCTradeSortName, {"coin", "flask"}},
        {NPCTradeModeBuy, NPCTradeSortPrice, {"coin", "flask"}},
        {NPCTradeModeBuy, NPCTradeSortWeight, {"coin", "flask"}},
        {NPCTradeModeSell, NPCTradeSortName, {"bag", "coin"}},
        {NPCTradeModeSell, NPCTradeSortPrice, {"coin", "bag"}},
        {NPCTradeModeSell, NPCTradeSortAmount, {"bag", "coin"}},
        {NPCTradeModeSell, NPCTradeSortWeight, {"coin", "bag"}},
    };
    for (const Case &c : cases) {
        m_pStorage->setTradeMode(c.mode);
        // Both modes get the same field, so the row's mode alone decides which of the two settings
        // is used.
        m_pStorage->setTradeOptions(optionsWith(c.field, c.field));
        EXPECT_EQ(namesOf(m_pStorage->getTradableGoods()), c.expected) << c.mode << " " << c.field;
    }
}

TEST_F(TNPCTradeStorageTest, equalNamesAreOrderedByTypeId)
{
    // The flask is offered first, so keeping the order of the offer would fail: the type id has to
    // decide between equal names.
    m_pStorage->setTraderOffer({QStringLiteral("Trader"),
                                {listedGood("same", test::Flask, 1, 0, 1), listedGood("same", test::Bag, 1, 0, 1)}});
    const auto goods = m_pStorage->getTradableGoods();
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(goods[0].getTypeId(), test::Bag);
    EXPECT_EQ(goods[1].getTypeId(), test::Flask);
}

TEST_F(TNPCTradeStorageTest, equippedPiecesAreSoldOnlyWhenAllowedAndNeverBelowZero)
{
    // The amounts from the server include worn pieces. With selling them not allowed, the storage
    // takes them off: 300 coins less the 20 in slot 10 leave 280.
    m_pStorage->setPlayerGoods({{test::Coin, 300}, {test::Bag, 1}});
    m_pEquipment->setObject(3, test::tradeInstance(test::Bag));
    m_pEquipment->setObject(10, test::tradeInstance(test::Coin, 20));
    // The server counted the bag before it was put on twice: the difference floors at 0.
    m_pEquipment->setObject(5, test::tradeInstance(test::Bag));
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Coin), 280u);
    // One bag less two worn ones would be -1. In an unsigned amount that would wrap to a huge
    // number, so it has to stop at 0.
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Bag), 0u);
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Flask), 0u);
    // Once selling equipped pieces is allowed, the full server amounts come back without a new
    // message.
    m_pStorage->setTradeOptions(optionsWith(0, 3, true));
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Coin), 300u);
    EXPECT_EQ(m_pStorage->getPlayerGoodsAmount(test::Bag), 1u);
}

TEST_F(TNPCTradeStorageTest, equippingReSortsAndAnnouncesThePlayersGoods)
{
    m_pStorage->setTradeMode(NPCTradeModeSell);
    // With five coins against two bags the coin leads, as selling sorts by the amount owned by
    // default.
    m_pStorage->setPlayerGoods({{test::Coin, 5}, {test::Bag, 2}});
    EXPECT_EQ(namesOf(m_pStorage->getTradableGoods()), QStringList({"coin", "bag"}));
    QSignalSpy changed(m_pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    // Wearing all five coins leaves 5 - 5 = 0 to sell, so the bag with 2 moves ahead. The storage
    // is not called here: it has to follow the container's own change.
    m_pEquipment->setObject(10, test::tradeInstance(test::Coin, 5));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(namesOf(m_pStorage->getTradableGoods()), QStringList({"bag", "coin"}));
}

TEST_F(TNPCTradeStorageTest, unchangedPlayerGoodsOptionsAndModeAnnounceNothing)
{
    m_pStorage->setPlayerGoods({{test::Coin, 5}});
    // From here on, setting a value that is already in place must stay silent; a signal would only
    // make listeners rebuild the same list.
    QSignalSpy player(m_pStorage.get(), &TNPCTradeStorage::playerInventoryChanged);
    QSignalSpy trader(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    QSignalSpy options(m_pStorage.get(), &TNPCTradeStorage::tradeOptionsModified);
    m_pStorage->setPlayerGoods({{test::Coin, 5}});
    m_pStorage->setTradeOptions(m_pStorage->getTradeOptions());
    m_pStorage->setTradeMode(NPCTradeModeBuy);
    EXPECT_EQ(player.count() + trader.count() + options.count(), 0);
    // Now both values really differ. Together the two calls must give exactly one signal of each
    // kind, so neither change is announced twice.
    m_pStorage->setPlayerGoods({{test::Coin, 6}});
    m_pStorage->setTradeOptions(optionsWith(1, 3));
    EXPECT_EQ(player.count(), 1);
    EXPECT_EQ(trader.count(), 1);
    EXPECT_EQ(options.count(), 1);
}

TEST_F(TNPCTradeStorageTest, aNewFreeCapacityRefreshesOnlyTheBuyList)
{
    QSignalSpy trader(m_pStorage.get(), &TNPCTradeStorage::traderInventoryChanged);
    // The capacity is still the 5000 from the fixture, so this notice changes nothing for the
    // trade.
    m_pStorage->onPlayerDataChanged();
    EXPECT_EQ(trader.count(), 0);
    // Free capacity limits how much can be bought, so a new value must refresh the list while
    // buying.
    m_pPlayerData->setFreeCapacity(100);
    m_pStorage->onPlayerDataChanged();
    EXPECT_EQ(m_pStorage->getFreeCapacity(), 100u);
    EXPECT_EQ(trader.count(), 1);
    m_pStorage->setTradeMode(NPCTradeModeSell);
    m_pPlayerData->setFreeCapacity(50);
    // Selling does not depend on the capacity: the new value is stored, but the list is not
    // announced again.
    m_pStorage->onPlayerDataChanged();
    EXPECT_EQ(m_pStorage->getFreeCapacity(), 50u);
    EXPECT_EQ(trader.count(), 2); // the mode switch only
}

} // namespace
} // namespace velmo::trade
