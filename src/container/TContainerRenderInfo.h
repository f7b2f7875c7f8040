#pragma once
#include <vector>
#include <QString>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "container/TContainerSlotRenderInfo.h"
namespace velmo::container {

/// What one container window shows.
struct TContainerRenderInfo
{
    QString m_Caption;
    quint32 m_NumberOfPages = 0;
    quint32 m_CurrentPage = 0;
    quint32 m_NumberOfContainerSlots = 0;
    quint32 m_NumberOfFilledContainerSlots = 0;
    bool m_LevelUpButtonVisible = false;
    bool m_IsUpdatable = false;
    bool m_IsNewContainer = false;
    /// The container item's picture; empty without item.
    std::shared_ptr<const appearances::IAppearanceInstanceSpriteInfo> m_pIconSpriteInfo;
    /// One per slot of the page.
    std::vector<TContainerSlotRenderInfo> m_SlotRenderInfos;
};

} // namespace velmo::container
