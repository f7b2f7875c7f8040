#pragma once
#include <QByteArray>
#include <QtGlobal>
#include "velmoprotobuf/appearances.pb.h"
namespace velmo::tools {

/// Appearance catalogues for the synthetic asset folder, made through the schema's generated
/// classes. Their sprites lie on the generator's sheets (ids 1 to 468), whose pictures
/// TSyntheticSpriteArt draws.
class TSyntheticAppearanceCatalogue
{
public:
    // Object types with a part to play in the protocol or the interface.
    static constexpr quint32 GroundObject = 100;       ///< grass
    static constexpr quint32 StoneGroundObject = 4001; ///< a cobbled road
    static constexpr quint32 DirtGroundObject = 4002;
    /// Grass reaching over another ground from the north, east, south and west, then from the
    /// north-east, south-east, south-west and north-west corner: eight ground borders.
    static constexpr quint32 FirstGrassEdgeObject = 4003;
    static constexpr quint32 WallObject = 4011;        ///< blocks the way and the view
    static constexpr quint32 StackableObject = 3031;   ///< cumulative, sold on the market
    static constexpr quint32 LiquidContainerObject = 2874;
    static constexpr quint32 LiquidPoolObject = 2886;
    static constexpr quint32 AnimatedObject = 1500;    ///< a lit torch: light and three phases
    static constexpr quint32 MultiUseObject = 3003;
    static constexpr quint32 ContainerObject = 2853;   ///< sold on the market
    static constexpr quint32 WritableObject = 2821;    ///< a book with empty pages
    static constexpr quint32 WriteOnceObject = 2822;   ///< a letter that is written once
    // The objects of the recorded tutorial: a chest to open, a knife in it and a rope to cut.
    static constexpr quint32 TutorialChestObject = 2000;
    static constexpr quint32 TutorialRopeObject = 2001;
    static constexpr quint32 TutorialKnifeObject = 2003;
    static constexpr quint32 CreatureOutfit = 128;     ///< four directions, standing and walking
    /// Like the creature outfit, with colour masks and two addons (three addon patterns).
    static constexpr quint32 OutfitWithAddons = 129;
    static constexpr quint32 MountOutfit = 130;        ///< a plain outfit to ride
    /// The creatures of the recorded tutorial besides its guide, who wears the outfit with
    /// addons: the rat to attack, and the outfit of a female player's character.
    static constexpr quint32 RatOutfit = 21;
    static constexpr quint32 GownedOutfit = 136;
    /// The effect whose frames make outfit 0.
    static constexpr quint32 SyntheticOutfitEffect = 13;
    static constexpr quint32 TutorialMarkerEffect = 56;
    static constexpr quint32 TutorialMarkerHighlightEffect = 57;
    static constexpr quint32 Missile = 1;

    /// The catalogue of the asset folder.
    static protobuf::appearances::Appearances standardCatalogue();
    /// A catalogue of about `count` types, mostly objects, with every kind of flag and frame
    /// group spread over them; always with effect 13. For load and conversion benchmarks.
    static protobuf::appearances::Appearances largeCatalogue(int count);
    static QByteArray serialise(const protobuf::appearances::Appearances &catalogue);
};

} // namespace velmo::tools
