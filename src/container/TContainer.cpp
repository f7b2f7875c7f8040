/*
 * Keeps the objects of one page together with the object count over all pages. Absolute slot
 * indexes are folded into page positions by toPageIndex(), while page numbers are worked out on
 * each call from the first index, the page size and the total. Inserting and removing adjust that
 * total; appending and replacing leave it alone. Tutorial markers live in a separate map and do
 * not move with the objects.
 */
#include "TContainer.h"
#include <algorithm>
#include <cmath>
#include <QLoggingCategory>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceType.h"
#include "shared/TextHelpers.h"

namespace velmo::container {
namespace {
Q_LOGGING_CATEGORY(lcContainer, "velmo.container")
}

TContainer::TContainer(TContainerID ContainerID, TObject pContainerItem, const QString &Name, quint32 NumberOfSlots,
                       bool HasParent, bool IsUpdatable, bool IsPaginated, quint32 TotalNumberOfObjects,
                       quint32 FirstIndex, std::vector<TObject> Objects)
    : m_ContainerID(ContainerID),
      m_pContainerItem(std::move(pContainerItem)),
      m_Name(Name),
      m_DisplayName(shared::capitalizeWords(Name)),
      m_NumberOfSlots(NumberOfSlots),
      m_HasParent(HasParent),
      m_IsUpdatable(IsUpdatable),
      m_IsPaginated(IsPaginated),
      m_TotalNumberOfObjects(TotalNumberOfObjects),
      m_FirstIndex(FirstIndex),
      m_Objects(std::move(Objects))
{
}

TContainer::~TContainer() = default;

void TContainer::appendObject(TObject pObject)
{
    m_Objects.push_back(std::move(pObject));
}

void TContainer::setObject(quint32 Index, TObject pObject)
{
    const quint32 pageIndex = toPageIndex(Index);
    // Objects fill the page from the front, so a position at or past the size has nothing to
    // replace; this method never grows the page.
    if (pageIndex >= m_Objects.size()) {
        qCWarning(lcContainer) << "Container" << m_ContainerID << "has no object at slot" << Index << "to change";
        return;
    }
    m_Objects[pageIndex] = std::move(pObject);
}

void TContainer::removeObject(quint32 Index)
{
    // 64 bits: a page near the end of the 32-bit range must not wrap around.
    const quint64 pageEnd = quint64(m_FirstIndex) + m_NumberOfSlots;
    const quint32 pageIndex = toPageIndex(Index);
    // With first index 20, 20 slots and 3 objects, index 22 erases position 2. Index 45 belongs to
    // another page and changes only the total.
    if (Index >= m_FirstIndex && Index < pageEnd && pageIndex < m_Objects.size()) {
        m_Objects.erase(m_Objects.begin() + pageIndex);
    }
    decrementTotalNumberOfObjects();
}

void TContainer::insertObject(quint32 Index, TObject pObject)
{
    // Clamping turns position 7 on a page of 3 objects into 3, which appends.
    const std::size_t pageIndex = std::min<std::size_t>(toPageIndex(Index), m_Objects.size());
    m_Objects.insert(m_Objects.begin() + static_cast<std::ptrdiff_t>(pageIndex), std::move(pObject));
    // On a full page of 20 the insertion pushes the last object off, yet the total still rises.
    if (m_Objects.size() > m_NumberOfSlots) {
        m_Objects.resize(m_NumberOfSlots);
    }
    incrementTotalNumberOfObjects();
}

TContainer::TObject TContainer::getObject(quint32 Index) const
{
    // The index is not folded here: 25 on a page of 20 gives null, not position 5.
    return Index < m_Objects.size() ? m_Objects[Index] : nullptr;
}

quint32 TContainer::toPageIndex(quint32 Index) const
{
    // With 20 slots, 45 becomes 5. The test avoids a division by zero.
    return m_NumberOfSlots == 0 ? Index : Index % m_NumberOfSlots;
}

quint32 TContainer::getNextPageFirstIndex() const
{
    return isLastPage() ? m_FirstIndex : m_FirstIndex + m_NumberOfSlots;
}

quint32 TContainer::getPreviousPageFirstIndex() const
{
    // An unpaginated container has current page 0 and so is not on its first page; the second test
    // then stops the subtraction from wrapping below 0.
    return isFirstPage() || m_FirstIndex < m_NumberOfSlots ? 0 : m_FirstIndex - m_NumberOfSlots;
}

quint32 TContainer::getNumberOfPages() const
{
    if (!m_IsPaginated) {
        return 0;
    }
    // Without slots per page nothing can be divided into pages: all of it is one page.
    if (m_NumberOfSlots == 0) {
        return 1;
    }
    const auto pages = static_cast<quint32>(std::ceil(float(m_TotalNumberOfObjects) / float(m_NumberOfSlots)));
    // An empty container computes 0 pages; raising it to 1 matches getCurrentPage(), so
    // isLastPage() holds. 45 objects in 20 slots give 3.
    return std::max<quint32>(1, pages);
}

quint32 TContainer::getCurrentPage() const
{
    if (!m_IsPaginated) {
        return 0;
    }
    return m_NumberOfSlots == 0 ? 1 : m_FirstIndex / m_NumberOfSlots + 1;
}

void TContainer::incrementTotalNumberOfObjects()
{
    ++m_TotalNumberOfObjects;
}

void TContainer::decrementTotalNumberOfObjects()
{
    if (m_TotalNumberOfObjects > 0) {
        --m_TotalNumberOfObjects;
    }
}

void TContainer::setTutorialMarker(int MarkerId, quint32 Index)
{
    m_TutorialMarkers[Index] = MarkerId;
}

int TContainer::getTutorialMarker(quint32 Index) const
{
    const auto found = m_TutorialMarkers.find(Index);
    // Since 0 stands for no marker, a marker stored with id 0 looks the same as none.
    return found == m_TutorialMarkers.end() ? 0 : found->second;
}

bool TContainer::updateForNextFrame(qint64 Time)
{
    bool advanced = false;
    for (const TObject &pObject : m_Objects) {
        // Entries may be null or lack a type. The loop does not stop at the first animated object,
        // because each one needs its update.
        if (pObject && pObject->getAppearanceType() && pObject->getAppearanceType()->isAnimated()) {
            pObject->updateAnimation(Time);
            advanced = true;
        }
    }
    return advanced;
}

} // namespace velmo::container
