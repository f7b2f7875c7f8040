/*
 * Keeps the equipped objects and the tutorial markers in two maps keyed by slot and tells
 * listeners about changes. An absent key means an empty slot or no marker, so setObject erases a
 * slot instead of storing an empty pointer. Writes to either map emit inventoryChanged, while the
 * per-frame update emits the separate inventorySpritesChanged, so listeners can tell a moving
 * picture from a change of content.
 */
#include "TInventoryContainer.h"
#include <algorithm>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TCumulativeObjectAppearanceInstance.h"
#include "velmoshared/GameTables.h"

namespace velmo::container {

TInventoryContainer::TInventoryContainer(QObject *parent) : QObject(parent) {}

TInventoryContainer::~TInventoryContainer() = default;

void TInventoryContainer::setObject(unsigned Slot, TObject pObject)
{
    if (!isValidSlot(Slot)) {
        return;
    }
    const auto found = m_Objects.find(Slot);
    const TObject pCurrent = found == m_Objects.end() ? nullptr : found->second;
    // Also covers clearing a slot that is already empty: both pointers are null and listeners hear
    // nothing. The test has to come before pObject is moved from.
    if (pCurrent == pObject) {
        return;
    }
    if (pObject) {
        m_Objects[Slot] = std::move(pObject);
    } else {
        m_Objects.erase(Slot);
    }
    Q_EMIT inventoryChanged();
}

TInventoryContainer::TObject TInventoryContainer::getObject(unsigned Slot) const
{
    const auto found = m_Objects.find(Slot);
    return found == m_Objects.end() ? nullptr : found->second;
}

bool TInventoryContainer::isValidSlot(unsigned Slot) const
{
    return shared::tables::InventorySlots.count(static_cast<int>(Slot)) == 1;
}

void TInventoryContainer::updateForNextFrame(qint64 Time)
{
    bool advanced = false;
    for (const auto &[slot, pObject] : m_Objects) {
        if (pObject && pObject->getAppearanceType() && pObject->getAppearanceType()->isAnimated()) {
            pObject->updateAnimation(Time);
            advanced = true;
        }
    }
    // One signal per frame, however many objects advanced.
    if (advanced) {
        Q_EMIT inventorySpritesChanged();
    }
}

quint8 TInventoryContainer::countObjectsOfType(quint16 TypeId) const
{
    // Counted wide: eleven stacks of 100 must not wrap around to a small number.
    unsigned count = 0;
    for (const auto &[slot, pObject] : m_Objects) {
        if (!pObject || !pObject->getAppearanceType() || pObject->getAppearanceType()->getId() != TypeId) {
            continue;
        }
        const auto *pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance *>(pObject.get());
        count += pStack ? pStack->getAmount() : 1;
    }
    // Eleven stacks of 100 give 1100, which is capped to 255; the cast alone would leave 76.
    return static_cast<quint8>(std::min(count, 255u));
}

void TInventoryContainer::setTutorialMarker(int MarkerId, unsigned Slot)
{
    m_TutorialMarkers[Slot] = MarkerId;
    Q_EMIT inventoryChanged();
}

int TInventoryContainer::getTutorialMarker(unsigned Slot) const
{
    const auto found = m_TutorialMarkers.find(Slot);
    return found == m_TutorialMarkers.end() ? 0 : found->second;
}

void TInventoryContainer::clearTutorialMarkers()
{
    m_TutorialMarkers.clear();
    Q_EMIT inventoryChanged();
}

} // namespace velmo::container
