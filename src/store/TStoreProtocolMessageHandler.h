/*
 * Declares the link between the store's user interface, its storage and the server connection.
 * Calls from the client go in through the virtual methods and come out as send signals carrying a
 * finished message. Server messages go in through the slots and end up in the storage, in a
 * notification signal, or in both. The class holds no store state of its own, only shared pointers
 * to the two storages.
 */
#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QUrl>
#include "store/StoreValueTypes.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::market {
class TMarketStorage;
}
namespace velmo::store {
class TStoreStorage;

/// Reads the store's server messages into the store storage and turns them into notifications
/// for the store dialog; builds the store's client messages, which only a live session passes
/// on to the server. A message with a value outside its range is logged and dropped whole, so
/// the storage keeps what it had.
class TStoreProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    // Both storages are used without a null check, so neither may be null.
    TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage,
                                 std::shared_ptr<market::TMarketStorage> pMarketStorage);
    ~TStoreProtocolMessageHandler() override;

    /// Empties the category tree, which the server's answer rebuilds.
    virtual void openStore(EServiceType ServiceType);
    // Empties the category tree as openStore does, but names the category the store should open
    // at.
    virtual void openStoreAtCategory(const QString &CategoryName);
    virtual void requestCategoryOffers(const QString &CategoryName);
    virtual void buyOffer(TOfferID OfferID);
    virtual void buyOfferWithNewCharacterName(TOfferID OfferID, const QString &NewName);
    /// Also empties the stored page.
    virtual void openTransactionHistory(int EntriesPerPage);
    // For turning pages once the history is open. Both numbers must not be negative, as they are
    // sent unsigned.
    virtual void requestTransactionHistoryPage(int EntriesPerPage, int Page);
    // The result comes back as a transfer success or a transfer error notification.
    virtual void transferCredits(const QString &Receiver, TStoreCredits Amount);
    virtual void reportOfferViewed(TOfferID OfferID);

public Q_SLOTS:
    void handleLoginSuccessMessage(const velmo::protobuf::protocol::GameserverMessageLoginSuccess &Message);
    void handleIngameShopMessage(const velmo::protobuf::protocol::GameserverMessageIngameShop &Message);
    void handleIngameShopOffersMessage(const velmo::protobuf::protocol::GameserverMessageIngameShopOffers &Message);
    void
    handleRequestPurchaseDataMessage(const velmo::protobuf::protocol::GameserverMessageRequestPurchaseData &Message);
    void handleCreditBalanceMessage(const velmo::protobuf::protocol::GameserverMessageCreditBalance &Message);
    void
    handleUpdatingShopBalanceMessage(const velmo::protobuf::protocol::GameserverMessageUpdatingShopBalance &Message);
    void handleTransactionHistoryMessage(const velmo::protobuf::protocol::GameserverMessageTransactionHistory &Message);
    void handleIngameShopSuccessMessage(const velmo::protobuf::protocol::GameserverMessageIngameShopSuccess &Message);
    void handleIngameShopErrorMessage(const velmo::protobuf::protocol::GameserverMessageIngameShopError &Message);
    void handleSetStoreDeeplinkMessage(const velmo::protobuf::protocol::GameserverMessageSetStoreDeeplink &Message);
    void handleStoreButtonIndicatorsMessage(
        const velmo::protobuf::protocol::GameserverMessageStoreButtonIndicators &Message);

Q_SIGNALS:
    // The send signals are the only way a request leaves this class; with none connected, a
    // request method does no more than its change to the storage.
    void sendOpenIngameShop(const velmo::protobuf::protocol::GameclientMessageOpenIngameShop &Message);
    void sendRequestShopOffers(const velmo::protobuf::protocol::GameclientMessageRequestShopOffers &Message);
    void sendBuyIngameShopOffer(const velmo::protobuf::protocol::GameclientMessageBuyIngameShopOffer &Message);
    void sendOpenTransactionHistory(const velmo::protobuf::protocol::GameclientMessageOpenTransactionHistory &Message);
    void sendGetTransactionHistory(const velmo::protobuf::protocol::GameclientMessageGetTransactionHistory &Message);
    void sendTransferCurrency(const velmo::protobuf::protocol::GameclientMessageTransferCurrency &Message);
    void sendStoreEvent(const velmo::protobuf::protocol::GameclientMessageStoreEvent &Message);
    // Emitted once the last category of a store message is stored, so the dialog can read the
    // complete tree.
    void requestOpenStoreDialog();
    // The number has to be handed back to buyOfferWithNewCharacterName together with the name
    // entered.
    void requestCharacterNameChangeInputDialog(velmo::store::TOfferID OfferIDForCharacterNameChange);
    // The notifications carry the server's text unchanged; which one is emitted depends on the
    // type in the success or error message.
    void requestPurchaseSuccessNotification(QString Message);
    void requestTransferSuccessNotification(QString Message);
    void requestPurchaseErrorNotification(QString Message);
    void requestTransferErrorNotification(QString Message);
    void requestTransactionHistoryErrorNotification(QString Message);
    void requestInformationNotification(QString Message);
    void storeImageBaseUrlChanged(QUrl BaseUrlForShopImages);
    void storeDeeplinkChanged(velmo::store::EServiceType ServiceType);
    void storeButtonIndicatorsChanged(bool SaleFlag, bool NewFlag);

private:
    // Asks for the offers of the selected category again after a purchase went through or failed.
    void refreshSelectedCategory();

    std::shared_ptr<TStoreStorage> m_pStoreStorage;
    // Receives nothing but the number of transferable coins, from handleCreditBalanceMessage.
    std::shared_ptr<market::TMarketStorage> m_pMarketStorage;
};

} // namespace velmo::store

// Has to stand at global scope, outside the namespace. TOfferID needs no such line, being a
// quint32, which Qt knows already.
Q_DECLARE_METATYPE(velmo::store::EServiceType)
