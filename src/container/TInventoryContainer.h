#pragma once
#include <map>
#include <memory>
#include <QObject>
namespace velmo::appearances { class TAppearanceInstance; }
namespace velmo::container {

/// The player's equipment: one object per inventory slot 1 to 11.
class TInventoryContainer : public QObject
{
    Q_OBJECT
public:
    using TObject = std::shared_ptr<appearances::TAppearanceInstance>;

    explicit TInventoryContainer(QObject *parent = nullptr);
    ~TInventoryContainer() override;

    /// An empty object clears the slot; a slot the inventory does not keep is ignored, and the
    /// object a slot already holds changes nothing.
    virtual void setObject(unsigned Slot, TObject pObject);
    virtual TObject getObject(unsigned Slot) const;
    virtual bool isValidSlot(unsigned Slot) const;
    virtual void updateForNextFrame(qint64 Time);
    /// Pieces of a type the player wears: a stack counts its amount. At most 255.
    virtual quint8 countObjectsOfType(quint16 TypeId) const;
    virtual void setTutorialMarker(int MarkerId, unsigned Slot);
    /// 0 when the slot has none.
    virtual int getTutorialMarker(unsigned Slot) const;
    virtual void clearTutorialMarkers();

Q_SIGNALS:
    /// An object or a marker of a slot changed.
    void inventoryChanged();
    /// Only animations advanced.
    void inventorySpritesChanged();

private:
    std::map<unsigned, TObject> m_Objects;
    std::map<unsigned, int> m_TutorialMarkers;
};

} // namespace velmo::container
