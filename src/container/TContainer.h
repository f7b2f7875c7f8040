#pragma once
#include <map>
#include <memory>
#include <vector>
#include <QString>
#include "container/TContainerID.h"
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::container {

/// One open container window as the server describes it: its item, its name, its size and the
/// objects of the page it shows. Slot indexes from the server are absolute (over all pages);
/// the page holds the objects from the first index on.
class TContainer
{
public:
    using TObject = std::shared_ptr<appearances::TAppearanceInstance>;

    TContainer(TContainerID ContainerID, TObject pContainerItem, const QString &Name, quint32 NumberOfSlots,
               bool HasParent, bool IsUpdatable, bool IsPaginated, quint32 TotalNumberOfObjects, quint32 FirstIndex,
               std::vector<TObject> Objects);
    TContainer(const TContainer &) = default;
    virtual ~TContainer();

    virtual TContainerID getContainerID() const { return m_ContainerID; }
    virtual TObject getContainerItem() const { return m_pContainerItem; }
    virtual QString getName() const { return m_Name; }
    /// The name with every word capitalised.
    virtual QString getDisplayName() const { return m_DisplayName; }
    /// Slots per page.
    virtual quint32 getNumberOfSlots() const { return m_NumberOfSlots; }
    virtual bool hasParent() const { return m_HasParent; }
    virtual bool isUpdatable() const { return m_IsUpdatable; }
    virtual bool isPaginated() const { return m_IsPaginated; }
    virtual quint32 getTotalNumberOfObjects() const { return m_TotalNumberOfObjects; }
    virtual quint32 getFirstIndex() const { return m_FirstIndex; }
    virtual std::vector<TObject> getObjects() const { return m_Objects; }
    virtual void appendObject(TObject pObject);
    /// Replaces the object at a page index; an index without object is ignored (logged).
    virtual void setObject(quint32 Index, TObject pObject);
    /// Removes the object at an absolute index when the page shows it; the total drops always.
    virtual void removeObject(quint32 Index);
    /// Inserts at a page index (appending when the index lies beyond the page's objects), drops
    /// what no longer fits on the page and raises the total.
    virtual void insertObject(quint32 Index, TObject pObject);
    /// The object at a page index; empty when the page has none there.
    virtual TObject getObject(quint32 Index) const;
    virtual quint32 toPageIndex(quint32 Index) const;
    /// The first index again on the last page: the server decides what follows.
    virtual quint32 getNextPageFirstIndex() const;
    virtual quint32 getPreviousPageFirstIndex() const;
    /// 0 without pages; at least 1 with pages.
    virtual quint32 getNumberOfPages() const;
    /// 0 without pages, else counted from 1.
    virtual quint32 getCurrentPage() const;
    virtual bool isLastPage() const { return getCurrentPage() == getNumberOfPages(); }
    virtual bool isFirstPage() const { return getCurrentPage() == 1; }
    virtual quint32 getNumberOfObjectsOnPage() const { return static_cast<quint32>(m_Objects.size()); }
    virtual void incrementTotalNumberOfObjects();
    /// Never below 0.
    virtual void decrementTotalNumberOfObjects();
    /// Under an absolute index.
    virtual void setTutorialMarker(int MarkerId, quint32 Index);
    /// 0 when the index has none.
    virtual int getTutorialMarker(quint32 Index) const;
    virtual void clearTutorialMarkers() { m_TutorialMarkers.clear(); }
    /// Advances the animated objects of the page; true when there was one.
    virtual bool updateForNextFrame(qint64 Time);

private:
    TContainerID m_ContainerID;
    TObject m_pContainerItem;
    QString m_Name;
    QString m_DisplayName;
    quint32 m_NumberOfSlots;
    bool m_HasParent;
    bool m_IsUpdatable;
    bool m_IsPaginated;
    quint32 m_TotalNumberOfObjects;
    quint32 m_FirstIndex;
    std::vector<TObject> m_Objects;
    std::map<unsigned, int> m_TutorialMarkers;
};

} // namespace velmo::container
