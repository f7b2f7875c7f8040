/*
 * Stores the sprite data of an appearance type as a packed run of frame groups in ascending key
 * order, with just the groups that exist. Changes go through an unpacked form, one optional slot
 * per key: frameGroupSlots copies the groups out, the slots are edited, and setFrameGroups packs
 * them into a new run. That run lives either in a vector of its own or in a shared arena. finalize
 * fills the missing groups and hands the finished type over.
 */
#include "TAppearanceType.h"
#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>
#include "appearances/TCatalogueArena.h"

namespace velmo::appearances {

TAppearanceType::TFrameGroups TAppearanceType::frameGroups() const
{
    return TFrameGroups(m_pFrameGroups.get(), m_pFrameGroups.get() + m_FrameGroupCount);
}

TAppearanceType::TFrameGroupSlots TAppearanceType::frameGroupSlots() const
{
    TFrameGroupSlots slots;
    for (const TFrameGroup &group : frameGroups()) {
        slots[static_cast<size_t>(group.m_Key)] = group.m_Info;
    }
    return slots;
}

// Moves the infos out of the filled slots, so a caller must not read them afterwards.
void TAppearanceType::setFrameGroups(TFrameGroupSlots &slots, TCatalogueArena *pArena)
{
    const auto count = static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const auto &slot) {
        return slot.has_value();
    }));
    std::shared_ptr<std::vector<TFrameGroup>> pOwn;
    std::vector<TFrameGroup> *pGroups = nullptr;
    if (pArena) {
        pGroups = &pArena->frameGroupBlock(count);
    } else {
        pOwn = std::make_shared<std::vector<TFrameGroup>>();
        pOwn->reserve(count);
        pGroups = pOwn.get();
    }
    // An arena block may already hold groups: with five in it, this type's run starts at index 5.
    // For an own vector it is 0.
    const size_t first = pGroups->size();
    m_Animated = false;
    for (size_t key = 0; key < slots.size(); ++key) {
        if (slots[key]) {
            // Has to be asked before the next statement moves the info away.
            m_Animated = m_Animated || slots[key]->hasAnimation();
            pGroups->push_back(TFrameGroup{static_cast<EFrameGroup>(key), std::move(*slots[key])});
        }
    }
    // The own vector is held through an aliasing pointer: it points at the first group but keeps
    // the whole vector alive.
    m_pFrameGroups = pArena ? pArena->frameGroupsFrom(first) : std::shared_ptr<const TFrameGroup>(pOwn, pOwn->data());
    m_FrameGroupCount = static_cast<quint8>(count);
}

void TAppearanceType::setMarketProperties(const market::TAppearanceMarketProperties &properties)
{
    m_pMarketProperties = std::make_shared<const market::TAppearanceMarketProperties>(properties);
}

// An exact match wins wherever it stands in the run. Only ObjectInitial has a substitute: asked of
// a type holding just OutfitIdle and OutfitMoving, it gives the idle info. Any other missing key
// throws.
const TAppearanceTypeSpritesInfo &TAppearanceType::spritesInfo(EFrameGroup key) const
{
    const TAppearanceTypeSpritesInfo *pFallback = nullptr;
    for (const TFrameGroup &group : frameGroups()) {
        if (group.m_Key == key) {
            return group.m_Info;
        }
        if (key == EFrameGroup::ObjectInitial && group.m_Key == EFrameGroup::OutfitIdle) {
            pFallback = &group.m_Info;
        }
    }
    if (!pFallback) {
        throw std::invalid_argument("invalid frame group requested");
    }
    return *pFallback;
}

void TAppearanceType::setSpritesInfo(EFrameGroup key, TAppearanceTypeSpritesInfo info)
{
    const auto slot = static_cast<size_t>(key);
    TFrameGroupSlots slots = frameGroupSlots();
    // The key is used as an index, so it is checked first; a throw leaves the type unchanged,
    // since only the local copy exists so far.
    if (slot >= slots.size()) {
        throw std::invalid_argument("invalid frame group requested");
    }
    slots[slot] = std::move(info);
    setFrameGroups(slots, nullptr);
}

std::set<EFrameGroup> TAppearanceType::frameGroupKeys() const
{
    std::set<EFrameGroup> keys;
    for (const TFrameGroup &group : frameGroups()) {
        keys.insert(group.m_Key);
    }
    return keys;
}

void TAppearanceType::setShift(qint32 x, qint32 y)
{
    m_ShiftX = x;
    m_ShiftY = y;
}

void TAppearanceType::completeFrameGroups(EAppearanceCategory category, TFrameGroupSlots &slots)
{
    auto &initial = slots[static_cast<size_t>(EFrameGroup::ObjectInitial)];
    auto &idle = slots[static_cast<size_t>(EFrameGroup::OutfitIdle)];
    auto &moving = slots[static_cast<size_t>(EFrameGroup::OutfitMoving)];
    // Applies to every category, so an outfit without any group ends up with three: the default
    // one here and the two filled in below.
    if (!initial && !idle && !moving) {
        initial = TAppearanceTypeSpritesInfo::defaultSpritesInfo();
    }
    // An outfit is drawn standing and walking: each of the two borrows the other when missing, and
    // one that has neither gets both without sprites.
    if (category == EAppearanceCategory::Outfit) {
        // Idle is settled first, which is why moving can copy from it below without a check. An
        // outfit with only ObjectInitial gets an empty idle, not a copy of the initial group.
        if (!idle) {
            idle = moving ? *moving : TAppearanceTypeSpritesInfo();
        }
        if (!moving) {
            moving = *idle;
        }
    }
}

// The result must be another object than the builder, or the reset at the end would wipe what was
// just built.
void TAppearanceType::finalize(TAppearanceType &result)
{
    TFrameGroupSlots slots = frameGroupSlots();
    completeFrameGroups(m_Category, slots);
    setFrameGroups(slots, nullptr);
    // The builder is reset anyway: what it built is handed over rather than copied.
    result = std::move(*this);
    *this = TAppearanceType();
}

} // namespace velmo::appearances
