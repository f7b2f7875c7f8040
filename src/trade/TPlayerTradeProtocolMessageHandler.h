#pragma once
#include <memory>
#include <QObject>
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::appearances { class TAppearanceInstance; class TAppearanceInstanceFactory; }
namespace velmo::shared { class IClockService; }
namespace velmo::trade {
class TPlayerTradeStorage;

/// Fills the player-trade storage from the server's offers, asks for the trade widget, and turns
/// the widget's requests into client messages. Side 0 is the own offer, 1 the counter offer.
class TPlayerTradeProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TPlayerTradeProtocolMessageHandler(std::shared_ptr<TPlayerTradeStorage> pStorage,
                                       std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                       std::shared_ptr<shared::IClockService> pClock);
    ~TPlayerTradeProtocolMessageHandler() override;

    virtual void acceptTrade();
    /// Sends the reject, then empties the storage.
    virtual void rejectTrade();
    /// A side other than 0 or 1 is logged and nothing is sent.
    virtual void lookAtTradeObject(int Index, int Side);
    virtual void inspectTradeObject(int Index, int Side);

public Q_SLOTS:
    virtual void handleOwnOfferMessage(const velmo::protobuf::protocol::GameserverMessageOwnOffer &Message);
    /// Stored even without an own offer; opens no widget.
    virtual void handleCounterOfferMessage(const velmo::protobuf::protocol::GameserverMessageCounterOffer &Message);
    virtual void handleCloseTradeMessage(const velmo::protobuf::protocol::GameserverMessageCloseTrade &Message);

Q_SIGNALS:
    void requestOpenPlayerTradeWidget();
    void requestClosePlayerTradeWidget();
    void sendLookTrade(const velmo::protobuf::protocol::GameclientMessageLookTrade &Message);
    void sendInspectObject(const velmo::protobuf::protocol::GameclientMessageInspectObject &Message);
    void sendAcceptTrade(const velmo::protobuf::protocol::GameclientMessageAcceptTrade &Message);
    void sendRejectTrade(const velmo::protobuf::protocol::GameclientMessageRejectTrade &Message);

private:
    template <typename TMessage> std::vector<std::shared_ptr<appearances::TAppearanceInstance>> createOffer(const TMessage &Message) const;

    std::shared_ptr<TPlayerTradeStorage> m_pStorage;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::trade
