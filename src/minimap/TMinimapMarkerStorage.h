#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QObject>
#include "minimap/MinimapMarkerFile.h"
#include "minimap/TMinimapMarker.h"
namespace velmo::minimap {
class TMinimapVisibleArea;

/// Every minimap marker of the client, at most one per field. Changes are saved in a later
/// turn of the event loop (requestDelayedCallback starts the client's zero-interval timer, whose
/// timeout calls onDelayedCallback), so any number of changes in one turn write the file once.
/// No save happens before the marker file has been read, so that markers set early never
/// replace the file's.
class TMinimapMarkerStorage : public QObject
{
    Q_OBJECT
public:
    using TMarkerMap = std::map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarker>>;

    explicit TMinimapMarkerStorage(QObject *parent = nullptr);

    /// Empty when the field has no marker.
    virtual std::shared_ptr<TMinimapMarker> marker(const worldmap::TWorldMapCoordinate &Field) const;
    /// Replaces any marker of the field.
    virtual void setMarker(const TMinimapMarker &Marker);
    virtual void removeMarker(const worldmap::TWorldMapCoordinate &Field);
    virtual const TMarkerMap &markers() const;
    /// The markers near the area (on its floor, at most 5 fields outside), in coordinate order.
    virtual std::vector<std::shared_ptr<TMinimapMarker>> markersInArea(const TMinimapVisibleArea &Area) const;
    /// Hands the content of every marker, in map order, to the disk.
    virtual void saveMarkers();
    virtual bool hasUnsavedChanges() const;
    /// The marker file's first read has come in, or has failed: changes may be saved.
    bool isInitialLoadFinished() const { return m_InitialLoadFinished; }

public Q_SLOTS:
    virtual void onDelayedCallback();
    /// The file's markers replace the stored ones on their fields; the others stay.
    virtual void setMarkersFromMinimapMarkerFile(velmo::protobuf::minimap::MinimapMarkerFileContent FileContent);
    /// The marker file could not be read at all: changes may be saved from now on.
    virtual void onMinimapMarkerFileUnavailable();

Q_SIGNALS:
    void requestDelayedCallback();
    void markersChanged();
    void startSavingMinimapMarkerFileContentToDisk(
        std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent> pFileContent);

private:
    void markChanged();
    void finishInitialLoad();

    TMarkerMap m_Markers;
    bool m_HasUnsavedChanges = false;
    bool m_InitialLoadFinished = false;
};

} // namespace velmo::minimap
