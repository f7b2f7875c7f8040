#pragma once
#include <string>
#include <QHash>
#include <QRect>
#include <QSet>
#include <QString>
#include <QVector>
#include "shared/TCoordinate.h"
#include "shared/TMapAreaVolume.h"
namespace velmo::testsupport {
class TWire;
}
namespace velmo::tools {

/// A creature of the local world as the server knows it.
struct TLocalCreature
{
    enum EType : quint8
    {
        Player = 0,
        Monster = 1,
        Npc = 2,
    };

    quint32 m_Id = 0;
    std::string m_Name;
    EType m_Type = Monster;
    shared::TCoordinate m_Position;
    quint8 m_Direction = 2; ///< 0 north, 1 east, 2 south, 3 west
    quint16 m_OutfitType = 0;
    /// Outfit colour indices of the head, body, legs and feet, and the addon bits.
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Feet = 0;
    quint8 m_Addons = 0;
    quint16 m_LooksLikeObject = 0; ///< with outfit type 0: drawn as this object type
    quint8 m_LightIntensity = 0;
    quint8 m_LightColour = 0;
    quint16 m_Speed = 220;
    quint16 m_Level = 0; ///< of a player's character; 0 for the others
};

/// The fields of the local world: ground and what lies on it, on the surface floor and one
/// floor above. Writes areas of it in the server's field order, with the creatures on them.
class TLocalWorldMap
{
public:
    /// The demo world: a meadow around the start field with torches, a cobbled road across it
    /// to the south, a dug garden to the west, the wall of a ruin to the north-west, and a raised
    /// terrace one floor up to the north-east. Grass reaches over the road's and the garden's edges.
    static TLocalWorldMap demoWorld();

    static shared::TCoordinate startField() { return {100, 100, 7}; }

    void setObjects(const shared::TCoordinate &field, const QVector<quint16> &objects);
    /// Puts the object on top of what lies on the field.
    void addObject(const shared::TCoordinate &field, quint32 typeId);
    QVector<quint16> objectsOn(const shared::TCoordinate &field) const;
    /// Ground and nothing that blocks; creatures are the caller's to check.
    bool isWalkable(const shared::TCoordinate &field) const;
    int fieldCount() const { return m_Fields.size(); }

    /// Writes every field of the volume: described fields with their objects and creatures,
    /// runs of empty fields as skips. A creature goes out whole the first time the client sees
    /// it and by its id afterwards; `knownCreatures` holds the ids the client has seen.
    void writeArea(testsupport::TWire &wire, const shared::TMapAreaVolume &volume,
                   const QVector<TLocalCreature> &creatures, QSet<quint32> &knownCreatures) const;

    /// An object as it lies on a field or in a container: its type and the bytes its kind needs.
    static void writeObject(testsupport::TWire &wire, quint16 typeId);
    /// A creature as a new one (97) or one the client knows (98).
    static void writeCreature(testsupport::TWire &wire, const TLocalCreature &creature, bool known);

    /// Lays the ground borders where grass meets another ground within the area, on the other
    /// ground's fields: an edge for every side with grass, a corner where only the diagonal has it.
    void addGrassEdges(const QRect &area, int floor);

private:
    static quint64 key(const shared::TCoordinate &field);
    bool isGrass(const shared::TCoordinate &field) const;

    QHash<quint64, QVector<quint16>> m_Fields;
};

} // namespace velmo::tools
