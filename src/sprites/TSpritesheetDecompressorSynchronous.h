#pragma once
#include "sprites/TSpritesheetDecompressor.h"
namespace velmo::sprites {

/// Decodes on the calling thread; the signal comes before decompressSpritesheet returns.
class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor
{
    Q_OBJECT
public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompressSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet) override;
};

} // namespace velmo::sprites
