/*
 * Translates between protobuf messages and prey data in both directions. Incoming slot numbers are
 * clamped and values converted before they go to TPreyStorage, whose slots announce the changes.
 * Outgoing requests all pass through sendAction(), which emits sendPreyAction with the finished
 * message; a request changes nothing in the storage, only incoming messages do. The storage
 * pointer is used without a null check and must be set, while the appearance factory may be null,
 * which leaves the monsters without a picture.
 */
#include "TPreyProtocolMessageHandler.h"
#include <algorithm>
#include <limits>
#include <stdexcept>
#include "appearances/TAppearanceInstance.h"
#include "appearances/TAppearanceInstanceFactory.h"
#include "creatures/IOutfitAppearanceInstance.h"
#include "prey/TPreyStorage.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/TextHelpers.h"

namespace velmo::prey {
namespace {

namespace proto = protobuf::protocol;

/// The prey monsters face south.
constexpr quint8 MonsterDirection = 2;
constexpr int PreyBonusRerollsResource = 10;
constexpr int FirstPreyMessageDialog = 20;
constexpr int LastPreyMessageDialog = 21;

/// A slot number the storage cannot have stays one: 256 must not become slot 0.
TPreyId toPreyId(quint32 Slot)
{
    // Slot 2 stays 2, and 256 becomes the largest id, which TPreyStorage ignores because it has
    // three slots.
    return static_cast<TPreyId>(std::min<quint32>(Slot, std::numeric_limits<TPreyId>::max()));
}

int requirePreyState(int State)
{
    // Only the two ends are compared, so the states must stay consecutive from STATE_LOCKED to
    // STATE_SELECTION_CHANGE_MONSTER. A state added after the last one needs a new upper bound
    // here and its own case in handlePreyDataMessage().
    if (State < STATE_LOCKED || State > STATE_SELECTION_CHANGE_MONSTER) {
        throw std::invalid_argument("Invalid enum value");
    }
    return State;
}

/// The server's bonus types 0 to 3; BONUS_NONE is the client's own.
int convertBonusType(int BonusType)
{
    return protocol::convertStoreCategoryStateFromProtobuf(BonusType);
}

} // namespace

TPreyProtocolMessageHandler::TPreyProtocolMessageHandler(
    std::shared_ptr<TPreyStorage> pPreyStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory)
    : m_pPreyStorage(std::move(pPreyStorage)), m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
{
}

TPreyProtocolMessageHandler::~TPreyProtocolMessageHandler() = default;

void TPreyProtocolMessageHandler::sendAction(TPreyId PreyId, proto::EPreyActionType Action, int MonsterIndex)
{
    proto::GameclientMessagePreyAction message;
    message.set_slot(PreyId);
    message.set_action(Action);
    // Index 0 is a real choice, so the test is for negative values: the reroll requests use the
    // default -1 and leave the field unset, while choosing the first monster sets it to 0.
    if (MonsterIndex >= 0) {
        message.set_monster_index(static_cast<quint32>(MonsterIndex));
    }
    Q_EMIT sendPreyAction(message);
}

void TPreyProtocolMessageHandler::requestBonusReroll(TPreyId PreyId)
{
    sendAction(PreyId, proto::EPreyActionType_RerollBonus);
}

void TPreyProtocolMessageHandler::requestListReroll(TPreyId PreyId)
{
    sendAction(PreyId, proto::EPreyActionType_RerollMonsters);
}

void TPreyProtocolMessageHandler::selectMonsterFromList(TPreyId PreyId, TPreyMonsterListIndex Index)
{
    sendAction(PreyId, proto::EPreyActionType_ChooseMonster, Index);
}

TPreyMonsterInfo TPreyProtocolMessageHandler::createMonsterInfo(const proto::PreyMonster &Monster)
{
    TPreyMonsterInfo info;
    info.m_Name = shared::capitalizeWords(QString::fromStdString(Monster.name()));
    // Without a factory, or when the cast yields null, the name is still filled in but there is no
    // picture. TPreyData::updateAnimations() skips such an entry.
    if (m_pAppearanceInstanceFactory) {
        // Outfit instances are appearance instances; the factory hands them out by the creature
        // interface.
        info.m_pAppearanceInstance = std::dynamic_pointer_cast<appearances::TAppearanceInstance>(
            m_pAppearanceInstanceFactory->createOutfitInstanceFromProtobuf(Monster.outfit(), MonsterDirection));
    }
    return info;
}

void TPreyProtocolMessageHandler::handlePreyFreeListRerollAvailabilityMessage(
    proto::GameserverMessagePreyFreeListRerollAvailability Message)
{
    // Updates a single value and leaves the slot pending, so isPreyDataComplete() still waits for
    // the slot's full data.
    m_pPreyStorage->setTimeUntilFreeListReroll(toPreyId(Message.prey_id()), Message.time_until_free_list_reroll());
}

void TPreyProtocolMessageHandler::handlePreyTimeLeftMessage(proto::GameserverMessagePreyTimeLeft Message)
{
    m_pPreyStorage->setTimeLeft(toPreyId(Message.prey_id()), Message.time_left());
}

void TPreyProtocolMessageHandler::handlePreyDataMessage(proto::GameserverMessagePreyData Message)
{
    const TPreyId preyId = toPreyId(Message.prey_id());
    // Builds the list on demand. Only the two selection states call it, so a locked or inactive
    // slot creates no outfit instances and an active one creates just its own.
    const auto monsterList = [&] {
        std::vector<TPreyMonsterInfo> list;
        list.reserve(static_cast<std::size_t>(Message.monsters_size()));
        for (const proto::PreyMonster &monster : Message.monsters()) {
            list.push_back(createMonsterInfo(monster));
        }
        return list;
    };
    const auto bonusValue = static_cast<quint16>(Message.bonus_value());
    const auto bonusGrade = static_cast<quint8>(Message.bonus_grade());
    switch (requirePreyState(Message.state())) {
    case STATE_LOCKED:
        m_pPreyStorage->setLocked(preyId, protocol::convertPreyUnlockOptionFromProtobuf(Message.unlock_option()));
        break;
    case STATE_INACTIVE:
        m_pPreyStorage->setInactive(preyId);
        break;
    case STATE_ACTIVE: {
        const int bonusType = convertBonusType(Message.bonus_type());
        // A message without its monster shows the slot without one rather than reading past the list.
        const TPreyMonsterInfo monster =
            Message.monsters_size() > 0 ? createMonsterInfo(Message.monsters(0)) : TPreyMonsterInfo();
        m_pPreyStorage->setActive(preyId, bonusType, bonusValue, bonusGrade, monster);
        // Must follow setActive(), which clears the slot and with it the time left; in the other
        // order the slot would end up with 0 seconds.
        m_pPreyStorage->setTimeLeft(preyId, Message.time_left());
        break;
    }
    case STATE_SELECTION:
        m_pPreyStorage->setSelection(preyId, monsterList());
        break;
    // After requirePreyState() the only state left for this branch is
    // STATE_SELECTION_CHANGE_MONSTER.
    default: {
        const int bonusType = convertBonusType(Message.bonus_type());
        m_pPreyStorage->setSelectionChangeMonster(preyId, bonusType, bonusValue, bonusGrade, monsterList());
        break;
    }
    }
    // Runs for every state, because clear() keeps this value and the slot would otherwise go on
    // with the one from an earlier message.
    m_pPreyStorage->setTimeUntilFreeListReroll(preyId, Message.time_until_free_list_reroll());
}

void TPreyProtocolMessageHandler::handlePreyListRerollPriceMessage(proto::GameserverMessagePreyListRerollPrice Message)
{
    m_pPreyStorage->setListRerollPrice(Message.price());
}

void TPreyProtocolMessageHandler::handleResourceBalanceMessage(proto::GameserverMessageResourceBalance Message)
{
    if (Message.resource_type() != PreyBonusRerollsResource) {
        return;
    }
    // More rerolls than the count holds read as the most it holds, never as a few.
    const quint64 balance = Message.balance();
    // A plain cast would turn a balance of 4294967296 into 0; here it becomes 4294967295.
    m_pPreyStorage->setBonusRerollAmount(
        static_cast<quint32>(std::min<quint64>(balance, std::numeric_limits<quint32>::max())));
}

void TPreyProtocolMessageHandler::handleShowMessageDialogMessage(proto::GameserverMessageShowMessageDialog Message)
{
    const int type = Message.dialog_type();
    // Both ends belong to the range: types 20 and 21 emit the request, while 19 and 22 are
    // dropped.
    if (type >= FirstPreyMessageDialog && type <= LastPreyMessageDialog) {
        Q_EMIT requestShowMessageDialog(QString::fromStdString(Message.message()));
    }
}

} // namespace velmo::prey
