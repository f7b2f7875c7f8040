#pragma once
#include <memory>
#include <QObject>
#include "input/actions/IGameAction.h"
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::input {
class TGameActionAddNewVip;
class TGameActionAddNewVipGroup;
class TGameActionRemoveVip;
class TGameActionRemoveVipGroup;
class TGameActionRequestVipGroupUpdate;
} // namespace velmo::input
namespace velmo::creatures {
class TGameActionRequestVipDataUpdate;
class TVipStorage;

/// Carries out the player's VIP list edits: every one becomes a request to the server, and a
/// removed or edited VIP changes in the storage at once so the list does not wait for the reply.
class TVipGameActionHandler : public QObject
{
    Q_OBJECT
public:
    explicit TVipGameActionHandler(std::shared_ptr<TVipStorage> pVipStorage);
    ~TVipGameActionHandler() override;

public Q_SLOTS:
    /// Empty actions and actions of other codes are ignored.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    virtual void handleAddNewVipGameAction(std::shared_ptr<velmo::input::TGameActionAddNewVip> pGameAction);
    /// A name that is not on the list sends nothing.
    virtual void handleRemoveVipGameAction(std::shared_ptr<velmo::input::TGameActionRemoveVip> pGameAction);
    virtual void
    handleRequestVipDataUpdateGameAction(std::shared_ptr<velmo::creatures::TGameActionRequestVipDataUpdate> pGameAction);
    virtual void handleAddNewVipGroupGameAction(std::shared_ptr<velmo::input::TGameActionAddNewVipGroup> pGameAction);
    /// The group list the server sends next brings the change to the storage.
    virtual void handleRemoveVipGroupGameAction(std::shared_ptr<velmo::input::TGameActionRemoveVipGroup> pGameAction);
    virtual void
    handleRequestVipGroupUpdateGameAction(std::shared_ptr<velmo::input::TGameActionRequestVipGroupUpdate> pGameAction);

Q_SIGNALS:
    void sendAddBuddy(const velmo::protobuf::protocol::GameclientMessageAddBuddy &AddBuddyMessage);
    void sendRemoveBuddy(const velmo::protobuf::protocol::GameclientMessageRemoveBuddy &RemoveBuddyMessage);
    void sendEditBuddy(const velmo::protobuf::protocol::GameclientMessageEditBuddy &EditBuddyMessage);
    void sendBuddyGroup(const velmo::protobuf::protocol::GameclientMessageBuddyGroup &BuddyGroupMessage);

private:
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

} // namespace velmo::creatures
