/*
 * Holds one snapshot of imbuing data and answers questions about it. Each refresh replaces the
 * whole snapshot and then signals once; the queries compute their results from it on every call
 * and cache nothing.
 */
#include "TImbuingStorage.h"
#include <algorithm>

namespace velmo::imbuing {

TImbuingStorage::TImbuingStorage() = default;

TImbuingStorage::~TImbuingStorage() = default;

void TImbuingStorage::setImbuingData(quint16 ItemTypeID, std::vector<TImbuementSlotInfo> Slots,
                                     std::vector<TImbuementInfo> Imbuements,
                                     std::vector<TAstralSourceAmount> OwnedAstralSources)
{
    m_ItemTypeID = ItemTypeID;
    m_Slots = std::move(Slots);
    m_Imbuements = std::move(Imbuements);
    m_OwnedAstralSources = std::move(OwnedAstralSources);
    // Emitted last, since listeners read the fields back through the getters and must not meet a
    // mix of old and new.
    Q_EMIT imbuingDataChanged();
}

// The pointer leads into m_Imbuements and dangles after the next setImbuingData; copy what has to
// last longer.
const TImbuementInfo *TImbuingStorage::findImbuement(quint32 ImbuementID) const
{
    const auto it = std::find_if(m_Imbuements.begin(), m_Imbuements.end(),
                                 [ImbuementID](const TImbuementInfo &info) { return info.m_ImbuementID == ImbuementID; });
    return it == m_Imbuements.end() ? nullptr : &*it;
}

std::vector<QString> TImbuingStorage::imbuementCategories() const
{
    std::vector<QString> categories;
    categories.reserve(m_Imbuements.size());
    for (const TImbuementInfo &info : m_Imbuements) {
        categories.push_back(info.m_Category);
    }
    // std::unique removes only neighbouring duplicates, so the sort must come first: B, A, B
    // becomes A, B, B and then A, B.
    std::sort(categories.begin(), categories.end());
    categories.erase(std::unique(categories.begin(), categories.end()), categories.end());
    return categories;
}

std::vector<TImbuementInfo> TImbuingStorage::imbuementsOfCategory(const QString &Category) const
{
    std::vector<TImbuementInfo> imbuements;
    std::copy_if(m_Imbuements.begin(), m_Imbuements.end(), std::back_inserter(imbuements),
                 [&Category](const TImbuementInfo &info) { return info.m_Category == Category; });
    return imbuements;
}

std::vector<TAstralSourceAmount> TImbuingStorage::astralSourcesForImbuement(quint32 ImbuementID,
                                                                           bool &EnoughForImbuement) const
{
    std::vector<TAstralSourceAmount> owned;
    const TImbuementInfo *pImbuement = findImbuement(ImbuementID);
    // Starts true for a known imbuement, so one that needs no sources counts as affordable.
    EnoughForImbuement = pImbuement != nullptr;
    if (!pImbuement) {
        return owned;
    }
    for (const TAstralSourceAmount &required : pImbuement->m_RequiredAstralSources) {
        const auto it = std::find_if(
            m_OwnedAstralSources.begin(), m_OwnedAstralSources.end(),
            [&required](const TAstralSourceAmount &amount) { return amount.m_TypeID == required.m_TypeID; });
        if (it == m_OwnedAstralSources.end()) {
            EnoughForImbuement = false;
            continue;
        }
        // Once false it stays false. With 25 and 10 needed and 30 and 5 held, both amounts are
        // returned but the flag ends false.
        EnoughForImbuement = EnoughForImbuement && it->m_Count >= required.m_Count;
        owned.push_back(TAstralSourceAmount{it->m_TypeID, it->m_Count, QString()});
    }
    return owned;
}

} // namespace velmo::imbuing
