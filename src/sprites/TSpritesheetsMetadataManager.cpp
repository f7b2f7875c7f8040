/*
 * Finds the sheet of a sprite id by binary search in a vector that addSpritesheet() keeps sorted
 * by first id. The lookup compares last ids instead, so it relies on callers adding ranges that do
 * not overlap. Nothing here locks, so all adding must be finished before several threads read.
 */
#include "TSpritesheetsMetadataManager.h"
#include <algorithm>
#include <stdexcept>

namespace velmo::sprites {

const QString TSpritesheetsMetadataManager::InvalidSpritesheetFile = QStringLiteral("invalid_spritesheet_id");

void TSpritesheetsMetadataManager::addSpritesheet(const QString &file, quint32 firstSpriteId, quint32 lastSpriteId,
                                                  int spriteType)
{
    // Tested before anything is changed, so the exception leaves the store as it was.
    if (m_StoredFiles.count(file) != 0) {
        throw std::invalid_argument("Spritesheet already stored");
    }
    m_StoredFiles.insert(file);
    auto sheet = std::make_shared<TSpritesheetMetadata>(TSpritesheetMetadata{file, firstSpriteId, lastSpriteId, spriteType});
    // Upper bound: a sheet with the same first id as earlier ones goes after them.
    const auto position = std::upper_bound(
        m_Spritesheets.begin(), m_Spritesheets.end(), firstSpriteId,
        [](quint32 first, const std::shared_ptr<TSpritesheetMetadata> &other) { return first < other->m_FirstSpriteId; });
    m_Spritesheets.insert(position, std::move(sheet));
}

std::vector<QString> TSpritesheetsMetadataManager::getSpritesheetFiles() const
{
    std::vector<QString> files;
    files.reserve(m_Spritesheets.size());
    for (const auto &sheet : m_Spritesheets) {
        files.push_back(sheet->m_File);
    }
    return files;
}

// Goes through the full lookup, so a gap between sheets and an id past the last sheet are treated
// the same way in both methods.
QString TSpritesheetsMetadataManager::getSpritesheetFileForSpriteId(quint32 spriteId) const
{
    return getSpritesheetMetadataForSpriteId(spriteId).m_File;
}

// With sheets 1 to 100 and 101 to 150, id 101 passes the first, since 100 is below it, and stops
// at the second; id 151 passes both and gets the invalid record.
TSpritesheetMetadata TSpritesheetsMetadataManager::getSpritesheetMetadataForSpriteId(quint32 spriteId) const
{
    // Sheets do not overlap, so the order by first id is also the order by last id.
    const auto found = std::lower_bound(
        m_Spritesheets.begin(), m_Spritesheets.end(), spriteId,
        [](const std::shared_ptr<TSpritesheetMetadata> &sheet, quint32 id) { return sheet->m_LastSpriteId < id; });
    if (found == m_Spritesheets.end()) {
        return TSpritesheetMetadata{InvalidSpritesheetFile, 0xffffffffu, 0xffffffffu, 0};
    }
    // Returned by value, so a caller cannot alter the stored record.
    return **found;
}

bool TSpritesheetsMetadataManager::isThreadSafe() const
{
    return true;
}

} // namespace velmo::sprites
