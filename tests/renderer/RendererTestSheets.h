/*
 * Builds the test input step by step: an image whose pixels reveal sheet and cell, its PNG bytes
 * as a compressed sheet, a manager to decode it, and records that point at one cell. A test adds
 * the PNG to the manager under a name and uses that same name in the records, which is how they
 * find their sheet.
 */
#pragma once
#include <memory>
#include <QBuffer>
#include <QImage>
#include "appearances/TSpritesheetAppearanceInstanceSpriteInfo.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
// Sheets made in memory for the resolver and texture tests: each sheet a 384 x 384 PNG whose
// 32 x 32 sprites are coloured by position, decoded on the thread pool as in the client.
namespace velmo::renderertest {

// Sheet 0, column 3, row 2 gives red 60, green 40, blue 40. Columns and rows up to 11 reach 220,
// and sheets 0 to 3 stay below 256 as well.
inline QRgb spriteColor(int Column, int Row, int Sheet)
{
    return qRgb(Column * 20, Row * 20, 40 + Sheet * 60);
}

inline QImage sheetImage(int Sheet)
{
    QImage image(384, 384, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < 12; ++row)
        for (int column = 0; column < 12; ++column)
            for (int y = 0; y < 32; ++y)
                for (int x = 0; x < 32; ++x)
                    image.setPixel(column * 32 + x, row * 32 + y, spriteColor(column, row, Sheet));
    return image;
}

inline sprites::TCompressedSpritesheetPointer pngOf(const QImage &Image)
{
    // The buffer writes straight into these bytes, so they are declared first and outlive it.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    Image.save(&buffer, "PNG");
    return std::make_shared<shared::TReadOnlyMemoryBlob>(bytes);
}

inline std::shared_ptr<sprites::TSpritesheetManager> sheetManager()
{
    return std::make_shared<sprites::TSpritesheetManager>(std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(),
                                                          std::make_shared<sprites::TSpritesheetCache>(8));
}

inline sprites::TSpriteFromSpritesheetInfoPointer spriteRecord(const QString &Sheet, quint32 SpriteId, int Column,
                                                               int Row)
{
    // Column 3, row 2 starts at pixel 96, 64.
    return std::make_shared<sprites::TSpriteFromSpritesheetInfo>(SpriteId, Sheet, QRect(Column * 32, Row * 32, 32, 32));
}

inline appearances::TSpriteInfoPointer sheetSprite(const QString &Sheet, quint32 SpriteId, int Column, int Row)
{
    return std::make_shared<appearances::TSpritesheetAppearanceInstanceSpriteInfo>(
        spriteRecord(Sheet, SpriteId, Column, Row), QRect(0, 0, 32, 32));
}

} // namespace velmo::renderertest
