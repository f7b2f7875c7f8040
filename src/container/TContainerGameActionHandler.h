#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::input {
class TGameActionAddGUITutorialMarker;
class TGameActionMoveObject;
class TGameActionRemoveAllTutorialMarkers;
class TGameActionTryToEquip;
} // namespace velmo::input
namespace velmo::protocol { class TGameActionContextHelper; }
namespace velmo::container {
class TContainerStorage;
class TItemCountStorage;

/// Sends the moves into containers and equipment slots and the equipping of owned objects, and
/// keeps the tutorial's slot markers. Moves onto the map are the world-map handler's. A
/// failure is logged and drops that one action.
class TContainerGameActionHandler : public QObject
{
    Q_OBJECT
public:
    TContainerGameActionHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
                                std::shared_ptr<TItemCountStorage> pItemCountStorage,
                                std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper);
    ~TContainerGameActionHandler() override;

Q_SIGNALS:
    void sendMoveObject(const velmo::protobuf::protocol::GameclientMessageMoveObject &MoveObjectMessage);
    void sendEquipObject(const velmo::protobuf::protocol::GameclientMessageEquipObject &EquipObjectMessage);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Nothing for a move onto the slot the object already lies in.
    virtual void handleMoveObjectGameAction(std::shared_ptr<velmo::input::TGameActionMoveObject> pAction);
    /// Nothing when the player owns none of the type.
    virtual void handleTryToEquipGameAction(std::shared_ptr<velmo::input::TGameActionTryToEquip> pAction);
    virtual void
    handleRemoveAllTutorialMarkersGameAction(std::shared_ptr<velmo::input::TGameActionRemoveAllTutorialMarkers> pAction);
    /// Inventory and container slots only.
    virtual void handleAddGUITutorialMarkerGameAction(std::shared_ptr<velmo::input::TGameActionAddGUITutorialMarker> pAction);

private:
    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TItemCountStorage> m_pItemCountStorage;
    std::shared_ptr<protocol::TGameActionContextHelper> m_pContextHelper;
};

} // namespace velmo::container
