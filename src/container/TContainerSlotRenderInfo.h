#pragma once
#include <QString>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
namespace velmo::container {

/// What one container or inventory slot shows.
struct TContainerSlotRenderInfo
{
    /// The absolute container index, or the inventory slot.
    quint32 m_SlotID = 0;
    /// Empty for an empty slot.
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pSpriteInfo;
    /// The stack amount, or empty.
    QString m_Text;
    bool m_AcceptsDrop = false;
    bool m_HasObject = false;
    bool m_IsUpdatable = false;
    /// 0 for none.
    int m_TutorialMarkerID = 0;
};

} // namespace velmo::container
