#pragma once
#include <QColor>
#include <QImage>
#include <QSize>
#include <QtGlobal>
namespace velmo::tools {

/// The pictures of the synthetic sprite sheets: which sprite id shows what, and how it is drawn.
/// The appearance catalogue refers to the ids below. Every sprite that is no ground texture has
/// an outline of a dark colour of its own (`outlineColour`), so that a test tells the sprites
/// apart by it where a player only sees a dark edge; tests that read the screen find the
/// pictures by the colours named here.
class TSyntheticSpriteArt
{
public:
    // 32 x 32 sprites.
    static constexpr quint32 GrassSprite = 1;
    static constexpr quint32 FirstCoinSprite = 2; ///< 4 x 2 patterns: piles of 1 to 8 coins
    static constexpr quint32 FlaskSprite = 10;
    static constexpr quint32 PuddleSprite = 11;
    static constexpr quint32 FirstTorchSprite = 12; ///< three phases of the flame
    static constexpr quint32 RopeSprite = 15;       ///< a coiled rope
    static constexpr quint32 BagSprite = 16;
    static constexpr quint32 BookSprite = 17;
    static constexpr quint32 ChestSprite = 18;
    static constexpr quint32 HangingRopeSprite = 19;
    static constexpr quint32 KnifeSprite = 20;
    static constexpr quint32 StoneSprite = 21;
    static constexpr quint32 DirtSprite = 22;
    /// Grass reaching over a neighbouring ground from the north, east, south and west, then from
    /// the north-east, south-east, south-west and north-west corner.
    static constexpr quint32 FirstGrassEdgeSprite = 23;
    static constexpr quint32 GrassEdgeSprites = 8;
    /// The figure with colour masks: 4 directions x 3 addon patterns x 2 layers standing, then the
    /// same for each of 3 walking phases.
    static constexpr quint32 FirstFigureSprite = 101;
    static constexpr quint32 FigureSprites = 96;
    /// The rat and the woman in a gown: 4 directions standing, then 3 walking phases of 4.
    static constexpr quint32 FirstRatSprite = 197;
    static constexpr quint32 FirstGownedFigureSprite = 213;
    // 32 x 64 sprites.
    static constexpr quint32 FirstRobedFigureSprite = 289; ///< 4 directions standing, then 3 walking phases
    static constexpr quint32 FirstPonySprite = 305;        ///< as the robed figure
    static constexpr quint32 WallSprite = 321;
    // 64 x 32 sprites.
    static constexpr quint32 FirstMissileSprite = 361; ///< 3 x 3 directions
    // 64 x 64 sprites.
    static constexpr quint32 FirstSparkleSprite = 433; ///< four phases
    static constexpr quint32 FirstMarkerSprite = 437;  ///< two phases, then two brighter ones

    /// The dark edge colour of the sprite, one of its own.
    static QColor outlineColour(quint32 spriteId);
    /// The middle colour of the grass texture; all of its pixels lie within a few degrees of
    /// its hue.
    static QColor grassColour();
    /// The skin of the figures' faces, which shows only where a figure does not face north.
    static QColor skinColour();
    /// The hemp of the ropes.
    static QColor ropeColour();
    /// The rat's bare skin: its ears, nose, feet and tail.
    static QColor ratSkinColour();

    /// The sprite's picture, transparent where nothing is drawn.
    static QImage draw(quint32 spriteId, const QSize &size);
};

} // namespace velmo::tools
