/*
 * Gives catalog entries their meaning while the base class parses. Each valid entry arrives in
 * handleEntry, where a sprite entry registers its sheet with the metadata manager and an
 * appearances entry sets the version. Other types need nothing here.
 */
#include "TContentCatalog.h"
#include <QDebug>
#include <QJsonObject>
#include "shared/SpriteGeometry.h"
#include "shared/TJsonObjectValidator.h"

namespace velmo::assets {

// The manager exists from construction, so its getter gives a usable pointer even before parse has
// run.
TContentCatalog::TContentCatalog() : m_pSpritesheetsMetadataManager(std::make_shared<sprites::TSpritesheetsMetadataManager>())
{
}

void TContentCatalog::handleEntry(const TAsset &asset, const QJsonObject &entry)
{
    shared::TJsonObjectValidator validator(entry);
    switch (asset.getType()) {
    case AssetTypeSprite: {
        if (!validator[QStringLiteral("spritetype")].isInteger().isValid() ||
            !validator[QStringLiteral("firstspriteid")].isInteger().isValid() ||
            !validator[QStringLiteral("lastspriteid")].isInteger().isValid()) {
            // Skips only the registration: parse has already judged the entry valid and still
            // stores it.
            return;
        }
        const int spriteType = entry.value(QStringLiteral("spritetype")).toInt();
        // Sprites of a type without a size cannot be laid out in a sheet (no column count).
        if (shared::spriteSizeForSpriteType(spriteType).isEmpty()) {
            qWarning().noquote() << "Sprite sheet" << asset.getFileName() << "has the unknown sprite type"
                                 << spriteType << "and is not registered";
            return;
        }
        // A throw from here passes through parse, and TAssetManager::start reports it as a failed
        // catalog.
        m_pSpritesheetsMetadataManager->addSpritesheet(
            asset.getFileName(), static_cast<quint32>(entry.value(QStringLiteral("firstspriteid")).toInt()),
            static_cast<quint32>(entry.value(QStringLiteral("lastspriteid")).toInt()), spriteType);
        break;
    }
    case AssetTypeAppearances:
        // Without an integer version the earlier value stays.
        if (validator[QStringLiteral("version")].isInteger().isValid()) {
            m_Version = entry.value(QStringLiteral("version")).toInt();
        }
        break;
    default:
        break;
    }
}

} // namespace velmo::assets
