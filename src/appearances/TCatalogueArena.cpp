/*
 * Packs the sprites and frame groups of many appearance types into shared vectors that are
 * reserved up front. A run of sprites is opened with beginSprites, filled through addSprite and
 * closed by endSprites, which counts what was added since m_RunStart. Frame groups are added to
 * the vector from frameGroupBlock and then fetched with frameGroupsFrom, before another
 * frameGroupBlock call can switch to a new block.
 */
#include "TCatalogueArena.h"
#include <algorithm>
#include <utility>
#include "sprites/TSpritesheetsMetadataManager.h"

namespace velmo::appearances {

TCatalogueArena::TCatalogueArena(size_t spritesPerBlock, size_t frameGroupsPerBlock)
    : m_SpritesPerBlock(spritesPerBlock), m_FrameGroupsPerBlock(frameGroupsPerBlock)
{
}

void TCatalogueArena::beginSprites(size_t count)
{
    // A block without enough room is replaced, not grown, since growing would move sprites that
    // earlier runs point to; those pointers keep the old block alive.
    if (!m_pSprites || m_pSprites->capacity() - m_pSprites->size() < count) {
        m_pSprites = std::make_shared<TSprites>();
        m_pSprites->reserve(std::max(m_SpritesPerBlock, count));
    }
    m_RunStart = m_pSprites->size();
}

TFrameGroupSprites TCatalogueArena::endSprites()
{
    const size_t count = m_pSprites->size() - m_RunStart;
    // The pointer leads to the run's first sprite but shares ownership of the whole block.
    return TFrameGroupSprites(
        std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo>(m_pSprites, m_pSprites->data() + m_RunStart),
        static_cast<quint32>(count));
}

const sprites::TSpritesheetMetadata &TCatalogueArena::spritesheetOf(
    const sprites::TSpritesheetsMetadataManager &metadata, quint32 spriteId)
{
    // The remembered sheet counts for one store only, and both ends of its id range belong to it.
    // The next miss overwrites the sheet behind the returned reference.
    if (m_pSheetStore != &metadata || spriteId < m_Sheet.m_FirstSpriteId || spriteId > m_Sheet.m_LastSpriteId) {
        m_Sheet = metadata.getSpritesheetMetadataForSpriteId(spriteId);
        m_pSheetStore = &metadata;
    }
    return m_Sheet;
}

std::vector<TAppearanceType::TFrameGroup> &TCatalogueArena::frameGroupBlock(size_t count)
{
    if (!m_pFrameGroups || m_pFrameGroups->capacity() - m_pFrameGroups->size() < count) {
        m_pFrameGroups = std::make_shared<TFrameGroups>();
        m_pFrameGroups->reserve(std::max(m_FrameGroupsPerBlock, count));
    }
    return *m_pFrameGroups;
}

std::shared_ptr<const TAppearanceType::TFrameGroup> TCatalogueArena::frameGroupsFrom(size_t first) const
{
    return std::shared_ptr<const TAppearanceType::TFrameGroup>(m_pFrameGroups, m_pFrameGroups->data() + first);
}

} // namespace velmo::appearances
