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
    /// Inline: the light map asks it several times for every field of every frame.
    bool lookup(const TWorldMapCoordinate &Coordinate)
    {
        const std::ptrdiff_t index = indexOf(Coordinate);
        if (index < 0)
            return false;
        const auto entry = static_cast<std::size_t>(index);
        if (!m_Valid[entry])
            return evaluate(Coordinate, entry);
        return m_Results[entry];
    }

public Q_SLOTS:
    void onStoredVolumeChanged(const velmo::worldmap::TWorldMapCuboid &NewStoredVolume);
    void onFieldChanged(const velmo::worldmap::TWorldMapCoordinate &Coordinate);

private:
    /// -1 for a coordinate outside the volume. The coordinate is projected onto the volume's top
    /// floor, where the volume is a box.
    std::ptrdiff_t indexOf(const TWorldMapCoordinate &Coordinate) const
    {
        const qint32 floor = Coordinate.getZ() - m_CachedVolume.getOrigin().getZ();
        const qint32 column = Coordinate.getX() + floor - m_CachedVolume.getOrigin().getX();
        const qint32 row = Coordinate.getY() + floor - m_CachedVolume.getOrigin().getY();
        const TWorldMapExtent extent = m_CachedVolume.getExtent();
        if (m_Valid.empty() || column < 0 || column >= extent.getX() || row < 0 || row >= extent.getY() ||
            floor < 0 || floor >= extent.getZ())
            return -1;
        return (static_cast<std::ptrdiff_t>(extent.getY()) * floor + row) * extent.getX() + column;
    }
    bool evaluate(const TWorldMapCoordinate &Coordinate, std::size_t Index);

    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
    TQuery m_Query;
    TWorldMapCuboid m_CachedVolume;
    std::vector<bool> m_Results;
    std::vector<bool> m_Valid;
};

} // namespace velmo::worldmap
