#include "TAssetHandler.h"
#include <stdexcept>
#include <utility>
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetManager.h"
#include "appearances/TAppearancesManager.h"
#include "assets/EAssetType.h"

namespace velmo::assets {

TAssetHandler::TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject *parent)
    : QObject(parent), m_pSpritesheetManager(std::move(pSpritesheetManager)),
      m_pAppearancesManager(std::move(pAppearancesManager))
{
}

void TAssetHandler::handleAssetData(TAsset Asset, std::shared_ptr<shared::TReadOnlyMemoryBlob> pData)
{
    switch (Asset.getType()) {
    case AssetTypeSprite:
        // Kept compressed: a sheet is decoded only when one of its sprites is drawn.
        m_pSpritesheetManager->addCompressedSpritesheet(Asset.getFileName(), std::move(pData));
        break;
    case AssetTypeAppearances:
        loadAppearances(pData);
        break;
    default:
        break;
    }
}

void TAssetHandler::handleSpritesheetMetadata(
    sprites::TSpritesheetsMetadataManager::Pointer pSpritesheetsMetadataManager)
{
    m_pSpritesheetsMetadataManager = std::move(pSpritesheetsMetadataManager);
}

void TAssetHandler::loadAppearances(const std::shared_ptr<shared::TReadOnlyMemoryBlob> &pData)
{
    if (!m_pSpritesheetsMetadataManager) {
        throw std::runtime_error("m_pSpritesheetsMetadataManager == nullptr");
    }
    // Whatever the conversion throws (an error naming the appearance it failed on, a failed
    // allocation, even something of no standard type) reaches the asset manager, which reports
    // it for the file, as a std::runtime_error.
    try {
        m_pAppearancesManager->loadAppearances(pData->getData(), m_pSpritesheetsMetadataManager);
        m_pAppearancesManager->completeLoading(m_pSpritesheetsMetadataManager.get());
    } catch (const std::runtime_error &) {
        throw;
    } catch (const std::exception &error) {
        throw std::runtime_error(error.what());
    } catch (...) {
        throw std::runtime_error("unknown failure while converting the appearance catalogue");
    }
}

} // namespace velmo::assets
