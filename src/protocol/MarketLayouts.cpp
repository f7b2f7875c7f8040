/*
 * Turns the server's binary market messages into protobuf messages. registerMarketLayouts ties the
 * numbers 246 to 249 to message types, three of them together with a reader function. A reader
 * takes its fields one after another from the translator it is given, so the order and width of
 * the calls are the wire format itself, and swapping two reads shifts what follows. For offer
 * lists the browse id is handed down from readMarketBrowse to readMarketOffer, because the layout
 * of a single offer depends on it.
 */
#include "MarketLayouts.h"
#include <string>
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;
using TOffers = google::protobuf::RepeatedPtrField<proto::MarketOffer>;

/// Browse values that list offers of any type instead of those of one object type: the
/// player's past offers, each ending with its state, and the player's open offers.
constexpr quint16 HistoryBrowse = 65535;
constexpr quint16 OwnOffersBrowse = 65534;

void readMarketEnter(TTranslator &translator, proto::GameserverMessageMarketEnter &message)
{
    TWireReader &reader = translator.getReader();
    // A 64-bit value that no consumer of the message uses; it is kept nowhere.
    reader.readUInt64();
    message.set_active_offer_count(reader.readUInt8());
    const quint16 count = reader.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        // Added to the message before its fields are read; a count of 0 leaves the list empty.
        proto::InventoryTypeInfo &item = *message.add_item_amounts();
        item.set_type_id(reader.readUInt16());
        item.set_count(reader.readUInt16());
    }
}

void readStatistics(TWireReader &reader,
                    google::protobuf::RepeatedPtrField<proto::MarketTransactionStatisticsForOneDay> &days)
{
    // The count is a single byte, so a list holds at most 255 days, at four 32-bit numbers or 16
    // bytes each.
    const quint8 count = reader.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::MarketTransactionStatisticsForOneDay &day = *days.Add();
        day.set_number_of_transactions(reader.readUInt32());
        day.set_total_price(reader.readUInt32());
        day.set_highest_price(reader.readUInt32());
        day.set_lowest_price(reader.readUInt32());
    }
}

void readMarketDetail(TTranslator &translator, proto::GameserverMessageMarketDetail &message)
{
    message.set_type_id(translator.getReader().readUInt16());
    proto::MarketAssetInfo &info = *message.mutable_asset_info();
    // The order of this list is the order of the texts on the wire. mutable_ only hands out the
    // targets; the reading happens in the loop body, one string per entry, so a new field must go
    // in at its wire position.
    for (std::string *text :
         {info.mutable_armor(), info.mutable_attack(), info.mutable_capacity(), info.mutable_defence(),
          info.mutable_description(), info.mutable_expires_after(), info.mutable_protection(),
          info.mutable_minimum_level(), info.mutable_minimum_magic_level(), info.mutable_professions(),
          info.mutable_spell(), info.mutable_skill_boost(), info.mutable_charges(), info.mutable_weapon_type(),
          info.mutable_weight(), info.mutable_imbuement_slots()}) {
        *text = translator.readString();
    }
    // Both lists share one layout and carry no mark of their side; only the order, buy before
    // sell, tells them apart.
    readStatistics(translator.getReader(), *message.mutable_buy_statistics());
    readStatistics(translator.getReader(), *message.mutable_sell_statistics());
}

void readMarketOffer(TTranslator &translator, proto::MarketOffer &offer, quint16 browseId)
{
    TWireReader &reader = translator.getReader();
    proto::MarketOfferID &offerId = *offer.mutable_offer_id();
    offerId.set_termination_timestamp(reader.readUInt32());
    offerId.set_unique_identifier(reader.readUInt16());
    const bool ownListing = browseId == HistoryBrowse || browseId == OwnOffersBrowse;
    // The type is on the wire only when the list mixes types. Browsing type 3031 reads nothing
    // here and stores 3031, while browse id 65534 reads two more bytes for each offer.
    offer.set_type_id(ownListing ? reader.readUInt16() : browseId);
    offer.set_amount(reader.readUInt16());
    offer.set_piece_price(reader.readUInt32());
    // The tail has three forms: a state byte for past offers, nothing for the player's open
    // offers, and a name for offers of one object type.
    if (browseId == HistoryBrowse) {
        offer.set_state(static_cast<proto::EMarketOfferState>(reader.readUInt8()));
    } else if (browseId != OwnOffersBrowse) {
        offer.set_bidder_name(translator.readString());
    }
}

void readMarketOffers(TTranslator &translator, TOffers &offers, quint16 browseId)
{
    // A count with its top bit set stands for no offers.
    const auto count = static_cast<qint32>(translator.getReader().readUInt32());
    for (qint32 i = 0; i < count; ++i) {
        readMarketOffer(translator, *offers.Add(), browseId);
    }
}

void readMarketBrowse(TTranslator &translator, proto::GameserverMessageMarketBrowse &message)
{
    // Has to be read before the offers, since it decides which fields each of them has.
    const quint16 browseId = translator.getReader().readUInt16();
    message.set_browse_id(browseId);
    readMarketOffers(translator, *message.mutable_buy_offers(), browseId);
    readMarketOffers(translator, *message.mutable_sell_offers(), browseId);
}

} // namespace

void registerMarketLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessageMarketEnter, &readMarketEnter>(246);
    layouts.addEmpty<GameserverMessageMarketLeave>(247);
    layouts.add<GameserverMessageMarketDetail, &readMarketDetail>(248);
    layouts.add<GameserverMessageMarketBrowse, &readMarketBrowse>(249);
}

} // namespace velmo::protocol
