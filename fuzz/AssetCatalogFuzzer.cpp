// Feeds arbitrary bytes to the asset loading: the bytes before the first zero byte are the
// asset catalog, the bytes after it the contents of every file the catalog lists, read through
// the asset manager and, for sprite sheets, unpacked and decoded as the sprite-sheet manager
// does. Bad input must end in a reported error or a replacement sheet, never in a crash, a hang
// or undefined behaviour.
#include <cstdint>
#include <memory>
#include <QCoreApplication>
#include "assets/TAssetFileSystemHelper.h"
#include "assets/TAssetManager.h"
#include "assets/TContentCatalog.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"
#include "sprites/TSpritesheetManager.h"

namespace {

using namespace velmo;

/// Hands out the fuzzer's bytes in place of the asset files.
class TInMemoryAssets : public assets::TAssetFileSystemHelper
{
public:
    TInMemoryAssets(QByteArray catalog, QByteArray contents)
        : TAssetFileSystemHelper(QDir(), QStringLiteral("assets"), std::make_shared<shared::TFileSystemHelper>()),
          m_Catalog(std::move(catalog)), m_Contents(std::move(contents))
    {
    }
    std::shared_ptr<shared::TReadOnlyMemoryBlob> getAssetBlob(const assets::TAsset &asset) override
    {
        if (asset.getType() == assets::AssetTypeCatalog) {
            return std::make_shared<shared::TReadOnlyMemoryBlob>(m_Catalog);
        }
        return std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(m_Contents);
    }

private:
    QByteArray m_Catalog;
    QByteArray m_Contents;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<int>(size));
    const int split = input.indexOf('\0');
    const QByteArray catalog = split < 0 ? input : input.left(split);
    const QByteArray contents = split < 0 ? QByteArray() : input.mid(split + 1);

    assets::TAssetManager manager(std::make_shared<TInMemoryAssets>(catalog, contents));
    sprites::TSpritesheetManager sheets(std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(),
                                        std::make_shared<sprites::TSpritesheetCache>(2));
    sprites::TSpritesMetadataManagerPointer metadata;
    QObject::connect(&manager, &assets::TAssetManager::spritesheetMetadataComplete, &manager,
                     [&metadata](const sprites::TSpritesMetadataManagerPointer &pointer) { metadata = pointer; });
    QObject::connect(&manager, &assets::TAssetManager::assetDataAccessible, &manager,
                     [&sheets](const assets::TAsset &asset, const sprites::TCompressedSpritesheetPointer &blob) {
                         if (asset.getType() == assets::AssetTypeSprite) {
                             sheets.addCompressedSpritesheet(asset.getFileName(), blob);
                             sheets.getSpritesheet(asset.getFileName());
                         }
                     });
    manager.start();
    // One file per event-loop turn.
    for (std::size_t turn = 0; turn <= manager.contentCatalog()->getAssets().size(); ++turn) {
        QCoreApplication::processEvents();
    }
    if (metadata) {
        for (const QString &file : metadata->getSpritesheetFiles()) {
            const auto sheet = metadata->getSpritesheetMetadataForSpriteId(file.size() * 37u);
            sprites::spriteRectInSpritesheet(sheet, file.size() * 37u);
        }
    }
    return 0;
}
