#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "market/TMarketOffer.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::market {
class TMarketStorage;

/// Turns the market's server messages into storage updates and dialog requests, and the market
/// dialog's requests into client messages, which only a live session passes on to the server.
/// A message with a value outside its range is logged and dropped whole.
class TMarketProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage);
    ~TMarketProtocolMessageHandler() override;

    /// Nothing for type 0.
    virtual void browseObject(quint16 typeId);
    virtual void browseOwnOffers();
    virtual void browseHistory();
    virtual void leaveMarket();
    virtual void cancelOffer(const TMarketOfferID &offerId);
    virtual void acceptOffer(const TMarketOfferID &offerId, quint32 amount);
    /// Kind 0 buys, 1 sells.
    virtual void createOffer(quint8 kind, quint16 typeId, quint32 amount, quint32 price, bool anonymous);

public Q_SLOTS:
    virtual void handleMarketEnterMessage(const velmo::protobuf::protocol::GameserverMessageMarketEnter &Message);
    virtual void handleMarketDetailMessage(const velmo::protobuf::protocol::GameserverMessageMarketDetail &Message);
    virtual void handleMarketLeaveMessage(const velmo::protobuf::protocol::GameserverMessageMarketLeave &Message);
    virtual void handleMarketBrowseMessage(const velmo::protobuf::protocol::GameserverMessageMarketBrowse &Message);
    /// Only the market's own mode (42) is shown by the market.
    virtual void handleMessageMessage(const velmo::protobuf::protocol::GameserverMessageMessage &Message);

Q_SIGNALS:
    void sendMarketBrowse(const velmo::protobuf::protocol::GameclientMessageMarketBrowse &MarketBrowseMessage);
    void sendMarketLeave(const velmo::protobuf::protocol::GameclientMessageMarketLeave &MarketLeaveMessage);
    void sendMarketCancel(const velmo::protobuf::protocol::GameclientMessageMarketCancel &MarketCancelMessage);
    void sendMarketAccept(const velmo::protobuf::protocol::GameclientMessageMarketAccept &MarketAcceptMessage);
    void sendMarketCreate(const velmo::protobuf::protocol::GameclientMessageMarketCreate &MarketCreateMessage);
    void requestOpenMarketDialog();
    void requestCloseMarketDialog();
    void requestMarketMessageDialog(QString Message);

private:
    void sendBrowse(quint32 browseId);

    std::shared_ptr<TMarketStorage> m_pMarketStorage;
};

} // namespace velmo::market
