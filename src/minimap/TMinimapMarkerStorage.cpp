/*
 * Keeps the markers in a map ordered by coordinate and decides when they go to disk. setMarker and
 * removeMarker end in markChanged, which sets the unsaved flag and asks for a delayed callback;
 * that callback saves the whole map, but only once the initial load is over. The load ends through
 * setMarkersFromMinimapMarkerFile or onMinimapMarkerFileUnavailable, and both lead to
 * finishInitialLoad. Saving only emits the content in a signal and leaves the writing to the
 * receiver.
 */
#include "TMinimapMarkerStorage.h"
#include <limits>
#include "minimap/MinimapMetaTypes.h"
#include "minimap/TMinimapVisibleArea.h"

namespace velmo::minimap {
namespace {

using velmo::protobuf::minimap::MinimapMarker;
using velmo::protobuf::minimap::MinimapMarkerFileContent;

TMinimapMarker markerFromFile(const MinimapMarker &Entry)
{
    const auto &position = Entry.position();
    // saveMarkers stores coordinates as unsigned 32-bit numbers; these casts turn them back, so a
    // -1 kept as 4294967295 is read as -1 again.
    return {{static_cast<qint32>(position.x()), static_cast<qint32>(position.y()), static_cast<qint32>(position.z())},
            static_cast<quint8>(Entry.symbol_id() & 0xFF),
            QString::fromStdString(Entry.description()),
            QDateTime::fromMSecsSinceEpoch(Entry.last_modified(), Qt::UTC)};
}

} // namespace

TMinimapMarkerStorage::TMinimapMarkerStorage(QObject *parent) : QObject(parent)
{
    registerMinimapMetaTypes();
}

std::shared_ptr<TMinimapMarker> TMinimapMarkerStorage::marker(const worldmap::TWorldMapCoordinate &Field) const
{
    const auto entry = m_Markers.find(Field);
    return entry == m_Markers.end() ? nullptr : entry->second;
}

void TMinimapMarkerStorage::setMarker(const TMinimapMarker &Marker)
{
    // A new object takes the place of the old one, so a marker handed out earlier keeps its former
    // content.
    m_Markers[Marker.m_Coordinate] = std::make_shared<TMinimapMarker>(Marker);
    markChanged();
}

void TMinimapMarkerStorage::removeMarker(const worldmap::TWorldMapCoordinate &Field)
{
    // Erasing a field without a marker changes nothing in the map, yet still counts as a change
    // and leads to a save.
    m_Markers.erase(Field);
    markChanged();
}

const TMinimapMarkerStorage::TMarkerMap &TMinimapMarkerStorage::markers() const
{
    return m_Markers;
}

std::vector<std::shared_ptr<TMinimapMarker>> TMinimapMarkerStorage::markersInArea(const TMinimapVisibleArea &Area) const
{
    // The map is ordered by x first: only the columns near the area are visited, so dragging
    // the minimap stays cheap however many markers the player has.
    const worldmap::TWorldMapCoordinate topLeft = Area.topLeft();
    // With the margin of 5, a left edge at 100 and a width of 20, columns 95 to 125 are visited.
    // This only narrows the search: isNearVisibleArea has the last word on each marker.
    const qint32 firstX = topLeft.getX() - TMinimapVisibleArea::NearMargin;
    const qint32 lastX = topLeft.getX() + Area.extent().getX() + TMinimapVisibleArea::NearMargin;
    std::vector<std::shared_ptr<TMinimapMarker>> near;
    const auto lowest = std::numeric_limits<qint32>::min();
    // The lowest y and z make this key sort before any other in column firstX, so no marker of
    // that column is skipped.
    for (auto it = m_Markers.lower_bound({firstX, lowest, lowest}); it != m_Markers.end() && it->first.getX() <= lastX;
         ++it) {
        if (Area.isNearVisibleArea(it->first)) {
            near.push_back(it->second);
        }
    }
    return near;
}

void TMinimapMarkerStorage::saveMarkers()
{
    auto content = std::make_shared<MinimapMarkerFileContent>();
    for (const auto &entry : m_Markers) {
        const TMinimapMarker &marker = *entry.second;
        MinimapMarker *saved = content->add_markers();
        saved->mutable_position()->set_x(static_cast<quint32>(marker.m_Coordinate.getX()));
        saved->mutable_position()->set_y(static_cast<quint32>(marker.m_Coordinate.getY()));
        saved->mutable_position()->set_z(static_cast<quint32>(marker.m_Coordinate.getZ()));
        saved->set_symbol_id(marker.m_SymbolId);
        saved->set_description(marker.m_Description.toStdString());
        saved->set_last_modified(marker.m_LastModified.toMSecsSinceEpoch());
    }
    // Cleared before the signal goes out, so that a change made while it is being handled sets the
    // flag again and is not lost.
    m_HasUnsavedChanges = false;
    Q_EMIT startSavingMinimapMarkerFileContentToDisk(content);
}

bool TMinimapMarkerStorage::hasUnsavedChanges() const
{
    return m_HasUnsavedChanges;
}

void TMinimapMarkerStorage::onDelayedCallback()
{
    // Until the file has been read, a save would replace markers we have not seen yet; the
    // changes are saved together with the file's markers once they are in.
    if (m_HasUnsavedChanges && m_InitialLoadFinished) {
        saveMarkers();
    }
}

void TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile(velmo::protobuf::minimap::MinimapMarkerFileContent FileContent)
{
    TMarkerMap loaded;
    for (const MinimapMarker &entry : FileContent.markers()) {
        const TMinimapMarker marker = markerFromFile(entry);
        // When the file names a field more than once, its last entry wins.
        loaded[marker.m_Coordinate] = std::make_shared<TMinimapMarker>(marker);
    }
    for (auto &entry : loaded) {
        m_Markers[entry.first] = std::move(entry.second);
    }
    // Emitted directly instead of through markChanged: what has just come from the file is no
    // reason to write it again.
    Q_EMIT markersChanged();
    finishInitialLoad();
}

void TMinimapMarkerStorage::onMinimapMarkerFileUnavailable()
{
    finishInitialLoad();
}

void TMinimapMarkerStorage::markChanged()
{
    m_HasUnsavedChanges = true;
    Q_EMIT requestDelayedCallback();
    Q_EMIT markersChanged();
}

void TMinimapMarkerStorage::finishInitialLoad()
{
    if (m_InitialLoadFinished) {
        return;
    }
    m_InitialLoadFinished = true;
    // onDelayedCallback ignored the callbacks that came before the load was over, so early changes
    // need a new request or they would wait for the next change.
    if (m_HasUnsavedChanges) {
        Q_EMIT requestDelayedCallback();
    }
}

} // namespace velmo::minimap
