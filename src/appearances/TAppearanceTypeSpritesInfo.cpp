/*
 * Finds the sprites and bounding boxes of one frame group. The sprites lie in one flat list, phase
 * after phase; spriteAt turns a position, layer and phase into an index there, and spriteSequence
 * calls it once per phase. Box queries fall back from the stored boxes to one shared default box,
 * then to the first sprite's size.
 */
#include "TAppearanceTypeSpritesInfo.h"
#include <algorithm>
#include <utility>
#include "velmoshared/GameTables.h"

namespace velmo::appearances {

// The count is read from m_BoundingBoxes because the parameter is already moved from, so that
// member must stay declared before m_Directions.
TAppearanceTypeSpritesInfo::TAppearanceTypeSpritesInfo(quint32 patternWidth, quint32 patternHeight,
    quint32 patternDepth, quint32 layers, std::vector<QRect> boundingBoxes, quint32 directions,
    const QRect &defaultBox, TFrameGroupSprites sprites, bool hasAnimation, bool opaque,
    animation::TAnimationStaticData animationData)
    : m_PatternWidth(patternWidth), m_PatternHeight(patternHeight), m_PatternDepth(patternDepth), m_Layers(layers),
      m_BoundingBoxes(std::move(boundingBoxes)), m_DefaultBox(defaultBox),
      m_Directions(std::max(directions, static_cast<quint32>(m_BoundingBoxes.size()))), m_Sprites(std::move(sprites)),
      m_HasAnimation(hasAnimation), m_Opaque(opaque), m_AnimationData(std::move(animationData))
{
}

const TAppearanceTypeSpritesInfo &TAppearanceTypeSpritesInfo::defaultSpritesInfo()
{
    static const TAppearanceTypeSpritesInfo info = [] {
        const shared::tables::TDefaultSpritesInfo &table = shared::tables::DefaultSpritesInfo;
        return TAppearanceTypeSpritesInfo(table.m_PatternWidth, table.m_PatternHeight, table.m_PatternDepth,
            table.m_Layers, {}, 0, QRect(),
            TFrameGroupSprites(std::make_shared<const sprites::TSpriteFromSpritesheetInfo>(
                                   table.m_SpriteId, table.m_SpritesheetFileName, table.m_SpriteRect),
                1),
            false, false, {});
    }();
    return info;
}

quint32 TAppearanceTypeSpritesInfo::spritesPerPhase() const
{
    return m_PatternWidth * m_PatternHeight * m_PatternDepth * m_Layers;
}

sprites::TSpriteFromSpritesheetInfoPointer TAppearanceTypeSpritesInfo::spriteAt(const TPatternPosition &position,
    quint32 layer, quint32 phase) const
{
    // The layer varies fastest, then x, y, z and phase. With a 4 x 2 x 1 pattern and 2 layers, x
    // 3, y 1, z 0, layer 1, phase 1 gives ((1 * 1 + 0) * 2 + 1) * 4 + 3 = 15, then 15 * 2 + 1 =
    // 31.
    const quint32 index =
        (((phase * m_PatternDepth + position.m_Z) * m_PatternHeight + position.m_Y) * m_PatternWidth + position.m_X)
            * m_Layers
        + layer;
    if (index >= m_Sprites.size()) {
        return nullptr;
    }
    return m_Sprites[index];
}

std::vector<sprites::TSpriteFromSpritesheetInfoPointer> TAppearanceTypeSpritesInfo::spriteSequence(
    const TPatternPosition &position, quint32 layer) const
{
    const quint32 perPhase = spritesPerPhase();
    // A product of 0 must not divide. An incomplete last phase is dropped: 35 sprites at 16 per
    // phase give 2.
    const quint32 phases = perPhase == 0 ? 0 : static_cast<quint32>(m_Sprites.size()) / perPhase;
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> sequence;
    sequence.reserve(phases);
    for (quint32 phase = 0; phase < phases; ++phase) {
        auto pSprite = spriteAt(position, layer, phase);
        sequence.push_back(pSprite ? std::move(pSprite) : sprites::TSpriteFromSpritesheetInfo::empty());
    }
    return sequence;
}

QRect TAppearanceTypeSpritesInfo::boundingBox(quint32 direction) const
{
    if (direction < m_BoundingBoxes.size()) {
        return m_BoundingBoxes[direction];
    }
    // With 1 stored box and 4 directions, directions 1 to 3 end here and 4 goes on to the sprite
    // size.
    if (direction < m_Directions) {
        return m_DefaultBox;
    }
    if (m_Sprites.empty()) {
        return QRect(0, 0, 32, 32);
    }
    return QRect(0, 0, m_Sprites.begin()->getWidth(), m_Sprites.begin()->getHeight());
}

std::vector<QRect> TAppearanceTypeSpritesInfo::boundingBoxes() const
{
    std::vector<QRect> boxes = m_BoundingBoxes;
    // Never cuts off a stored box, since m_Directions is at least their number.
    boxes.resize(m_Directions, m_DefaultBox);
    return boxes;
}

} // namespace velmo::appearances
