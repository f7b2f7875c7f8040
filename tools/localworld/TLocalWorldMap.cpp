/*
 * Keeps each field as a list of object type ids under a packed coordinate, and turns a volume of
 * fields into the bytes of a map description. The demo world is laid in layers: ground first, then
 * the borders that are worked out from it, then walls, torches and the container on top. writeArea
 * walks the volume by index, joins the stored objects with the caller's creatures and leaves the
 * bytes of each to writeObject and writeCreature. The walking test, the grass test and the sending
 * order all rely on the ground being first in its list.
 */
#include "TLocalWorldMap.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;
using shared::TCoordinate;

// The low byte of this word carries the number of fields to skip, so a skip above 0xFF would spill
// into the high byte.
constexpr quint16 FieldEnd = 0xFF00;
constexpr quint8 LongestSkip = 0xFF;
constexpr quint8 NoExtraByte = 0xFF;
/// The mark colour of a creature that wears no mark; 0 would be a black one.
constexpr quint8 NoMark = 0xFF;
// Both markers stand where an object's type id would, with nothing before them to tell the two
// apart, so no object type may be numbered 97 or 98.
constexpr quint16 NewCreature = 97;
constexpr quint16 KnownCreature = 98;

// The pointers lead into the caller's vector and hold only until it changes. Creatures keep their
// list order, which is also the order they are sent in.
QVector<const TLocalCreature *> creaturesOn(const QVector<TLocalCreature> &creatures, const TCoordinate &field)
{
    QVector<const TLocalCreature *> on;
    for (const TLocalCreature &creature : creatures) {
        if (creature.m_Position == field) {
            on.append(&creature);
        }
    }
    return on;
}

bool isGround(quint16 typeId)
{
    return typeId == Catalogue::GroundObject || typeId == Catalogue::StoneGroundObject ||
           typeId == Catalogue::DirtGroundObject;
}

} // namespace

TLocalWorldMap TLocalWorldMap::demoWorld()
{
    TLocalWorldMap map;
    for (int x = 88; x < 112; ++x) {
        for (int y = 90; y < 110; ++y) {
            const bool road = y == 103 || y == 104;
            const bool garden = x >= 91 && x <= 94 && y >= 97 && y <= 100;
            const quint32 ground = road     ? Catalogue::StoneGroundObject
                                   : garden ? Catalogue::DirtGroundObject
                                            : Catalogue::GroundObject;
            map.setObjects({x, y, 7}, {static_cast<quint16>(ground)});
        }
    }
    // The rectangle covers x 88 to 111 and y 90 to 109, like the loops above. Borders come before
    // the container, so that on road field (97, 103) it lies above the north edge.
    map.addGrassEdges(QRect(88, 90, 24, 20), 7);
    for (int x = 95; x <= 99; ++x) {
        map.addObject({x, 96, 7}, Catalogue::WallObject);
    }
    for (int y = 97; y <= 98; ++y) {
        map.addObject({95, y, 7}, Catalogue::WallObject);
    }
    for (int x = 105; x < 110; ++x) {
        for (int y = 92; y < 96; ++y) {
            map.setObjects({x, y, 6}, {Catalogue::GroundObject});
        }
    }
    for (const TCoordinate &torch : {TCoordinate(103, 100, 7), TCoordinate(94, 95, 7), TCoordinate(104, 106, 7),
                                      TCoordinate(107, 93, 6)}) {
        map.addObject(torch, Catalogue::AnimatedObject);
    }
    map.addObject({97, 103, 7}, Catalogue::ContainerObject);
    return map;
}

void TLocalWorldMap::addGrassEdges(const QRect &area, int floor)
{
    // From the north clockwise: the four sides, then the four corners, as the edge objects run.
    constexpr int sides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    constexpr int corners[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
    // Edges are laid on a copy: a field's edges must not change what its neighbours see.
    TLocalWorldMap edged = *this;
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const TCoordinate field(x, y, floor);
            QVector<quint16> objects = objectsOn(field);
            // An unset field must stay unset: storing even an empty list would make writeArea
            // treat it as described.
            if (objects.isEmpty() || isGrass(field)) {
                continue;
            }
            const auto grassAt = [&](int dx, int dy) { return isGrass({x + dx, y + dy, floor}); };
            for (int side = 0; side < 4; ++side) {
                if (grassAt(sides[side][0], sides[side][1])) {
                    objects.append(static_cast<quint16>(Catalogue::FirstGrassEdgeObject + side));
                }
            }
            // A corner only where neither side next to it has grass already.
            for (int corner = 0; corner < 4; ++corner) {
                const int dx = corners[corner][0];
                const int dy = corners[corner][1];
                // For the north-east corner the two sides are east and north. Garden field (91,
                // 97) has grass to the north and west and gets edges 0 and 3; its grassy diagonals
                // each touch one of those sides, so no corner is added.
                if (grassAt(dx, dy) && !grassAt(dx, 0) && !grassAt(0, dy)) {
                    objects.append(static_cast<quint16>(Catalogue::FirstGrassEdgeObject + 4 + corner));
                }
            }
            edged.setObjects(field, objects);
        }
    }
    *this = edged;
}

bool TLocalWorldMap::isGrass(const TCoordinate &field) const
{
    const QVector<quint16> objects = objectsOn(field);
    return !objects.isEmpty() && objects.first() == Catalogue::GroundObject;
}

void TLocalWorldMap::setObjects(const TCoordinate &field, const QVector<quint16> &objects)
{
    m_Fields.insert(key(field), objects);
}

void TLocalWorldMap::addObject(const TCoordinate &field, quint32 typeId)
{
    // A field not set before is created here, and the object then takes the ground's place at the
    // front of the list, so set the ground first.
    m_Fields[key(field)].append(static_cast<quint16>(typeId));
}

QVector<quint16> TLocalWorldMap::objectsOn(const TCoordinate &field) const
{
    return m_Fields.value(key(field));
}

bool TLocalWorldMap::isWalkable(const TCoordinate &field) const
{
    const QVector<quint16> objects = objectsOn(field);
    // Only what the catalogue marks unpassable blocks: the client plans its paths by the
    // catalogue, so a field it walks onto (the pot's, say) must not be refused here.
    return !objects.isEmpty() && isGround(objects.first()) &&
           !objects.contains(static_cast<quint16>(Catalogue::WallObject));
}

void TLocalWorldMap::writeArea(testsupport::TWire &wire, const shared::TMapAreaVolume &volume,
                               const QVector<TLocalCreature> &creatures, QSet<quint32> &knownCreatures) const
{
    const auto isDescribed = [&](const TCoordinate &field) {
        return m_Fields.contains(key(field)) || !creaturesOn(creatures, field).isEmpty();
    };
    const quint32 count = volume.getFieldCount();
    quint32 index = 0;
    // Each pass covers one field and the empty run after it. With five fields and only field 2
    // described, the first pass writes 0xFF01 for fields 0 and 1, the second writes field 2 and
    // 0xFF02. A run of 300 empty fields takes two words, 0xFFFF for 256 of them and 0xFF2B for the
    // other 44.
    while (index < count) {
        const TCoordinate field = volume.fieldCoordinate(index);
        if (isDescribed(field)) {
            wire.u16(0); // no environmental effect
            // Ground first, then the creatures, then what lies on the ground.
            const QVector<quint16> objects = objectsOn(field);
            // A field can be described by a creature alone, and then there is no ground to take
            // from the list.
            if (!objects.isEmpty()) {
                writeObject(wire, objects.first());
            }
            for (const TLocalCreature *creature : creaturesOn(creatures, field)) {
                // The set is asked before the id goes in; the other way round a new creature would
                // be sent as known, without its name.
                writeCreature(wire, *creature, knownCreatures.contains(creature->m_Id));
                knownCreatures.insert(creature->m_Id);
            }
            for (int i = 1; i < objects.size(); ++i) {
                writeObject(wire, objects.at(i));
            }
        }
        quint32 skip = 0;
        while (skip < LongestSkip && index + 1 + skip < count && !isDescribed(volume.fieldCoordinate(index + 1 + skip))) {
            ++skip;
        }
        wire.u16(FieldEnd | skip);
        index += 1 + skip;
    }
}

void TLocalWorldMap::writeCreature(testsupport::TWire &wire, const TLocalCreature &creature, bool known)
{
    if (known) {
        wire.u16(KnownCreature).u32(creature.m_Id);
    } else {
        wire.u16(NewCreature).u32(0).u32(creature.m_Id).u8(creature.m_Type).str(creature.m_Name);
    }
    wire.u8(100).u8(creature.m_Direction); // health in percent
    if (creature.m_OutfitType != 0) {
        wire.u16(creature.m_OutfitType).u8(creature.m_Head).u8(creature.m_Torso).u8(creature.m_Legs).u8(creature.m_Feet);
        wire.u8(creature.m_Addons);
    } else {
        wire.u16(0).u16(creature.m_LooksLikeObject);
    }
    wire.u16(0).u8(creature.m_LightIntensity).u8(creature.m_LightColour).u16(creature.m_Speed);
    wire.u8(0).u8(0); // skull, party
    // Only the new form has this byte, so the two forms differ in length here as well as at the
    // start.
    if (!known) {
        wire.u8(0); // guild
    }
    wire.u8(creature.m_Type).u8(0).u8(NoMark).u8(0).u16(0); // type, speech category, mark, inspection, helpers
    wire.u8(1); // unpassable
}

// The floor takes the low 8 bits, y starts at bit 8 and x at bit 24, so keys stay distinct while y
// is within 0 to 65535. The start field (100, 100, 7) gives 1677721600 + 25600 + 7 = 1677747207.
quint64 TLocalWorldMap::key(const TCoordinate &field)
{
    return (static_cast<quint64>(static_cast<quint32>(field.getX())) << 24) ^
           (static_cast<quint64>(static_cast<quint32>(field.getY())) << 8) ^ static_cast<quint64>(field.getZ() & 0xFF);
}

void TLocalWorldMap::writeObject(testsupport::TWire &wire, quint16 typeId)
{
    wire.u16(typeId).u8(NoExtraByte);
    // These two kinds carry one byte more than the rest.
    if (typeId == Catalogue::LiquidContainerObject) {
        wire.u8(0); // no liquid in it
    } else if (typeId == Catalogue::AnimatedObject) {
        wire.u8(0); // animation phase
    }
}

} // namespace velmo::tools
