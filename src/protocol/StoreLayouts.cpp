/*
 * Decodes shop messages: balances, categories, offers, transaction history and results.
 * registerStoreLayouts links the codes to readers, and the larger readers are built from smaller
 * ones: an offers message passes through readStoreOffer to readStoreProduct and readTexts, and
 * three messages share readCreditBalance. The readers keep no state between calls, so each must
 * consume exactly its own part before the next begins. Optional fields are chosen by a flag or
 * byte read ahead of them.
 */
#include "StoreLayouts.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;
using TTexts = google::protobuf::RepeatedPtrField<std::string>;

/// Only an offer on sale carries its end and its price before the sale.
constexpr quint8 SaleHighlight = 2;
/// Only a disabled offer carries the reason.
constexpr quint8 DisabledOffer = 1;

/// Credit amounts travel unsigned and are kept signed.
void readCreditBalance(TWireReader &reader, proto::ShopCreditBalance &balance)
{
    // The cast changes only large values: 2147483647 stays as it is, while 4294967295 becomes -1.
    balance.set_total_credits(static_cast<qint32>(reader.readUInt32()));
    balance.set_transferable_credits(static_cast<qint32>(reader.readUInt32()));
}

/// A flag, and the balance only when the flag is set.
template <typename TPayload> void readOptionalCreditBalance(TWireReader &reader, TPayload &message)
{
    const bool hasBalance = reader.readBool();
    // Stored as a field of its own, apart from the has_balance() that protobuf generates for the
    // nested balance. When the flag is false, mutable_balance() is not called and the balance
    // stays unset.
    message.set_has_balance_(hasBalance);
    if (hasBalance) {
        readCreditBalance(reader, *message.mutable_balance());
    }
}

// Reads an 8-bit count and appends that many strings to the caller's list. Categories, offers and
// products all take their image identifiers this way.
void readTexts(TTranslator &translator, TTexts &texts)
{
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        *texts.Add() = translator.readString();
    }
}

void readCreditBalanceMessage(TTranslator &translator, proto::GameserverMessageCreditBalance &message)
{
    readOptionalCreditBalance(translator.getReader(), message);
}

// Starts like readIngameShopSuccess, with a type byte and a text, but no balance follows.
void readIngameShopError(TTranslator &translator, proto::GameserverMessageIngameShopError &message)
{
    message.set_error_type(static_cast<proto::EIngameShopErrorType>(translator.getReader().readUInt8()));
    message.set_message(translator.readString());
}

void readRequestPurchaseData(TTranslator &translator, proto::GameserverMessageRequestPurchaseData &message)
{
    message.set_offer_id(translator.getReader().readUInt32());
    message.set_product_type(static_cast<proto::EShopProductType>(translator.getReader().readUInt8()));
}

// Unlike the credit amounts, this balance is 64 bits wide and is stored without a cast to signed.
void readResourceBalance(TTranslator &translator, proto::GameserverMessageResourceBalance &message)
{
    message.set_resource_type(static_cast<proto::EResourceType>(translator.getReader().readUInt8()));
    message.set_balance(translator.getReader().readUInt64());
}

// A wire flag of false gives updating = true, and true gives false.
void readUpdatingShopBalance(TTranslator &translator, proto::GameserverMessageUpdatingShopBalance &message)
{
    // The wire byte is the inverse of what the message keeps.
    message.set_updating(!translator.getReader().readBool());
}

// The parent is given as a string, not as a number, and stands last, behind the image list.
void readStoreCategory(TTranslator &translator, proto::StoreCategory &category)
{
    category.set_name(translator.readString());
    category.set_description(translator.readString());
    category.set_highlight_state(static_cast<proto::EStoreHighlightState>(translator.getReader().readUInt8()));
    readTexts(translator, *category.mutable_image_identifiers());
    category.set_parent_category(translator.readString());
}

// The category count has no fixed offset: the balance ahead of it takes eight bytes when its flag
// is set and none otherwise.
void readIngameShop(TTranslator &translator, proto::GameserverMessageIngameShop &message)
{
    readOptionalCreditBalance(translator.getReader(), message);
    const quint16 count = translator.getReader().readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        readStoreCategory(translator, *message.add_categories());
    }
}

void readStoreProduct(TTranslator &translator, proto::StoreProduct &product)
{
    product.set_name(translator.readString());
    product.set_description(translator.readString());
    readTexts(translator, *product.mutable_image_identifiers());
    product.set_extra_text(translator.readString());
}

// Two bytes inside the record decide its length. With highlight 2 and disabled state 0, eight more
// bytes are read for the end of the sale and the base price, and the reason is skipped; with 0 and
// 1, the sale fields are skipped and the reason is read.
void readStoreOffer(TTranslator &translator, proto::StoreOffer &offer)
{
    TWireReader &reader = translator.getReader();
    offer.set_offer_id(reader.readUInt32());
    offer.set_name(translator.readString());
    offer.set_description(translator.readString());
    offer.set_price(reader.readUInt32());
    const quint8 highlight = reader.readUInt8();
    offer.set_highlight_state(static_cast<proto::EStoreHighlightState>(highlight));
    // For any other highlight the next byte is already the disabled state, so both sale fields
    // must stay unread.
    if (highlight == SaleHighlight) {
        // The end of the sale comes before the price it replaces.
        offer.set_sale_valid_until(reader.readUInt32());
        offer.set_base_price(reader.readUInt32());
    }
    const quint8 disabled = reader.readUInt8();
    offer.set_disabled_state(static_cast<proto::EStoreOfferDisabledState>(disabled));
    if (disabled == DisabledOffer) {
        offer.set_disabled_reason(translator.readString());
    }
    readTexts(translator, *offer.mutable_image_identifiers());
    // Products are counted in 16 bits, while the image list just before uses 8.
    const quint16 productCount = reader.readUInt16();
    for (quint16 i = 0; i < productCount; ++i) {
        readStoreProduct(translator, *offer.add_products());
    }
}

// Offers follow each other without a separator, so a wrong read inside one offer shifts all the
// offers behind it.
void readIngameShopOffers(TTranslator &translator, proto::GameserverMessageIngameShopOffers &message)
{
    message.set_category_name(translator.readString());
    const quint16 count = translator.getReader().readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        readStoreOffer(translator, *message.add_offers());
    }
}

// The page numbers are stored as sent, with no shift of the starting index. The 8-bit count limits
// one message to 255 entries.
void readTransactionHistory(TTranslator &translator, proto::GameserverMessageTransactionHistory &message)
{
    TWireReader &reader = translator.getReader();
    message.set_current_page(reader.readUInt32());
    message.set_number_of_pages(reader.readUInt32());
    const quint8 count = reader.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::StoreTransactionHistory &entry = *message.add_entries();
        entry.set_timestamp(reader.readUInt32());
        entry.set_transaction_type(static_cast<proto::EStoreTransactionType>(reader.readUInt8()));
        // Kept signed, like the credit amounts.
        entry.set_amount(static_cast<qint32>(reader.readUInt32()));
        entry.set_description(translator.readString());
    }
}

// No flag precedes the balance here, so its eight bytes are read every time, unlike in
// readOptionalCreditBalance.
void readIngameShopSuccess(TTranslator &translator, proto::GameserverMessageIngameShopSuccess &message)
{
    message.set_success_type(static_cast<proto::EIngameShopSuccessType>(translator.getReader().readUInt8()));
    message.set_message(translator.readString());
    readCreditBalance(translator.getReader(), *message.mutable_balance());
}

} // namespace

// The codes are not contiguous: 223 to 225, 238, 242 and 251 to 254. A code paired with the wrong
// reader would have its bytes split into the wrong fields.
void registerStoreLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessageCreditBalance, &readCreditBalanceMessage>(223);
    layouts.add<GameserverMessageIngameShopError, &readIngameShopError>(224);
    layouts.add<GameserverMessageRequestPurchaseData, &readRequestPurchaseData>(225);
    layouts.add<GameserverMessageResourceBalance, &readResourceBalance>(238);
    layouts.add<GameserverMessageUpdatingShopBalance, &readUpdatingShopBalance>(242);
    layouts.add<GameserverMessageIngameShop, &readIngameShop>(251);
    layouts.add<GameserverMessageIngameShopOffers, &readIngameShopOffers>(252);
    layouts.add<GameserverMessageTransactionHistory, &readTransactionHistory>(253);
    layouts.add<GameserverMessageIngameShopSuccess, &readIngameShopSuccess>(254);
}

} // namespace velmo::protocol
