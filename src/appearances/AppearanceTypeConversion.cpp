/*
 * Turns one catalogue message into a TAppearanceType. The flags are copied field by field, then
 * each frame group is converted into the slot of its key, checked for whole phases and counted
 * towards the opacity of the type. Market data follows, and last the completed groups are set on
 * the type together with the arena. The overload without an arena makes one for the single call.
 */
#include "AppearanceTypeConversion.h"
#include <utility>
#include <vector>
#include "protocol/ProtocolEnumConverters.h"
#include "shared/ColorHelpers.h"
#include "velmoprotobuf/appearances.pb.h"
#include "market/marketproperties/MarketEnumConverters.h"
#include "appearances/SpritesInfoConversion.h"
#include "appearances/TCatalogueArena.h"

namespace velmo::appearances {
namespace {

namespace proto = protobuf::appearances;

constexpr quint32 FirstLensHelpId = 1100;
constexpr quint32 LastLensHelpId = 1112;

// A group that is neither the object's nor the walking one lands on OutfitIdle, so a value without
// a case still gets a valid slot index.
EFrameGroup frameGroupKey(proto::FIXED_FRAME_GROUP group)
{
    switch (group) {
    case proto::FIXED_FRAME_GROUP_OBJECT_INITIAL:
        return EFrameGroup::ObjectInitial;
    case proto::FIXED_FRAME_GROUP_OUTFIT_MOVING:
        return EFrameGroup::OutfitMoving;
    case proto::FIXED_FRAME_GROUP_OUTFIT_IDLE:
        break;
    }
    return EFrameGroup::OutfitIdle;
}

// Only the low 8 bits of the index choose the colour: 300 would give colour 44.
QColor colorOf(quint32 index)
{
    return shared::creatures::eightBitColorToQColor(static_cast<quint8>(index));
}

// Runs only for an entry that trades as its own id, so a profession the converter rejects stops
// the conversion of just those appearances.
market::TAppearanceMarketProperties convertMarket(const proto::AppearanceFlagMarket &market)
{
    market::TAppearanceMarketProperties properties;
    properties.m_Category = protocol::convertItemCategoryFromProtobuf(market.category());
    properties.m_Professions = market::convertProfessionsFromProtobuf(
        std::vector<int>(market.restrict_to_profession().begin(), market.restrict_to_profession().end()));
    properties.m_Name = QString::fromStdString(market.name());
    properties.m_ShowAsObjectId = static_cast<quint16>(market.show_as_object_id());
    properties.m_MinimumLevel = static_cast<quint16>(market.minimum_level());
    return properties;
}

} // namespace

TAppearanceType convertAppearanceTypeFromProtobuf(EAppearanceCategory category, const proto::Appearance &appearance,
    const sprites::TSpritesheetsMetadataManager &metadata)
{
    TCatalogueArena arena(0, 0);
    return convertAppearanceTypeFromProtobuf(category, appearance, metadata, arena);
}

TAppearanceType convertAppearanceTypeFromProtobuf(EAppearanceCategory category, const proto::Appearance &appearance,
    const sprites::TSpritesheetsMetadataManager &metadata, TCatalogueArena &arena)
{
    const proto::AppearanceFlags &flags = appearance.flags();
    TAppearanceType type;
    type.m_Id = static_cast<TAppearanceType::ID>(appearance.id());
    type.m_Category = category;
    // For flags that are messages of their own, being present is the flag. Reading a field of an
    // absent message is allowed in protobuf and yields the default, so the waypoints need no test.
    type.m_Bank = flags.has_bank();
    type.m_Waypoints = static_cast<quint16>(flags.bank().waypoints());
    type.m_Clip = flags.clip();
    type.m_Bottom = flags.bottom();
    type.m_Top = flags.top();
    type.m_Container = flags.container();
    type.m_Cumulative = flags.cumulative();
    type.m_ForceUse = flags.forceuse();
    type.m_MultiUse = flags.multiuse();
    type.m_Writable = flags.has_write();
    type.m_WritableOnce = flags.has_write_once();
    type.m_Wrap = flags.has_wrap();
    type.m_Unwrap = flags.has_unwrap();
    type.m_TopEffect = flags.topeffect();
    type.m_LiquidPool = flags.liquidpool();
    type.m_LiquidContainer = flags.liquidcontainer();
    type.m_Unpass = flags.unpass();
    type.m_Unmove = flags.unmove();
    type.m_Unsight = flags.unsight();
    type.m_Avoid = flags.avoid();
    type.m_NoMovementAnimation = flags.no_movement_animation();
    type.m_Take = flags.take();
    type.m_Hang = flags.hang();
    type.m_HookDirection = flags.has_hook() ? flags.hook().direction() : 0;
    type.m_Rotate = flags.rotate();
    type.m_LightBrightness = static_cast<quint8>(flags.light().brightness());
    // Tested because the colour conversion would otherwise run on the default index as well and
    // overwrite the colour the type starts with.
    if (flags.has_light()) {
        type.m_LightColor = colorOf(flags.light().color());
    }
    type.m_DontHide = flags.dont_hide();
    type.m_Translucent = flags.translucent();
    type.m_Elevation = static_cast<quint8>(flags.height().elevation());
    type.m_ShiftX = static_cast<qint32>(flags.shift().x());
    type.m_ShiftY = static_cast<qint32>(flags.shift().y());
    type.m_LyingObject = flags.lying_object();
    if (flags.has_automap()) {
        type.m_AutomapColor = colorOf(flags.automap().color());
    }
    const quint32 lensHelp = flags.lenshelp().id();
    // The id must lie in 1100 to 1112, both included; otherwise the type keeps its initial
    // m_LensHelpId.
    if (flags.has_lenshelp() && lensHelp >= FirstLensHelpId && lensHelp <= LastLensHelpId) {
        type.m_LensHelpId = static_cast<qint32>(lensHelp);
    }
    type.m_FullBank = flags.fullbank();
    type.m_IgnoreLook = flags.ignore_look();
    type.m_HasClothesSlot = flags.has_clothes();
    type.m_ClothesSlot = static_cast<quint16>(flags.clothes().slot());
    type.m_HasDefaultAction = flags.has_default_action();
    type.m_DefaultAction = flags.has_default_action() ? flags.default_action().action() : 0;
    type.m_Usable = flags.usable();

    bool opaque = true;
    TAppearanceType::TFrameGroupSlots groups;
    for (const proto::FrameGroup &group : appearance.frame_group()) {
        auto &slot = groups[static_cast<size_t>(frameGroupKey(group.fixed_frame_group()))];
        // A later group with the same key replaces an earlier one.
        slot = convertSpritesInfoFromProtobuf(group.sprite_info(), metadata, arena);
        // The list must hold whole phases: with 8 sprites per phase, 24 make three phases, while
        // 20 leave 4 over and the group is replaced. The test for 0 comes first because it guards
        // the remainder.
        const quint32 perPhase = slot->spritesPerPhase();
        if (perPhase == 0 || slot->spriteList().size() % perPhase != 0) {
            slot = TAppearanceTypeSpritesInfo::defaultSpritesInfo();
        }
        // One group that is not opaque makes the type not opaque; a message without groups leaves
        // it opaque. A replaced group counts with the opacity of its replacement.
        opaque = opaque && slot->isOpaque();
    }
    type.m_Opaque = opaque;

    // Only the object a market entry trades as carries it; the others merely look like it.
    if (flags.has_market() && flags.market().trade_as_object_id() == appearance.id()) {
        type.setMarketProperties(convertMarket(flags.market()));
    }
    // What finalize does, with the groups going straight into the arena.
    TAppearanceType::completeFrameGroups(category, groups);
    type.setFrameGroups(groups, &arena);
    return type;
}

} // namespace velmo::appearances
