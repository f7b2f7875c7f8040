#pragma once
#include <QObject>
#include "sprites/SpritesheetTypes.h"
namespace velmo::sprites {

/// Turns a sheet's file contents into an image; the result comes only through the signal.
class TSpritesheetDecompressor : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void decompressSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet) = 0;

    /// Unpacks and decodes in any image format Qt recognises, as premultiplied ARGB. Contents
    /// that are no image, declare an image larger than a sheet, or whose unpacking fails give
    /// a null image: never an exception.
    static TSpritesheetPointer decodeSpritesheet(const TCompressedSpritesheetPointer &pCompressedSpritesheet);

Q_SIGNALS:
    /// The image is null when the contents could not be decoded.
    void decompressingSpritesheetFinished(TSpritesheetID SpritesheetID, TSpritesheetPointer pDecompressedSpritesheet);
};

} // namespace velmo::sprites
