/*
 * Ties the numbers that the options records hold to the texts that stand for them in the options
 * file, one table per kind of value. The texts are what saved files contain, so changing one cuts
 * the link to existing files, while a number has to agree with the constants and records that use
 * it. The tables are inline, so the source files that include them share one object of each.
 */
#pragma once
#include <QString>
#include <QtGlobal>
#include "config/TOneWayNameTable.h"
#include "config/TTwoWayNameTable.h"
// Enumerations that clientoptions.json stores by name, and their name tables.
namespace velmo::config {

/// How a hotkey uses an object.
enum EUseType : int
{
    UseTypeUse = 0,
    UseTypeUseOnYourself = 1,
    UseTypeUseOnTarget = 2,
    UseTypeSelectUseTarget = 3,
    UseTypeEquip = 4,
};

/// Kinds of sidebar widget.
enum EWidgetType : int
{
    WidgetTypeSkills = 0,
    WidgetTypeBattleList = 1,
    WidgetTypeVip = 2,
    WidgetTypeUnjustifiedPoints = 3,
    WidgetTypePrey = 4,
};

/// A sidebar by position; -1 means no particular sidebar.
using TSidebarID = qint8;

namespace optionvalues {

// The rows use the EUseType constants, so a new use type needs a row here before it has a name.
inline const TOneWayNameTable UseTypes{
    {UseTypeUse, QStringLiteral("Use")},
    {UseTypeUseOnYourself, QStringLiteral("UseOnYourself")},
    {UseTypeUseOnTarget, QStringLiteral("UseOnTarget")},
    {UseTypeSelectUseTarget, QStringLiteral("SelectUseTarget")},
    {UseTypeEquip, QStringLiteral("Equip")},
};

/// Sort fields of the NPC trade lists.
inline const TOneWayNameTable TradeSortFields{
    {0, QStringLiteral("name")},
    {1, QStringLiteral("price")},
    {2, QStringLiteral("weight")},
    {3, QStringLiteral("amount")},
};
// Both constants must match the rows of TradeSortFields, where 0 is "name" and 3 is "amount".
inline constexpr int TradeSortFieldName = 0;
inline constexpr int TradeSortFieldAmount = 3;

/// Skill ids whose progress bar the skills widget can hide.
inline const TTwoWayNameTable Skills{
    {1, QStringLiteral("experience")},        {2, QStringLiteral("level")},
    {4, QStringLiteral("magiclevel")},        {10, QStringLiteral("shielding")},
    {11, QStringLiteral("distancefighting")}, {12, QStringLiteral("clubfighting")},
    {13, QStringLiteral("swordfighting")},    {14, QStringLiteral("axefighting")},
    {15, QStringLiteral("fistfighting")},     {16, QStringLiteral("fishing")},
    {19, QStringLiteral("stamina")},          {20, QStringLiteral("offlinetraining")},
};

inline const TTwoWayNameTable VipSortOrders{
    {0, QStringLiteral("byName")},
    {1, QStringLiteral("byType")},
    {2, QStringLiteral("byState")},
};

// Keys come in pairs, the even one ascending and the odd one after it descending: 4 is
// byHitpointsAscending and 5 is byHitpointsDescending.
inline const TTwoWayNameTable BattleListSortOrders{
    {0, QStringLiteral("byAgeAscending")},       {1, QStringLiteral("byAgeDescending")},
    {2, QStringLiteral("byDistanceAscending")},  {3, QStringLiteral("byDistanceDescending")},
    {4, QStringLiteral("byHitpointsAscending")}, {5, QStringLiteral("byHitpointsDescending")},
    {6, QStringLiteral("byNameAscending")},      {7, QStringLiteral("byNameDescending")},
};
// Equals the single default key in TBattleListWidgetOptions::m_BattleListSortOrder, so the two
// must change together.
inline constexpr int BattleListSortByAgeAscending = 0;

// A widget type without a row here has no text to be saved under.
inline const TTwoWayNameTable WidgetTypes{
    {WidgetTypeSkills, QStringLiteral("skills")}, {WidgetTypeBattleList, QStringLiteral("battleList")},
    {WidgetTypeVip, QStringLiteral("vip")},       {WidgetTypeUnjustifiedPoints, QStringLiteral("unjustifiedPoints")},
    {WidgetTypePrey, QStringLiteral("prey")},
};

/// Kinds of sidebar panel.
inline const TTwoWayNameTable PanelTypes{
    {0, QStringLiteral("minimap")},
    {1, QStringLiteral("inventoryStatus")},
    {2, QStringLiteral("hitpointManabar")},
    {3, QStringLiteral("buttons")},
};

} // namespace optionvalues
} // namespace velmo::config
