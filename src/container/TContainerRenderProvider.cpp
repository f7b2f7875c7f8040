/*
 * Turns the current state of the storage into plain structs that the inventory panel and the
 * container windows can draw. Nothing is cached: each call reads the storage again and returns a
 * fresh copy, so callers have to ask again after a change. Both paths take sprite and stack text
 * from the slot's object, but they differ in how slots are numbered and when a drop is accepted.
 */
#include "TContainerRenderProvider.h"
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "velmoshared/GameTables.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"

namespace velmo::container {

QString stackAmountText(const appearances::TAppearanceInstance *pObject)
{
    const auto *pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(pObject);
    // Being of the stack class is not enough; the appearance type must be cumulative too. An
    // amount of 1 gives no text, 2 gives "2". A null object fails the cast and also gives empty
    // text, so callers need not check for an empty slot.
    if (!pStack || !pStack->getAppearanceType() || !pStack->getAppearanceType()->isCumulative() ||
        pStack->getAmount() < 2) {
        return QString();
    }
    return QString::number(pStack->getAmount());
}

TContainerRenderProvider::TContainerRenderProvider(std::shared_ptr<TContainerStorage> pStorage)
    : m_pStorage(std::move(pStorage))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

std::map<unsigned, TContainerSlotRenderInfo> TContainerRenderProvider::getRenderInfo() const
{
    std::map<unsigned, TContainerSlotRenderInfo> infos;
    const auto pInventory = m_pStorage->getInventoryContainer();
    // Each slot of the table gets an entry, even when it is empty, so the panel can still draw it
    // and take drops on it.
    for (const int slot : shared::tables::InventorySlots) {
        const auto pObject = pInventory->getObject(slot);
        TContainerSlotRenderInfo info;
        info.m_SlotID = slot;
        info.m_pSpriteInfo = pObject ? pObject->getCurrentSpriteInfo() : nullptr;
        info.m_Text = stackAmountText(pObject.get());
        // An inventory slot accepts a drop even when empty, unlike a container slot below.
        info.m_AcceptsDrop = true;
        info.m_HasObject = pObject != nullptr;
        info.m_IsUpdatable = true;
        info.m_TutorialMarkerID = pInventory->getTutorialMarker(slot);
        infos.emplace(slot, info);
    }
    return infos;
}

TContainerRenderInfo TContainerRenderProvider::getContainerRenderInfo(TContainerID ContainerID,
                                                                      bool IsNewContainer) const
{
    TContainerRenderInfo info;
    const auto pContainer = m_pStorage->getContainer(ContainerID);
    // The default info has no pages and no slots.
    if (!pContainer) {
        return info;
    }
    info.m_Caption = pContainer->getDisplayName();
    info.m_NumberOfPages = pContainer->getNumberOfPages();
    info.m_CurrentPage = pContainer->getCurrentPage();
    info.m_NumberOfContainerSlots = pContainer->getNumberOfSlots();
    info.m_NumberOfFilledContainerSlots = pContainer->getNumberOfObjectsOnPage();
    info.m_LevelUpButtonVisible = pContainer->hasParent();
    info.m_IsUpdatable = pContainer->isUpdatable();
    info.m_IsNewContainer = IsNewContainer;
    if (const auto pItem = pContainer->getContainerItem()) {
        info.m_pIconSpriteInfo = pItem->getCurrentSpriteInfo();
    }
    // Objects are looked up by their place on the page, while slot ids and tutorial markers use
    // the absolute index. With a first index of 20, i = 3 reads object 3 but gives slot id 23 and
    // asks for the marker of 23.
    const quint32 firstIndex = pContainer->getFirstIndex();
    info.m_SlotRenderInfos.reserve(pContainer->getNumberOfSlots());
    for (quint32 i = 0; i < pContainer->getNumberOfSlots(); ++i) {
        TContainerSlotRenderInfo slot;
        slot.m_SlotID = firstIndex + i;
        if (const auto pObject = pContainer->getObject(i)) {
            slot.m_HasObject = true;
            slot.m_pSpriteInfo = pObject->getCurrentSpriteInfo();
            slot.m_Text = stackAmountText(pObject.get());
        }
        // Only a slot that holds an object accepts a drop.
        slot.m_AcceptsDrop = slot.m_HasObject;
        slot.m_IsUpdatable = pContainer->isUpdatable();
        slot.m_TutorialMarkerID = pContainer->getTutorialMarker(firstIndex + i);
        info.m_SlotRenderInfos.push_back(slot);
    }
    return info;
}

} // namespace velmo::container
