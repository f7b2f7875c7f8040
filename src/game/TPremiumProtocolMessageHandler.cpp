#include "TPremiumProtocolMessageHandler.h"
#include <stdexcept>
#include <string>
#include "game/TPremiumTimeStorage.h"

namespace velmo::game {
namespace {

constexpr int s_LastPremiumTrigger = 15;

EPremiumTrigger convertPremiumTrigger(int trigger)
{
    if (trigger < 0 || trigger > s_LastPremiumTrigger) {
        throw std::runtime_error("EPremiumTrigger " + std::to_string(trigger) + " couldn't be converted");
    }
    return static_cast<EPremiumTrigger>(trigger);
}

} // namespace

TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler() = default;

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const protobuf::protocol::GameserverMessagePremiumTrigger &Message)
{
    std::vector<EPremiumTrigger> triggers;
    triggers.reserve(static_cast<std::size_t>(Message.triggers_size()));
    for (const int trigger : Message.triggers()) {
        triggers.push_back(convertPremiumTrigger(trigger));
    }
    Q_EMIT newPremiumFeatureList(triggers);
}

void TPremiumProtocolMessageHandler::handlePlayerDataBasicMessage(
    const protobuf::protocol::GameserverMessagePlayerDataBasic &Message)
{
    if (m_pPremiumTimeStorage) {
        m_pPremiumTimeStorage->updatePremiumTime(Message.is_premium(), Message.premium_until());
    }
}

} // namespace velmo::game
