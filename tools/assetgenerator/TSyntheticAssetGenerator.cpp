/*
 * Builds a synthetic asset folder from one fixed table of sheet plans. For each plan a sheet is
 * drawn sprite by sprite, encoded as PNG in memory, packed and written to disk; the serialised
 * appearance catalogue and the JSON catalog follow. The file names and id ranges in the catalog
 * come from the same table and helpers as the files themselves, so the two agree. A failed step
 * throws, which ends the run before the JSON catalog is written.
 */
#include "TSyntheticAssetGenerator.h"
#include <stdexcept>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include "assetgenerator/TCompressedBlobWriter.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "assetgenerator/TSyntheticSpriteArt.h"
#include "shared/SpriteGeometry.h"

namespace velmo::tools {
namespace {

struct TSheetPlan
{
    int m_SpriteType;
    // Must be the previous plan's first id plus the sprites on its sheet, as in 1 + 144 = 145;
    // changing a sprite type or the order shifts all later ids.
    quint32 m_FirstSpriteId;
};

// Two sheets of the smallest sprites, so that look-ups cross a sheet border, then one of each
// other size; the ids run on without gaps.
constexpr TSheetPlan SheetPlans[] = {{0, 1}, {0, 145}, {1, 289}, {2, 361}, {3, 433}};

// Shared by the catalog entry and the write, so that the entry names the file that is written.
const QString AppearancesFile = QStringLiteral("appearances.dat");

int spritesPerSheet(int spriteType)
{
    const QSize size = shared::spriteSizeForSpriteType(spriteType);
    return (shared::SpritesheetSize / size.width()) * (shared::SpritesheetSize / size.height());
}

QString sheetFileName(const TSheetPlan &plan)
{
    // The last id is inclusive, hence the minus one: the sheet from 1 with 144 sprites becomes
    // sprites-1-144.png.lzma.
    const quint32 last = plan.m_FirstSpriteId + static_cast<quint32>(spritesPerSheet(plan.m_SpriteType)) - 1;
    return QStringLiteral("sprites-%1-%2.png.lzma").arg(plan.m_FirstSpriteId).arg(last);
}

void writeFile(const QDir &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(folder.filePath(name));
    // A short write counts as a failure too, and truncating drops the rest of a longer file from
    // an earlier run.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error(("cannot write " + file.fileName()).toStdString());
    }
}

} // namespace

QImage TSyntheticAssetGenerator::drawSpritesheet(int spriteType, quint32 firstSpriteId)
{
    const QSize size = shared::spriteSizeForSpriteType(spriteType);
    QImage sheet(shared::SpritesheetSize, shared::SpritesheetSize, QImage::Format_ARGB32);
    sheet.fill(Qt::transparent);
    QPainter painter(&sheet);
    // Copies each picture's pixels together with their alpha instead of blending them onto the
    // sheet.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const int columns = shared::SpritesheetSize / size.width();
    for (int index = 0; index < spritesPerSheet(spriteType); ++index) {
        const quint32 spriteId = firstSpriteId + static_cast<quint32>(index);
        // Ids run row by row: the remainder gives the column, the quotient the row, so index
        // `columns` starts the second row.
        painter.drawImage(QPoint((index % columns) * size.width(), (index / columns) * size.height()),
                          TSyntheticSpriteArt::draw(spriteId, size));
    }
    return sheet;
}

QByteArray TSyntheticAssetGenerator::packSpritesheet(const QImage &sheet)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!sheet.save(&buffer, "PNG")) {
        throw std::runtime_error("cannot encode a sprite sheet as PNG");
    }
    return TCompressedBlobWriter::pack(png);
}

QJsonArray TSyntheticAssetGenerator::catalogEntries()
{
    QJsonArray entries;
    entries.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("appearances")},
                               {QStringLiteral("file"), AppearancesFile},
                               {QStringLiteral("version"), ContentVersion}});
    for (const TSheetPlan &plan : SheetPlans) {
        // Widened to qint64 because QJsonValue has no constructor for quint32.
        const qint64 last = plan.m_FirstSpriteId + spritesPerSheet(plan.m_SpriteType) - 1;
        entries.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("sprite")},
                                   {QStringLiteral("file"), sheetFileName(plan)},
                                   {QStringLiteral("spritetype"), plan.m_SpriteType},
                                   {QStringLiteral("firstspriteid"), static_cast<qint64>(plan.m_FirstSpriteId)},
                                   {QStringLiteral("lastspriteid"), last}});
    }
    return entries;
}

void TSyntheticAssetGenerator::writeTo(const QString &folder) const
{
    QDir dir(folder);
    // Creates the folder itself with its missing parents, and succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        throw std::runtime_error(("cannot create " + folder).toStdString());
    }
    for (const TSheetPlan &plan : SheetPlans) {
        writeFile(dir, sheetFileName(plan), packSpritesheet(drawSpritesheet(plan.m_SpriteType, plan.m_FirstSpriteId)));
    }
    writeFile(dir, AppearancesFile,
        TSyntheticAppearanceCatalogue::serialise(TSyntheticAppearanceCatalogue::standardCatalogue()));
    // Written last: its time stamp tells the build that the folder is complete.
    writeFile(dir, QStringLiteral("catalog-content.json"), QJsonDocument(catalogEntries()).toJson());
}

} // namespace velmo::tools
