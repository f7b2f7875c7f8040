#include "TSpritesheetDecompressor.h"
#include <QBuffer>
#include <QDebug>
#include <QImageReader>
#include "shared/SpriteGeometry.h"
#include "shared/TCancellation.h"
#include "shared/TReadOnlyMemoryBlob.h"

namespace velmo::sprites {
namespace {

QImage readImage(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // no format given: recognised from the contents
    // The header's size comes from a file on disk: nothing larger than a sheet is allocated.
    const QSize declared = reader.size();
    if (declared.isValid() && (declared.width() > shared::SpritesheetSize || declared.height() > shared::SpritesheetSize)) {
        qWarning() << "Sprite sheet of" << declared << "pixels refused";
        return {};
    }
    return reader.read();
}

} // namespace

TSpritesheetDecompressor::TSpritesheetDecompressor(quint32 maxFileBytes, QObject *parent)
    : QObject(parent), m_MaxFileBytes(maxFileBytes)
{
}

TSpritesheetPointer TSpritesheetDecompressor::decodeSpritesheet(const TCompressedSpritesheetPointer &pCompressedSpritesheet,
                                                                quint32 maxFileBytes,
                                                                const shared::TCancellation *pCancellation)
{
    // Runs on worker threads too, where an exception would end the process.
    try {
        // Sheets queued for the pool still start after a cancel at exit; none of them is unpacked
        // or decoded then, whatever its format.
        if (!pCompressedSpritesheet || (pCancellation && pCancellation->isCancelled())) {
            return std::make_shared<QImage>();
        }
        shared::TCompressedBlobCodec::TLimits limits;
        limits.m_MaxUnpackedLength = maxFileBytes;
        limits.m_MaxZpaqModelMemory = MaxSheetModelMemory;
        return std::make_shared<QImage>(
            readImage(pCompressedSpritesheet->getDataWithin(limits, pCancellation))
                .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    } catch (const std::exception &error) {
        qWarning() << "Sprite sheet could not be unpacked:" << error.what();
        return std::make_shared<QImage>();
    }
}

} // namespace velmo::sprites
