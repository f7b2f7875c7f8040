#pragma once
#include <cstddef>
#include <memory>
#include <vector>
#include <QtGlobal>
#include "sprites/TSpriteFromSpritesheetInfo.h"
namespace velmo::appearances {

/// The sprites of one frame group: a run of a block that holds the sprites of many frame groups,
/// which every copy of the run and every pointer handed out keeps alive. A catalogue holds
/// hundreds of thousands of sprites; an allocation and a pointer each cost more than converting
/// them.
class TFrameGroupSprites
{
public:
    TFrameGroupSprites() = default;
    /// count sprites from pFirst on; pFirst shares ownership of the block they lie in.
    TFrameGroupSprites(std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> pFirst, quint32 count)
        : m_pFirst(std::move(pFirst)), m_Count(count)
    {
    }

    size_t size() const { return m_Count; }
    bool empty() const { return m_Count == 0; }
    /// A pointer that keeps the sprite alive; index must be below size().
    sprites::TSpriteFromSpritesheetInfoPointer operator[](size_t index) const
    {
        return sprites::TSpriteFromSpritesheetInfoPointer(m_pFirst, m_pFirst.get() + index);
    }
    /// The sprites themselves, for reading many without taking a pointer to each.
    const sprites::TSpriteFromSpritesheetInfo *begin() const { return m_pFirst.get(); }
    const sprites::TSpriteFromSpritesheetInfo *end() const { return m_pFirst.get() + m_Count; }
    std::vector<sprites::TSpriteFromSpritesheetInfoPointer> pointers() const
    {
        std::vector<sprites::TSpriteFromSpritesheetInfoPointer> all;
        all.reserve(m_Count);
        for (size_t index = 0; index < m_Count; ++index) {
            all.push_back((*this)[index]);
        }
        return all;
    }

private:
    std::shared_ptr<const sprites::TSpriteFromSpritesheetInfo> m_pFirst;
    quint32 m_Count = 0;
};

} // namespace velmo::appearances
