/*
 * Decodes within the call and emits before returning, so a directly connected receiver has already
 * run when the caller goes on.
 */
#include "TSpritesheetDecompressorSynchronous.h"

namespace velmo::sprites {

void TSpritesheetDecompressorSynchronous::decompressSpritesheet(TSpritesheetID SpritesheetID,
                                                                TCompressedSpritesheetPointer pCompressedSpritesheet)
{
    Q_EMIT decompressingSpritesheetFinished(SpritesheetID, decodeSpritesheet(pCompressedSpritesheet, maxFileBytes()));
}

} // namespace velmo::sprites
