/*
 * Turns the base class's blocking file operations into queued tasks on a pool of one thread. A
 * load goes through runWithResult: the work runs on the pool thread, a future watcher notices its
 * end, and the outcome leaves as a success or failure signal on the thread this object lives in. A
 * save is queued without a watcher, so nothing here reports its end.
 */
#include "TMinimapDiskIOAsync.h"
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include "minimap/MinimapLogging.h"

namespace velmo::minimap {
namespace {

using velmo::protobuf::minimap::MinimapMarkerFileContent;

/// Runs the work on the pool and hands its result to `Finish` on this object's thread.
template <typename TResult, typename TWork, typename TFinish>
void runWithResult(QThreadPool *Pool, QObject *Context, TWork Work, TFinish Finish)
{
    auto *watcher = new QFutureWatcher<TResult>();
    // Connected before setFuture, so that work which ends at once cannot finish unnoticed. Context
    // as the receiver makes the lambda run on that object's thread.
    QObject::connect(watcher, &QFutureWatcher<TResult>::finished, Context, [watcher, Finish] {
        // Starts out empty, so work that threw hands Finish a null pointer, which both loads
        // report as a failure.
        TResult result{};
        try {
            result = watcher->result();
        } catch (const std::exception &error) { // anything the work let escape, rethrown here
            qCWarning(lcMinimap) << "Minimap disk work failed:" << error.what();
        }
        // The watcher is still emitting its own signal here, so it may only be deleted later, from
        // the event loop.
        watcher->deleteLater();
        Finish(result);
    });
    watcher->setFuture(QtConcurrent::run(Pool, Work));
}

} // namespace

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<shared::TVelmoFileSystemHelper> pFileSystemHelper,
                                         QObject *parent)
    : TMinimapDiskIO(std::move(pFileSystemHelper), parent), m_pThreadPool(std::make_shared<QThreadPool>())
{
    m_pThreadPool->setMaxThreadCount(1);
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    // The tasks use this object; none may outlive it.
    m_pThreadPool->waitForDone();
}

void TMinimapDiskIOAsync::loadTile(const TMinimapTileID &TileID)
{
    runWithResult<std::shared_ptr<TMinimapTile>>(
        m_pThreadPool.get(), this, [this, TileID] { return synchronouslyLoadTileFromFileSystemIfPossible(TileID); },
        [this, TileID](const std::shared_ptr<TMinimapTile> &pTile) {
            if (pTile) {
                Q_EMIT loadingMinimapTileSucceeded(*pTile);
            } else {
                Q_EMIT loadingMinimapTileFailed(TileID);
            }
        });
}

void TMinimapDiskIOAsync::saveTile(std::shared_ptr<TMinimapTile> pTile)
{
    // The task holds the tile until it is written; the storage has already let go of it.
    QtConcurrent::run(m_pThreadPool.get(), [this, pTile] { synchronouslySaveTileToFileSystemIfPossible(*pTile); });
}

void TMinimapDiskIOAsync::loadMinimapMarkerFileContent()
{
    runWithResult<std::shared_ptr<MinimapMarkerFileContent>>(
        m_pThreadPool.get(), this, [this] { return synchronouslyLoadMinimapMarkerFileContentFromDiskIfPossible(); },
        [this](const std::shared_ptr<MinimapMarkerFileContent> &pContent) {
            if (pContent) {
                Q_EMIT loadingMinimapMarkersSucceeded(*pContent);
            } else {
                Q_EMIT loadingMinimapMarkersFailed();
            }
        });
}

void TMinimapDiskIOAsync::saveMinimapMarkerFileContent(std::shared_ptr<MinimapMarkerFileContent> pFileContent)
{
    // The lambda shares ownership of the content, so it lives until the task has run, whatever the
    // caller does with its pointer.
    QtConcurrent::run(m_pThreadPool.get(),
                      [this, pFileContent] { synchronouslySaveMinimapMarkerFileContentToDiskIfPossible(*pFileContent); });
}

void TMinimapDiskIOAsync::waitForPendingOperations()
{
    // Covers the work on the pool only: the signals of loads that have just finished still need
    // the event loop to be delivered.
    m_pThreadPool->waitForDone();
}

} // namespace velmo::minimap
