/*
 * Fills a catalogue sprite's record once, with the size worked out up front, and provides the
 * shared empty one.
 */
#include "TSpriteFromSpritesheetInfo.h"
#include <utility>

namespace velmo::sprites {

// QRect's right and bottom edges lie inside the rectangle, hence the + 1: left 32 and right 63
// give a width of 32.
TSpriteFromSpritesheetInfo::TSpriteFromSpritesheetInfo(quint32 spriteId, QString spritesheet, const QRect &rect)
    : m_SpriteId(spriteId), m_Spritesheet(std::move(spritesheet)), m_Rect(rect),
      m_Width(rect.right() - rect.left() + 1), m_Height(rect.bottom() - rect.top() + 1)
{
}

const std::shared_ptr<const TSpriteFromSpritesheetInfo> &TSpriteFromSpritesheetInfo::empty()
{
    static const auto pEmpty = std::make_shared<const TSpriteFromSpritesheetInfo>();
    return pEmpty;
}

} // namespace velmo::sprites
