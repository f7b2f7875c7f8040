#include "TSpritesheetDecompressorThreadpool.h"
#include <QFutureWatcher>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace velmo::sprites {

TSpritesheetDecompressorThreadpool::~TSpritesheetDecompressorThreadpool()
{
    cancelDecoding();
}

void TSpritesheetDecompressorThreadpool::cancelDecoding()
{
    m_pCancellation->cancel();
}

void TSpritesheetDecompressorThreadpool::decompressSpritesheet(TSpritesheetID SpritesheetID,
                                                               TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    if (m_pCancellation->isCancelled()) {
        return;
    }
    const QFuture<TSpritesheetPointer> decoding = QtConcurrent::run(
        QThreadPool::globalInstance(),
        [pCompressedSpritesheet, maxFileBytes = maxFileBytes(), pCancellation = m_pCancellation] {
            return decodeSpritesheet(pCompressedSpritesheet, maxFileBytes, pCancellation.get());
        });
    if (QThread::currentThread() == thread()) {
        watchDecoding(SpritesheetID, decoding);
        return;
    }
    // The render thread of a threaded render loop asks too. A watcher made there could not be
    // our child (Qt refuses a parent in another thread), so it is made on our thread. Should
    // we be gone before that, the call is dropped with us and the decoded sheet with it.
    QMetaObject::invokeMethod(
        this, [this, SpritesheetID, decoding] { watchDecoding(SpritesheetID, decoding); }, Qt::QueuedConnection);
}

void TSpritesheetDecompressorThreadpool::watchDecoding(TSpritesheetID SpritesheetID,
                                                       const QFuture<TSpritesheetPointer> &decoding)
{
    // Our child, so that one still running at shutdown is not leaked. A decoding that ended
    // before it is watched still reports its end.
    auto *watcher = new QFutureWatcher<TSpritesheetPointer>(this);
    connect(
        watcher, &QFutureWatcher<TSpritesheetPointer>::finished, this,
        [this, watcher, SpritesheetID] {
            const TSpritesheetPointer image = watcher->result();
            // Deleted later: we are inside the watcher's own signal.
            watcher->deleteLater();
            // A cancelled decode's null image is no fault of the sheet's.
            if (!m_pCancellation->isCancelled()) {
                Q_EMIT decompressingSpritesheetFinished(SpritesheetID, image);
            }
        },
        Qt::DirectConnection);
    watcher->setFuture(decoding);
}

} // namespace velmo::sprites
