#pragma once
#include <vector>
#include <QString>
#include <QtGlobal>
#include "imbuing/TAstralSourceAmount.h"
namespace velmo::imbuing {

/// One imbuement as the server describes it. A default-constructed one, id 0, is "no imbuement".
struct TImbuementInfo
{
    quint32 m_ImbuementID = 0;
    QString m_Name;
    QString m_Description;
    /// The group the imbuement is listed under.
    QString m_Category;
    /// The frame of the imbuement icon strip that shows it in a slot.
    quint32 m_IconID = 0;
    /// Seconds the imbuement lasts.
    quint64 m_Duration = 0;
    std::vector<TAstralSourceAmount> m_RequiredAstralSources;
    quint32 m_GoldCost = 0;
    /// Gold on top of m_GoldCost for the protection charm.
    quint32 m_ProtectionGoldCost = 0;
    /// 0 to 1.
    double m_SuccessRate = 0.0;
    bool m_PremiumOnly = false;
};

} // namespace velmo::imbuing
