#pragma once
#include <QObject>
#include "sprites/SpritesheetTypes.h"
namespace velmo::shared { class TCancellation; }
namespace velmo::sprites {

/// Turns a sheet's file contents into an image; the result comes only through the signal.
class TSpritesheetDecompressor : public QObject
{
    Q_OBJECT
public:
    /// The most a sheet's image file can need, with a wide margin: a sheet is 384 x 384 pixels,
    /// 576 KiB as 32-bit pixels without compression (a BMP of about 590,000 bytes). The widest
    /// encodings Qt reads need about 24 bytes a pixel, 3.5 MB: text formats, such as an XPM whose
    /// pixels all differ in colour or a plain PPM of 16-bit channels. 8 MiB is 57 bytes a pixel.
    /// A packed sheet that announces more is refused before it is unpacked: what a ZPAQ decode
    /// may spend, and how long it may hold the model memory that all decodes share, grows with
    /// the announced length.
    static constexpr quint32 MaxSheetFileBytes = 8u * 1024u * 1024u;
    /// The most memory a sheet's ZPAQ model may ask for. The library's levels 1 to 4 ask for at
    /// most 24 MiB on a sheet's widest file of 3.5 MB and level 5 for up to 137 MiB (about 90 MiB
    /// on smaller files) up to 4.1 MB; it asks for 195 MiB only from there on. A
    /// hostile sheet, whose decode may take a minute and more, then holds at most this much of
    /// the memory all decodes share, and even two of them leave room for the model of a common
    /// sheet, which is decoded beside them instead of after them.
    static constexpr double MaxSheetModelMemory = 144.0 * 1024 * 1024;

    /// maxFileBytes: the longest unpacked file contents the decompressor takes.
    explicit TSpritesheetDecompressor(quint32 maxFileBytes = MaxSheetFileBytes, QObject *parent = nullptr);

    virtual void decompressSpritesheet(TSpritesheetID SpritesheetID, TCompressedSpritesheetPointer pCompressedSpritesheet) = 0;

    quint32 maxFileBytes() const { return m_MaxFileBytes; }

    /// Unpacks and decodes in any image format Qt recognises, as premultiplied ARGB. Contents
    /// that are no image, announce more than maxFileBytes unpacked, declare an image larger than
    /// a sheet, or whose unpacking fails or is cancelled give a null image: never an exception.
    static TSpritesheetPointer decodeSpritesheet(const TCompressedSpritesheetPointer &pCompressedSpritesheet,
                                                 quint32 maxFileBytes = MaxSheetFileBytes,
                                                 const shared::TCancellation *pCancellation = nullptr);

Q_SIGNALS:
    /// The image is null when the contents could not be decoded.
    void decompressingSpritesheetFinished(TSpritesheetID SpritesheetID, TSpritesheetPointer pDecompressedSpritesheet);

private:
    const quint32 m_MaxFileBytes;
};

} // namespace velmo::sprites
