#include "TAppearanceTypeSpritesheetMapping.h"
#include <algorithm>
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
    m_Files.clear();
    // The sprites of a frame group mostly lie side by side in one sheet: a sheet is looked up
    // again only when a sprite lies outside the last one.
    sprites::TSpritesheetMetadata sheet;
    bool hasSheet = false;
    bool isValidSheet = false;
    for (const auto &[key, group] : type.frameGroups()) {
        for (const sprites::TSpriteFromSpritesheetInfo &sprite : group.spriteList()) {
            const quint32 spriteId = sprite.getSpriteId();
            if (!hasSheet || spriteId < sheet.m_FirstSpriteId || spriteId > sheet.m_LastSpriteId) {
                sheet = pMetadata->getSpritesheetMetadataForSpriteId(spriteId);
                hasSheet = true;
                isValidSheet = sheet.m_File != sprites::TSpritesheetsMetadataManager::InvalidSpritesheetFile;
                if (isValidSheet && (m_Files.empty() || m_Files.back() != sheet.m_File)) {
                    m_Files.push_back(sheet.m_File);
                }
            }
        }
    }
    storeFiles(type);
}

void TAppearanceTypeSpritesheetMapping::addAsResolved(sprites::TSpritesheetsMetadataManager *pMetadata,
    const TAppearanceType &type)
{
    m_Files.clear();
    // Sprites resolved by one look-up share its file name, so only a new name needs a look at.
    const QChar *pLastFile = nullptr;
    for (const auto &[key, group] : type.frameGroups()) {
        for (const sprites::TSpriteFromSpritesheetInfo &sprite : group.spriteList()) {
            const QString &resolved = sprite.getSpritesheet();
            if (resolved.constData() == pLastFile) {
                continue;
            }
            pLastFile = resolved.constData();
            // A sprite no look-up resolved, the empty one of a group without sprites, is asked for.
            const QString file =
                resolved.isEmpty() ? pMetadata->getSpritesheetFileForSpriteId(sprite.getSpriteId()) : resolved;
            if (file != sprites::TSpritesheetsMetadataManager::InvalidSpritesheetFile
                && (m_Files.empty() || m_Files.back() != file)) {
                m_Files.push_back(file);
            }
        }
    }
    storeFiles(type);
}

void TAppearanceTypeSpritesheetMapping::storeFiles(const TAppearanceType &type)
{
    std::sort(m_Files.begin(), m_Files.end());
    m_Files.erase(std::unique(m_Files.begin(), m_Files.end()), m_Files.end());
    // Types next to each other mostly draw from the same sheets.
    if (!m_pLastSet || m_Files != m_LastFiles) {
        auto found = m_Sets.find(m_Files);
        if (found == m_Sets.end()) {
            found = m_Sets.emplace(m_Files, std::set<QString>(m_Files.begin(), m_Files.end())).first;
        }
        m_pLastSet = &found->second;
        m_LastFiles = m_Files;
    }
    std::vector<const std::set<QString> *> &byId = m_Spritesheets.at(type.getCategory());
    const size_t id = type.getId();
    if (byId.size() <= id) {
        byId.resize(id + 1, nullptr);
    }
    byId[id] = m_pLastSet;
}

const std::set<QString> &TAppearanceTypeSpritesheetMapping::getSpritesheets(const TAppearanceType &type) const
{
    static const std::set<QString> none;
    const auto &byId = m_Spritesheets.at(type.getCategory());
    const size_t id = type.getId();
    return id < byId.size() && byId[id] ? *byId[id] : none;
}

} // namespace velmo::appearances
