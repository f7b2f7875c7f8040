/*
 * Owns the inventory and the open containers by id, and announces container changes by signal.
 * Changes go to the container first and are signalled afterwards, so listeners read the new state.
 * The flag in containerUpdated is true when a container was put in and false when an existing one
 * changed. Calls for an id that is not open change nothing and emit nothing.
 */
#include "TContainerStorage.h"
#include "container/TContainer.h"
#include "container/TInventoryContainer.h"

namespace velmo::container {

TContainerStorage::TContainerStorage(QObject *parent)
    : QObject(parent), m_pInventory(std::make_shared<TInventoryContainer>())
{
}

TContainerStorage::~TContainerStorage() = default;

void TContainerStorage::updateForNextFrame(shared::TMilliseconds Time)
{
    m_pInventory->updateForNextFrame(Time.count());
    // On a copy: a listener may close a container while we announce another.
    const auto containers = m_Containers;
    // The copy shares the containers, so one that a listener removes stays alive until the loop
    // ends.
    for (const auto &[id, pContainer] : containers) {
        if (pContainer->updateForNextFrame(Time.count())) {
            Q_EMIT containerUpdated(id, false);
        }
    }
}

void TContainerStorage::addContainer(std::shared_ptr<TContainer> pContainer)
{
    if (!pContainer) {
        return;
    }
    // The id must be read before the move, which leaves pContainer null.
    const TContainerID id = pContainer->getContainerID();
    // A container already under this id is replaced, and the new one is still announced as new.
    m_Containers[id] = std::move(pContainer);
    Q_EMIT containerUpdated(id, true);
}

std::shared_ptr<TContainer> TContainerStorage::getContainer(TContainerID ContainerID) const
{
    const auto found = m_Containers.find(ContainerID);
    return found == m_Containers.end() ? nullptr : found->second;
}

void TContainerStorage::removeContainer(TContainerID ContainerID)
{
    if (m_Containers.erase(ContainerID) > 0) {
        Q_EMIT containerRemoved(ContainerID);
    }
}

void TContainerStorage::changeObjectInContainer(TContainerID ContainerID, quint32 SlotIndex, TObject pObject)
{
    // The local pointer keeps the container alive even if a listener removes it during the signal.
    if (const auto pContainer = getContainer(ContainerID)) {
        pContainer->setObject(SlotIndex, std::move(pObject));
        Q_EMIT containerUpdated(ContainerID, false);
    }
}

void TContainerStorage::deleteObjectFromContainer(TContainerID ContainerID, quint32 SlotIndex, TObject pNextObject)
{
    if (const auto pContainer = getContainer(ContainerID)) {
        // Removal comes first so that the object moving onto the page is added only after the old
        // one is gone.
        pContainer->removeObject(SlotIndex);
        if (pNextObject) {
            pContainer->appendObject(std::move(pNextObject));
        }
        Q_EMIT containerUpdated(ContainerID, false);
    }
}

void TContainerStorage::createObjectInContainer(TContainerID ContainerID, quint32 SlotIndex, TObject pObject)
{
    if (const auto pContainer = getContainer(ContainerID)) {
        if (pObject) {
            pContainer->insertObject(SlotIndex, std::move(pObject));
        } else {
            // No object came with the change, so the slots stay as they are. The signal is still
            // sent because the total has changed.
            pContainer->incrementTotalNumberOfObjects();
        }
        Q_EMIT containerUpdated(ContainerID, false);
    }
}

quint32 TContainerStorage::getNextPageFirstIndex(TContainerID ContainerID) const
{
    const auto pContainer = getContainer(ContainerID);
    return pContainer ? pContainer->getNextPageFirstIndex() : 0;
}

quint32 TContainerStorage::getPreviousPageFirstIndex(TContainerID ContainerID) const
{
    const auto pContainer = getContainer(ContainerID);
    return pContainer ? pContainer->getPreviousPageFirstIndex() : 0;
}

TContainerID TContainerStorage::getFreeContainerID() const
{
    // Returns the lowest unused id: with 0, 1 and 3 open it gives 2. The counter is wider than the
    // 8-bit id, so it can pass the highest id and end the loop.
    for (unsigned id = 0; id <= m_HighestContainerID; ++id) {
        if (m_Containers.count(static_cast<TContainerID>(id)) == 0) {
            return static_cast<TContainerID>(id);
        }
    }
    // With all ids taken the highest one is reused, and adding a container under it replaces the
    // one there.
    return m_HighestContainerID;
}

void TContainerStorage::setInventoryTutorialMarker(int MarkerId, unsigned Slot)
{
    m_pInventory->setTutorialMarker(MarkerId, Slot);
}

void TContainerStorage::setContainerTutorialMarker(int MarkerId, TContainerID ContainerID, quint32 SlotIndex)
{
    if (const auto pContainer = getContainer(ContainerID)) {
        // 255 means no particular slot, and the marker then goes to slot 0.
        constexpr quint32 AnySlot = 255;
        pContainer->setTutorialMarker(MarkerId, SlotIndex == AnySlot ? 0 : SlotIndex);
        Q_EMIT containerUpdated(ContainerID, false);
    }
}

void TContainerStorage::removeAllTutorialMarkers()
{
    m_pInventory->clearTutorialMarkers();
    // Iterating over a copy lets listeners add or remove containers during the signals. Each
    // container is announced, whether or not it had a marker.
    const auto containers = m_Containers;
    for (const auto &[id, pContainer] : containers) {
        pContainer->clearTutorialMarkers();
        Q_EMIT containerUpdated(id, false);
    }
}

} // namespace velmo::container
