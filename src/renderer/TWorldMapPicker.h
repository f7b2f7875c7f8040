#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::appearances {
class TAppearanceInstance;
class TCreaturePlaceholderAppearanceInstance;
} // namespace velmo::appearances
namespace velmo::renderer { class TRenderVolumeProvider; }
namespace velmo::worldmap {
class TWorldMapField;
class TWorldMapRenderProvider;
class TWorldMapStorage;

/// What lies under one point of the map: the field, the point's field on the player's floor,
/// how much light there is, whether the field can be entered, and the object a use, a look, a
/// move and a use-with target choice on that field refer to.
struct TWorldMapPickResult
{
    using TTarget = std::pair<quint8, std::shared_ptr<appearances::TAppearanceInstance>>;

    TWorldMapCoordinate fieldCoordinate;
    TWorldMapCoordinate floorCoordinate;
    /// 255 without a light map, 0 in complete darkness.
    quint8 visibility = 255;
    quint32 walkability = 0;
    TTarget useTarget;
    TTarget lookTarget;
    TTarget moveTarget;
    TTarget multiUseTarget;
};

/// Answers which field, which objects and which creature lie under a point of the map, given in
/// map pixels (field (x, y, z) has its top-left pixel at ((x + z) * 32, (y + z) * 32)). Keeps no
/// state between calls; GUI thread only.
class TWorldMapPicker
{
public:
    using TFieldAt = std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>;

    TWorldMapPicker(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                    std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                    std::shared_ptr<TWorldMapStorage> pWorldMapStorage);
    virtual ~TWorldMapPicker();

    /// The topmost field under the point, on the floors of the render volume, that has ground.
    virtual std::optional<TFieldAt> findPickedField(qint32 Px, qint32 Py) const;
    virtual std::optional<TFieldAt> firstFieldWithGround(const std::vector<TWorldMapCoordinate> &Candidates) const;
    /// The field under the point on every floor of the render volume, top floor first.
    virtual std::vector<TWorldMapCoordinate> candidateFields(qint32 Px, qint32 Py) const;
    virtual TWorldMapCoordinate fieldAtPoint(qint32 Px, qint32 Py, qint32 Floor) const;
    /// None over a spot without ground on every floor drawn.
    virtual std::optional<TWorldMapPickResult> pick(qint32 Px, qint32 Py) const;
    /// The creature drawn there, the first of the visible area in storage order; empty for none.
    virtual std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> creatureAtPoint(qint32 Px,
                                                                                                 qint32 Py) const;

private:
    std::shared_ptr<renderer::TRenderVolumeProvider> m_pRenderVolumeProvider;
    std::shared_ptr<TWorldMapRenderProvider> m_pRenderProvider;
    std::shared_ptr<TWorldMapStorage> m_pWorldMapStorage;
};

} // namespace velmo::worldmap
