#include "TAppearanceTypeSpritesheetMapping.h"
#include "sprites/TSpritesheetsMetadataManager.h"

namespace velmo::appearances {

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    for (const auto category : CategoriesInCreationOrder) {
        m_Spritesheets[category];
    }
}

void TAppearanceTypeSpritesheetMapping::add(sprites::TSpritesheetsMetadataManager *pMetadata,
    const TAppearanceType &type)
{
    std::set<QString> files;
    for (const EFrameGroup key : type.frameGroupKeys()) {
        const TAppearanceTypeSpritesInfo group = type.spritesInfo(key);
        for (const auto &pSprite : group.spriteList()) {
            const QString file = pMetadata->getSpritesheetFileForSpriteId(pSprite->getSpriteId());
            if (file != sprites::TSpritesheetsMetadataManager::InvalidSpritesheetFile) {
                files.insert(file);
            }
        }
    }
    m_Spritesheets.at(type.getCategory())[type.getId()] = std::move(files);
}

const std::set<QString> &TAppearanceTypeSpritesheetMapping::getSpritesheets(const TAppearanceType &type) const
{
    static const std::set<QString> none;
    const auto &byId = m_Spritesheets.at(type.getCategory());
    const auto found = byId.find(type.getId());
    return found == byId.end() ? none : found->second;
}

} // namespace velmo::appearances
