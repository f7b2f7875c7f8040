#include "TAppearanceType.h"
#include <algorithm>
#include <stdexcept>
#include <utility>

namespace velmo::appearances {

const TAppearanceType::TFrameGroups &TAppearanceType::frameGroups() const
{
    static const TFrameGroups none;
    return m_pFrameGroups ? *m_pFrameGroups : none;
}

TAppearanceType::TFrameGroups &TAppearanceType::mutableFrameGroups()
{
    // A type is only changed while it is being built; one whose groups a copy already shares
    // gets its own first.
    if (!m_pFrameGroups) {
        m_pFrameGroups = std::make_shared<TFrameGroups>();
    } else if (m_pFrameGroups.use_count() > 1) {
        m_pFrameGroups = std::make_shared<TFrameGroups>(*m_pFrameGroups);
    }
    return *m_pFrameGroups;
}

void TAppearanceType::setMarketProperties(const market::TAppearanceMarketProperties &properties)
{
    m_pMarketProperties = std::make_shared<const market::TAppearanceMarketProperties>(properties);
}

const TAppearanceTypeSpritesInfo &TAppearanceType::spritesInfo(EFrameGroup key) const
{
    const TFrameGroups &groups = frameGroups();
    auto found = groups.find(key);
    if (found == groups.end() && key == EFrameGroup::ObjectInitial) {
        found = groups.find(EFrameGroup::OutfitIdle);
    }
    if (found == groups.end()) {
        throw std::invalid_argument("invalid frame group requested");
    }
    return found->second;
}

void TAppearanceType::setSpritesInfo(EFrameGroup key, TAppearanceTypeSpritesInfo info)
{
    TFrameGroups &groups = mutableFrameGroups();
    groups[key] = std::move(info);
    m_Animated =
        std::any_of(groups.begin(), groups.end(), [](const auto &group) { return group.second.hasAnimation(); });
}

std::set<EFrameGroup> TAppearanceType::frameGroupKeys() const
{
    std::set<EFrameGroup> keys;
    for (const auto &group : frameGroups()) {
        keys.insert(group.first);
    }
    return keys;
}

void TAppearanceType::setShift(qint32 x, qint32 y)
{
    m_ShiftX = x;
    m_ShiftY = y;
}

void TAppearanceType::finalize(TAppearanceType &result)
{
    TFrameGroups &groups = mutableFrameGroups();
    if (groups.empty()) {
        groups[EFrameGroup::ObjectInitial] = TAppearanceTypeSpritesInfo::defaultSpritesInfo();
    }
    // An outfit is drawn standing and walking: each of the two borrows the other when missing.
    // operator[] makes a missing source an outfit without sprites.
    if (m_Category == EAppearanceCategory::Outfit) {
        if (groups.count(EFrameGroup::OutfitIdle) == 0) {
            const TAppearanceTypeSpritesInfo moving = groups[EFrameGroup::OutfitMoving];
            groups[EFrameGroup::OutfitIdle] = moving;
        }
        if (groups.count(EFrameGroup::OutfitMoving) == 0) {
            const TAppearanceTypeSpritesInfo idle = groups[EFrameGroup::OutfitIdle];
            groups[EFrameGroup::OutfitMoving] = idle;
        }
    }
    // The builder is reset anyway: what it built is handed over rather than copied.
    result = std::move(*this);
    *this = TAppearanceType();
}

} // namespace velmo::appearances
