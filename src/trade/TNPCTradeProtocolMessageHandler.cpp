/*
 * Translates between NPC trade actions and protobuf messages in both directions. Outgoing calls
 * fill a message and emit it as a signal. Incoming offers and player goods are first built up
 * locally and then put into the shared storage; signals ask for the trade widget to open or close.
 * The storage is updated before such a signal, so a directly connected receiver already finds the
 * new state.
 */
#include "TNPCTradeProtocolMessageHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "appearances/TAppearanceInstance.h"
#include "shared/IClockService.h"
#include "trade/TNPCTradeStorage.h"
#include "trade/TradeInstances.h"

namespace velmo::trade {
namespace {

Q_LOGGING_CATEGORY(lcNPCTradeProtocol, "velmo.trade.npc")

namespace proto = protobuf::protocol;

} // namespace

TNPCTradeProtocolMessageHandler::TNPCTradeProtocolMessageHandler(
    std::shared_ptr<TNPCTradeStorage> pStorage, std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<shared::IClockService> pClock)
    : m_pStorage(std::move(pStorage)), m_pFactory(std::move(pFactory)), m_pClock(std::move(pClock))
{
}

TNPCTradeProtocolMessageHandler::~TNPCTradeProtocolMessageHandler() = default;

void TNPCTradeProtocolMessageHandler::closeNPCTrade()
{
    // The message is sent without any field set; its type alone carries the request.
    Q_EMIT sendCloseNPCTrade(proto::GameclientMessageCloseNPCTrade());
}

void TNPCTradeProtocolMessageHandler::lookAtGood(const TNPCTradableGood &Good)
{
    proto::GameclientMessageLookNPCTrade message;
    // mutable_identifier creates the sub-message inside the message, which keeps ownership, and
    // the helper fills it in place from the good's instance.
    fillTradeObjectIdentifier(Good.m_pAppearanceInstance.get(), message.mutable_identifier());
    Q_EMIT sendLookNPCTrade(message);
}

void TNPCTradeProtocolMessageHandler::inspectGood(const TNPCTradableGood &Good)
{
    proto::GameclientMessageInspectObject message;
    // Unlike the look request, this message carries a type, which marks the object as belonging to
    // an NPC trade.
    message.set_inspection_type(proto::EInspectObjectType_NpcTrade);
    fillTradeObjectIdentifier(Good.m_pAppearanceInstance.get(), message.mutable_identifier());
    Q_EMIT sendInspectObject(message);
}

void TNPCTradeProtocolMessageHandler::buyGood(const TNPCTradableGood &Good, quint8 Amount, bool IgnoreCapacity,
                                              bool BuyWithBackpacks)
{
    proto::GameclientMessageBuyObject message;
    fillTradeObjectIdentifier(Good.m_pAppearanceInstance.get(), message.mutable_identifier());
    // The amount goes out as given; a limit by money and capacity is worked out by the good's
    // maximumBuyAmount.
    message.set_amount(Amount);
    message.set_ignore_capacity(IgnoreCapacity);
    message.set_buy_with_backpacks(BuyWithBackpacks);
    Q_EMIT sendBuyObject(message);
}

void TNPCTradeProtocolMessageHandler::sellGood(const TNPCTradableGood &Good, quint8 Amount, bool IgnoreEquipped)
{
    proto::GameclientMessageSellObject message;
    fillTradeObjectIdentifier(Good.m_pAppearanceInstance.get(), message.mutable_identifier());
    message.set_amount(Amount);
    message.set_ignore_equipped(IgnoreEquipped);
    Q_EMIT sendSellObject(message);
}

void TNPCTradeProtocolMessageHandler::handleNPCOfferMessage(const proto::GameserverMessageNPCOffer &Message)
{
    // One failing entry drops the whole offer, since the storage is only reached after the loop.
    // The early return also skips the open request, so a failed offer does not bring up the
    // widget.
    try {
        TNPCTradeOffer offer;
        offer.m_TraderName = tradeText(Message.npc_name());
        // Read once, so that all instances of one offer are created with the same time.
        const qint64 now = m_pClock->getMilliseconds().count();
        for (const proto::NPCOffer &entry : Message.offers()) {
            TNPCTradableGood good;
            good.m_pAppearanceInstance = createTradeInstance(m_pFactory.get(), entry.object(), now);
            good.m_Name = tradeText(entry.name());
            good.m_Weight = entry.weight();
            good.m_SellPrice = entry.sell_price();
            good.m_BuyPrice = entry.buy_price();
            offer.m_Goods.push_back(std::move(good));
        }
        // This has to precede the open request below, or the widget could open on the previous
        // offer.
        m_pStorage->setTraderOffer(offer);
    } catch (const std::exception &failure) {
        qCWarning(lcNPCTradeProtocol) << "NPC offer dropped:" << failure.what();
        return;
    }
    Q_EMIT requestOpenNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handlePlayerGoodsMessage(const proto::GameserverMessagePlayerGoods &Message)
{
    // Starts empty for each message, so it holds only what this message lists.
    TNPCTradeStorage::TPlayerGoods goods;
    for (const proto::InventoryTypeInfo &entry : Message.goods()) {
        // The keys have 16 bits. Without this test, type id 65537 would be cut to 1 and overwrite
        // the count of type 1. Only the entry is dropped; the rest of the message still counts.
        if (entry.type_id() > 0xFFFF) {
            qCWarning(lcNPCTradeProtocol) << "Player goods entry with type id" << entry.type_id() << "dropped";
            continue;
        }
        // If a type id is repeated, the count of its last entry stays.
        goods[static_cast<quint16>(entry.type_id())] = entry.count();
    }
    m_pStorage->setPlayerGoods(goods);
}

void TNPCTradeProtocolMessageHandler::handleCloseNPCTradeMessage(const proto::GameserverMessageCloseNPCTrade &)
{
    // Replaces the goods with the empty offer before the widget is asked to close.
    m_pStorage->setTraderOffer(TNPCTradeOffer::empty());
    Q_EMIT requestCloseNPCTradeWidget();
}

void TNPCTradeProtocolMessageHandler::handleDeadMessage(const proto::GameserverMessageDead &)
{
    // Only the close request goes out here; the stored offer is not touched.
    Q_EMIT requestCloseNPCTradeWidget();
}

} // namespace velmo::trade
