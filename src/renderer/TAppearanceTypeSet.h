#pragma once
#include <array>
#include <set>
#include "appearances/TAppearanceType.h"
namespace velmo::worldmap {

/// The appearance types met while building one frame, for the sprite-sheet requests. A full view
/// meets the same few types tens of thousands of times, so a small table of the types added last
/// answers almost every repeat before the set itself is searched.
class TAppearanceTypeSet
{
public:
    using TTypes = std::set<const appearances::TAppearanceType *>;

    /// Null is not a type and is left out.
    void insert(const appearances::TAppearanceType *pType)
    {
        const appearances::TAppearanceType *&pRecent = m_Recent[slotOf(pType)];
        if (pRecent == pType || !pType)
            return;
        pRecent = pType;
        m_Types.insert(pType);
    }
    const TTypes &types() const { return m_Types; }

private:
    static constexpr std::size_t RecentSlots = 256;

    static std::size_t slotOf(const appearances::TAppearanceType *pType)
    {
        // The types of one view mostly have nearby ids: by id they rarely share a slot.
        return pType ? (pType->getId() * 4u + static_cast<std::size_t>(pType->getCategory())) % RecentSlots : 0;
    }

    std::array<const appearances::TAppearanceType *, RecentSlots> m_Recent{};
    TTypes m_Types;
};

} // namespace velmo::worldmap
