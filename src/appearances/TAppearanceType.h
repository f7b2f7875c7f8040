#pragma once
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <set>
#include <QColor>
#include <QtGlobal>
#include "market/marketproperties/TAppearanceMarketProperties.h"
#include "appearances/AppearanceEnumerations.h"
#include "appearances/TAppearanceTypeSpritesInfo.h"
namespace velmo::protobuf::appearances { class Appearance; }
namespace velmo::sprites { class TSpritesheetsMetadataManager; }
namespace velmo::appearances {

class TCatalogueArena;

/// The client's own, immutable description of one appearance of the catalogue: id, category,
/// the flags the map, input and interface consult, and the sprite data of its frame groups.
/// Copies share one market-properties object and one set of frame groups, which those of the
/// catalogue keep side by side with the groups of other types.
class TAppearanceType
{
public:
    using ID = quint16;

    ID getId() const { return m_Id; }
    EAppearanceCategory getCategory() const { return m_Category; }
    /// A ground.
    bool isBank() const { return m_Bank; }
    quint16 getWaypoints() const { return m_Waypoints; }
    bool isClip() const { return m_Clip; }
    bool isBottom() const { return m_Bottom; }
    bool isTop() const { return m_Top; }
    bool isContainer() const { return m_Container; }
    bool isCumulative() const { return m_Cumulative; }
    bool isForceUse() const { return m_ForceUse; }
    bool isMultiUse() const { return m_MultiUse; }
    bool isWritable() const { return m_Writable; }
    bool isWritableOnce() const { return m_WritableOnce; }
    bool isWrap() const { return m_Wrap; }
    bool isUnwrap() const { return m_Unwrap; }
    bool isTopEffect() const { return m_TopEffect; }
    bool isLiquidPool() const { return m_LiquidPool; }
    bool isLiquidContainer() const { return m_LiquidContainer; }
    bool isUnpass() const { return m_Unpass; }
    bool isUnmove() const { return m_Unmove; }
    bool isUnsight() const { return m_Unsight; }
    bool isAvoid() const { return m_Avoid; }
    bool isNoMovementAnimation() const { return m_NoMovementAnimation; }
    bool isTake() const { return m_Take; }
    bool isHang() const { return m_Hang; }
    /// 0 none, 1 south, 2 east.
    qint32 getHookDirection() const { return m_HookDirection; }
    bool isRotate() const { return m_Rotate; }
    quint8 getLightBrightness() const { return m_LightBrightness; }
    /// Invalid without light.
    const QColor &getLightColor() const { return m_LightColor; }
    bool isDontHide() const { return m_DontHide; }
    bool isTranslucent() const { return m_Translucent; }
    quint8 getElevation() const { return m_Elevation; }
    qint32 getShiftX() const { return m_ShiftX; }
    qint32 getShiftY() const { return m_ShiftY; }
    bool isLyingObject() const { return m_LyingObject; }
    /// Invalid when the appearance has no minimap colour.
    const QColor &getAutomapColor() const { return m_AutomapColor; }
    /// 1100 to 1112, else 0.
    qint32 getLensHelpId() const { return m_LensHelpId; }
    bool isFullBank() const { return m_FullBank; }
    bool isIgnoreLook() const { return m_IgnoreLook; }
    bool hasClothesSlot() const { return m_HasClothesSlot; }
    quint16 getClothesSlot() const { return m_ClothesSlot; }
    bool hasDefaultAction() const { return m_HasDefaultAction; }
    qint32 getDefaultAction() const { return m_DefaultAction; }
    bool isUsable() const { return m_Usable; }
    /// True when every frame group covers its whole field.
    bool isOpaque() const { return m_Opaque; }

    /// A liquid pool or a liquid container.
    bool isLiquid() const { return m_LiquidPool || m_LiquidContainer; }
    /// Some frame group carries an animation.
    bool isAnimated() const { return m_Animated; }
    /// Null for types that are not sold on the market.
    std::shared_ptr<const market::TAppearanceMarketProperties> marketProperties() const { return m_pMarketProperties; }
    void setMarketProperties(const market::TAppearanceMarketProperties &properties);

    struct TFrameGroup
    {
        EFrameGroup m_Key = EFrameGroup::ObjectInitial;
        TAppearanceTypeSpritesInfo m_Info;
    };
    /// The frame groups by key, ascending; valid as long as this type or a copy of it lives.
    class TFrameGroups
    {
    public:
        TFrameGroups(const TFrameGroup *pBegin, const TFrameGroup *pEnd) : m_pBegin(pBegin), m_pEnd(pEnd) {}
        const TFrameGroup *begin() const { return m_pBegin; }
        const TFrameGroup *end() const { return m_pEnd; }
        size_t size() const { return static_cast<size_t>(m_pEnd - m_pBegin); }
        bool empty() const { return m_pBegin == m_pEnd; }

    private:
        const TFrameGroup *m_pBegin;
        const TFrameGroup *m_pEnd;
    };

    /// Key 0 falls back to key 1; any other missing key throws std::invalid_argument
    /// "invalid frame group requested". Valid as long as this type or a copy of it lives.
    const TAppearanceTypeSpritesInfo &spritesInfo(EFrameGroup key) const;
    void setSpritesInfo(EFrameGroup key, TAppearanceTypeSpritesInfo info);
    std::set<EFrameGroup> frameGroupKeys() const;
    TFrameGroups frameGroups() const;
    /// Completes the frame groups, copies the type into the result and resets this builder.
    void finalize(TAppearanceType &result);

    void setId(ID id) { m_Id = id; }
    void setCategory(EAppearanceCategory category) { m_Category = category; }
    void setShift(qint32 x, qint32 y);

private:
    /// The frame groups of a type being built, by key.
    using TFrameGroupSlots = std::array<std::optional<TAppearanceTypeSpritesInfo>, 3>;

    TFrameGroupSlots frameGroupSlots() const;
    /// Gives an outfit its standing and walking groups, and a type without groups the default one.
    static void completeFrameGroups(EAppearanceCategory category, TFrameGroupSlots &slots);
    /// Takes the filled slots as the type's frame groups, in the arena's blocks or, without one, in
    /// an allocation of their own.
    void setFrameGroups(TFrameGroupSlots &slots, TCatalogueArena *pArena);

    friend TAppearanceType convertAppearanceTypeFromProtobuf(EAppearanceCategory category,
        const protobuf::appearances::Appearance &appearance, const sprites::TSpritesheetsMetadataManager &metadata,
        TCatalogueArena &arena);

    ID m_Id = 0;
    EAppearanceCategory m_Category = EAppearanceCategory::Object;
    bool m_Bank = false;
    quint16 m_Waypoints = 0;
    bool m_Clip = false;
    bool m_Bottom = false;
    bool m_Top = false;
    bool m_Container = false;
    bool m_Cumulative = false;
    bool m_ForceUse = false;
    bool m_MultiUse = false;
    bool m_Writable = false;
    bool m_WritableOnce = false;
    bool m_Wrap = false;
    bool m_Unwrap = false;
    bool m_TopEffect = false;
    bool m_LiquidPool = false;
    bool m_LiquidContainer = false;
    bool m_Unpass = false;
    bool m_Unmove = false;
    bool m_Unsight = false;
    bool m_Avoid = false;
    bool m_NoMovementAnimation = false;
    bool m_Take = false;
    bool m_Hang = false;
    qint32 m_HookDirection = 0;
    bool m_Rotate = false;
    quint8 m_LightBrightness = 0;
    QColor m_LightColor;
    bool m_DontHide = false;
    bool m_Translucent = false;
    quint8 m_Elevation = 0;
    qint32 m_ShiftX = 0;
    qint32 m_ShiftY = 0;
    bool m_LyingObject = false;
    QColor m_AutomapColor;
    qint32 m_LensHelpId = 0;
    bool m_FullBank = false;
    bool m_IgnoreLook = false;
    bool m_HasClothesSlot = false;
    quint16 m_ClothesSlot = 0;
    bool m_HasDefaultAction = false;
    qint32 m_DefaultAction = 0;
    bool m_Usable = false;
    std::shared_ptr<const market::TAppearanceMarketProperties> m_pMarketProperties;
    /// The first of m_FrameGroupCount groups; null for none.
    std::shared_ptr<const TFrameGroup> m_pFrameGroups;
    quint8 m_FrameGroupCount = 0;
    /// Kept with the frame groups: the special sets ask it of every object after loading, when
    /// the groups are long out of the cache.
    bool m_Animated = false;
    bool m_Opaque = false;
};

} // namespace velmo::appearances
