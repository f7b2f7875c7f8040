/*
 * Copies the current look and the offers out of the server's message, then corrects the selection
 * so that it matches a listed entry where there is one. The lists have to be filled before each
 * check, since the checks search them.
 */
#include "TSelectOutfitDialogData.h"
#include <algorithm>
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::game {

TSelectOutfitDialogData::TSelectOutfitDialogData(const protobuf::protocol::GameserverMessageOutfit &Message)
{
    const protobuf::protocol::Outfit &outfit = Message.outfit();
    m_OutfitTypeId = static_cast<quint16>(outfit.outfit_type_id());
    m_Head = static_cast<quint8>(outfit.head());
    m_Torso = static_cast<quint8>(outfit.torso());
    m_Legs = static_cast<quint8>(outfit.legs());
    m_Detail = static_cast<quint8>(outfit.detail());
    m_Addons = static_cast<quint8>(outfit.addons());
    m_MountId = static_cast<quint16>(Message.mount());

    for (const protobuf::protocol::AvailableOutfit &offered : Message.outfits()) {
        m_Outfits.push_back({static_cast<quint16>(offered.outfit_type_id()), QString::fromStdString(offered.name()),
                             static_cast<quint8>(offered.addons())});
    }
    const bool outfitOffered = std::any_of(m_Outfits.begin(), m_Outfits.end(), [this](const TOutfit &entry) {
        return entry.m_OutfitTypeId == m_OutfitTypeId;
    });
    if (!outfitOffered) {
        // The dialog can only select what it lists; the colours stay, the addons may not fit.
        m_OutfitTypeId = m_Outfits.empty() ? 0 : m_Outfits.front().m_OutfitTypeId;
        m_Addons = 0;
    }

    // Guarantees at least one entry, which the call to front() below depends on.
    if (Message.mounts().empty()) {
        m_Mounts.push_back({0, qtTrId("outfit_no_mount")});
    }
    for (const protobuf::protocol::AvailableMountOutfit &offered : Message.mounts()) {
        m_Mounts.push_back({static_cast<quint16>(offered.outfit_type_id()), QString::fromStdString(offered.name())});
    }
    const bool mountOffered = std::any_of(m_Mounts.begin(), m_Mounts.end(),
                                          [this](const TMount &entry) { return entry.m_MountId == m_MountId; });
    // Also applies to a current mount of 0: if only mounts 5 and 9 are offered, 5 becomes
    // selected.
    if (!mountOffered) {
        m_MountId = m_Mounts.front().m_MountId;
    }
}

} // namespace velmo::game
