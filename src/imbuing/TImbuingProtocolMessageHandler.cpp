/*
 * Translates between protobuf messages and the imbuing data types. A refresh message is converted
 * completely, stored in one call and then announced by a signal; results, closing and the player's
 * death only become signals for the dialog. In the other direction a request is packed into a
 * message and emitted, so sending it is up to whoever is connected.
 */
#include "TImbuingProtocolMessageHandler.h"
#include "imbuing/TImbuingStorage.h"

namespace velmo::imbuing {
namespace {

namespace proto = protobuf::protocol;

QString fromUtf8(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

TAstralSourceAmount toAmount(const proto::InventoryTypeInfo &info, QString name)
{
    // Both numbers are narrowed: the type id keeps its low 16 bits, so 65537 would become 1.
    return TAstralSourceAmount{static_cast<quint16>(info.type_id()), static_cast<int>(info.count()), std::move(name)};
}

TImbuementInfo toImbuement(const proto::ImbuementData &data)
{
    TImbuementInfo info;
    info.m_ImbuementID = data.imbuement_id();
    info.m_Name = fromUtf8(data.name());
    info.m_Description = fromUtf8(data.description());
    info.m_Category = fromUtf8(data.group());
    info.m_IconID = data.icon_id();
    info.m_Duration = data.duration();
    info.m_PremiumOnly = data.premium_only();
    info.m_GoldCost = data.gold_cost();
    info.m_ProtectionGoldCost = data.protection_gold_cost();
    // The message carries a percentage and the storage a fraction: 29 becomes 0.29.
    info.m_SuccessRate = data.success_rate() / 100.0;
    for (const proto::ImbuementAstralSource &source : data.astral_sources()) {
        info.m_RequiredAstralSources.push_back(toAmount(source.object_type(), fromUtf8(source.name())));
    }
    return info;
}

} // namespace

TImbuingProtocolMessageHandler::TImbuingProtocolMessageHandler(std::shared_ptr<TImbuingStorage> pImbuingStorage)
    : m_pImbuingStorage(std::move(pImbuingStorage))
{
}

TImbuingProtocolMessageHandler::~TImbuingProtocolMessageHandler() = default;

// Nothing is checked here; the caller makes sure that the slot and the imbuement exist.
void TImbuingProtocolMessageHandler::applyImbuement(quint8 Slot, quint32 ImbuementID, bool UseProtectionCharm)
{
    proto::GameclientMessageApplyImbuement message;
    message.set_slot(Slot);
    message.set_imbuement_id(ImbuementID);
    message.set_use_protection_charm(UseProtectionCharm);
    Q_EMIT sendApplyImbuement(message);
}

void TImbuingProtocolMessageHandler::handleImbuingDialogRefreshMessage(
    proto::GameserverMessageImbuingDialogRefresh RefreshMessage)
{
    std::vector<TImbuementSlotInfo> slots;
    slots.reserve(static_cast<std::size_t>(RefreshMessage.slots_size()));
    for (const proto::ImbuementSlotData &data : RefreshMessage.slots()) {
        TImbuementSlotInfo slot;
        // Without an imbuement the slot is free, whatever time or price the entry carries.
        if (data.has_imbuement()) {
            slot.m_Imbuement = toImbuement(data.imbuement());
            slot.m_RemainingTime = data.remaining_duration();
            slot.m_ClearingGoldCost = data.clearing_gold_cost();
            slot.m_IsEmpty = false;
        }
        // Free slots are added as well, because the position in the vector is the slot number used
        // in later requests.
        slots.push_back(std::move(slot));
    }
    std::vector<TImbuementInfo> imbuements;
    imbuements.reserve(static_cast<std::size_t>(RefreshMessage.imbuements_size()));
    for (const proto::ImbuementData &data : RefreshMessage.imbuements()) {
        imbuements.push_back(toImbuement(data));
    }
    std::vector<TAstralSourceAmount> owned;
    owned.reserve(static_cast<std::size_t>(RefreshMessage.item_amounts_size()));
    for (const proto::InventoryTypeInfo &amount : RefreshMessage.item_amounts()) {
        owned.push_back(toAmount(amount, QString()));
    }
    // Storing comes before the request to show, so that the dialog opens on the new data. The
    // storage emits its own change signal inside this call, which means that listeners of both
    // signals hear of one refresh twice.
    m_pImbuingStorage->setImbuingData(static_cast<quint16>(RefreshMessage.type_id()), std::move(slots),
                                      std::move(imbuements), std::move(owned));
    Q_EMIT requestShowOrRefreshImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleShowMessageDialogMessage(proto::GameserverMessageShowMessageDialog Message)
{
    switch (static_cast<int>(Message.dialog_type())) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 10:
    case 11:
        Q_EMIT requestShowResultDialog(fromUtf8(Message.message()));
        break;
    // Other types are dropped without a signal.
    default:
        break;
    }
}

void TImbuingProtocolMessageHandler::handleCloseImbuingDialogMessage(proto::GameserverMessageCloseImbuingDialog)
{
    Q_EMIT requestCloseImbuingDialog();
}

void TImbuingProtocolMessageHandler::handleDeadMessage(proto::GameserverMessageDead)
{
    Q_EMIT requestCloseImbuingDialog();
}

} // namespace velmo::imbuing
