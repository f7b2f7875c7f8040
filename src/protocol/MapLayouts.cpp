/*
 * Decodes server messages that describe the map, move its centre or change single objects on it.
 * The readers share one piece of state, the translator's current position: the full map sets it
 * absolutely, and the row, column and floor messages move it by a fixed step. Those messages carry
 * no position, so a full map has to come before them, and they must be decoded completely and in
 * order of arrival. The messages for single fields and objects bring their own position or a
 * creature id instead.
 */
#include "MapLayouts.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "shared/TMapAreaVolume.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
using shared::TMapAreaVolume;
namespace {

using TTranslator = TProtobufServerMessageTranslator;
using TAreaOfCentre = TMapAreaVolume (*)(const shared::TCoordinate &);

/// Instead of the x of a position, this announces a creature id.
constexpr quint16 CreatureIdMarker = 65535;

// The centre is the first value of the body and must be known before the area can be read, because
// the area's extent is computed from it.
void readFullMap(TTranslator &translator, proto::GameserverMessageFullMap &message)
{
    const shared::TCoordinate centre = translator.getProtocolReader().readCoordinate();
    translator.setCurrentPosition(centre);
    setProtobufCoordinate(*message.mutable_position(), centre);
    translator.readMapArea(*message.mutable_map_area(), TMapAreaVolume::visibleArea(centre));
}

/// The centre moves first, even when the area then turns out empty or the read fails.
template <typename TPayload, int StepX, int StepY, int StepZ, TAreaOfCentre Area>
void readAreaAfterStep(TTranslator &translator, TPayload &message)
{
    const shared::TCoordinate previous = translator.getCurrentPosition();
    const shared::TCoordinate centre(previous.getX() + StepX, previous.getY() + StepY, previous.getZ() + StepZ);
    translator.setCurrentPosition(centre);
    translator.readMapArea(*message.mutable_map_area(), Area(centre));
}

// The field names its own position and the current position is not set, so the steps of later row
// and column messages still start from the old centre.
void readFieldData(TTranslator &translator, proto::GameserverMessageFieldData &message)
{
    const shared::TCoordinate field = translator.getProtocolReader().readCoordinate();
    setProtobufCoordinate(*message.mutable_position(), field);
    translator.readMapArea(*message.mutable_map_area(), TMapAreaVolume::singleField(field));
}

void readCreateOnMap(TTranslator &translator, proto::GameserverMessageCreateOnMap &message)
{
    setProtobufCoordinate(*message.mutable_position(), translator.getProtocolReader().readCoordinate());
    message.set_stack_position(translator.getReader().readUInt8());
    translator.readObject(*message.mutable_object());
}

void readChangeOnMap(TTranslator &translator, proto::GameserverMessageChangeOnMap &message)
{
    // The x has to be read to recognise the marker. If it is a real x, it is passed on to
    // readCoordinate, since its two bytes are already gone from the stream.
    const quint16 x = translator.getReader().readUInt16();
    if (x == CreatureIdMarker) {
        const quint32 creatureId = translator.getReader().readUInt32();
        proto::AppearanceInstance &object = *message.mutable_object();
        translator.readObject(object);
        // Set after readObject, so that the id from the head of the message is the one that
        // remains. On this path position and stack position stay unset.
        object.MutableExtension(proto::CreatureData::creature_data)->set_creature_id(creatureId);
        return;
    }
    setProtobufCoordinate(*message.mutable_position(), translator.getProtocolReader().readCoordinate(x));
    message.set_stack_position(translator.getReader().readUInt8());
    translator.readObject(*message.mutable_object());
}

void readDeleteOnMap(TTranslator &translator, proto::GameserverMessageDeleteOnMap &message)
{
    const quint16 x = translator.getReader().readUInt16();
    if (x == CreatureIdMarker) {
        message.set_creature_id(translator.getReader().readUInt32());
        return;
    }
    // Created on this path alone, so a handler finds either a creature id or an object position in
    // the message, not both.
    proto::WorldmapObjectPosition &place = *message.mutable_object_position();
    setProtobufCoordinate(*place.mutable_position(), translator.getProtocolReader().readCoordinate(x));
    place.set_stack_position(translator.getReader().readUInt8());
}

// The creature is named either by id or by field and stack position. The marker replaces just this
// origin; the target follows in both cases.
void readMoveCreature(TTranslator &translator, proto::GameserverMessageMoveCreature &message)
{
    const quint16 x = translator.getReader().readUInt16();
    if (x == CreatureIdMarker) {
        message.set_creature_id(translator.getReader().readUInt32());
    } else {
        setProtobufCoordinate(*message.mutable_from_position(), translator.getProtocolReader().readCoordinate(x));
        message.set_from_stack_position(translator.getReader().readUInt8());
    }
    setProtobufCoordinate(*message.mutable_to_position(), translator.getProtocolReader().readCoordinate());
}

void readAmbientLight(TTranslator &translator, proto::GameserverMessageAmbientLight &message)
{
    message.set_light_intensity(translator.getReader().readUInt8());
    message.set_light_color(translator.getReader().readUInt8());
}

} // namespace

void registerMapLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessageFullMap, &readFullMap>(100);
    // The step and the area belong together, and the area is computed from the centre already
    // moved: from (100, 200, 7) the top row message leads to (100, 199, 7) and reads topRow of
    // that.
    layouts
        .add<GameserverMessageTopRow, &readAreaAfterStep<GameserverMessageTopRow, 0, -1, 0, &TMapAreaVolume::topRow>>(
            101);
    layouts.add<GameserverMessageRightColumn,
                &readAreaAfterStep<GameserverMessageRightColumn, 1, 0, 0, &TMapAreaVolume::rightColumn>>(102);
    layouts.add<GameserverMessageBottomRow,
                &readAreaAfterStep<GameserverMessageBottomRow, 0, 1, 0, &TMapAreaVolume::bottomRow>>(103);
    layouts.add<GameserverMessageLeftColumn,
                &readAreaAfterStep<GameserverMessageLeftColumn, -1, 0, 0, &TMapAreaVolume::leftColumn>>(104);
    layouts.add<GameserverMessageFieldData, &readFieldData>(105);
    layouts.add<GameserverMessageCreateOnMap, &readCreateOnMap>(106);
    layouts.add<GameserverMessageChangeOnMap, &readChangeOnMap>(107);
    layouts.add<GameserverMessageDeleteOnMap, &readDeleteOnMap>(108);
    layouts.add<GameserverMessageMoveCreature, &readMoveCreature>(109);
    layouts.add<GameserverMessageAmbientLight, &readAmbientLight>(130);
    // A change of floor also shifts x and y by one. From (100, 200, 7) the top floor message leads
    // to (101, 201, 6), and the bottom floor message from there back to (100, 200, 7), so the two
    // steps must stay exact opposites.
    layouts.add<GameserverMessageTopFloor,
                &readAreaAfterStep<GameserverMessageTopFloor, 1, 1, -1, &TMapAreaVolume::topFloor>>(190);
    layouts.add<GameserverMessageBottomFloor,
                &readAreaAfterStep<GameserverMessageBottomFloor, -1, -1, 1, &TMapAreaVolume::bottomFloor>>(191);
}

} // namespace velmo::protocol
