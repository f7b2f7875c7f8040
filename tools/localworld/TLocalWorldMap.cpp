#include "TLocalWorldMap.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "support/TWire.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;
using shared::TCoordinate;

constexpr quint16 FieldEnd = 0xFF00;
constexpr quint8 LongestSkip = 0xFF;
constexpr quint8 NoExtraByte = 0xFF;
constexpr quint16 NewCreature = 97;
constexpr quint16 KnownCreature = 98;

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

} // namespace

TLocalWorldMap TLocalWorldMap::demoWorld()
{
    TLocalWorldMap map;
    for (int x = 88; x < 112; ++x) {
        for (int y = 90; y < 110; ++y) {
            map.setObjects({x, y, 7}, {Catalogue::GroundObject});
        }
    }
    for (int x = 105; x < 110; ++x) {
        for (int y = 92; y < 96; ++y) {
            map.setObjects({x, y, 6}, {Catalogue::GroundObject});
        }
    }
    for (const TCoordinate &torch : {TCoordinate(103, 100, 7), TCoordinate(94, 95, 7), TCoordinate(104, 106, 7),
                                      TCoordinate(107, 93, 6)}) {
        map.setObjects(torch, {Catalogue::GroundObject, Catalogue::AnimatedObject});
    }
    map.setObjects({97, 103, 7}, {Catalogue::GroundObject, Catalogue::ContainerObject});
    return map;
}

void TLocalWorldMap::setObjects(const TCoordinate &field, const QVector<quint16> &objects)
{
    m_Fields.insert(key(field), objects);
}

QVector<quint16> TLocalWorldMap::objectsOn(const TCoordinate &field) const
{
    return m_Fields.value(key(field));
}

bool TLocalWorldMap::isWalkable(const TCoordinate &field) const
{
    const QVector<quint16> objects = objectsOn(field);
    return !objects.isEmpty() && objects.first() == Catalogue::GroundObject &&
           !objects.contains(static_cast<quint16>(Catalogue::ContainerObject));
}

void TLocalWorldMap::writeArea(testsupport::TWire &wire, const shared::TMapAreaVolume &volume,
                               const QVector<TLocalCreature> &creatures, QSet<quint32> &knownCreatures) const
{
    const auto isDescribed = [&](const TCoordinate &field) {
        return m_Fields.contains(key(field)) || !creaturesOn(creatures, field).isEmpty();
    };
    const quint32 count = volume.getFieldCount();
    quint32 index = 0;
    while (index < count) {
        const TCoordinate field = volume.fieldCoordinate(index);
        if (isDescribed(field)) {
            wire.u16(0); // no environmental effect
            // Ground first, then the creatures, then what lies on the ground.
            const QVector<quint16> objects = objectsOn(field);
            if (!objects.isEmpty()) {
                writeObject(wire, objects.first());
            }
            for (const TLocalCreature *creature : creaturesOn(creatures, field)) {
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
        wire.u16(creature.m_OutfitType).u8(0).u8(0).u8(0).u8(0).u8(0);
    } else {
        wire.u16(0).u16(creature.m_LooksLikeObject);
    }
    wire.u16(0).u8(creature.m_LightIntensity).u8(creature.m_LightColour).u16(creature.m_Speed);
    wire.u8(0).u8(0); // skull, party
    if (!known) {
        wire.u8(0); // guild
    }
    wire.u8(creature.m_Type).u8(0).u8(0).u8(0).u16(0); // type, speech category, mark, inspection, helpers
    wire.u8(1); // unpassable
}

quint64 TLocalWorldMap::key(const TCoordinate &field)
{
    return (static_cast<quint64>(static_cast<quint32>(field.getX())) << 24) ^
           (static_cast<quint64>(static_cast<quint32>(field.getY())) << 8) ^ static_cast<quint64>(field.getZ() & 0xFF);
}

void TLocalWorldMap::writeObject(testsupport::TWire &wire, quint16 typeId) const
{
    wire.u16(typeId).u8(NoExtraByte);
    if (typeId == Catalogue::AnimatedObject) {
        wire.u8(0); // animation phase
    }
}

} // namespace velmo::tools
