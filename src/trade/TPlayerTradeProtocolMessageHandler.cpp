/*
 * Translates between player-trade messages and the trade storage. An incoming offer is first
 * converted as a whole and then stored, and only an own offer asks for the widget. Outgoing
 * requests are built as protobuf messages and emitted as signals. Exceptions during conversion are
 * logged at this boundary and do not reach the sender of the signal or the widget.
 */
#include "TPlayerTradeProtocolMessageHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "appearances/TAppearanceInstance.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/IClockService.h"
#include "trade/TPlayerTradeStorage.h"
#include "trade/TradeInstances.h"

namespace velmo::trade {
namespace {

Q_LOGGING_CATEGORY(lcPlayerTradeProtocol, "velmo.trade.player")

namespace proto = protobuf::protocol;

} // namespace

TPlayerTradeProtocolMessageHandler::TPlayerTradeProtocolMessageHandler(
    std::shared_ptr<TPlayerTradeStorage> pStorage, std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<shared::IClockService> pClock)
    : m_pStorage(std::move(pStorage)), m_pFactory(std::move(pFactory)), m_pClock(std::move(pClock))
{
}

TPlayerTradeProtocolMessageHandler::~TPlayerTradeProtocolMessageHandler() = default;

// Changes nothing locally: the offers stay in the storage until the trade is cleared or replaced.
void TPlayerTradeProtocolMessageHandler::acceptTrade()
{
    Q_EMIT sendAcceptTrade(proto::GameclientMessageAcceptTrade());
}

void TPlayerTradeProtocolMessageHandler::rejectTrade()
{
    // Emitted before the clearing, so a directly connected receiver can still read the offers.
    Q_EMIT sendRejectTrade(proto::GameclientMessageRejectTrade());
    m_pStorage->clearTrade();
}

void TPlayerTradeProtocolMessageHandler::lookAtTradeObject(int Index, int Side)
{
    try {
        proto::GameclientMessageLookTrade message;
        // Throws for an unknown side, which skips the emit: side 2 leads to a log line and no
        // message.
        message.set_side(protocol::convertTradeSideToProtobuf(Side));
        message.set_index(static_cast<quint32>(Index));
        Q_EMIT sendLookTrade(message);
    } catch (const std::exception &failure) {
        qCWarning(lcPlayerTradeProtocol) << "Look at trade object not sent:" << failure.what();
    }
}

void TPlayerTradeProtocolMessageHandler::inspectTradeObject(int Index, int Side)
{
    try {
        proto::GameclientMessageInspectObject message;
        // The message type is shared with other kinds of inspection; this value marks it as one
        // for a player trade, with side and index naming the object.
        message.set_inspection_type(proto::EInspectObjectType_PlayerTrade);
        message.set_trade_side(protocol::convertTradeSideToProtobuf(Side));
        message.set_trade_index(static_cast<quint32>(Index));
        Q_EMIT sendInspectObject(message);
    } catch (const std::exception &failure) {
        qCWarning(lcPlayerTradeProtocol) << "Inspect trade object not sent:" << failure.what();
    }
}

// A template because the two offer messages are separate types that both have objects(). It can be
// defined in this source file since it is used only here.
template <typename TMessage>
std::vector<std::shared_ptr<appearances::TAppearanceInstance>>
TPlayerTradeProtocolMessageHandler::createOffer(const TMessage &Message) const
{
    // Read once, so that all objects of an offer get the same time.
    const qint64 now = m_pClock->getMilliseconds().count();
    std::vector<std::shared_ptr<appearances::TAppearanceInstance>> objects;
    for (const proto::AppearanceInstance &object : Message.objects()) {
        objects.push_back(createTradeInstance(m_pFactory.get(), object, now));
    }
    return objects;
}

void TPlayerTradeProtocolMessageHandler::handleOwnOfferMessage(const proto::GameserverMessageOwnOffer &Message)
{
    try {
        // The whole offer is built before setOwnOffer runs, so an exception in createOffer leaves
        // the former trade untouched, and the return below keeps the widget from being requested.
        m_pStorage->setOwnOffer(tradeText(Message.player_name()), createOffer(Message));
    } catch (const std::exception &failure) {
        qCWarning(lcPlayerTradeProtocol) << "Own offer dropped:" << failure.what();
        return;
    }
    Q_EMIT requestOpenPlayerTradeWidget();
}

void TPlayerTradeProtocolMessageHandler::handleCounterOfferMessage(const proto::GameserverMessageCounterOffer &Message)
{
    try {
        // Replaces only the partner's side; if the conversion fails, the former counter offer
        // stays.
        m_pStorage->setCounterOffer(tradeText(Message.player_name()), createOffer(Message));
    } catch (const std::exception &failure) {
        qCWarning(lcPlayerTradeProtocol) << "Counter offer dropped:" << failure.what();
    }
}

void TPlayerTradeProtocolMessageHandler::handleCloseTradeMessage(const proto::GameserverMessageCloseTrade &)
{
    // The close request comes first, because clearTrade emits no signal: a directly connected
    // widget can close while the offers still exist.
    Q_EMIT requestClosePlayerTradeWidget();
    m_pStorage->clearTrade();
}

} // namespace velmo::trade
