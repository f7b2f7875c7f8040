// The sprite resolution a new creature costs on screen, and the texture work of a frame in which
// nothing changed. Runs under a display (Xvfb with Mesa serves): the texture benchmark uploads
// into a real window's atlas.
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGTexture>
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TLayeredAppearanceInstanceSpriteInfo.h"
#include "appearances/TMaskedAppearanceInstanceSpriteInfo.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"
#include "renderer/TSpriteTextureCache.h"

using namespace velmo;

namespace {

/// A sheet of 64 x 64 outfit sprites: odd columns are colour templates with the four markers.
sprites::TCompressedSpritesheetPointer outfitSheet()
{
    QImage image(384, 384, QImage::Format_ARGB32_Premultiplied);
    const QRgb markers[] = {0xFFFFFF00u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu};
    for (int y = 0; y < 384; ++y)
        for (int x = 0; x < 384; ++x)
            image.setPixel(x, y, (x / 64) % 2 ? markers[(y / 16) % 4] : qRgba(x % 256, y % 256, 128, 255));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return std::make_shared<shared::TReadOnlyMemoryBlob>(bytes);
}

std::shared_ptr<sprites::TSpritesheetManager> decodedSheets()
{
    auto pSheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(), std::make_shared<sprites::TSpritesheetCache>(4));
    pSheets->addCompressedSpritesheet(QStringLiteral("outfits"), outfitSheet());
    pSheets->getSpritesheet(QStringLiteral("outfits"));
    return pSheets;
}

/// Base outfit and two addons, each coloured through its template: what a dressed player shows.
appearances::TSpriteInfoPointer outfitWithTwoAddons(int Row)
{
    std::vector<appearances::TSpriteInfoPointer> layers;
    for (int layer = 0; layer < 3; ++layer) {
        const auto record = [&](int column, quint32 id) {
            return std::make_shared<sprites::TSpriteFromSpritesheetInfo>(id, QStringLiteral("outfits"),
                                                                         QRect(column * 64, Row * 64, 64, 64));
        };
        const appearances::TOutfitColorKey colors{QColor(200, 20, 20), QColor(20, 200, 20), QColor(20, 20, 200),
                                                  QColor(120, 120, 0), 0};
        layers.push_back(std::make_shared<appearances::TMaskedAppearanceInstanceSpriteInfo>(
            record(layer * 2, 100 + Row * 10 + layer * 2), record(layer * 2 + 1, 101 + Row * 10 + layer * 2), colors, QRect(0, 0, 64, 64)));
    }
    return std::make_shared<appearances::TLayeredAppearanceInstanceSpriteInfo>(layers, QRect(0, 0, 64, 64));
}

void BM_ComposeOutfitWithTwoAddons(benchmark::State &state)
{
    renderer::TAppearanceInstanceSpriteResolver resolver(decodedSheets());
    const auto pOutfit = outfitWithTwoAddons(0);
    for (auto _ : state) {
        auto pSprite = resolver.resolve(*pOutfit);
        auto image = pSprite->getImage();
        benchmark::DoNotOptimize(image);
    }
}
BENCHMARK(BM_ComposeOutfitWithTwoAddons)->Unit(benchmark::kMicrosecond);

/// Every frame asks for the textures of 200 on-screen sprites that do not change.
void BM_TexturesOfAnUnchangedFrame(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(64, 64);
    renderer::TAppearanceInstanceSpriteInfoTextureProvider provider(
        &window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(decodedSheets()));
    std::vector<appearances::TSpriteInfoPointer> sprites;
    for (int i = 0; i < 195; ++i)
        sprites.push_back(std::make_shared<appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(
            std::vector<QColor>{QColor(i, 0, 0)}));
    for (int row = 0; row < 5; ++row)
        sprites.push_back(outfitWithTwoAddons(row));

    bool initialised = false;
    QObject::connect(&window, &QQuickWindow::beforeRendering, &window, [&] { initialised = true; },
                     Qt::DirectConnection);
    window.show();
    while (!initialised)
        QGuiApplication::processEvents(QEventLoop::AllEvents, 50);
    // Textures are made where the scene graph's context is current, as during a frame.
    window.openglContext()->makeCurrent(&window);

    // The first frame creates them; count what the frames after it create.
    std::vector<std::shared_ptr<QSGTexture>> previous;
    for (const auto &pInfo : sprites)
        previous.push_back(provider.textureForSpriteInfo(pInfo));
    std::int64_t created = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            auto pTexture = provider.textureForSpriteInfo(sprites[i]);
            if (pTexture != previous[i]) {
                ++created;
                previous[i] = pTexture;
            }
        }
    }
    state.counters["texturesCreatedPerFrame"] =
        benchmark::Counter(static_cast<double>(created), benchmark::Counter::kAvgIterations);
    state.counters["cachedTextures"] = provider.getTextureCache()->count();
}
BENCHMARK(BM_TexturesOfAnUnchangedFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_ATLAS_WIDTH", "1024");
    qputenv("QSG_ATLAS_HEIGHT", "1024");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
