/*
 * Filters incoming tutorial hint messages by id and publishes the matching show-hint action as a
 * signal.
 */
#include "game/TTutorialProtocolMessageHandler.h"
#include "input/actions/TGameActionShowTutorialHint.h"
#include "protocol/ProtocolEnumConverters.h"

namespace velmo::game {
namespace {

constexpr quint32 FirstHint = 1;
constexpr quint32 LastHint = 6;

} // namespace

TTutorialProtocolMessageHandler::TTutorialProtocolMessageHandler() = default;

TTutorialProtocolMessageHandler::~TTutorialProtocolMessageHandler() = default;

void TTutorialProtocolMessageHandler::handleTutorialHintMessage(
    const protobuf::protocol::GameserverMessageTutorialHint &Message)
{
    const quint32 hint = Message.hint_id();
    // The check precedes the cast and the conversion, so those only see 1 to 6; an id of 0 or 7
    // publishes nothing.
    if (hint < FirstHint || hint > LastHint) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionShowTutorialHint>(
        protocol::convertTutorialHintFromProtobuf(static_cast<int>(hint))));
}

} // namespace velmo::game
