#pragma once
#include <memory>
#include "assets/TAssetCatalog.h"
#include "sprites/TSpritesheetsMetadataManager.h"
namespace velmo::assets {

/// The client's catalog, "catalog-content.json": registers every sprite sheet it lists and keeps
/// the appearance catalogue's version, which the login sends as the content version.
class TContentCatalog : public TAssetCatalog
{
public:
    TContentCatalog();

    sprites::TSpritesMetadataManagerPointer spritesheetsMetadataManager() const { return m_pSpritesheetsMetadataManager; }
    /// 0 until an "appearances" entry carries an integer "version"; the last such entry wins.
    qint32 getVersion() const { return m_Version; }

protected:
    /// A sprite entry without integer "spritetype", "firstspriteid" and "lastspriteid", or with
    /// a sprite type that has no sprite size, stays valid but registers no sheet. A second
    /// sheet with the same file throws std::invalid_argument.
    void handleEntry(const TAsset &asset, const QJsonObject &entry) override;

private:
    sprites::TSpritesMetadataManagerPointer m_pSpritesheetsMetadataManager;
    qint32 m_Version = 0;
};

} // namespace velmo::assets
