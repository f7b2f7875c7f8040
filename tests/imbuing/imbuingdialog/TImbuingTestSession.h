/*
 * Builds imbuing dialog messages out of plain test values and runs them through a real game
 * session that has no connection. A test lists slots, offered imbuements and owned items,
 * refreshMessage turns them into one protobuf message, and the fixture puts that on the session's
 * message queue. In the other direction, the fixture listens to the same queue and collects the
 * client messages it reports ready, so a test can check what a dialog action asked for.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "support/TGeneratedAppearances.h"
#include "support/TTempBaseLayout.h"
#include "config/TClientOptions.h"
#include "game/TGameserverGameSession.h"
#include "game/TGameserverGameSessionMetaInfo.h"
#include "protocol/TProtocolMessageQueue.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
namespace velmo::testsupport {

namespace proto = protobuf::protocol;

/// A live session without a connection: the test puts server messages on its queue and reads
/// every request the session would put on the wire.
class TImbuingTestSession : public game::TGameserverGameSession
{
public:
    using TGameserverGameSession::getProtocolMessageQueue;
    using TGameserverGameSession::TGameserverGameSession;
};

struct TTestSource
{
    quint32 m_TypeID;
    quint32 m_Count;
    std::string m_Name;
};

// The first three members have no useful default and come first, so {3, "Strike", "Basic"} is
// enough: it costs 1000 gold, has a success rate of 50 and needs no sources. In a positional list
// the sources must be given before a gold cost can be.
struct TTestImbuement
{
    quint32 m_ID;
    std::string m_Name;
    std::string m_Category;
    std::vector<TTestSource> m_Sources = {};
    quint32 m_GoldCost = 1000;
    quint32 m_ProtectionGoldCost = 500;
    quint32 m_SuccessRate = 50;
    bool m_PremiumOnly = false;
    quint32 m_Duration = 72000;
};

struct TTestSlot
{
    bool m_Occupied = false;
    // The explicit 0 matters: m_ID has no initializer of its own and would otherwise hold an
    // indeterminate value.
    TTestImbuement m_Imbuement = {0, "", ""};
    quint32 m_RemainingTime = 0;
    quint32 m_ClearingCost = 0;
};

inline void fillImbuement(proto::ImbuementData &data, const TTestImbuement &imbuement)
{
    data.set_imbuement_id(imbuement.m_ID);
    data.set_name(imbuement.m_Name);
    data.set_description(imbuement.m_Name + " makes it better");
    data.set_group(imbuement.m_Category);
    // The icon takes the imbuement's own ID, so tests that tell icons apart need distinct IDs.
    data.set_icon_id(imbuement.m_ID);
    data.set_duration(imbuement.m_Duration);
    data.set_premium_only(imbuement.m_PremiumOnly);
    data.set_gold_cost(imbuement.m_GoldCost);
    data.set_success_rate(imbuement.m_SuccessRate);
    data.set_protection_gold_cost(imbuement.m_ProtectionGoldCost);
    for (const TTestSource &source : imbuement.m_Sources) {
        proto::ImbuementAstralSource &entry = *data.add_astral_sources();
        entry.mutable_object_type()->set_type_id(source.m_TypeID);
        entry.mutable_object_type()->set_count(source.m_Count);
        entry.set_name(source.m_Name);
    }
}

// Entries keep the order of the vectors, and nothing is merged: a type listed twice in owned gives
// two amounts. The offered imbuements are independent of the slots, so one that sits in a slot is
// offered only if it is also listed.
inline proto::GameserverMessageImbuingDialogRefresh refreshMessage(quint16 itemTypeID, const std::vector<TTestSlot> &slots,
                                                                   const std::vector<TTestImbuement> &imbuements,
                                                                   const std::vector<std::pair<quint32, quint32>> &owned)
{
    proto::GameserverMessageImbuingDialogRefresh refresh;
    refresh.set_type_id(itemTypeID);
    for (const TTestSlot &slot : slots) {
        proto::ImbuementSlotData &data = *refresh.add_slots();
        data.set_occupied(slot.m_Occupied);
        // A free slot still adds its entry, which keeps later slots at their index, but its
        // imbuement, remaining time and clearing cost stay unset even if the test filled them in.
        if (slot.m_Occupied) {
            fillImbuement(*data.mutable_imbuement(), slot.m_Imbuement);
            data.set_remaining_duration(slot.m_RemainingTime);
            data.set_clearing_gold_cost(slot.m_ClearingCost);
        }
    }
    for (const TTestImbuement &imbuement : imbuements) {
        fillImbuement(*refresh.add_imbuements(), imbuement);
    }
    for (const auto &[typeID, count] : owned) {
        proto::InventoryTypeInfo &amount = *refresh.add_item_amounts();
        amount.set_type_id(typeID);
        amount.set_count(count);
    }
    return refresh;
}

/// The files, options and session of one test; every client message the session sends is kept.
class TImbuingSessionFixture
{
public:
    TImbuingSessionFixture()
    {
        m_pSession = std::make_shared<TImbuingTestSession>(m_pFiles, loadGeneratedAppearances(),
                                                           generatedAppearanceInstanceFactory(), m_pOptions, nullptr,
                                                           nullptr);
        m_pSession->initializeWithMetaInfo(std::make_shared<game::TGameserverGameSessionMetaInfo>());
        // Connected after the initialization, so m_Sent holds nothing sent during it. The lambda
        // writes through this, so the fixture must stay where it was constructed; a copy would
        // share the session but receive no further messages.
        QObject::connect(m_pSession->getProtocolMessageQueue().get(),
                         &protocol::TProtocolMessageQueue::clientMessageReadyToProcess, m_pSession.get(),
                         [this](std::shared_ptr<proto::GameclientMessage> pMessage) { m_Sent.push_back(pMessage); });
    }

    // The type and the payload must be chosen to match, as nothing here compares them. TPayload
    // has to declare the payload extension under which it is stored in the message.
    template <typename TPayload> void receive(proto::EGameserverMessageType type, const TPayload &payload)
    {
        auto pMessage = std::make_shared<proto::GameserverMessage>();
        pMessage->set_type(type);
        *pMessage->MutableExtension(TPayload::payload) = payload;
        m_pSession->getProtocolMessageQueue()->enqueueGameserverMessage(pMessage);
    }
    void receiveRefresh(const proto::GameserverMessageImbuingDialogRefresh &refresh)
    {
        receive(proto::EGameserverMessageType_ImbuingDialogRefresh, refresh);
    }
    std::vector<proto::EGameclientMessageType> sentTypes() const
    {
        std::vector<proto::EGameclientMessageType> types;
        for (const auto &pMessage : m_Sent) {
            types.push_back(pMessage->type());
        }
        return types;
    }

    // Declaration order matters from here on: the file helper needs the layout's directory, the
    // options need the file helper, and the constructor body builds the session from both.
    TTempBaseLayout m_Layout;
    std::shared_ptr<shared::TVelmoFileSystemHelper> m_pFiles = std::make_shared<shared::TVelmoFileSystemHelper>(
        m_Layout.baseDirectory(), std::make_shared<shared::TFileSystemHelper>());
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(m_pFiles);
    std::shared_ptr<TImbuingTestSession> m_pSession;
    std::vector<std::shared_ptr<proto::GameclientMessage>> m_Sent;
};

} // namespace velmo::testsupport
