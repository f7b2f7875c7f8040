#pragma once
#include <vector>
#include <QObject>
#include <QString>
#include "imbuing/TImbuementSlotInfo.h"
namespace velmo::imbuing {

/// What the server last sent for the imbuing dialog: the item, its slots, the imbuements on
/// offer and the astral sources the player holds. Kept until the next refresh, also while the
/// dialog is closed.
class TImbuingStorage : public QObject
{
    Q_OBJECT
public:
    TImbuingStorage();
    ~TImbuingStorage() override;

    void setImbuingData(quint16 ItemTypeID, std::vector<TImbuementSlotInfo> Slots,
                        std::vector<TImbuementInfo> Imbuements, std::vector<TAstralSourceAmount> OwnedAstralSources);

    quint16 getItemTypeID() const { return m_ItemTypeID; }
    const std::vector<TImbuementSlotInfo> &getSlots() const { return m_Slots; }
    const std::vector<TImbuementInfo> &getImbuements() const { return m_Imbuements; }
    const std::vector<TAstralSourceAmount> &getOwnedAstralSources() const { return m_OwnedAstralSources; }

    /// The first offered imbuement with that id, or null.
    const TImbuementInfo *findImbuement(quint32 ImbuementID) const;
    /// Sorted by code units, each once.
    std::vector<QString> imbuementCategories() const;
    /// In the order offered.
    std::vector<TImbuementInfo> imbuementsOfCategory(const QString &Category) const;
    /// The player's amounts of the sources the imbuement needs, in the order it needs them; a
    /// source the player holds none of is left out. EnoughForImbuement tells whether every
    /// source is there in the needed count (false for an imbuement not on offer).
    std::vector<TAstralSourceAmount> astralSourcesForImbuement(quint32 ImbuementID, bool &EnoughForImbuement) const;

Q_SIGNALS:
    void imbuingDataChanged();

private:
    quint16 m_ItemTypeID = 0;
    std::vector<TImbuementSlotInfo> m_Slots;
    std::vector<TImbuementInfo> m_Imbuements;
    std::vector<TAstralSourceAmount> m_OwnedAstralSources;
};

} // namespace velmo::imbuing
