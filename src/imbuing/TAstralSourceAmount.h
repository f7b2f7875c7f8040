#pragma once
#include <QString>
#include <QtGlobal>
namespace velmo::imbuing {

/// An amount of one astral source: what an imbuement consumes, or what the player holds.
struct TAstralSourceAmount
{
    quint16 m_TypeID = 0;
    int m_Count = 0;
    /// Empty where the server names none (the player's own amounts).
    QString m_Name;
};

} // namespace velmo::imbuing
