/*
 * Carries out edits of the VIP list and its groups by turning game actions into messages for the
 * server. handleGameAction selects a handler by type code and passes the cast action, which is
 * null when the class does not match. Removing or editing a VIP also changes the local storage
 * before the message is emitted, while adding a VIP and the group operations only send.
 */
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/TGameActionAddNewVipGroup.h"
#include "input/actions/TGameActionRemoveVip.h"
#include "input/actions/TGameActionRemoveVipGroup.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "input/actions/TGameActionRequestVipGroupUpdate.h"

namespace velmo::creatures {

using namespace protobuf::protocol;

// The storage may be null: the handlers that use it check first.
TVipGameActionHandler::TVipGameActionHandler(std::shared_ptr<TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

TVipGameActionHandler::~TVipGameActionHandler() = default;

void TVipGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeAddNewVip:
        handleAddNewVipGameAction(std::dynamic_pointer_cast<input::TGameActionAddNewVip>(pGameAction));
        break;
    case input::GameActionTypeRemoveVip:
        handleRemoveVipGameAction(std::dynamic_pointer_cast<input::TGameActionRemoveVip>(pGameAction));
        break;
    case input::GameActionTypeRequestVipDataUpdate:
        handleRequestVipDataUpdateGameAction(
            std::dynamic_pointer_cast<TGameActionRequestVipDataUpdate>(pGameAction));
        break;
    case input::GameActionTypeAddNewVipGroup:
        handleAddNewVipGroupGameAction(std::dynamic_pointer_cast<input::TGameActionAddNewVipGroup>(pGameAction));
        break;
    case input::GameActionTypeRemoveVipGroup:
        handleRemoveVipGroupGameAction(std::dynamic_pointer_cast<input::TGameActionRemoveVipGroup>(pGameAction));
        break;
    case input::GameActionTypeRequestVipGroupUpdate:
        handleRequestVipGroupUpdateGameAction(
            std::dynamic_pointer_cast<input::TGameActionRequestVipGroupUpdate>(pGameAction));
        break;
    default:
        break;
    }
}

// Only the name is sent, as no character id is known at this point, and no local entry is made.
void TVipGameActionHandler::handleAddNewVipGameAction(std::shared_ptr<input::TGameActionAddNewVip> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    GameclientMessageAddBuddy message;
    message.set_name(pGameAction->getCharacterName().toStdString());
    Q_EMIT sendAddBuddy(message);
}

// The action carries a name but the server is told an id, so the stored entry is needed to
// translate it. Without a storage or a matching entry nothing is removed or sent.
void TVipGameActionHandler::handleRemoveVipGameAction(std::shared_ptr<input::TGameActionRemoveVip> pGameAction)
{
    if (!pGameAction || !m_pVipStorage) {
        return;
    }
    // This is a copy of the record, so its id can still go into the message after the entry has
    // been removed.
    const TVipData vip = m_pVipStorage->vipByName(pGameAction->getCharacterName());
    if (vip.isNull()) {
        return;
    }
    m_pVipStorage->removeVip(vip.characterId);
    GameclientMessageRemoveBuddy message;
    message.set_creature_id(vip.characterId);
    Q_EMIT sendRemoveBuddy(message);
}

// The edit is stored locally first and then sent; without a storage it is still sent.
void TVipGameActionHandler::handleRequestVipDataUpdateGameAction(
    std::shared_ptr<TGameActionRequestVipDataUpdate> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    const TVipData vip = pGameAction->getVipData();
    if (m_pVipStorage) {
        m_pVipStorage->setVipData(vip);
    }
    // The server keeps the name and the state itself; only what the player may edit is sent.
    GameclientMessageEditBuddy message;
    // The nested record belongs to the message, so it is filled in place and must not be deleted.
    BuddyInfo *pBuddy = message.mutable_buddy();
    pBuddy->set_creature_id(vip.characterId);
    pBuddy->set_description(vip.description.toStdString());
    pBuddy->set_icon_id(vip.iconId);
    pBuddy->set_notify_login(vip.notifyOnLogin);
    // An empty group list adds no ids to the message.
    for (const quint8 groupId : vip.groupIds) {
        pBuddy->add_group_ids(groupId);
    }
    Q_EMIT sendEditBuddy(message);
}

// The three group operations share one message type and one signal. Which part is filled, add,
// remove or edit, tells them apart.
void TVipGameActionHandler::handleAddNewVipGroupGameAction(std::shared_ptr<input::TGameActionAddNewVipGroup> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    GameclientMessageBuddyGroup message;
    message.mutable_add()->set_name(pGameAction->getGroupName().toStdString());
    Q_EMIT sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRemoveVipGroupGameAction(std::shared_ptr<input::TGameActionRemoveVipGroup> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // A missing storage is treated like an unknown name: both give the missing group, and the
    // request is still sent, with id 0.
    const TVipGroupData group =
        m_pVipStorage ? m_pVipStorage->vipGroupByName(pGameAction->getGroupName()) : TVipStorage::MissingVipGroup;
    // The server reads 0 as no group.
    const quint8 groupId = TVipStorage::isMissingVipGroup(group) ? 0 : static_cast<quint8>(group.groupId);
    GameclientMessageBuddyGroup message;
    message.mutable_remove()->set_group_id(groupId);
    Q_EMIT sendBuddyGroup(message);
}

void TVipGameActionHandler::handleRequestVipGroupUpdateGameAction(
    std::shared_ptr<input::TGameActionRequestVipGroupUpdate> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    GameclientMessageBuddyGroup message;
    BuddyGroupEdit *pEdit = message.mutable_edit();
    // The cast brings the id into 0 to 255, so -1 would be sent as 255. The id comes from the
    // action itself, which lets a group be renamed without a lookup by its old name.
    pEdit->set_group_id(static_cast<quint8>(pGameAction->getGroupId()));
    pEdit->set_name(pGameAction->getGroupName().toStdString());
    Q_EMIT sendBuddyGroup(message);
}

} // namespace velmo::creatures
