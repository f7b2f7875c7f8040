#pragma once
#include <vector>
#include <QString>
#include <QtGlobal>
#include "protocol/ClientEnumerations.h"
namespace velmo::market {

using EMarketCategory = protocol::EMarketCategory;

/// How an object type is offered on the market. Shared, never changed, by every copy of its
/// appearance type.
struct TAppearanceMarketProperties
{
    QString m_Name;
    EMarketCategory m_Category{};
    quint16 m_ShowAsObjectId = 0;
    quint16 m_MinimumLevel = 0;
    /// 0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid.
    std::vector<quint8> m_Professions;
};

} // namespace velmo::market
