#pragma once
#include <memory>
#include <QObject>
#include "assets/TAsset.h"
#include "sprites/TSpritesheetsMetadataManager.h"
namespace velmo::appearances { class TAppearancesManager; }
namespace velmo::shared { class TReadOnlyMemoryBlob; }
namespace velmo::sprites { class TSpritesheetManager; }
namespace velmo::assets {

/// Hands each asset file the asset manager reads to its consumer: sprite sheets, still
/// compressed, to the sprite-sheet manager, the appearance catalogue to the appearances manager.
/// Runs inside the asset manager's signals on the GUI thread.
class TAssetHandler : public QObject
{
    Q_OBJECT
public:
    TAssetHandler(std::shared_ptr<sprites::TSpritesheetManager> pSpritesheetManager,
        std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject *parent = nullptr);

public Q_SLOTS:
    /// Throws std::runtime_error when the catalogue cannot be loaded (the asset manager reports
    /// it against the file); returns only when the whole catalogue is converted.
    virtual void handleAssetData(velmo::assets::TAsset Asset,
                                 std::shared_ptr<::velmo::shared::TReadOnlyMemoryBlob> pData);
    virtual void
    handleSpritesheetMetadata(velmo::sprites::TSpritesheetsMetadataManager::Pointer pSpritesheetsMetadataManager);

private:
    void loadAppearances(const std::shared_ptr<shared::TReadOnlyMemoryBlob> &pData);

    std::shared_ptr<sprites::TSpritesheetManager> m_pSpritesheetManager;
    std::shared_ptr<appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
};

} // namespace velmo::assets
