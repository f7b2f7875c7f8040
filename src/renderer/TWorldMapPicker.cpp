#include "TWorldMapPicker.h"
#include "appearances/TCreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {

constexpr qint32 FieldSize = 32;

/// Rounds towards minus infinity, so a point left of or above pixel 0 still finds its field.
qint32 fieldIndexOfPixel(qint32 Pixel)
{
    return Pixel >= 0 ? Pixel / FieldSize : -((-Pixel + FieldSize - 1) / FieldSize);
}

/// How many fields away from its own field a creature may be drawn.
constexpr qint32 CreatureDrawReach = 2;

/// The last creature placeholder of the field's stack: the one drawn on top of the others.
std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> lastCreatureOn(const TWorldMapField &Field)
{
    const auto &stack = Field.getAppearanceInstances();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        if ((*it)->isCreatureInstance()) {
            return std::dynamic_pointer_cast<appearances::TCreaturePlaceholderAppearanceInstance>(*it);
        }
    }
    return nullptr;
}

/// Whether the creature's 32 x 32 square, where it is drawn now, holds the point (in sub-fields
/// of the creature's floor).
bool coversPoint(const appearances::TCreaturePlaceholderAppearanceInstance &Placeholder, qint32 X, qint32 Y)
{
    const auto pCreature = Placeholder.lockCreature();
    if (!pCreature) {
        return false;
    }
    const TWorldMapSubfieldCoordinate drawn = pCreature->getDrawingSubfieldPosition();
    return X >= drawn.getX() && X <= drawn.getX() + FieldSize - 1 && Y >= drawn.getY()
        && Y <= drawn.getY() + FieldSize - 1;
}

TWorldMapPickResult::TTarget asTarget(const TStackPositionAndInstance &Entry)
{
    return {Entry.first, std::dynamic_pointer_cast<appearances::TAppearanceInstance>(Entry.second)};
}

} // namespace

TWorldMapPicker::TWorldMapPicker(std::shared_ptr<renderer::TRenderVolumeProvider> pRenderVolumeProvider,
                                 std::shared_ptr<TWorldMapRenderProvider> pRenderProvider,
                                 std::shared_ptr<TWorldMapStorage> pWorldMapStorage)
    : m_pRenderVolumeProvider(std::move(pRenderVolumeProvider)), m_pRenderProvider(std::move(pRenderProvider)),
      m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TWorldMapPicker::~TWorldMapPicker() = default;

std::optional<TWorldMapPicker::TFieldAt> TWorldMapPicker::findPickedField(qint32 Px, qint32 Py) const
{
    return firstFieldWithGround(candidateFields(Px, Py));
}

std::optional<TWorldMapPicker::TFieldAt>
TWorldMapPicker::firstFieldWithGround(const std::vector<TWorldMapCoordinate> &Candidates) const
{
    for (const TWorldMapCoordinate &candidate : Candidates) {
        auto pField = m_pWorldMapStorage->getField(candidate);
        if (pField && pField->hasLookableGroundOrBottom()) {
            return TFieldAt{candidate, std::move(pField)};
        }
    }
    return std::nullopt;
}

std::vector<TWorldMapCoordinate> TWorldMapPicker::candidateFields(qint32 Px, qint32 Py) const
{
    const TWorldMapCuboid volume = m_pRenderVolumeProvider->getRenderVolume();
    const qint32 topFloor = volume.getOrigin().getZ();
    std::vector<TWorldMapCoordinate> candidates;
    for (qint32 floor = topFloor; floor < topFloor + volume.getExtent().getZ(); ++floor) {
        candidates.push_back(fieldAtPoint(Px, Py, floor));
    }
    return candidates;
}

TWorldMapCoordinate TWorldMapPicker::fieldAtPoint(qint32 Px, qint32 Py, qint32 Floor) const
{
    return {fieldIndexOfPixel(Px) - Floor, fieldIndexOfPixel(Py) - Floor, Floor};
}

std::optional<TWorldMapPickResult> TWorldMapPicker::pick(qint32 Px, qint32 Py) const
{
    const std::optional<TFieldAt> picked = findPickedField(Px, Py);
    if (!picked) {
        return std::nullopt;
    }
    const TWorldMapField &field = *picked->second;
    TWorldMapPickResult result;
    result.fieldCoordinate = picked->first;
    result.floorCoordinate = fieldAtPoint(Px, Py, m_pRenderVolumeProvider->getViewport()->getCenterFloor());
    result.visibility = m_pRenderProvider->getLightnessAtField(result.floorCoordinate);
    result.walkability = field.getWalkability();
    result.useTarget = asTarget(field.getTopUseObject());
    result.lookTarget = asTarget(field.getTopLookObject());
    result.moveTarget = asTarget(field.getTopMoveObject());
    result.multiUseTarget = asTarget(field.getTopMultiUseObject());
    return result;
}

std::shared_ptr<appearances::TCreaturePlaceholderAppearanceInstance> TWorldMapPicker::creatureAtPoint(qint32 Px,
                                                                                                      qint32 Py) const
{
    const qint32 playerFloor = m_pRenderVolumeProvider->getPlayerFloor();
    const qint32 x = Px - FieldSize * playerFloor;
    const qint32 y = Py - FieldSize * playerFloor;
    // A creature is drawn at most a step and its displacement away from its own field, so only
    // the fields around the point can show one there; they are visited in the storage's order
    // (x, then y), which decides between overlapping creatures.
    const TWorldMapCuboid visibleArea = m_pRenderVolumeProvider->getVisibleArea();
    const qint32 fieldX = fieldIndexOfPixel(x);
    const qint32 fieldY = fieldIndexOfPixel(y);
    for (qint32 fx = fieldX - CreatureDrawReach; fx <= fieldX + CreatureDrawReach; ++fx) {
        for (qint32 fy = fieldY - CreatureDrawReach; fy <= fieldY + CreatureDrawReach; ++fy) {
            const TWorldMapCoordinate coordinate(fx, fy, playerFloor);
            const auto pField = visibleArea.contains(coordinate) ? m_pWorldMapStorage->getField(coordinate) : nullptr;
            if (auto pPlaceholder = pField ? lastCreatureOn(*pField) : nullptr) {
                if (coversPoint(*pPlaceholder, x, y)) {
                    return pPlaceholder;
                }
            }
        }
    }
    return nullptr;
}

} // namespace velmo::worldmap
