/*
 * Plays the server for tests of panels that depend on the store or on premium time. The send
 * functions build a protobuf message and pass it straight to a real handler held by the session
 * double, so no connection is needed. The store handler works on the session's store storage, the
 * premium handler on m_pPremiumTimeStorage, which reads its time from the manual clock.
 */
#pragma once
#include <initializer_list>
#include <memory>
#include <QDateTime>
#include "support/TGameSessionDouble.h"
#include "game/TPlayerData.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::testsupport {

/// A session with the real store and premium handlers and player data, fed with the server's
/// messages as a live session feeds them; and the client's premium time storage on a clock
/// that stands still.
class TFixedPanelsSession
{
public:
    TFixedPanelsSession()
    {
        // Set before a message can arrive, so that premium time is measured from Now and not from
        // the machine's clock.
        m_pClock->m_DateTime = QDateTime::fromSecsSinceEpoch(Now, Qt::UTC);
        m_pSession->m_pStoreStorage = std::make_shared<store::TStoreStorage>();
        m_pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        // The handler takes its storages in the constructor, so the store storage and the player
        // data must exist by now. The market storage gets the same player data object as the
        // session.
        m_pSession->m_pStoreProtocolMessageHandler = std::make_shared<store::TStoreProtocolMessageHandler>(
            m_pSession->m_pStoreStorage,
            std::make_shared<market::TMarketStorage>(std::make_shared<market::TMarketAppearanceStorage>(nullptr),
                                                     m_pSession->m_pPlayerData));
        m_pSession->m_pPremiumProtocolMessageHandler = std::make_shared<game::TPremiumProtocolMessageHandler>();
        m_pSession->m_pPremiumProtocolMessageHandler->setPremiumTimeStorage(m_pPremiumTimeStorage);
    }

    void sendStoreDeeplink(int serviceType)
    {
        protobuf::protocol::GameserverMessageSetStoreDeeplink message;
        message.set_deeplink_target(static_cast<protobuf::protocol::EStoreDeeplinkTarget>(serviceType));
        m_pSession->m_pStoreProtocolMessageHandler->handleSetStoreDeeplinkMessage(message);
    }
    void sendStoreButtonIndicators(bool sale, bool isNew)
    {
        protobuf::protocol::GameserverMessageStoreButtonIndicators message;
        message.set_sale_flag(sale);
        message.set_new_flag(isNew);
        m_pSession->m_pStoreProtocolMessageHandler->handleStoreButtonIndicatorsMessage(message);
    }
    /// The server's answer to a store request, which opens the store.
    void sendStoreOpened()
    {
        m_pSession->m_pStoreProtocolMessageHandler->handleIngameShopMessage(
            protobuf::protocol::GameserverMessageIngameShop());
    }
    // An empty list still sends a message, one that names no trigger.
    void sendPremiumTriggers(std::initializer_list<int> triggers)
    {
        protobuf::protocol::GameserverMessagePremiumTrigger message;
        for (const int trigger : triggers) {
            message.add_triggers(static_cast<protobuf::protocol::EPremiumTriggerType>(trigger));
        }
        m_pSession->m_pPremiumProtocolMessageHandler->handlePremiumTriggerMessage(message);
    }
    /// The basic player data's premium fields.
    void sendPremium(bool isPremium, quint32 premiumUntil)
    {
        protobuf::protocol::GameserverMessagePlayerDataBasic message;
        message.set_is_premium(isPremium);
        message.set_premium_until(premiumUntil);
        m_pSession->m_pPremiumProtocolMessageHandler->handlePlayerDataBasicMessage(message);
    }
    /// Premium until so many whole days and an hour from now.
    void sendPremiumDaysLeft(int days) { sendPremium(true, static_cast<quint32>(Now + days * 86400 + 3600)); }

    // In seconds since the epoch. With it, sendPremiumDaysLeft(3) sends 1800000000 + 259200 + 3600
    // = 1800262800; the extra hour keeps the time left above three whole days and below four. The
    // product days * 86400 is computed as int, so days may go up to 24855.
    static constexpr qint64 Now = 1800000000;
    // Members are initialized in the order of their declaration, so the clock must stay above the
    // premium time storage that is built from it.
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage =
        std::make_shared<game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<TGameSessionDouble> m_pSession = std::make_shared<TGameSessionDouble>();
};

} // namespace velmo::testsupport
