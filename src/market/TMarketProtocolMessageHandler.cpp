/*
 * Translates between the market's protobuf messages and the client's own types. Requests from the
 * dialog are packed into a message and leave as a signal; this class does not send them itself.
 * Server messages are first converted completely, then handed to the shared TMarketStorage, which
 * informs the views. Opening, closing and message dialogs are requested by signals as well. The
 * browse id ties the two directions together: it is either an object type or one of two special
 * listings, for the player's own offers and for the history.
 */
#include "TMarketProtocolMessageHandler.h"
#include <map>
#include <stdexcept>
#include <QLoggingCategory>
#include "market/TMarketItemDetails.h"
#include "market/TMarketStorage.h"

namespace velmo::market {
namespace {

Q_LOGGING_CATEGORY(lcMarket, "velmo.market")

namespace proto = protobuf::protocol;

constexpr int MarketMessageMode = 42;

QString fromUtf8(const std::string &text)
{
    // The length is passed along, so the conversion does not depend on a terminating zero.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

proto::MarketOfferID toProtobuf(const TMarketOfferID &offerId)
{
    proto::MarketOfferID result;
    result.set_termination_timestamp(offerId.m_Timestamp);
    result.set_unique_identifier(offerId.m_Counter);
    return result;
}

TMarketTransactionStatistics
statisticsFrom(const google::protobuf::RepeatedPtrField<proto::MarketTransactionStatisticsForOneDay> &days)
{
    std::vector<TMarketTransactionDay> result;
    result.reserve(static_cast<std::size_t>(days.size()));
    for (const proto::MarketTransactionStatisticsForOneDay &day : days) {
        // The values are matched by position, so their order must stay that of the members of
        // TMarketTransactionDay: count, total, highest, lowest.
        result.push_back(TMarketTransactionDay{day.number_of_transactions(), day.total_price(), day.highest_price(),
                                               day.lowest_price()});
    }
    return TMarketTransactionStatistics(std::move(result));
}

/// Throws std::runtime_error "unhandled enum value" for a state other than 1, 2 or 3.
std::vector<TMarketOffer> offersFrom(const google::protobuf::RepeatedPtrField<proto::MarketOffer> &offers, quint8 kind)
{
    std::vector<TMarketOffer> result;
    result.reserve(static_cast<std::size_t>(offers.size()));
    for (const proto::MarketOffer &received : offers) {
        TMarketOffer offer;
        offer.m_OfferID.m_Timestamp = received.offer_id().termination_timestamp();
        // The identifier and the type id are cut to 16 bits, the width of the client's fields.
        offer.m_OfferID.m_Counter = static_cast<quint16>(received.offer_id().unique_identifier());
        offer.m_Kind = kind;
        offer.m_AppearanceTypeID = static_cast<quint16>(received.type_id());
        offer.m_Amount = received.amount();
        offer.m_PiecePrice = received.piece_price();
        // An offer sent without a state keeps the default 0, active.
        if (received.has_state()) {
            const int state = static_cast<int>(received.state());
            // An explicit 0 is refused as well. One bad offer ends the conversion of the entire
            // list, and handleMarketBrowseMessage catches the exception.
            if (state < 1 || state > 3) {
                throw std::runtime_error("unhandled enum value");
            }
            offer.m_State = static_cast<quint8>(state);
        }
        offer.m_CharacterName = fromUtf8(received.bidder_name());
        result.push_back(std::move(offer));
    }
    return result;
}

} // namespace

TMarketProtocolMessageHandler::TMarketProtocolMessageHandler(std::shared_ptr<TMarketStorage> pMarketStorage)
    : m_pMarketStorage(std::move(pMarketStorage))
{
}

TMarketProtocolMessageHandler::~TMarketProtocolMessageHandler() = default;

// The common exit of the three browse requests; the id alone tells the server which listing is
// wanted.
void TMarketProtocolMessageHandler::sendBrowse(quint32 browseId)
{
    proto::GameclientMessageMarketBrowse message;
    message.set_browse_id(browseId);
    Q_EMIT sendMarketBrowse(message);
}

void TMarketProtocolMessageHandler::browseObject(quint16 typeId)
{
    // Type 0 names no object, so no request goes out.
    if (typeId != 0) {
        sendBrowse(typeId);
    }
}

void TMarketProtocolMessageHandler::browseOwnOffers()
{
    // This id and the history's share the number range of the object types, which is why the
    // answer is sorted out by its browse id in handleMarketBrowseMessage.
    sendBrowse(TMarketStorage::OwnOffersListing);
}

void TMarketProtocolMessageHandler::browseHistory()
{
    sendBrowse(TMarketStorage::HistoryListing);
}

void TMarketProtocolMessageHandler::leaveMarket()
{
    Q_EMIT sendMarketLeave(proto::GameclientMessageMarketLeave());
}

void TMarketProtocolMessageHandler::cancelOffer(const TMarketOfferID &offerId)
{
    proto::GameclientMessageMarketCancel message;
    *message.mutable_offer_id() = toProtobuf(offerId);
    Q_EMIT sendMarketCancel(message);
}

void TMarketProtocolMessageHandler::acceptOffer(const TMarketOfferID &offerId, quint32 amount)
{
    proto::GameclientMessageMarketAccept message;
    *message.mutable_offer_id() = toProtobuf(offerId);
    message.set_amount(amount);
    Q_EMIT sendMarketAccept(message);
}

void TMarketProtocolMessageHandler::createOffer(quint8 kind, quint16 typeId, quint32 amount, quint32 price,
                                                bool anonymous)
{
    proto::GameclientMessageMarketCreate message;
    // Every kind other than 1 is sent as a buy offer.
    message.set_offer_kind(kind == MarketOfferKindSell ? proto::EMarketOfferKind_Sell : proto::EMarketOfferKind_Buy);
    message.set_type_id(typeId);
    message.set_amount(amount);
    message.set_price(price);
    message.set_anonymous(anonymous);
    Q_EMIT sendMarketCreate(message);
}

void TMarketProtocolMessageHandler::handleMarketEnterMessage(const proto::GameserverMessageMarketEnter &Message)
{
    // Collected in a local map first, so that the storage takes over the depot's contents in one
    // step and compares old and new counts once.
    std::map<quint16, int> counts;
    for (const proto::InventoryTypeInfo &item : Message.item_amounts()) {
        // A type named twice keeps its last count.
        counts[static_cast<quint16>(item.type_id())] = static_cast<int>(item.count());
    }
    // The storage is filled before the dialog is requested, so that a directly connected receiver
    // already finds the new counts when it opens.
    m_pMarketStorage->setActiveOfferCount(static_cast<TActiveOfferCount>(Message.active_offer_count()));
    m_pMarketStorage->setDepotCounts(counts);
    Q_EMIT requestOpenMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketDetailMessage(const proto::GameserverMessageMarketDetail &Message)
{
    const proto::MarketAssetInfo &asset = Message.asset_info();
    TMarketItemDetails details;
    details.m_AppearanceTypeID = static_cast<int>(Message.type_id());
    // The entries must follow ETextIndex exactly, since the loop below copies them by index: entry
    // 0 is the armor text, entry 15 the imbuement slots. A text added to the enum needs its entry
    // here, or the pointer stays null and is dereferenced. The pointers refer into Message and are
    // used only during this call.
    const std::string *texts[TMarketItemDetails::TextCount] = {
        &asset.armor(),          &asset.attack(),        &asset.capacity(),
        &asset.defence(),        &asset.description(),   &asset.expires_after(),
        &asset.protection(),     &asset.minimum_level(), &asset.minimum_magic_level(),
        &asset.professions(),    &asset.spell(),         &asset.skill_boost(),
        &asset.charges(),        &asset.weapon_type(),   &asset.weight(),
        &asset.imbuement_slots()};
    for (int index = 0; index < TMarketItemDetails::TextCount; ++index) {
        details.m_Texts[static_cast<std::size_t>(index)] = fromUtf8(*texts[index]);
    }
    details.m_BuyStatistics = statisticsFrom(Message.buy_statistics());
    details.m_SellStatistics = statisticsFrom(Message.sell_statistics());
    // The details are replaced as a whole, so no text of the previously shown type remains.
    m_pMarketStorage->setMarketItemDetails(details);
}

void TMarketProtocolMessageHandler::handleMarketLeaveMessage(const proto::GameserverMessageMarketLeave &Message)
{
    Q_UNUSED(Message)
    Q_EMIT requestCloseMarketDialog();
}

void TMarketProtocolMessageHandler::handleMarketBrowseMessage(const proto::GameserverMessageMarketBrowse &Message)
{
    TMarketOfferList offers;
    // Both sides are converted before the storage is touched. If the sell side fails, the buy side
    // is dropped too and the stored listing stays as it was.
    try {
        offers.m_BuyOffers = offersFrom(Message.buy_offers(), MarketOfferKindBuy);
        offers.m_SellOffers = offersFrom(Message.sell_offers(), MarketOfferKindSell);
    } catch (const std::exception &error) {
        qCWarning(lcMarket) << "dropped the market listing" << Message.browse_id() << ":" << error.what();
        return;
    }
    // The low 16 bits are read as a signed number: 65534 becomes -2, the own offers, and 65535
    // becomes -1, the history. The same holds for an id sent as a 32-bit -2 or -1.
    switch (static_cast<qint16>(Message.browse_id())) {
    case -2:
        m_pMarketStorage->setMarketOwnOffers(offers);
        break;
    case -1:
        m_pMarketStorage->setMarketHistory(offers);
        break;
    default:
        // Any other id is the object type whose offers were browsed.
        m_pMarketStorage->setMarketOffers(static_cast<int>(Message.browse_id()), offers);
        break;
    }
}

void TMarketProtocolMessageHandler::handleMessageMessage(const proto::GameserverMessageMessage &Message)
{
    // Messages of other modes are ignored here without a log entry.
    if (static_cast<int>(Message.mode()) == MarketMessageMode) {
        Q_EMIT requestMarketMessageDialog(fromUtf8(Message.text()));
    }
}

} // namespace velmo::market
