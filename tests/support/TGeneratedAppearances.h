#pragma once
#include <memory>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include "support/TGeneratedAssets.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearanceInstanceTracker.h"
#include "appearances/TAppearancesManager.h"
#include "assets/EAssetType.h"
#include "assets/TAssetHandler.h"
#include "assets/TContentCatalog.h"
#include "shared/TFileSystemHelper.h"
#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"
#include "sprites/TSpritesheetManager.h"
namespace velmo::testsupport {

/// The appearances manager as the client holds it once the generated asset folder is loaded:
/// its catalog's sheets and its appearance catalogue, handed over by the asset handler. Header
/// only, for the test programs that link the assets module.
inline std::shared_ptr<appearances::TAppearancesManager> loadGeneratedAppearances()
{
    const QDir folder(generatedAssetsFolder());
    QFile catalogFile(folder.filePath(QStringLiteral("catalog-content.json")));
    if (!catalogFile.open(QIODevice::ReadOnly)) {
        qFatal("No generated asset catalog in %s", qPrintable(folder.path()));
    }
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument::fromJson(catalogFile.readAll()));
    auto pAppearances = std::make_shared<appearances::TAppearancesManager>();
    assets::TAssetHandler handler(nullptr, pAppearances);
    handler.handleSpritesheetMetadata(catalog.spritesheetsMetadataManager());
    for (const assets::TAsset &asset : catalog.getAssets()) {
        if (asset.getType() == assets::AssetTypeAppearances) {
            handler.handleAssetData(asset,
                std::make_shared<shared::TReadOnlyMemoryBlob>(folder.filePath(asset.getFileName())));
        }
    }
    return pAppearances;
}

/// The appearance instance factory as the client makes it, over the generated catalogue.
inline std::shared_ptr<appearances::TAppearanceInstanceFactory>
generatedAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearancesManager> pAppearances = loadGeneratedAppearances())
{
    auto pTracker = std::make_shared<appearances::TAppearanceInstanceTracker>(pAppearances->getSpritesheetMapping());
    return std::make_shared<appearances::TAppearanceInstanceFactory>(pAppearances, pTracker);
}

/// The generated sprite sheets, registered with a sheet manager as the asset handler does.
inline std::shared_ptr<sprites::TSpritesheetManager> loadGeneratedSpritesheets()
{
    auto pSheets = std::make_shared<sprites::TSpritesheetManager>(
        std::make_shared<sprites::TSpritesheetDecompressorThreadpool>(), std::make_shared<sprites::TSpritesheetCache>(16));
    const QDir folder(generatedAssetsFolder());
    QFile catalogFile(folder.filePath(QStringLiteral("catalog-content.json")));
    if (!catalogFile.open(QIODevice::ReadOnly)) {
        qFatal("No generated asset catalog in %s", qPrintable(folder.path()));
    }
    assets::TContentCatalog catalog;
    catalog.parse(QJsonDocument::fromJson(catalogFile.readAll()));
    assets::TAssetHandler handler(pSheets, nullptr);
    shared::TFileSystemHelper files;
    for (const assets::TAsset &asset : catalog.getAssets()) {
        if (asset.getType() == assets::AssetTypeSprite) {
            handler.handleAssetData(asset, files.getReadOnlyMemoryBlob(folder.filePath(asset.getFileName())));
        }
    }
    return pSheets;
}

} // namespace velmo::testsupport
