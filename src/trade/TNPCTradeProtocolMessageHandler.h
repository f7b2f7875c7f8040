/*
 * Declares the link between the server protocol, the NPC-trade storage and the trade widget in
 * terms of Qt signals and slots. Server messages arrive at the public slots, widget requests
 * arrive at the plain virtual methods, and client messages leave as signals that carry a complete
 * protobuf message. The class holds no network object, so whoever connects the send signals
 * decides what happens to a message.
 */
#pragma once
#include <memory>
#include <QObject>
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::appearances { class TAppearanceInstanceFactory; }
namespace velmo::shared { class IClockService; }
namespace velmo::trade {
// Names are enough here, because the header uses these types only through shared_ptr and
// references; code that reads a good's fields needs the full definition.
class TNPCTradeStorage;
struct TNPCTradableGood;

/// Fills the NPC-trade storage from the server's trade messages, asks for the trade widget, and
/// turns the widget's requests into client messages, which only a live session passes on.
class TNPCTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TNPCTradeProtocolMessageHandler(std::shared_ptr<TNPCTradeStorage> pStorage,
                                    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                    std::shared_ptr<shared::IClockService> pClock);
    ~TNPCTradeProtocolMessageHandler() override;

    virtual void closeNPCTrade();
    virtual void lookAtGood(const TNPCTradableGood &Good);
    virtual void inspectGood(const TNPCTradableGood &Good);
    // Amount has 8 bits, while the storage counts in 32. A caller must limit the number first: 300
    // would arrive as 44.
    virtual void buyGood(const TNPCTradableGood &Good, quint8 Amount, bool IgnoreCapacity, bool BuyWithBackpacks);
    virtual void sellGood(const TNPCTradableGood &Good, quint8 Amount, bool IgnoreEquipped);

public Q_SLOTS:
    virtual void handleNPCOfferMessage(const velmo::protobuf::protocol::GameserverMessageNPCOffer &Message);
    virtual void handlePlayerGoodsMessage(const velmo::protobuf::protocol::GameserverMessagePlayerGoods &Message);
    virtual void handleCloseNPCTradeMessage(const velmo::protobuf::protocol::GameserverMessageCloseNPCTrade &Message);
    /// Closes the widget; the offer stays.
    virtual void handleDeadMessage(const velmo::protobuf::protocol::GameserverMessageDead &Message);

Q_SIGNALS:
    void requestOpenNPCTradeWidget();
    void requestCloseNPCTradeWidget();
    void sendCloseNPCTrade(const velmo::protobuf::protocol::GameclientMessageCloseNPCTrade &Message);
    void sendLookNPCTrade(const velmo::protobuf::protocol::GameclientMessageLookNPCTrade &Message);
    void sendInspectObject(const velmo::protobuf::protocol::GameclientMessageInspectObject &Message);
    void sendBuyObject(const velmo::protobuf::protocol::GameclientMessageBuyObject &Message);
    void sendSellObject(const velmo::protobuf::protocol::GameclientMessageSellObject &Message);

private:
    // Shared ownership keeps the storage alive at least as long as this handler.
    std::shared_ptr<TNPCTradeStorage> m_pStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::trade
