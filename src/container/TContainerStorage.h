#pragma once
#include <map>
#include <memory>
#include <QObject>
#include "container/TContainerID.h"
#include "shared/TimeUnits.h"
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::container {
class TContainer;
class TInventoryContainer;

/// The session's open container windows and the player's inventory. A message for a
/// container that is not open changes nothing.
class TContainerStorage : public QObject
{
    Q_OBJECT
public:
    using TObject = std::shared_ptr<appearances::TAppearanceInstance>;

    explicit TContainerStorage(QObject *parent = nullptr);
    ~TContainerStorage() override;

    virtual std::shared_ptr<TInventoryContainer> getInventoryContainer() const { return m_pInventory; }
    /// The inventory, then the open containers in id order.
    virtual void updateForNextFrame(shared::TMilliseconds Time);
    /// Replaces an open container of the same id; announced as new either way.
    virtual void addContainer(std::shared_ptr<TContainer> pContainer);
    virtual std::shared_ptr<TContainer> getContainer(TContainerID ContainerID) const;
    virtual void removeContainer(TContainerID ContainerID);
    virtual void changeObjectInContainer(TContainerID ContainerID, quint32 SlotIndex, TObject pObject);
    /// pNextObject, when set, is the object that moves onto the page from the next one.
    virtual void deleteObjectFromContainer(TContainerID ContainerID, quint32 SlotIndex, TObject pNextObject);
    /// Without an object the new one lies on another page: only the total grows.
    virtual void createObjectInContainer(TContainerID ContainerID, quint32 SlotIndex, TObject pObject);
    /// 0 for a container that is not open.
    virtual quint32 getNextPageFirstIndex(TContainerID ContainerID) const;
    virtual quint32 getPreviousPageFirstIndex(TContainerID ContainerID) const;
    /// The lowest unused id; the highest id when all are in use.
    virtual TContainerID getFreeContainerID() const;
    virtual void setInventoryTutorialMarker(int MarkerId, unsigned Slot);
    /// Slot 255 (any slot) marks the first slot.
    virtual void setContainerTutorialMarker(int MarkerId, TContainerID ContainerID, quint32 SlotIndex);
    virtual void removeAllTutorialMarkers();

Q_SIGNALS:
    void containerUpdated(velmo::container::TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(velmo::container::TContainerID ContainerID);

private:
    const TContainerID m_HighestContainerID = HighestContainerID;
    std::shared_ptr<TInventoryContainer> m_pInventory;
    std::map<TContainerID, std::shared_ptr<TContainer>> m_Containers;
};

} // namespace velmo::container
