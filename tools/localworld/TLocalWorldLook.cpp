/*
 * Gives the sentence a player reads on looking at an object or a creature. Objects are looked up
 * by type in a fixed table, with a general answer for types that have no entry; creature texts are
 * put together from name, type and level. Nothing is stored between calls.
 */
#include "TLocalWorldLook.h"
#include "TLocalWorldMap.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"

namespace velmo::tools {
namespace {

using Catalogue = TSyntheticAppearanceCatalogue;

struct TDescription
{
    quint32 m_TypeId;
    const char *m_Text;
};

constexpr TDescription Descriptions[] = {
    {Catalogue::GroundObject, "You see grass."},
    {Catalogue::StoneGroundObject, "You see a cobbled road."},
    {Catalogue::DirtGroundObject, "You see dug earth."},
    {Catalogue::WallObject, "You see a stone wall. It is all that is left of an old house."},
    {Catalogue::AnimatedObject, "You see a burning torch."},
    {Catalogue::ContainerObject, "You see a clay pot. Something rattles inside."},
    {Catalogue::TutorialKnifeObject, "You see a knife."},
    {Catalogue::WritableObject, "You see a book. Its pages are empty."},
    {Catalogue::LiquidContainerObject, "You see an empty flask."},
};

} // namespace

QByteArray TLocalWorldLook::ofObject(quint16 typeId)
{
    // The borders of the grass look like the grass they belong to.
    if (typeId >= Catalogue::FirstGrassEdgeObject && typeId < Catalogue::FirstGrassEdgeObject + 8) {
        // Rewrites the local copy so that the eight border types, the first up to the first plus
        // 7, share the grass entry below.
        typeId = Catalogue::GroundObject;
    }
    for (const TDescription &description : Descriptions) {
        if (description.m_TypeId == typeId) {
            return description.m_Text;
        }
    }
    return "You see nothing special.";
}

QByteArray TLocalWorldLook::ofCreature(const TLocalCreature &creature, bool isPlayer)
{
    const QByteArray name = QByteArray::fromStdString(creature.m_Name);
    // Tested before the type, since the player's own creature is of type Player too and would
    // otherwise be described by name and level.
    if (isPlayer) {
        return "You see yourself.";
    }
    switch (creature.m_Type) {
    case TLocalCreature::Player:
        return "You see " + name + " (Level " + QByteArray::number(creature.m_Level) + ").";
    case TLocalCreature::Npc:
        return "You see " + name + ". He sells nothing, but knows a lot about torches.";
    default:
        // A monster's name serves as a common noun here: "Slime" becomes "You see a slime."
        return "You see a " + name.toLower() + ".";
    }
}

} // namespace velmo::tools
