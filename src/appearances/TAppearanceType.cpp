#include "TAppearanceType.h"
#include <algorithm>
#include <stdexcept>

namespace velmo::appearances {

bool TAppearanceType::isAnimated() const
{
    return std::any_of(m_FrameGroups.begin(), m_FrameGroups.end(),
        [](const auto &group) { return group.second.hasAnimation(); });
}

void TAppearanceType::setMarketProperties(const market::TAppearanceMarketProperties &properties)
{
    m_pMarketProperties = std::make_shared<const market::TAppearanceMarketProperties>(properties);
}

TAppearanceTypeSpritesInfo TAppearanceType::spritesInfo(EFrameGroup key) const
{
    auto found = m_FrameGroups.find(key);
    if (found == m_FrameGroups.end() && key == EFrameGroup::ObjectInitial) {
        found = m_FrameGroups.find(EFrameGroup::OutfitIdle);
    }
    if (found == m_FrameGroups.end()) {
        throw std::invalid_argument("invalid frame group requested");
    }
    return found->second;
}

void TAppearanceType::setSpritesInfo(EFrameGroup key, const TAppearanceTypeSpritesInfo &info)
{
    m_FrameGroups[key] = info;
}

std::set<EFrameGroup> TAppearanceType::frameGroupKeys() const
{
    std::set<EFrameGroup> keys;
    for (const auto &group : m_FrameGroups) {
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
    if (m_FrameGroups.empty()) {
        m_FrameGroups[EFrameGroup::ObjectInitial] = TAppearanceTypeSpritesInfo::defaultSpritesInfo();
    }
    // An outfit is drawn standing and walking: each of the two borrows the other when missing.
    // operator[] makes a missing source an outfit without sprites.
    if (m_Category == EAppearanceCategory::Outfit) {
        if (m_FrameGroups.count(EFrameGroup::OutfitIdle) == 0) {
            const TAppearanceTypeSpritesInfo moving = m_FrameGroups[EFrameGroup::OutfitMoving];
            m_FrameGroups[EFrameGroup::OutfitIdle] = moving;
        }
        if (m_FrameGroups.count(EFrameGroup::OutfitMoving) == 0) {
            const TAppearanceTypeSpritesInfo idle = m_FrameGroups[EFrameGroup::OutfitIdle];
            m_FrameGroups[EFrameGroup::OutfitMoving] = idle;
        }
    }
    result = *this;
    *this = TAppearanceType();
}

} // namespace velmo::appearances
