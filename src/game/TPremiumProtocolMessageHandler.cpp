/*
 * Handles two independent server messages: one passes the premium flag and end on to a replaceable
 * storage, the other becomes a signal with the converted triggers. Only the first depends on
 * setPremiumTimeStorage having been called.
 */
#include "TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "protocol/ProtocolEnumConverters.h"

namespace velmo::game {
TPremiumProtocolMessageHandler::TPremiumProtocolMessageHandler() = default;

TPremiumProtocolMessageHandler::~TPremiumProtocolMessageHandler() = default;

void TPremiumProtocolMessageHandler::setPremiumTimeStorage(std::shared_ptr<TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TPremiumProtocolMessageHandler::handlePremiumTriggerMessage(
    const protobuf::protocol::GameserverMessagePremiumTrigger &Message)
{
    // Keeps the message's order and repetitions; an empty message still announces an empty list.
    std::vector<EPremiumTrigger> triggers;
    triggers.reserve(static_cast<std::size_t>(Message.triggers_size()));
    for (const int trigger : Message.triggers()) {
        triggers.push_back(protocol::convertPremiumTriggerFromProtobuf(trigger));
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
