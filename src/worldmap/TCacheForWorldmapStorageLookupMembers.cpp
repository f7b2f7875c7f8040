/*
 * Stores one answer per field in two bit vectors of equal length: m_Results holds the answers,
 * m_Valid says which of them count. The constructor sizes both for the current volume and then
 * follows the storage's signals. lookup and onFieldChanged find their entry through indexOf, and
 * both write it through evaluate, so an answer and its valid mark are set together.
 */
#include "TCacheForWorldmapStorageLookupMembers.h"
#include "worldmap/TWorldMapStorage.h"

namespace velmo::worldmap {
namespace {

std::size_t fieldCount(const TWorldMapCuboid &Volume)
{
    const TWorldMapExtent extent = Volume.getExtent();
    // An empty volume (a zero or negative side) has no entries, not a wrapped-round size.
    if (extent.getX() <= 0 || extent.getY() <= 0 || extent.getZ() <= 0)
        return 0;
    return static_cast<std::size_t>(extent.getX()) * static_cast<std::size_t>(extent.getY()) *
           static_cast<std::size_t>(extent.getZ());
}

} // namespace

// The base functor captures this, so a copy taken as a plain std::function still calls into this
// object and must not outlive it.
TCacheForWorldmapStorageLookupMembers::TCacheForWorldmapStorageLookupMembers(
    std::shared_ptr<TWorldMapStorage> pWorldMapStorage, TQuery Query)
    : std::function<bool(const TWorldMapCoordinate &)>(
          [this](const TWorldMapCoordinate &Coordinate) { return lookup(Coordinate); }),
      m_pWorldMapStorage(std::move(pWorldMapStorage)), m_Query(std::move(Query))
{
    // The signal reports only later changes; without this first call the vectors would be empty
    // and lookup would answer false everywhere.
    onStoredVolumeChanged(m_pWorldMapStorage->getStoredVolume());
    connect(m_pWorldMapStorage.get(), &TWorldMapStorage::storedVolumeHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::onStoredVolumeChanged);
    connect(m_pWorldMapStorage.get(), &TWorldMapStorage::informationAtWorldMapCoordinateHasChanged, this,
            &TCacheForWorldmapStorageLookupMembers::onFieldChanged);
}

void TCacheForWorldmapStorageLookupMembers::onStoredVolumeChanged(const TWorldMapCuboid &NewStoredVolume)
{
    m_CachedVolume = NewStoredVolume;
    const std::size_t count = fieldCount(NewStoredVolume);
    if (count != m_Results.size())
        m_Results.resize(count);
    // The old results stay in place but count for nothing until asked again.
    m_Valid.assign(count, false);
}

void TCacheForWorldmapStorageLookupMembers::onFieldChanged(const TWorldMapCoordinate &Coordinate)
{
    // A change outside the cached volume has no entry and is ignored.
    const std::ptrdiff_t index = indexOf(Coordinate);
    if (index >= 0)
        evaluate(Coordinate, static_cast<std::size_t>(index));
}

bool TCacheForWorldmapStorageLookupMembers::evaluate(const TWorldMapCoordinate &Coordinate, std::size_t Index)
{
    const bool result = m_Query(Coordinate);
    m_Results[Index] = result;
    m_Valid[Index] = true;
    return result;
}

} // namespace velmo::worldmap
