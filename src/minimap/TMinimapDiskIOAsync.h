#pragma once
#include <memory>
#include "minimap/TMinimapDiskIO.h"
class QThreadPool;
namespace velmo::minimap {

/// The minimap's disk I/O on a pool of exactly one thread of its own: disk work never blocks
/// the frame, and requests run strictly in the order they were made, so a tile saved and then
/// needed again is read only after its save has been written.
class TMinimapDiskIOAsync : public TMinimapDiskIO
{
    Q_OBJECT
public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper,
                                 QObject *parent = nullptr);
    ~TMinimapDiskIOAsync() override;

    void loadTile(const TMinimapTileID &TileID) override;
    void saveTile(std::shared_ptr<TMinimapTile> pTile) override;
    void loadMinimapMarkerFileContent() override;
    void saveMinimapMarkerFileContent(
        std::shared_ptr<velmo::protobuf::minimap::MinimapMarkerFileContent> pFileContent) override;
    void waitForPendingOperations() override;

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
};

} // namespace velmo::minimap
