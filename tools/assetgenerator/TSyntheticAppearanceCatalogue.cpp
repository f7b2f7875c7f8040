/*
 * Builds appearance catalogues as protobuf messages: a small one with a fixed set of objects,
 * outfits, effects and a missile, and one filled up to a wanted size. The helpers add messages to
 * the catalogue, and several return a reference or pointer into it through which the caller sets
 * flags. Sprites are given as runs of consecutive ids, so the first id and the pattern counts must
 * match the order of the sprites in the sheets. The finished message is turned into bytes by
 * serialise.
 */
#include "TSyntheticAppearanceCatalogue.h"
#include <string>
#include "assetgenerator/TSyntheticSpriteArt.h"

namespace velmo::tools {
namespace {

namespace proto = protobuf::appearances;
using Art = TSyntheticSpriteArt;
namespace shared_proto = protobuf::shared;

// First sprite ids of the generator's sheets: 32 x 32 from 1, 32 x 64 from 289, 64 x 32 from
// 361, 64 x 64 from 433.
constexpr quint32 SmallSprites = 1;
constexpr quint32 TallSprites = 289;
constexpr quint32 LargeSprites = 433;
constexpr quint32 SmallSpriteCount = 288;

// Adds one frame group and gives it width * height * layers * phases consecutive sprite ids, so a
// 4 x 2 group of one phase takes 8 ids from firstSprite on. The number of phases shows only in
// that count; a group of several phases also needs animate with the same number. The appearance
// owns the returned message.
proto::SpriteInfo *addGroup(proto::Appearance &appearance, proto::FIXED_FRAME_GROUP role, quint32 width,
    quint32 height, quint32 phases, quint32 firstSprite, quint32 layers = 1)
{
    proto::FrameGroup *pGroup = appearance.add_frame_group();
    pGroup->set_fixed_frame_group(role);
    proto::SpriteInfo *pInfo = pGroup->mutable_sprite_info();
    pInfo->set_pattern_width(width);
    pInfo->set_pattern_height(height);
    pInfo->set_pattern_depth(1);
    pInfo->set_layers(layers);
    for (quint32 i = 0; i < width * height * layers * phases; ++i) {
        pInfo->add_sprite_id(firstSprite + i);
    }
    return pInfo;
}

void animate(proto::SpriteInfo &info, quint32 phases, shared_proto::ANIMATION_LOOP_TYPE loop, quint32 min, quint32 max)
{
    proto::SpriteAnimation *pAnimation = info.mutable_animation();
    pAnimation->set_loop_type(loop);
    // Only a counted loop carries a count; one makes the animation play a single time.
    if (loop == shared_proto::ANIMATION_LOOP_TYPE_COUNTED) {
        pAnimation->set_loop_count(1);
    }
    for (quint32 i = 0; i < phases; ++i) {
        proto::SpritePhase *pPhase = pAnimation->add_sprite_phase();
        pPhase->set_duration_min(min);
        pPhase->set_duration_max(max);
    }
}

// Makes an object with a single sprite. The catalogue owns it, so the returned reference must not
// outlive the catalogue.
proto::Appearance &object(proto::Appearances &catalogue, quint32 id, quint32 sprite)
{
    proto::Appearance &appearance = *catalogue.add_object();
    appearance.set_id(id);
    addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, sprite);
    return appearance;
}

/// A ground to walk on at the usual speed, in its colour on the minimap.
proto::Appearance &ground(proto::Appearances &catalogue, quint32 id, quint32 sprite, quint32 automapColour)
{
    proto::Appearance &appearance = object(catalogue, id, sprite);
    appearance.mutable_flags()->mutable_bank()->set_waypoints(150);
    appearance.mutable_flags()->mutable_automap()->set_color(automapColour);
    appearance.mutable_frame_group(0)->mutable_sprite_info()->set_is_opaque(true);
    return appearance;
}

// Copies the appearance's id into both market ids, so the id has to be set before this call.
void sell(proto::Appearance &appearance, shared_proto::ITEM_CATEGORY category, const std::string &name)
{
    proto::AppearanceFlagMarket *pMarket = appearance.mutable_flags()->mutable_market();
    pMarket->set_category(category);
    pMarket->set_trade_as_object_id(appearance.id());
    pMarket->set_show_as_object_id(appearance.id());
    pMarket->set_name(name);
}

void addEffect(proto::Appearances &catalogue, quint32 id, quint32 phases, quint32 firstSprite,
    shared_proto::ANIMATION_LOOP_TYPE loop)
{
    proto::Appearance &effect = *catalogue.add_effect();
    effect.set_id(id);
    // The phase count is needed twice, for the sprite ids and for the durations, and both must
    // agree. Four phases of 100 ms last 400 ms.
    animate(*addGroup(effect, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, phases, firstSprite), phases, loop, 100,
        100);
}

void addOutfit(proto::Appearances &catalogue, quint32 id, quint32 firstSprite)
{
    proto::Appearance &outfit = *catalogue.add_outfit();
    outfit.set_id(id);
    // The outfit uses 16 consecutive sprites: 4 for standing, then 4 patterns by 3 phases for
    // walking, starting at firstSprite + 4.
    addGroup(outfit, proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, 4, 1, 1, firstSprite)->set_bounding_square(32);
    proto::SpriteInfo *pMoving = addGroup(outfit, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING, 4, 1, 3, firstSprite + 4);
    animate(*pMoving, 3, shared_proto::ANIMATION_LOOP_TYPE_INFINITE, 150, 150);
}

/// An outfit whose four colourable parts are marked by a second layer, with the outfit itself and
/// two addons as its patterns along y.
void addCustomizableOutfit(proto::Appearances &catalogue, quint32 id, quint32 firstSprite)
{
    constexpr quint32 directions = 4;
    constexpr quint32 addonPatterns = 3;
    constexpr quint32 layers = 2;
    constexpr quint32 walkingPhases = 3;
    proto::Appearance &outfit = *catalogue.add_outfit();
    outfit.set_id(id);
    addGroup(outfit, proto::FIXED_FRAME_GROUP_OUTFIT_IDLE, directions, addonPatterns, 1, firstSprite, layers)
        ->set_bounding_square(32);
    // Standing takes 4 * 3 * 2 = 24 sprites, so walking starts at firstSprite + 24 and takes 24 *
    // 3 = 72, which makes 96 for the whole outfit.
    proto::SpriteInfo *pMoving = addGroup(outfit, proto::FIXED_FRAME_GROUP_OUTFIT_MOVING, directions, addonPatterns,
        walkingPhases, firstSprite + directions * addonPatterns * layers, layers);
    pMoving->set_bounding_square(32);
    animate(*pMoving, walkingPhases, shared_proto::ANIMATION_LOOP_TYPE_INFINITE, 150, 150);
}

} // namespace

// The order of the calls is the order in the lists, and tests find some objects by their place, so
// a new object belongs after those.
proto::Appearances TSyntheticAppearanceCatalogue::standardCatalogue()
{
    proto::Appearances catalogue;
    // Minimap colours of the 6 x 6 x 6 colour cube: green grass, grey stone, brown dirt.
    ground(catalogue, GroundObject, Art::GrassSprite, 55);

    proto::Appearance &coins = *catalogue.add_object();
    coins.set_id(StackableObject);
    addGroup(coins, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 4, 2, 1, Art::FirstCoinSprite);
    coins.mutable_flags()->set_cumulative(true);
    coins.mutable_flags()->set_take(true);
    sell(coins, shared_proto::ITEM_CATEGORY_VALUABLES, "coin");

    proto::Appearance &flask = object(catalogue, LiquidContainerObject, Art::FlaskSprite);
    flask.mutable_flags()->set_liquidcontainer(true);
    flask.mutable_flags()->set_take(true);
    proto::Appearance &puddle = object(catalogue, LiquidPoolObject, Art::PuddleSprite);
    puddle.mutable_flags()->set_liquidpool(true);
    puddle.mutable_flags()->set_bottom(true);

    proto::Appearance &torch = *catalogue.add_object();
    torch.set_id(AnimatedObject);
    // Goes back and forth over three sprites, 0, 1, 2, 1, 0, each shown for 150 to 250 ms.
    animate(*addGroup(torch, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 3, Art::FirstTorchSprite), 3,
        shared_proto::ANIMATION_LOOP_TYPE_PINGPONG, 150, 250);
    torch.mutable_flags()->mutable_light()->set_brightness(5);
    torch.mutable_flags()->mutable_light()->set_color(206);

    proto::Appearance &rope = object(catalogue, MultiUseObject, Art::RopeSprite);
    rope.mutable_flags()->set_usable(true);
    rope.mutable_flags()->set_multiuse(true);
    // The demo's clay pot: a click opens it, as it opens the tutorial's chest.
    proto::Appearance &bag = object(catalogue, ContainerObject, Art::BagSprite);
    bag.mutable_flags()->set_container(true);
    bag.mutable_flags()->mutable_default_action()->set_action(shared_proto::PLAYER_ACTION_OPEN);
    sell(bag, shared_proto::ITEM_CATEGORY_CONTAINERS, "bag");
    proto::Appearance &book = object(catalogue, WritableObject, Art::BookSprite);
    book.mutable_flags()->mutable_write()->set_max_text_length(512);
    book.mutable_flags()->set_take(true);
    // Shares the book's sprite, but carries the write-once flag with a length of 256 where the
    // book has the write flag with 512.
    proto::Appearance &letter = object(catalogue, WriteOnceObject, Art::BookSprite);
    letter.mutable_flags()->mutable_write_once()->set_max_text_length_once(256);
    letter.mutable_flags()->set_take(true);

    // A click on the chest opens it, as the tutorial teaches.
    proto::Appearance &chest = object(catalogue, TutorialChestObject, Art::ChestSprite);
    chest.mutable_flags()->set_container(true);
    chest.mutable_flags()->mutable_default_action()->set_action(shared_proto::PLAYER_ACTION_OPEN);
    object(catalogue, TutorialRopeObject, Art::HangingRopeSprite);
    proto::Appearance &knife = object(catalogue, TutorialKnifeObject, Art::KnifeSprite);
    knife.mutable_flags()->set_take(true);
    knife.mutable_flags()->set_usable(true);
    knife.mutable_flags()->set_multiuse(true);

    // The other grounds, their grass edges and the wall come after the objects that tests find
    // by their place in the list.
    ground(catalogue, StoneGroundObject, Art::StoneSprite, 129);
    // In the cube a colour is 36 * red + 6 * green + blue: 121 is (3, 2, 1), the stone's 129 is
    // (3, 3, 3) and the grass's 55 is (1, 3, 1).
    ground(catalogue, DirtGroundObject, Art::DirtSprite, 121);
    // Object ids and sprite ids run in step, so both are the first one plus the same edge number.
    for (quint32 edge = 0; edge < Art::GrassEdgeSprites; ++edge) {
        object(catalogue, FirstGrassEdgeObject + edge, Art::FirstGrassEdgeSprite + edge).mutable_flags()->set_clip(true);
    }
    proto::Appearance &wall = object(catalogue, WallObject, Art::WallSprite);
    wall.mutable_flags()->set_unpass(true);
    wall.mutable_flags()->set_unmove(true);
    wall.mutable_flags()->set_unsight(true);
    // 86 is (2, 2, 2) in the colour cube, a darker grey than the stone ground's.
    wall.mutable_flags()->mutable_automap()->set_color(86);

    addOutfit(catalogue, CreatureOutfit, Art::FirstRobedFigureSprite);
    addCustomizableOutfit(catalogue, OutfitWithAddons, Art::FirstFigureSprite);
    addOutfit(catalogue, MountOutfit, Art::FirstPonySprite);
    addOutfit(catalogue, RatOutfit, Art::FirstRatSprite);
    addOutfit(catalogue, GownedOutfit, Art::FirstGownedFigureSprite);
    // Counted, so it plays once; the two marker effects repeat without end.
    addEffect(catalogue, SyntheticOutfitEffect, 4, Art::FirstSparkleSprite, shared_proto::ANIMATION_LOOP_TYPE_COUNTED);
    addEffect(catalogue, TutorialMarkerEffect, 2, Art::FirstMarkerSprite, shared_proto::ANIMATION_LOOP_TYPE_INFINITE);
    // The marker's own two sprites come first, so the highlight starts two further on.
    addEffect(catalogue, TutorialMarkerHighlightEffect, 2, Art::FirstMarkerSprite + 2,
              shared_proto::ANIMATION_LOOP_TYPE_INFINITE);

    proto::Appearance &missile = *catalogue.add_missile();
    missile.set_id(Missile);
    addGroup(missile, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 3, 3, 1, Art::FirstMissileSprite);
    return catalogue;
}

// Fills a catalogue with count appearances: 1000 gives 50 outfits, 26 effects with the fixed one,
// and 924 objects. The fixed effect is added whatever the count, so a count of zero still yields
// one appearance.
proto::Appearances TSyntheticAppearanceCatalogue::largeCatalogue(int count)
{
    proto::Appearances catalogue;
    addEffect(catalogue, SyntheticOutfitEffect, 4, LargeSprites, shared_proto::ANIMATION_LOOP_TYPE_COUNTED);
    const int outfits = count / 20;
    const int effects = count / 40;
    for (int i = 0; i < outfits; ++i) {
        // Four looks in turn, 16 sprites apart as addOutfit needs: 289, 305, 321, 337, then 289
        // again.
        addOutfit(catalogue, static_cast<quint32>(i + 1), TallSprites + static_cast<quint32>(i % 4) * 16);
    }
    for (int i = 0; i < effects; ++i) {
        // Eight runs of four sprites, 433 to 464, with one sprite for each phase.
        addEffect(catalogue, static_cast<quint32>(i + 14), 4, LargeSprites + static_cast<quint32>(i % 8) * 4,
            shared_proto::ANIMATION_LOOP_TYPE_INFINITE);
    }
    // Objects make up what outfits and effects leave. The lists are counted anew each time, so
    // rounding in the divisions above does not change the total.
    for (int i = 0; catalogue.object_size() + catalogue.outfit_size() + catalogue.effect_size() < count; ++i) {
        const quint32 id = 100 + static_cast<quint32>(i);
        // Starts between 1 and 272, so a run of 16, the largest group below, ends at 287 at the
        // latest and stays within the small sprites. For i = 40, 280 % 272 = 8 gives sprite 9.
        const quint32 sprite = SmallSprites + static_cast<quint32>(i * 7) % (SmallSpriteCount - 16);
        proto::Appearance &appearance = *catalogue.add_object();
        appearance.set_id(id);
        proto::AppearanceFlags &flags = *appearance.mutable_flags();
        // The remainder picks the kind, so a full run of eight objects holds each kind, the plain
        // takeable one twice.
        switch (i % 8) {
        case 0:
            flags.mutable_bank()->set_waypoints(100 + static_cast<quint32>(i % 150));
            addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, sprite)->set_is_opaque(true);
            break;
        case 1:
            flags.set_cumulative(true);
            addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 4, 2, 1, sprite);
            sell(appearance, shared_proto::ITEM_CATEGORY_VALUABLES, "stack " + std::to_string(id));
            break;
        case 2:
            flags.set_liquidcontainer(true);
            addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 4, 4, 1, sprite);
            break;
        case 3:
            animate(*addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 6, sprite), 6,
                shared_proto::ANIMATION_LOOP_TYPE_PINGPONG, 100, 300);
            flags.mutable_light()->set_color(static_cast<quint32>(i % 256));
            break;
        case 4:
            flags.set_multiuse(true);
            flags.set_usable(true);
            addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 2, 2, 1, sprite);
            break;
        case 5:
            flags.mutable_hook()->set_direction(shared_proto::HOOK_TYPE_EAST);
            flags.set_hang(true);
            addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 2, 1, 1, sprite)->set_bounding_square(24);
            break;
        default:
            flags.set_take(true);
            // The 6 x 6 x 6 cube has 216 colours, so the index stays within 0 to 215.
            flags.mutable_automap()->set_color(static_cast<quint32>(i % 216));
            addGroup(appearance, proto::FIXED_FRAME_GROUP_OBJECT_INITIAL, 1, 1, 1, sprite);
            break;
        }
    }
    return catalogue;
}

QByteArray TSyntheticAppearanceCatalogue::serialise(const proto::Appearances &catalogue)
{
    // The bytes may contain zeros, so the length is passed along. QByteArray makes its own copy,
    // which outlives the local string.
    const std::string bytes = catalogue.SerializeAsString();
    return QByteArray(bytes.data(), static_cast<int>(bytes.size()));
}

} // namespace velmo::tools
