#pragma once
#include <QFuture>
#include "sprites/TSpritesheetDecompressor.h"
namespace velmo::sprites {

/// Decodes on Qt's global thread pool, whichever thread asks; the signal follows later, on the
/// decompressor's own thread.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT
public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompressSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet) override;

private:
    void watchDecoding(TSpritesheetID SpritesheetID, const QFuture<TSpritesheetPointer> &decoding);
};

} // namespace velmo::sprites
