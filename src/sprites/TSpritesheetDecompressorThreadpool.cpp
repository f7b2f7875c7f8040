#include "TSpritesheetDecompressorThreadpool.h"
#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace velmo::sprites {

void TSpritesheetDecompressorThreadpool::decompressSpritesheet(TSpritesheetID SpritesheetID,
                                                               TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    // The watcher lives on the asking thread, so its finished signal, and ours, arrive there.
    // It is owned by this decompressor so that one still running at shutdown is not leaked.
    auto *watcher = new QFutureWatcher<TSpritesheetPointer>(this);
    connect(
        watcher, &QFutureWatcher<TSpritesheetPointer>::finished, this,
        [this, watcher, SpritesheetID] {
            const TSpritesheetPointer image = watcher->result();
            // Deleted later: we are inside the watcher's own signal.
            watcher->deleteLater();
            Q_EMIT decompressingSpritesheetFinished(SpritesheetID, image);
        },
        Qt::DirectConnection);
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), &TSpritesheetDecompressor::decodeSpritesheet,
                                         pCompressedSpritesheet));
}

} // namespace velmo::sprites
