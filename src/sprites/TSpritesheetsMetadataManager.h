#pragma once
#include <memory>
#include <set>
#include <vector>
#include <QMetaType>
#include <QString>
#include "sprites/TSpritesheetMetadata.h"
namespace velmo::sprites {

/// Which sheet holds a sprite id, for the whole run. Filled while the asset catalog is parsed on
/// the GUI thread, then only read, also from several worker threads at once.
class TSpritesheetsMetadataManager
{
public:
    using Pointer = std::shared_ptr<TSpritesheetsMetadataManager>;
    /// The file name of the record returned for a sprite id that no sheet holds.
    static const QString InvalidSpritesheetFile;

    TSpritesheetsMetadataManager() = default;
    virtual ~TSpritesheetsMetadataManager() = default;
    TSpritesheetsMetadataManager(const TSpritesheetsMetadataManager &) = delete;
    TSpritesheetsMetadataManager &operator=(const TSpritesheetsMetadataManager &) = delete;

    /// Keeps the sheets ordered by first sprite id; throws std::invalid_argument for a file
    /// already stored. Ranges and sprite types are stored as given.
    virtual void addSpritesheet(const QString &file, quint32 firstSpriteId, quint32 lastSpriteId, int spriteType);
    /// In order of first sprite id.
    virtual std::vector<QString> getSpritesheetFiles() const;
    /// InvalidSpritesheetFile when no sheet is found.
    virtual QString getSpritesheetFileForSpriteId(quint32 spriteId) const;
    /// The first sheet whose last sprite id is not below the id; its first id is not checked, so
    /// an id in a gap between two sheets gives the next one. The invalid record (ids all bits
    /// set, sprite type 0) when there is none.
    virtual TSpritesheetMetadata getSpritesheetMetadataForSpriteId(quint32 spriteId) const;
    /// Always true: after start-up the store is only read.
    virtual bool isThreadSafe() const;

private:
    std::set<QString> m_StoredFiles;
    std::vector<std::shared_ptr<TSpritesheetMetadata>> m_Spritesheets;
};

using TSpritesMetadataManagerPointer = TSpritesheetsMetadataManager::Pointer;

} // namespace velmo::sprites

Q_DECLARE_METATYPE(velmo::sprites::TSpritesMetadataManagerPointer)
