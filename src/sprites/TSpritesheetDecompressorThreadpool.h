#pragma once
#include <memory>
#include <QFuture>
#include "shared/TCancellation.h"
#include "sprites/TSpritesheetDecompressor.h"
namespace velmo::sprites {

/// Decodes on Qt's global thread pool, whichever thread asks; the signal follows later, on the
/// decompressor's own thread.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT
public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;
    /// Cancels, as cancelDecoding().
    ~TSpritesheetDecompressorThreadpool() override;

    void decompressSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet) override;

    /// For the client's exit, which waits for the pool: the decodes that run end at once (a
    /// ZPAQ program's run that cannot be stopped goes on alone, see decodeZpaq), those that wait
    /// for memory or have not begun end without decoding, and later requests start nothing.
    /// Their sheets are not reported.
    void cancelDecoding();

private:
    void watchDecoding(TSpritesheetID SpritesheetID, const QFuture<TSpritesheetPointer> &decoding);

    /// Shared with the decodes, which may outlive us on the pool.
    const std::shared_ptr<shared::TCancellation> m_pCancellation = std::make_shared<shared::TCancellation>();
};

} // namespace velmo::sprites
