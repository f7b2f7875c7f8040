#pragma once
#include <QtGlobal>
namespace velmo::worldmap {

/// Which creatures the map shows: the creature storage keeps the mark, the map handler sets
/// and clears it as map messages arrive.
class IWorldMapCreatureRegistry
{
public:
    virtual ~IWorldMapCreatureRegistry() = default;
    /// The creature stays known but is no longer on the map.
    virtual void unmarkCreatureOnMap(quint32 id) = 0;
    virtual void unmarkAllCreaturesOnMap() = 0;
};

} // namespace velmo::worldmap
