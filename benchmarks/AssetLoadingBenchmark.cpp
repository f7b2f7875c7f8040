// Sprite sheets and the asset manager at start-up.
// - One synthetic sheet unpacked and decoded as the sprite-sheet manager does, beside its two
//   halves on their own: liblzma decoding the same ".lzma" stream (written to the temporary
//   folder, see the "sheet_lzma_file" context line, for a comparison with `xz -d`) and a plain
//   PNG decode. The whole should cost little more than the two halves together; the PNG decode
//   with the conversion to premultiplied pixels shows what that conversion adds.
// - The asset manager over a folder of 5,000 sheets: the time to assetsComplete, and the
//   longest single event-loop turn, which bounds how long the window stops answering: the turn
//   that reads the catalog ("catalog_turn_us") and the longest turn that reads one file
//   ("longest_file_turn_us").
#include <algorithm>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include "LzmaBenchmarkHelpers.h"
#include "assetgenerator/TSyntheticAssetGenerator.h"
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetDecompressor.h"

using namespace velmo;

namespace {

constexpr int SheetCount = 5000;

/// The first synthetic sheet as a PNG file, its ".lzma" stream and its compressed blob.
const TLzmaPayload &sheetFixture()
{
    static const TLzmaPayload instance(
        shared::TLZMACompressedReadOnlyMemoryBlob(
            tools::TSyntheticAssetGenerator::packSpritesheet(tools::TSyntheticAssetGenerator::drawSpritesheet(0, 1)))
            .getData(),
        QStringLiteral("velmo-sheet-benchmark.png.lzma"));
    return instance;
}

void BM_UnpackAndDecodeSpritesheet(benchmark::State &state)
{
    const auto blob = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(sheetFixture().m_Blob);
    for (auto _ : state) {
        const sprites::TSpritesheetPointer sheet = sprites::TSpritesheetDecompressor::decodeSpritesheet(blob);
        if (sheet->isNull()) {
            state.SkipWithError("the sheet did not decode");
            break;
        }
        benchmark::DoNotOptimize(sheet->constBits());
    }
}

void BM_LiblzmaDecodeOfTheSheet(benchmark::State &state)
{
    runLiblzmaDecode(state, sheetFixture());
}

void BM_PlainPngDecodeOfTheSheet(benchmark::State &state)
{
    for (auto _ : state) {
        const QImage image = QImage::fromData(sheetFixture().m_Payload);
        benchmark::DoNotOptimize(image.constBits());
    }
}

/// The plain decode with the conversion to premultiplied pixels that a cached sheet needs, so
/// that its share of the whole shows.
void BM_PlainPngDecodeAndPremultiplyOfTheSheet(benchmark::State &state)
{
    for (auto _ : state) {
        const QImage image =
            QImage::fromData(sheetFixture().m_Payload).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        benchmark::DoNotOptimize(image.constBits());
    }
}

/// A folder of SheetCount sheet files (one synthetic sheet each) and their catalog.
struct TFolderFixture
{
    TFolderFixture()
    {
        QDir assets(m_Base.path());
        assets.mkpath(QStringLiteral("assets"));
        assets.cd(QStringLiteral("assets"));
        QJsonArray entries;
        for (int i = 0; i < SheetCount; ++i) {
            const QString name = QStringLiteral("sheet-%1.png.lzma").arg(i);
            QFile file(assets.filePath(name));
            file.open(QIODevice::WriteOnly);
            file.write(sheetFixture().m_Blob);
            entries.append(QJsonObject{{"type", "sprite"}, {"file", name}, {"spritetype", 0},
                                       {"firstspriteid", 1 + 144 * i}, {"lastspriteid", 144 * (i + 1)}});
        }
        QFile catalog(assets.filePath(QStringLiteral("catalog-content.json")));
        catalog.open(QIODevice::WriteOnly);
        catalog.write(QJsonDocument(entries).toJson());
    }
    QTemporaryDir m_Base;
};

void BM_AssetManagerStartupWith5000Sheets(benchmark::State &state)
{
    static const TFolderFixture folder;
    qint64 catalogTurnNs = 0;
    qint64 longestFileTurnNs = 0;
    for (auto _ : state) {
        assets::TAssetManager manager(std::make_shared<assets::TAssetFileSystemHelper>(
            QDir(folder.m_Base.path()), QStringLiteral("assets"), std::make_shared<shared::TFileSystemHelper>()));
        int handedOver = 0;
        QObject::connect(&manager, &assets::TAssetManager::assetDataAccessible, &manager, [&handedOver] { ++handedOver; });
        QElapsedTimer turn;
        turn.start();
        manager.start(); // the first turn: reading and parsing the catalog
        catalogTurnNs = std::max(catalogTurnNs, turn.nsecsElapsed());
        while (manager.getState() == assets::TAssetManager::LOADING_FILES) {
            turn.restart();
            QCoreApplication::processEvents();
            longestFileTurnNs = std::max(longestFileTurnNs, turn.nsecsElapsed());
        }
        if (manager.getState() != assets::TAssetManager::COMPLETE || handedOver != SheetCount) {
            state.SkipWithError("the assets did not complete");
            break;
        }
    }
    state.counters["catalog_turn_us"] = static_cast<double>(catalogTurnNs) / 1000.0;
    state.counters["longest_file_turn_us"] = static_cast<double>(longestFileTurnNs) / 1000.0;
}

BENCHMARK(BM_UnpackAndDecodeSpritesheet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_LiblzmaDecodeOfTheSheet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PlainPngDecodeOfTheSheet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_PlainPngDecodeAndPremultiplyOfTheSheet)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_AssetManagerStartupWith5000Sheets)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::AddCustomContext("sheet_lzma_file", sheetFixture().m_LzmaFilePath.toStdString());
    benchmark::AddCustomContext("sheet_png_bytes", std::to_string(sheetFixture().m_Payload.size()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
