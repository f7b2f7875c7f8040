#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QObject>
#include "config/TNpcTradeOptions.h"
#include "trade/ENPCTradeMode.h"
#include "trade/TNPCTradeOffer.h"
namespace velmo::container { class TInventoryContainer; }
namespace velmo::trade {
class INPCTradePlayerData;

/// The current trade with a trader: the offer, the player's goods, the mode and the options.
/// The goods stay sorted by the current mode's sort field after every change.
class TNPCTradeStorage : public QObject
{
    Q_OBJECT
public:
    /// Type id to the amount owned, wide: the server may report more than 255 pieces.
    using TPlayerGoods = std::map<quint16, quint32>;

    /// Either pointer may be empty; the storage then reads no capacity or equipment.
    TNPCTradeStorage(std::shared_ptr<INPCTradePlayerData> pPlayerData,
                     std::shared_ptr<container::TInventoryContainer> pEquipment, const config::TNpcTradeOptions &Options);
    ~TNPCTradeStorage() override;

    /// Starts in buy mode.
    virtual void setTraderOffer(const TNPCTradeOffer &Offer);
    /// The goods the trader sells (buy mode) or buys (sell mode), in sorted order.
    virtual std::vector<TNPCTradableGood> getTradableGoods() const;
    virtual quint32 getFreeCapacity() const { return m_FreeCapacity; }
    virtual void setPlayerGoods(const TPlayerGoods &Goods);
    /// What the player owns and may sell; equipped pieces count only when the options allow.
    virtual quint32 getPlayerGoodsAmount(quint16 TypeId) const;
    virtual const config::TNpcTradeOptions &getTradeOptions() const { return m_Options; }
    virtual void setTradeOptions(const config::TNpcTradeOptions &Options);
    virtual ENPCTradeMode getTradeMode() const { return m_Mode; }
    virtual void setTradeMode(ENPCTradeMode Mode);
    virtual void updateForNextFrame(qint64 FrameTime);
    const TNPCTradeOffer &getTraderOffer() const { return m_Offer; }

Q_SIGNALS:
    void playerInventoryChanged();
    void traderInventoryChanged();
    void traderInventoryItemSpritesChanged();
    void tradeOptionsModified();

public Q_SLOTS:
    void onEquippedItemsHaveChanged();
    void onPlayerDataChanged();

private:
    void sortGoods();

    std::shared_ptr<INPCTradePlayerData> m_pPlayerData;
    std::shared_ptr<container::TInventoryContainer> m_pEquipment;
    ENPCTradeMode m_Mode = NPCTradeModeBuy;
    config::TNpcTradeOptions m_Options;
    TNPCTradeOffer m_Offer = TNPCTradeOffer::empty();
    TPlayerGoods m_PlayerGoods;
    quint32 m_FreeCapacity = 0;
};

} // namespace velmo::trade
