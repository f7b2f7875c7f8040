#pragma once
#include <functional>
#include <memory>
#include <vector>
#include <QObject>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
namespace velmo::worldmap {
class TWorldMapStorage;

/// Remembers one yes/no question of the world-map storage for every field of its stored volume,
/// so that the renderer, which asks it of every visible field in every frame, does not search
/// the field map each time. The storage's signals keep it right: a new volume invalidates every
/// answer, a changed field is asked again at once. Callable itself as the predicate it caches.
class TCacheForWorldmapStorageLookupMembers : public QObject, public std::function<bool(const TWorldMapCoordinate &)>
{
    Q_OBJECT
public:
    using TQuery = std::function<bool(const TWorldMapCoordinate &)>;

    /// Query is a member of the storage bound to it, such as its hasGround.
    TCacheForWorldmapStorageLookupMembers(std::shared_ptr<TWorldMapStorage> pWorldMapStorage, TQuery Query);

    /// False outside the cached volume; the query runs at most once per field and volume.
    bool lookup(const TWorldMapCoordinate &Coordinate);

public Q_SLOTS:
    void onStoredVolumeChanged(const velmo::worldmap::TWorldMapCuboid &NewStoredVolume);
    void onFieldChanged(const velmo::worldmap::TWorldMapCoordinate &Coordinate);

private:
    /// -1 for a coordinate outside the volume.
    std::ptrdiff_t indexOf(const TWorldMapCoordinate &Coordinate) const;
    bool evaluate(const TWorldMapCoordinate &Coordinate, std::size_t Index);

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    TQuery m_Query;
    TWorldMapCuboid m_CachedVolume;
    std::vector<bool> m_Results;
    std::vector<bool> m_Valid;
};

} // namespace velmo::worldmap
