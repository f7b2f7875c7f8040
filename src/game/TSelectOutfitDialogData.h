#pragma once
#include <memory>
#include <vector>
#include <QMetaType>
#include <QString>
namespace velmo::protobuf::protocol {
class GameserverMessageOutfit;
}
namespace velmo::game {

/// What the outfit dialog needs when the server offers the player a choice of outfits: the
/// current look and mount, and the outfits and mounts on offer. The current outfit and mount
/// are always among the offered ones.
struct TSelectOutfitDialogData
{
    struct TOutfit
    {
        quint16 m_OutfitTypeId = 0;
        QString m_Name;
        /// Bit 0 the first addon, bit 1 the second.
        quint8 m_Addons = 0;
    };
    struct TMount
    {
        /// 0 is the entry for riding no mount.
        quint16 m_MountId = 0;
        QString m_Name;
    };

    /// Ids compare in 16 bits, as the dialog keeps them. With no mount on offer the list holds
    /// the one entry for no mount.
    explicit TSelectOutfitDialogData(const protobuf::protocol::GameserverMessageOutfit &Message);

    quint16 m_OutfitTypeId = 0;
    /// Indices of the outfit colour table.
    quint8 m_Head = 0;
    quint8 m_Torso = 0;
    quint8 m_Legs = 0;
    quint8 m_Detail = 0;
    quint8 m_Addons = 0;
    quint16 m_MountId = 0;
    std::vector<TOutfit> m_Outfits;
    std::vector<TMount> m_Mounts;
};

} // namespace velmo::game

Q_DECLARE_METATYPE(std::shared_ptr<velmo::game::TSelectOutfitDialogData>)
