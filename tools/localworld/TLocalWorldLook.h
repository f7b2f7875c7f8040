#pragma once
#include <QByteArray>
#include <QtGlobal>
namespace velmo::tools {
struct TLocalCreature;

/// What the player sees on a look at a thing or a creature of the local world.
class TLocalWorldLook
{
public:
    static QByteArray ofObject(quint16 typeId);
    /// `isPlayer`: the creature is the one the player plays.
    static QByteArray ofCreature(const TLocalCreature &creature, bool isPlayer);
};

} // namespace velmo::tools
