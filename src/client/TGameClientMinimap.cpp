#include "TGameClient.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include "minimap/TMinimapDiskIO.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerGameActionHandler.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"

// The client's minimap: one tile and one marker storage for the client's whole run, read from
// and written to disk on the disk I/O's thread, lent to the current session, saved before the
// client closes or hands over to the launcher.

namespace velmo::client {

void TGameClient::createMinimapStorages()
{
    m_pMinimapTileStorage = std::make_shared<minimap::TMinimapTileStorage>();
    m_pMinimapMarkerStorage = std::make_shared<minimap::TMinimapMarkerStorage>();
    m_pMinimapDiskIO = std::make_shared<minimap::TMinimapDiskIOAsync>(m_pFileSystemHelper);
    m_pMinimapMarkerGameActionHandler =
        std::make_shared<minimap::TMinimapMarkerGameActionHandler>(m_pMinimapMarkerStorage);

    // Single shot at 0 ms: every marker change of one event-loop turn ends in one save.
    m_MinimapMarkerTimer.setSingleShot(true);
    m_MinimapMarkerTimer.setInterval(0);
    connect(m_pMinimapMarkerStorage.get(), &minimap::TMinimapMarkerStorage::requestDelayedCallback,
            &m_MinimapMarkerTimer, qOverload<>(&QTimer::start));
    connect(&m_MinimapMarkerTimer, &QTimer::timeout, m_pMinimapMarkerStorage.get(),
            &minimap::TMinimapMarkerStorage::onDelayedCallback);
    connect(m_pMinimapMarkerStorage.get(), &minimap::TMinimapMarkerStorage::startSavingMinimapMarkerFileContentToDisk,
            m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::saveMinimapMarkerFileContent);
    connect(m_pMinimapTileStorage.get(), &minimap::TMinimapTileStorage::startLoadingMinimapTileFromDisk,
            m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::loadTile);
    connect(m_pMinimapTileStorage.get(), &minimap::TMinimapTileStorage::startSavingMinimapTileToDisk,
            m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::saveTile);
    // Queued: the merge of a tile from disk runs in a later turn of the event loop.
    connect(m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::loadingMinimapTileSucceeded,
            m_pMinimapTileStorage.get(), &minimap::TMinimapTileStorage::loadingMinimapTileSucceeded,
            Qt::QueuedConnection);
    connect(m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::loadingMinimapTileFailed, m_pMinimapTileStorage.get(),
            &minimap::TMinimapTileStorage::loadingMinimapTileFailed);
    connect(m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::loadingMinimapMarkersSucceeded,
            m_pMinimapMarkerStorage.get(), &minimap::TMinimapMarkerStorage::setMarkersFromMinimapMarkerFile);
    connect(m_pMinimapDiskIO.get(), &minimap::TMinimapDiskIO::loadingMinimapMarkersFailed,
            m_pMinimapMarkerStorage.get(), &minimap::TMinimapMarkerStorage::onMinimapMarkerFileUnavailable);
    m_pMinimapDiskIO->loadMinimapMarkerFileContent();
}

void TGameClient::handMinimapStoragesTo(game::IGameSession &session, bool isCurrent)
{
    // A session gets the storages once. Where the game window has a minimap panel, the panel
    // has handed them over with the session already; without one (the benchmark screen) the
    // client does. Taking them back from a released session is the client's alone.
    const bool panelHandsThemOver = m_pSidebarPanelsManager && m_pSidebarPanelsManager->getMinimapController();
    if (!m_pMinimapTileStorage || (isCurrent && panelHandsThemOver)) {
        return;
    }
    session.setMinimapStorages(isCurrent ? m_pMinimapTileStorage : nullptr,
                               isCurrent ? m_pMinimapMarkerStorage : nullptr);
    // The tile storage reads the fields of the current session's map.
    m_pMinimapTileStorage->setWorldMapStorage(isCurrent ? session.getWorldMapStorage() : nullptr);
}

void TGameClient::saveMinimapAndWait()
{
    if (m_pMinimapTileStorage) {
        if (!m_pMinimapMarkerStorage->isInitialLoadFinished()) {
            // The marker file's first read is handed over in a turn of the event loop that a
            // closing client does not reach: read it here, so that the markers set meanwhile
            // are written together with the file's and none is lost.
            m_pMinimapDiskIO->waitForPendingOperations();
            if (const auto pContent = m_pMinimapDiskIO->synchronouslyLoadMinimapMarkerFileContentFromDiskIfPossible()) {
                m_pMinimapMarkerStorage->setMarkersFromMinimapMarkerFile(*pContent);
            } else {
                m_pMinimapMarkerStorage->onMinimapMarkerFileUnavailable();
            }
        }
        // Marker changes of this very turn would otherwise wait for a timer that never fires.
        m_pMinimapMarkerStorage->onDelayedCallback();
        m_pMinimapTileStorage->saveAllTilesToDisk();
        m_pMinimapDiskIO->waitForPendingOperations();
    }
}

} // namespace velmo::client
