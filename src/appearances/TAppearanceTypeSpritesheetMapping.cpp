/*
 * Records for each appearance type the set of sheet files its sprites use. Both add methods gather
 * file names as pointers through noteFile, one by looking up sprite ids, the other from names the
 * sprites already carry; storeFiles then sorts them, finds or creates the matching shared set and
 * files it under category and id. The gathering lists are members reused from call to call, so
 * adding is not for several threads at once.
 */
#include "TAppearanceTypeSpritesheetMapping.h"
#include <algorithm>
#include "sprites/TSpritesheetsMetadataManager.h"

namespace velmo::appearances {

TAppearanceTypeSpritesheetMapping::TAppearanceTypeSpritesheetMapping()
{
    // Creates the empty list of each category up front, because the later accesses use at(), which
    // throws for a missing key.
    for (const auto category : CategoriesInCreationOrder) {
        m_Spritesheets[category];
    }
}

void TAppearanceTypeSpritesheetMapping::add(sprites::TSpritesheetsMetadataManager *pMetadata,
    const TAppearanceType &type)
{
    m_Files.clear();
    m_LookedUp.clear();
    // The sprites of a frame group mostly lie side by side in one sheet: a sheet is looked up
    // again only when a sprite lies outside the last one.
    sprites::TSpritesheetMetadata sheet;
    bool hasSheet = false;
    for (const auto &[key, group] : type.frameGroups()) {
        for (const sprites::TSpriteFromSpritesheetInfo &sprite : group.spriteList()) {
            const quint32 spriteId = sprite.getSpriteId();
            // The range includes both ends: after a sheet with sprites 100 to 143, sprite 143
            // needs no look-up but 144 does.
            if (!hasSheet || spriteId < sheet.m_FirstSpriteId || spriteId > sheet.m_LastSpriteId) {
                sheet = pMetadata->getSpritesheetMetadataForSpriteId(spriteId);
                hasSheet = true;
                // The name is copied because the next look-up overwrites sheet, while m_Files
                // keeps a pointer to it until storeFiles. A deque leaves earlier elements in place
                // when it grows, so those pointers hold.
                m_LookedUp.push_back(sheet.m_File);
                noteFile(m_LookedUp.back());
            }
        }
    }
    storeFiles(type);
}

void TAppearanceTypeSpritesheetMapping::addAsResolved(sprites::TSpritesheetsMetadataManager *pMetadata,
    const TAppearanceType &type)
{
    m_Files.clear();
    m_LookedUp.clear();
    // Sprites resolved by one look-up share its file name, so only a new name needs a look at.
    const QChar *pLastFile = nullptr;
    for (const auto &[key, group] : type.frameGroups()) {
        for (const sprites::TSpriteFromSpritesheetInfo &sprite : group.spriteList()) {
            const QString &resolved = sprite.getSpritesheet();
            // Compares the addresses of the character data, not the text. Equal names held in
            // separate buffers merely pass on to noteFile, which costs time but changes nothing.
            if (resolved.constData() == pLastFile) {
                continue;
            }
            pLastFile = resolved.constData();
            // A sprite no look-up resolved, the empty one of a group without sprites, is asked for.
            if (resolved.isEmpty()) {
                m_LookedUp.push_back(pMetadata->getSpritesheetFileForSpriteId(sprite.getSpriteId()));
                noteFile(m_LookedUp.back());
            } else {
                noteFile(resolved);
            }
        }
    }
    storeFiles(type);
}

void TAppearanceTypeSpritesheetMapping::noteFile(const QString &file)
{
    // Catches only neighbouring repeats: A, A, B, A is noted as A, B, A, and storeFiles removes
    // the second A.
    if (file != sprites::TSpritesheetsMetadataManager::InvalidSpritesheetFile
        && (m_Files.empty() || *m_Files.back() != file)) {
        m_Files.push_back(&file);
    }
}

void TAppearanceTypeSpritesheetMapping::storeFiles(const TAppearanceType &type)
{
    const auto byName = [](const QString *pA, const QString *pB) { return *pA < *pB; };
    // Sorting makes the key independent of sprite order, and std::unique needs equal names side by
    // side: B, A, B becomes A, B.
    std::sort(m_Files.begin(), m_Files.end(), byName);
    m_Files.erase(std::unique(m_Files.begin(), m_Files.end(),
                      [](const QString *pA, const QString *pB) { return *pA == *pB; }),
        m_Files.end());
    // Types next to each other mostly draw from the same sheets.
    const bool sameAsLast = m_pLastSet && m_Files.size() == m_LastFiles.size()
                            && std::equal(m_Files.begin(), m_Files.end(), m_LastFiles.begin(),
                                [](const QString *pFile, const QString &last) { return *pFile == last; });
    if (!sameAsLast) {
        TFiles files;
        files.reserve(m_Files.size());
        for (const QString *pFile : m_Files) {
            files.push_back(*pFile);
        }
        auto found = m_Sets.find(files);
        if (found == m_Sets.end()) {
            // Copies files, which is still needed for m_LastFiles below.
            found = m_Sets.emplace(files, std::set<QString>(files.begin(), files.end())).first;
        }
        // Map nodes stay in place as further sets are inserted, so this pointer and those in
        // m_Spritesheets remain valid.
        m_pLastSet = &found->second;
        m_LastFiles = std::move(files);
    }
    std::vector<const std::set<QString> *> &byId = m_Spritesheets.at(type.getCategory());
    const size_t id = type.getId();
    // Adding id 5 to a list of 3 grows it to 6 and leaves ids 3 and 4 null.
    if (byId.size() <= id) {
        byId.resize(id + 1, nullptr);
    }
    byId[id] = m_pLastSet;
}

const std::set<QString> &TAppearanceTypeSpritesheetMapping::getSpritesheets(const TAppearanceType &type) const
{
    // Static because the method returns a reference, which must outlive the call.
    static const std::set<QString> none;
    const auto &byId = m_Spritesheets.at(type.getCategory());
    const size_t id = type.getId();
    return id < byId.size() && byId[id] ? *byId[id] : none;
}

} // namespace velmo::appearances
