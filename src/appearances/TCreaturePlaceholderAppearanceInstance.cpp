/*
 * Turns a creature into render entries for the field it stands in, and keeps the state that
 * chooses between its walking and its standing picture. The methods that read the creature lock
 * the weak pointer anew and give a neutral result, or no entries, once it is gone. updateAnimation
 * records the two times showsWalking compares, so it has to run before appendRenderEntries for the
 * picture to fit the frame.
 */
#include "TCreaturePlaceholderAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "appearances/TOutfitAppearanceInstance.h"
#include "creatures/ICreatureMovementTween.h"
#include "creatures/TCreature.h"
#include "velmoshared/GameTables.h"

namespace velmo::appearances {
namespace {
// How long the own player can still be shown walking after the last update that found it moving.
constexpr qint64 s_HoldWalkingMs = 75;

// Gives null for a null instance and for one of another class alike, so callers need a single
// test.
std::shared_ptr<TOutfitAppearanceInstance> outfitOf(const std::shared_ptr<creatures::IOutfitAppearanceInstance> &p)
{
    return std::dynamic_pointer_cast<TOutfitAppearanceInstance>(p);
}
} // namespace

const TAppearanceType &TCreaturePlaceholderAppearanceInstance::placeholderType()
{
    // Built on the first call and kept for the rest of the run, because the constructor passes its
    // address to the base class of every placeholder.
    static const TAppearanceType type = [] {
        TAppearanceType builder;
        builder.setId(static_cast<TAppearanceType::ID>(shared::tables::CreaturePlaceholderAppearanceId));
        builder.setCategory(static_cast<EAppearanceCategory>(shared::tables::CreaturePlaceholderAppearanceCategory));
        builder.setSpritesInfo(static_cast<EFrameGroup>(shared::tables::CreaturePlaceholderFrameGroup),
                               TAppearanceTypeSpritesInfo());
        TAppearanceType result;
        builder.finalize(result);
        return result;
    }();
    return type;
}

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    const std::shared_ptr<creatures::TCreature> &pCreature)
    : TCreaturePlaceholderAppearanceInstance(std::weak_ptr<creatures::TCreature>(pCreature), nullptr)
{
}

// The second parameter carries no value; it only sets this constructor apart from the one taking a
// shared_ptr.
TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<creatures::TCreature> pCreature, std::nullptr_t)
    : TWorldMapAppearanceInstance(&placeholderType(), 0), m_pCreature(std::move(pCreature))
{
}

void TCreaturePlaceholderAppearanceInstance::updateAnimation(qint64 time)
{
    const auto pCreature = lockCreature();
    if (!pCreature)
        return;
    // The creature is updated before it is asked about its movement, so the answer below belongs
    // to this time.
    pCreature->updateAnimation(time);
    m_LastUpdate = time;
    if (!pCreature->isMovementFinished()) {
        m_LastMoving = time;
        // Movement lifts the suppression, so setSuppressWalking(true) lasts only until the next
        // update that finds the creature under way.
        m_SuppressWalking = false;
    }
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getDisplacement() const
{
    const auto pCreature = lockCreature();
    const auto pTween = pCreature ? pCreature->getMovementTween() : nullptr;
    return pTween ? pTween->getDisplacement() : worldmap::TWorldMapSubfieldExtent{};
}

std::shared_ptr<worldmap::IWorldMapCreature> TCreaturePlaceholderAppearanceInstance::getCreature() const
{
    return lockCreature();
}

quint8 TCreaturePlaceholderAppearanceInstance::getCurrentElevation() const
{
    const auto pCreature = lockCreature();
    const auto pTween = pCreature ? pCreature->getMovementTween() : nullptr;
    // During a step the tween's elevation counts; without one, or once the step is finished, the
    // placeholder's own does.
    if (pTween && !pCreature->isMovementFinished())
        return pTween->getCurrentElevation();
    return getElevation();
}

worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::getCreatureExtent() const
{
    const auto pCreature = lockCreature();
    const quint8 elevation = getCurrentElevation();
    if (!pCreature)
        return {0, 0, elevation};
    // A creature that is mounted but has no mount instance is measured by its outfit.
    const auto pShape = outfitOf(pCreature->isMounted() && pCreature->getMountInstance() ? pCreature->getMountInstance()
                                                                                           : pCreature->getOutfitInstance());
    // A creature without an outfit has no shift to draw by.
    if (!pShape)
        return {0, 0, elevation};
    const auto extent = pShape->getExtent();
    return {extent.getX(), extent.getY(), elevation};
}

bool TCreaturePlaceholderAppearanceInstance::showsWalking() const
{
    const auto pCreature = lockCreature();
    if (!pCreature)
        return false;
    const bool moving = !pCreature->isMovementFinished();
    // The hold and suppress flags matter for the own player alone.
    if (!pCreature->isOwnPlayer())
        return moving;
    if (moving)
        return !m_SuppressWalking;
    // With the last movement at 1000, an update at 1075 still shows walking, since 1000 + 75 >=
    // 1075, and one at 1076 shows standing. Without m_HoldWalking the standing picture comes at
    // once.
    return m_LastMoving + s_HoldWalkingMs >= m_LastUpdate && m_HoldWalking && !m_SuppressWalking;
}

void TCreaturePlaceholderAppearanceInstance::appendRenderEntries(
    const worldmap::TWorldMapCoordinate &coordinate, std::vector<TAppearanceInstanceRenderEntry> &entries) const
{
    const auto pCreature = lockCreature();
    if (!pCreature)
        return;
    const auto pTween = pCreature->getMovementTween();
    worldmap::TWorldMapCoordinate field = pTween ? coordinate + pTween->getFieldOffset() : coordinate;
    worldmap::TWorldMapSubfieldExtent displacement = pTween ? pTween->getDisplacement() : worldmap::TWorldMapSubfieldExtent{};
    // Entries carry a displacement of 0 or less: a creature pushed right or down is drawn from
    // the next field, pulled back.
    qint32 dx = displacement.getX();
    qint32 dy = displacement.getY();
    // A dx of 8 becomes the next field with -24, which is the same spot, as 32 - 24 = 8. A dx of 0
    // keeps the field.
    if (dx > 0) {
        field = field + worldmap::TWorldMapExtent(1, 0, 0);
        dx -= 32;
    }
    if (dy > 0) {
        field = field + worldmap::TWorldMapExtent(0, 1, 0);
        dy -= 32;
    }
    displacement = worldmap::TWorldMapSubfieldExtent(dx, dy, displacement.getZ());
    const TAppearanceType *pType = getAppearanceType();
    const QList<QColor> marks = pCreature->getFrameColors();
    // Marks, mount and outfit are appended in this order with 0, 1 and 2; a part the creature
    // lacks just leaves out its entry.
    if (!marks.isEmpty()) {
        entries.push_back({pType,
                           std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(
                               std::vector<QColor>(marks.begin(), marks.end())),
                           field, getCreatureExtent(), displacement, 0, true});
    }
    // Asked once, so that mount and outfit are shown in the same state.
    const bool walking = showsWalking();
    const auto pictureOf = [walking](const TOutfitAppearanceInstance &outfit) {
        return walking ? outfit.getMovingSpriteInfo() : outfit.getIdleSpriteInfo();
    };
    if (pCreature->isMounted()) {
        if (const auto pMount = outfitOf(pCreature->getMountInstance()))
            entries.push_back({pType, pictureOf(*pMount), field, getCreatureExtent(), displacement, 1, true});
    }
    if (const auto pOutfit = outfitOf(pCreature->getOutfitInstance()))
        entries.push_back({pType, pictureOf(*pOutfit), field, getCreatureExtent(), displacement, 2, true});
}

} // namespace velmo::appearances
