#pragma once
#include <string>
#include <QVector>
#include "TLocalWorld.h"
#include "TLocalWorldMap.h"

namespace velmo::tools {

/// The world's people as it starts: the player under the name of the character that entered,
/// the neighbour, the NPC and the monsters, each on its home field.
QVector<TLocalCreature> startingCreatures(const std::string &playerName = TLocalWorld::Character);

} // namespace velmo::tools
