#pragma once
#include "sprites/TSpritesheetDecompressor.h"
namespace velmo::sprites {

/// Decodes on Qt's global thread pool; the signal follows later, on the thread that asked.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT
public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompressSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet) override;
};

} // namespace velmo::sprites
