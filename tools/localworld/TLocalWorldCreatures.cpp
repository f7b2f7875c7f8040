/*
 * Builds the list of creatures the local world starts with: the player, a neighbour, an NPC and
 * three monsters. makeCreature fills in what they share and makeDressedCreature adds colours and
 * addons for the two dressed people. startingCreatures then sets what differs, such as level,
 * looks or speed, on the single creature. Each call builds a new list and keeps no state.
 */
#include "TLocalWorldCreatures.h"
#include <utility>
#include "TLocalWorld.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;
using shared::TCoordinate;

TLocalCreature makeCreature(quint32 id, std::string name, TLocalCreature::EType type, const TCoordinate &position)
{
    TLocalCreature creature;
    creature.m_Id = id;
    creature.m_Name = std::move(name);
    creature.m_Type = type;
    creature.m_Position = position;
    // A default that callers replace: dressed creatures get the outfit with addons, monsters get
    // 0.
    creature.m_OutfitType = Catalogue::CreatureOutfit;
    return creature;
}

/// A creature in the outfit whose head, body, legs and feet take colours.
TLocalCreature makeDressedCreature(quint32 id, std::string name, const TCoordinate &position,
                                   const TLocalWorld::TOutfitColours &colours, quint8 addons)
{
    TLocalCreature creature = makeCreature(id, std::move(name), TLocalCreature::Player, position);
    creature.m_OutfitType = Catalogue::OutfitWithAddons;
    creature.m_Head = colours.m_Head;
    creature.m_Torso = colours.m_Torso;
    creature.m_Legs = colours.m_Legs;
    creature.m_Feet = colours.m_Feet;
    creature.m_Addons = addons;
    return creature;
}

} // namespace

QVector<TLocalCreature> startingCreatures(const std::string &playerName)
{
    QVector<TLocalCreature> creatures;
    creatures << makeDressedCreature(TLocalWorld::PlayerId, playerName, TLocalWorldMap::startField(),
                                     TLocalWorld::PlayerColours, 0);
    // last() is the creature just appended, so this must stay directly behind its own insertion.
    creatures.last().m_Level = TLocalWorld::PlayerLevel;
    // Fair hair, a red coat and a cape.
    creatures << makeDressedCreature(TLocalWorld::NeighbourId, "Mirela", {102, 96, 7}, {41, 94, 110, 115}, 2);
    creatures.last().m_Level = 12;
    creatures << makeCreature(TLocalWorld::NpcId, "Gorm", TLocalCreature::Npc, {97, 98, 7});
    // Monsters look like things of the world, so that each kind of creature is told apart at a glance.
    const struct
    {
        const char *m_Name;
        TCoordinate m_Position;
        quint16 m_Looks;
    } monsters[] = {{"Slime", {93, 104, 7}, Catalogue::LiquidPoolObject},
                    {"Slime", {106, 103, 7}, Catalogue::LiquidPoolObject},
                    {"Mimic", {100, 106, 7}, Catalogue::ContainerObject}};
    // Monsters are numbered upwards in table order, so the three get FirstMonsterId, then that
    // plus 1 and plus 2; a new row in front shifts the ids of those behind it.
    quint32 id = TLocalWorld::FirstMonsterId;
    for (const auto &monster : monsters) {
        TLocalCreature creature = makeCreature(id++, monster.m_Name, TLocalCreature::Monster, monster.m_Position);
        creature.m_OutfitType = 0;
        creature.m_LooksLikeObject = monster.m_Looks;
        creature.m_Speed = 120;
        creatures << creature;
    }
    return creatures;
}

} // namespace velmo::tools
