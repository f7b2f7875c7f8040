// Feeds arbitrary bytes as the appearance catalogue through the asset handler, over the sheets of
// the generated asset folder, then walks what was loaded as the client does: sheet sets, sprite
// sequences and one run of every animation. Bad input must end in the runtime error that the
// asset manager reports against the file, never in another exception, a crash, a hang or
// undefined behaviour.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetsMetadataManager.h"
#include "animation/TAnimator.h"
#include "appearances/TAppearancesManager.h"
#include "assets/TAssetHandler.h"

namespace {

using namespace velmo;

/// The generated folder's sheets: 32 x 32 from 1 and 145, 32 x 64 from 289, 64 x 32 from 361,
/// 64 x 64 from 433 to 468.
std::shared_ptr<sprites::TSpritesheetsMetadataManager> generatedSheets()
{
    auto pSheets = std::make_shared<sprites::TSpritesheetsMetadataManager>();
    pSheets->addSpritesheet(QStringLiteral("sprites-1-144.png.lzma"), 1, 144, 0);
    pSheets->addSpritesheet(QStringLiteral("sprites-145-288.png.lzma"), 145, 288, 0);
    pSheets->addSpritesheet(QStringLiteral("sprites-289-360.png.lzma"), 289, 360, 1);
    pSheets->addSpritesheet(QStringLiteral("sprites-361-432.png.lzma"), 361, 432, 2);
    pSheets->addSpritesheet(QStringLiteral("sprites-433-468.png.lzma"), 433, 468, 3);
    return pSheets;
}

void walk(const appearances::TAppearancesManager &manager)
{
    const auto pMapping = manager.getSpritesheetMapping();
    manager.forEachAppearanceType([&pMapping](const appearances::TAppearanceType &type) {
        pMapping->getSpritesheets(type);
        for (const appearances::EFrameGroup key : type.frameGroupKeys()) {
            const appearances::TAppearanceTypeSpritesInfo info = type.spritesInfo(key);
            info.boundingBox(0);
            info.spriteSequence({}, 0);
            if (info.hasAnimation()) {
                animation::TAnimator animator(info.animationData(), 17);
                animator.update(5000);
                animator.update(1000000);
            }
        }
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    assets::TAssetHandler handler(nullptr, pAppearances);
    handler.handleSpritesheetMetadata(generatedSheets());
    try {
        handler.handleAssetData(assets::TAsset(assets::AssetTypeAppearances, QStringLiteral("appearances.dat"), true),
                                std::make_shared<shared::TReadOnlyMemoryBlob>(input));
    } catch (const std::runtime_error &) {
        return 0; // the reported load error
    }
    walk(*pAppearances);
    return 0;
}
