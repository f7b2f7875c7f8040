#pragma once
#include <cstddef>
#include <memory>
#include <vector>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "sprites/TSpritesheetMetadata.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TFrameGroupSprites.h"
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

/// Where converted appearance types keep their sprites and frame groups: in blocks shared by many
/// types, each block one allocation, kept alive by every type, frame group and sprite pointer
/// taken from it. Converting the catalogue was mostly allocation before: one for every frame
/// group's sprites, pointer list and map of groups.
class TCatalogueArena
{
public:
    /// Blocks of the given sizes; 0 gives each run a block of its own size, for a single type.
    TCatalogueArena(size_t spritesPerBlock, size_t frameGroupsPerBlock);

    /// Starts a run of count sprites, in the current block when they fit.
    void beginSprites(size_t count);
    /// Adds a sprite to the run; at most the count beginSprites was given.
    void addSprite(quint32 spriteId, const QString &spritesheet, const QRect &rect)
    {
        Q_ASSERT(m_pSprites->size() < m_pSprites->capacity());
        m_pSprites->emplace_back(spriteId, spritesheet, rect);
    }
    TFrameGroupSprites endSprites();
    /// The sheet of the sprite, asked of the store unless the sprite lies in the sheet found last:
    /// the sprites of neighbouring frame groups mostly share one.
    const sprites::TSpritesheetMetadata &spritesheetOf(const sprites::TSpritesheetsMetadataManager &metadata,
        quint32 spriteId);

    /// A block with room for a type's count frame groups, to be added at its end.
    std::vector<TAppearanceType::TFrameGroup> &frameGroupBlock(size_t count);
    /// The groups of that block from first on, kept alive with it.
    std::shared_ptr<const TAppearanceType::TFrameGroup> frameGroupsFrom(size_t first) const;

private:
    using TSprites = std::vector<sprites::TSpriteFromSpritesheetInfo>;
    using TFrameGroups = std::vector<TAppearanceType::TFrameGroup>;

    size_t m_SpritesPerBlock;
    size_t m_FrameGroupsPerBlock;
    /// Reserved up front and never filled past its capacity, so nothing in it moves.
    std::shared_ptr<TSprites> m_pSprites;
    size_t m_RunStart = 0;
    std::shared_ptr<TFrameGroups> m_pFrameGroups;
    const sprites::TSpritesheetsMetadataManager *m_pSheetStore = nullptr;
    sprites::TSpritesheetMetadata m_Sheet;
};

} // namespace velmo::appearances
