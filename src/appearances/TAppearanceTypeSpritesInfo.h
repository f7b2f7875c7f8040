#pragma once
#include <vector>
#include <QRect>
#include <QtGlobal>
#include "animation/TAnimationStaticData.h"
#include "sprites/TSpriteFromSpritesheetInfo.h"
#include "appearances/TFrameGroupSprites.h"
namespace velmo::appearances {

/// A pattern position chosen by an instance: direction, addon or stack pattern along x, y, z.
struct TPatternPosition
{
    quint32 m_X = 0;
    quint32 m_Y = 0;
    quint32 m_Z = 0;
};

/// The sprites of one frame group: pattern sizes, the sprite of every pattern position, layer and
/// phase, the bounding box per direction and the animation's phase table.
class TAppearanceTypeSpritesInfo
{
public:
    /// Pattern 1 x 1 x 1, one layer and no sprite at all (unlike defaultSpritesInfo()).
    TAppearanceTypeSpritesInfo() = default;
    /// The boxes given, then defaultBox up to directions boxes.
    TAppearanceTypeSpritesInfo(quint32 patternWidth, quint32 patternHeight, quint32 patternDepth, quint32 layers,
        std::vector<QRect> boundingBoxes, quint32 directions, const QRect &defaultBox, TFrameGroupSprites sprites,
        bool hasAnimation, bool opaque, animation::TAnimationStaticData animationData);

    /// What a frame group without usable sprites shows: one empty sprite, not opaque.
    static const TAppearanceTypeSpritesInfo &defaultSpritesInfo();

    /// Null past the last sprite.
    sprites::TSpriteFromSpritesheetInfoPointer spriteAt(const TPatternPosition &position, quint32 layer,
        quint32 phase) const;
    /// One sprite per phase, the empty sprite where there is none.
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> spriteSequence(const TPatternPosition &position,
        quint32 layer) const;
    /// The stored box, else the first sprite's size at (0, 0), else 32 x 32.
    QRect boundingBox(quint32 direction) const;
    /// Sprites per phase: the product of the pattern sizes and layers (32-bit, may wrap to 0).
    quint32 spritesPerPhase() const;

    animation::TAnimationStaticData animationData() const { return m_AnimationData; }
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> sprites() const { return m_Sprites.pointers(); }
    const TFrameGroupSprites &spriteList() const { return m_Sprites; }
    /// One box per direction.
    std::vector<QRect> boundingBoxes() const;
    TAppearanceTypeSpritesInfo copy() const { return *this; }
    quint32 patternWidth() const { return m_PatternWidth; }
    quint32 patternHeight() const { return m_PatternHeight; }
    quint32 patternDepth() const { return m_PatternDepth; }
    quint32 layers() const { return m_Layers; }
    bool hasAnimation() const { return m_HasAnimation; }
    bool isOpaque() const { return m_Opaque; }
    /// For the synthetic outfit built from an effect's frames.
    void setAnimationData(const animation::TAnimationStaticData &data) { m_AnimationData = data; }

private:
    quint32 m_PatternWidth = 1;
    quint32 m_PatternHeight = 1;
    quint32 m_PatternDepth = 1;
    quint32 m_Layers = 1;
    /// The catalogue's own boxes; most groups have none and take the default box for every
    /// direction, which is kept once rather than in a list of its own.
    std::vector<QRect> m_BoundingBoxes;
    QRect m_DefaultBox;
    quint32 m_Directions = 0;
    TFrameGroupSprites m_Sprites;
    bool m_HasAnimation = false;
    bool m_Opaque = false;
    animation::TAnimationStaticData m_AnimationData;
};

} // namespace velmo::appearances
