/*
 * Decodes server messages about containers, equipment, trade and object names into protobuf
 * messages. Most objects go through the translator's readObject, which consumes as many bytes as
 * the object needs; the offers of an NPC use a shorter form that is decoded here with the help of
 * the special appearance types. Readers and wire must agree byte for byte, since nothing in a body
 * marks where a field starts. The register function links the readers to their message codes.
 */
#include "ItemLayouts.h"
#include "protocol/ISpecialAppearancesForProtocolParsing.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

void readContainer(TTranslator &translator, proto::GameserverMessageContainer &message)
{
    TWireReader &reader = translator.getReader();
    message.set_container_id(reader.readUInt8());
    // The container's own object is read in full before the name, because its length depends on
    // its type.
    translator.readObject(*message.mutable_container_object());
    message.set_name(translator.readString());
    message.set_capacity(reader.readUInt8());
    message.set_has_parent(reader.readBool());
    message.set_is_updatable(reader.readBool());
    message.set_has_pages(reader.readBool());
    message.set_total_objects(reader.readUInt16());
    message.set_first_object_index(reader.readUInt16());
    // This byte alone drives the loop. The total and the first index are stored but not used here,
    // so a message with a total of 60 and a count of 20 adds 20 objects.
    const quint8 count = reader.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        translator.readObject(*message.add_objects());
    }
}

void readCloseContainer(TTranslator &translator, proto::GameserverMessageCloseContainer &message)
{
    message.set_container_id(translator.getReader().readUInt8());
}

/// Creating names the new object; deleting names the object that moves up into the freed
/// slot from the next page. Type id 0 names none.
template <typename TPayload> void readContainerSlotWithOptionalObject(TTranslator &translator, TPayload &message)
{
    TWireReader &reader = translator.getReader();
    message.set_container_id(reader.readUInt8());
    message.set_slot_index(reader.readUInt16());
    // The type id has to be taken from the stream to see whether an object follows. If it is not
    // 0, it is handed on to readObject, which then must not expect it on the wire again. If it is
    // 0, the body ends here and the object field stays unset, so a handler can tell the cases
    // apart with has_object.
    const quint16 typeId = reader.readUInt16();
    if (typeId != 0) {
        translator.readObject(*message.mutable_object(), typeId);
    }
}

// A change has no empty form: the object is read without a look at its type id, unlike in the
// create and delete messages.
void readChangeInContainer(TTranslator &translator, proto::GameserverMessageChangeInContainer &message)
{
    message.set_container_id(translator.getReader().readUInt8());
    message.set_slot_index(translator.getReader().readUInt16());
    translator.readObject(*message.mutable_object());
}

void readSetInventory(TTranslator &translator, proto::GameserverMessageSetInventory &message)
{
    message.set_inventory_slot(static_cast<proto::EInventorySlot>(translator.getReader().readUInt8()));
    translator.readObject(*message.mutable_object());
}

// Just the slot is sent; emptying it needs no object, and there is no type id 0 to test for.
void readDeleteInventory(TTranslator &translator, proto::GameserverMessageDeleteInventory &message)
{
    message.set_inventory_slot(static_cast<proto::EInventorySlot>(translator.getReader().readUInt8()));
}

/// The short object form of a trade list: no marker byte and no animation phase, and one byte
/// that counts only for stackable and liquid types.
void readNPCOfferEntry(TTranslator &translator, proto::NPCOffer &offer)
{
    TWireReader &reader = translator.getReader();
    const ISpecialAppearancesForProtocolParsing &special = translator.getSpecialAppearances();
    proto::AppearanceInstance &object = *offer.mutable_object();
    const quint16 typeId = reader.readUInt16();
    object.set_type_id(typeId);
    // Read before the type is looked at, because the byte is on the wire for plain types too,
    // where its value is dropped. Skipping it there would shift the name. For a type that is both
    // stackable and liquid the first test wins and the byte is a count: 5 becomes a count of 5,
    // not a liquid type.
    const quint8 data = reader.readUInt8();
    if (special.isCumulative(typeId)) {
        object.MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(data);
    } else if (special.isLiquid(typeId)) {
        object.MutableExtension(proto::LiquidObject::liquid_object)->set_liquid_type(data);
    }
    offer.set_name(translator.readString());
    offer.set_weight(reader.readUInt32());
    // The buy price comes first on the wire although its field number is the higher one.
    offer.set_buy_price(reader.readUInt32());
    // Both prices are 32-bit values, so exchanging the two reads would go unnoticed by the decoder
    // and just swap the prices.
    offer.set_sell_price(reader.readUInt32());
}

void readNPCOffer(TTranslator &translator, proto::GameserverMessageNPCOffer &message)
{
    message.set_npc_name(translator.readString());
    const quint16 count = translator.getReader().readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        readNPCOfferEntry(translator, *message.add_offers());
    }
}

void readPlayerGoods(TTranslator &translator, proto::GameserverMessagePlayerGoods &message)
{
    TWireReader &reader = translator.getReader();
    // A 64-bit value that no consumer of the message uses; it is kept nowhere.
    reader.readUInt64();
    // The length of this list and the count of each type are single bytes, so neither exceeds 255;
    // readPlayerInventory uses 16-bit values for both.
    const quint8 count = reader.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::InventoryTypeInfo &goods = *message.add_goods();
        goods.set_type_id(reader.readUInt16());
        goods.set_count(reader.readUInt8());
    }
}

/// One side of a player trade: whose offer it is and the objects in it.
template <typename TPayload> void readTradeOffer(TTranslator &translator, TPayload &message)
{
    message.set_player_name(translator.readString());
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        translator.readObject(*message.add_objects());
    }
}

// Each entry pairs an identifier with a name. The identifier is read by the translator, not as a
// bare type id, and the name begins right behind it.
void readObjectInfo(TTranslator &translator, proto::GameserverMessageObjectInfo &message)
{
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::ObjectInfo &info = *message.add_objects();
        translator.readObjectIdentifier(*info.mutable_object_identifier());
        info.set_name(translator.readString());
    }
}

void readPlayerInventory(TTranslator &translator, proto::GameserverMessagePlayerInventory &message)
{
    const quint16 count = translator.getReader().readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        proto::InventoryItemInfo &item = *message.add_items();
        // The identifier must be consumed before the count, which follows it directly.
        translator.readObjectIdentifier(*item.mutable_object_identifier());
        item.set_count(translator.getReader().readUInt16());
    }
}

} // namespace

// The two slot messages and the two trade sides share a template each, instantiated per payload
// type. The messages that close a trade have no body and so are added without a reader.
void registerItemLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessageContainer, &readContainer>(110);
    layouts.add<GameserverMessageCloseContainer, &readCloseContainer>(111);
    layouts.add<GameserverMessageCreateInContainer,
                &readContainerSlotWithOptionalObject<GameserverMessageCreateInContainer>>(112);
    layouts.add<GameserverMessageChangeInContainer, &readChangeInContainer>(113);
    layouts.add<GameserverMessageDeleteInContainer,
                &readContainerSlotWithOptionalObject<GameserverMessageDeleteInContainer>>(114);
    layouts.add<GameserverMessageSetInventory, &readSetInventory>(120);
    layouts.add<GameserverMessageDeleteInventory, &readDeleteInventory>(121);
    layouts.add<GameserverMessageNPCOffer, &readNPCOffer>(122);
    layouts.add<GameserverMessagePlayerGoods, &readPlayerGoods>(123);
    layouts.addEmpty<GameserverMessageCloseNPCTrade>(124);
    layouts.add<GameserverMessageOwnOffer, &readTradeOffer<GameserverMessageOwnOffer>>(125);
    layouts.add<GameserverMessageCounterOffer, &readTradeOffer<GameserverMessageCounterOffer>>(126);
    layouts.addEmpty<GameserverMessageCloseTrade>(127);
    layouts.add<GameserverMessageObjectInfo, &readObjectInfo>(244);
    layouts.add<GameserverMessagePlayerInventory, &readPlayerInventory>(245);
}

} // namespace velmo::protocol
