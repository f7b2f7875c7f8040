/*
 * Translates between the store's protobuf messages and the client's own store types. The request
 * methods fill a client message and emit it through a send signal; the handle slots read a server
 * message, write its contents to the storage, emit a notification, or both. The directions meet in
 * the storage: opening the store empties the category tree that later answers refill, and a
 * purchase result looks up the selected category there to ask for its offers again. Converters
 * that throw on bad values are called inside try blocks, so no such exception leaves a slot.
 */
#include "TStoreProtocolMessageHandler.h"
#include <stdexcept>
#include <QLoggingCategory>
#include "protocol/ProtocolEnumConverters.h"
#include "market/TMarketStorage.h"
#include "store/TStoreStorage.h"

namespace velmo::store {
namespace {

Q_LOGGING_CATEGORY(lcStore, "velmo.store")

namespace proto = protobuf::protocol;

// Values on the wire, compared after a cast to int: the first two are success types, the third a
// product type, the last two an offer's disabled state. A disabled state of 1 matches neither of
// those two, so such an offer is listed but cannot be bought.
constexpr int PurchaseSuccess = 0;
constexpr int TransferSuccess = 1;
constexpr int NameChangeProduct = 1;
constexpr int OfferCanBeBought = 0;
constexpr int OfferLeftOut = 2;

// The length is passed along, so a text with a zero byte inside is not cut short there.
QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

std::string toUtf8(const QString &text)
{
    // The size has to come from the encoded bytes, not from the text: "ä" is one QChar but two
    // bytes.
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::vector<QString> textsFrom(const google::protobuf::RepeatedPtrField<std::string> &texts)
{
    std::vector<QString> result;
    result.reserve(static_cast<std::size_t>(texts.size()));
    for (const std::string &text : texts) {
        result.push_back(fromUtf8(text));
    }
    return result;
}

/// The empty balance without one; a set balance is valid.
TStoreBalance balanceFrom(bool hasBalance, const proto::ShopCreditBalance &balance)
{
    return hasBalance ? TStoreBalance{balance.total_credits(), balance.transferable_credits(), true} : TStoreBalance{};
}

/// Throws std::invalid_argument "Invalid enum value" for a highlight state outside 0 to 3.
TStoreOffer offerFrom(const proto::StoreOffer &received)
{
    TStoreOffer offer;
    offer.m_OfferID = received.offer_id();
    offer.m_Name = fromUtf8(received.name());
    offer.m_Description = fromUtf8(received.description());
    offer.m_Price = received.price();
    offer.m_RegularPrice = received.base_price();
    // The one conversion here that throws; the caller's try block encloses its whole loop, so one
    // bad offer costs the complete list.
    offer.m_HighlightState = protocol::convertStoreCategoryStateFromProtobuf(received.highlight_state());
    offer.m_SaleEnd = received.sale_valid_until();
    offer.m_CanBeBought = static_cast<int>(received.disabled_state()) == OfferCanBeBought;
    if (received.has_disabled_reason()) {
        offer.m_DisabledReason = fromUtf8(received.disabled_reason());
    }
    offer.m_ImageIdentifiers = textsFrom(received.image_identifiers());
    for (const proto::StoreProduct &product : received.products()) {
        // Filled by position, in the order the fields are declared in TStoreProduct. Three of them
        // are plain QStrings, so reordering the struct would swap texts without a compile error.
        offer.m_Products.push_back(TStoreProduct{fromUtf8(product.name()), fromUtf8(product.description()),
                                                 textsFrom(product.image_identifiers()),
                                                 fromUtf8(product.extra_text())});
    }
    return offer;
}

} // namespace

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(std::shared_ptr<TStoreStorage> pStoreStorage,
                                                           std::shared_ptr<market::TMarketStorage> pMarketStorage)
    : m_pStoreStorage(std::move(pStoreStorage)), m_pMarketStorage(std::move(pMarketStorage))
{
    // By the names the signals use, so they can be queued and spied on.
    qRegisterMetaType<EServiceType>("velmo::store::EServiceType");
    qRegisterMetaType<TOfferID>("velmo::store::TOfferID");
}

TStoreProtocolMessageHandler::~TStoreProtocolMessageHandler() = default;

void TStoreProtocolMessageHandler::openStore(EServiceType ServiceType)
{
    const int serviceType = static_cast<int>(ServiceType);
    // Checked before anything changes, so a refused service type leaves the category tree as it
    // was. The enumeration's number is sent unchanged as the request type.
    if (!proto::EShopRequestType_IsValid(serviceType)) {
        qCWarning(lcStore) << "no store request for the service type" << serviceType;
        return;
    }
    m_pStoreStorage->clearCategories();
    proto::GameclientMessageOpenIngameShop message;
    message.set_request_type(static_cast<proto::EShopRequestType>(serviceType));
    message.set_category_name(std::string());
    Q_EMIT sendOpenIngameShop(message);
}

void TStoreProtocolMessageHandler::openStoreAtCategory(const QString &CategoryName)
{
    proto::GameclientMessageOpenIngameShop message;
    message.set_request_type(proto::EShopRequestType_Category);
    // Copied into the message before the tree is emptied below, so the caller may pass a name that
    // lives in the tree itself.
    message.set_category_name(toUtf8(CategoryName));
    Q_EMIT sendOpenIngameShop(message);
    m_pStoreStorage->clearCategories();
}

// Leaves the tree in place. The answer arrives in handleIngameShopOffersMessage, which stores the
// offers and also selects the category.
void TStoreProtocolMessageHandler::requestCategoryOffers(const QString &CategoryName)
{
    proto::GameclientMessageRequestShopOffers message;
    message.set_request_type(proto::EShopRequestType_Category);
    message.set_category_name(toUtf8(CategoryName));
    Q_EMIT sendRequestShopOffers(message);
}

// Changes nothing in the storage; the outcome comes back through the success or error slot, or as
// a request for purchase data when the server wants more than the offer number.
void TStoreProtocolMessageHandler::buyOffer(TOfferID OfferID)
{
    proto::GameclientMessageBuyIngameShopOffer message;
    message.set_offer_id(OfferID);
    message.set_product_type(proto::EShopProductType_Plain);
    Q_EMIT sendBuyIngameShopOffer(message);
}

// The counterpart to requestCharacterNameChangeInputDialog, which carries the offer number to pass
// here. It differs from buyOffer in the product type and the added name.
void TStoreProtocolMessageHandler::buyOfferWithNewCharacterName(TOfferID OfferID, const QString &NewName)
{
    proto::GameclientMessageBuyIngameShopOffer message;
    message.set_offer_id(OfferID);
    message.set_product_type(proto::EShopProductType_NameChange);
    message.set_new_character_name(toUtf8(NewName));
    Q_EMIT sendBuyIngameShopOffer(message);
}

void TStoreProtocolMessageHandler::openTransactionHistory(int EntriesPerPage)
{
    proto::GameclientMessageOpenTransactionHistory message;
    message.set_entries_per_page(static_cast<quint32>(EntriesPerPage));
    Q_EMIT sendOpenTransactionHistory(message);
    // An empty page replaces the old one until the answer arrives; requestTransactionHistoryPage,
    // in contrast, leaves the current page standing meanwhile.
    m_pStoreStorage->setTransactionHistory(TStoreTransactionHistoryPage());
}

void TStoreProtocolMessageHandler::requestTransactionHistoryPage(int EntriesPerPage, int Page)
{
    proto::GameclientMessageGetTransactionHistory message;
    message.set_page(static_cast<quint32>(Page));
    message.set_entries_per_page(static_cast<quint32>(EntriesPerPage));
    Q_EMIT sendGetTransactionHistory(message);
}

// Amount must not be negative: TStoreCredits is signed for the sake of coins spent, but the
// message takes an unsigned number.
void TStoreProtocolMessageHandler::transferCredits(const QString &Receiver, TStoreCredits Amount)
{
    proto::GameclientMessageTransferCurrency message;
    message.set_receiver(toUtf8(Receiver));
    message.set_amount(static_cast<quint32>(Amount));
    Q_EMIT sendTransferCurrency(message);
}

void TStoreProtocolMessageHandler::reportOfferViewed(TOfferID OfferID)
{
    proto::GameclientMessageStoreEvent message;
    message.set_event_type(proto::EStoreEventType_OfferViewed);
    message.set_event_value(OfferID);
    Q_EMIT sendStoreEvent(message);
}

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(const proto::GameserverMessageLoginSuccess &Message)
{
    m_pStoreStorage->setCreditPacketSize(static_cast<TStoreCredits>(Message.minimum_transfer_coins()));
    // Passed on as received; the check for an http or https scheme is made in
    // TImageRequest::toUrl.
    Q_EMIT storeImageBaseUrlChanged(QUrl(fromUtf8(Message.store_image_base_url())));
}

void TStoreProtocolMessageHandler::handleIngameShopMessage(const proto::GameserverMessageIngameShop &Message)
{
    // Read in order: a bad category ends the handling there, and the balance and the categories
    // before it stay stored.
    m_pStoreStorage->setBalance(balanceFrom(Message.has_balance_(), Message.balance()));
    for (const proto::StoreCategory &received : Message.categories()) {
        // Offers and subcategories stay empty in this object: offers come in a message of their
        // own, and the tree's shape comes from the parent name given with each category.
        TStoreCategory category;
        category.m_Name = fromUtf8(received.name());
        category.m_Description = fromUtf8(received.description());
        try {
            category.m_HighlightState = protocol::convertStoreCategoryStateFromProtobuf(received.highlight_state());
        } catch (const std::exception &error) {
            qCWarning(lcStore).noquote() << "The store message ends at the category" << category.m_Name
                                         << "with the highlight state" << received.highlight_state() << ":"
                                         << error.what();
            // Leaves before the signal at the end, so a message that breaks off here does not ask
            // for the dialog.
            return;
        }
        category.m_ImageIdentifiers = textsFrom(received.image_identifiers());
        m_pStoreStorage->addOrUpdateCategory(category, fromUtf8(received.parent_category()));
    }
    Q_EMIT requestOpenStoreDialog();
}

void TStoreProtocolMessageHandler::handleIngameShopOffersMessage(
    const proto::GameserverMessageIngameShopOffers &Message)
{
    // Collected apart from the storage, so a failure midway stores nothing: with the highlight
    // states 1, 7 and 0, the second offer throws and the first is discarded with it.
    std::vector<TStoreOffer> offers;
    try {
        for (const proto::StoreOffer &received : Message.offers()) {
            // Tested before the conversion, so an offer that is left out cannot spoil the list
            // with a bad highlight state.
            if (static_cast<int>(received.disabled_state()) != OfferLeftOut) {
                offers.push_back(offerFrom(received));
            }
        }
    } catch (const std::exception &error) {
        qCWarning(lcStore) << "dropped the offers of a store category:" << error.what();
        return;
    }
    const QString categoryName = fromUtf8(Message.category_name());
    // Stored before the selection, so whoever reacts to the selection finds the new offers.
    m_pStoreStorage->setCategoryOffers(categoryName, offers);
    // The category whose offers arrived is shown, without asking for them again.
    m_pStoreStorage->selectCategory(categoryName, false);
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(
    const proto::GameserverMessageRequestPurchaseData &Message)
{
    // Other product types are ignored without a log entry.
    if (static_cast<int>(Message.product_type()) == NameChangeProduct) {
        Q_EMIT requestCharacterNameChangeInputDialog(Message.offer_id());
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(const proto::GameserverMessageCreditBalance &Message)
{
    const TStoreBalance balance = balanceFrom(Message.has_balance_(), Message.balance());
    m_pStoreStorage->setBalance(balance);
    // The market gets the transferable coins only. Without a balance in the message this is 0,
    // while the store's own balance is marked invalid.
    m_pMarketStorage->setStoreCoinCount(balance.m_TransferableCredits);
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(
    const proto::GameserverMessageUpdatingShopBalance &Message)
{
    m_pStoreStorage->setBalanceUpdating(Message.updating());
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(
    const proto::GameserverMessageTransactionHistory &Message)
{
    TStoreTransactionHistoryPage page;
    page.m_CurrentPage = Message.current_page();
    page.m_NumberOfPages = Message.number_of_pages();
    for (const proto::StoreTransactionHistory &received : Message.entries()) {
        const int kind = static_cast<int>(received.transaction_type());
        // The range is checked on the int, before the narrowing to quint8 below, where 256 would
        // turn into 0 and pass for a known kind. Returning here leaves the stored page untouched,
        // since the new one is still local.
        if (kind < 0 || kind > 2) {
            qCWarning(lcStore) << "dropped a page of the coin history with the entry kind" << kind;
            return;
        }
        page.m_Entries.push_back(TStoreTransactionHistoryEntry{received.timestamp(), static_cast<quint8>(kind),
                                                               received.amount(), fromUtf8(received.description())});
    }
    m_pStoreStorage->setTransactionHistory(page);
}

void TStoreProtocolMessageHandler::handleIngameShopSuccessMessage(
    const proto::GameserverMessageIngameShopSuccess &Message)
{
    const QString text = fromUtf8(Message.message());
    switch (static_cast<int>(Message.success_type())) {
    case PurchaseSuccess:
        Q_EMIT requestPurchaseSuccessNotification(text);
        // The offers of the selected category are asked for again, so the list shows their state
        // after the purchase.
        refreshSelectedCategory();
        break;
    case TransferSuccess:
        Q_EMIT requestTransferSuccessNotification(text);
        break;
    default:
        break;
    }
    // Runs for every success type, unknown ones included. The balance is taken as present, so the
    // stored one is marked valid.
    m_pStoreStorage->setBalance(balanceFrom(true, Message.balance()));
}

void TStoreProtocolMessageHandler::handleIngameShopErrorMessage(const proto::GameserverMessageIngameShopError &Message)
{
    const QString text = fromUtf8(Message.message());
    switch (static_cast<int>(Message.error_type())) {
    // Both types count as a failed purchase and, like a successful one, bring a fresh request for
    // the selected category's offers. Types not named here are dropped silently.
    case proto::EIngameShopErrorType_0:
    case proto::EIngameShopErrorType_1:
        Q_EMIT requestPurchaseErrorNotification(text);
        refreshSelectedCategory();
        break;
    case proto::EIngameShopErrorType_TransactionHistory:
        Q_EMIT requestTransactionHistoryErrorNotification(text);
        break;
    case proto::EIngameShopErrorType_Transfer:
        Q_EMIT requestTransferErrorNotification(text);
        break;
    case proto::EIngameShopErrorType_Information:
        Q_EMIT requestInformationNotification(text);
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleSetStoreDeeplinkMessage(
    const proto::GameserverMessageSetStoreDeeplink &Message)
{
    // Declared outside the try block so that the signal can follow it; an exception from a
    // directly connected slot is then not mistaken for a bad target.
    EServiceType serviceType{};
    try {
        serviceType = protocol::convertStoreDeeplinkFromProtobuf(Message.deeplink_target());
    } catch (const std::invalid_argument &error) {
        qCWarning(lcStore) << "dropped a store deep link:" << error.what();
        return;
    }
    Q_EMIT storeDeeplinkChanged(serviceType);
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const proto::GameserverMessageStoreButtonIndicators &Message)
{
    // Both arguments are bools, so the order, sale before new, is not checked by the compiler.
    Q_EMIT storeButtonIndicatorsChanged(Message.sale_flag(), Message.new_flag());
}

// Does nothing while no category is selected. The name is read through the storage's pointer, and
// requestCategoryOffers copies it into its message before emitting, so a slot that changes the
// tree cannot affect the request.
void TStoreProtocolMessageHandler::refreshSelectedCategory()
{
    if (const TStoreCategory *pSelected = m_pStoreStorage->getSelectedCategory()) {
        requestCategoryOffers(pSelected->m_Name);
    }
}

} // namespace velmo::store
