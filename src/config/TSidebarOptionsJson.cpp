/*
 * Converts the sidebar and widget option groups between their structs and JSON objects, one read
 * and write pair per group. Readers start from a new struct and carry on past a missing or wrongly
 * typed member with a default or an empty list, so a bad value is not reported. Lists of choices
 * are stored as names: readNames and writeNames translate them through a table and drop entries
 * the table does not know, keeping the order of the rest.
 */
#include "TSidebarOptionsJson.h"
#include <limits>
#include <QJsonArray>
#include "velmoshared/ClientOptionsKeys.h"
#include "config/OptionValueNames.h"
#include "config/TOptionValueReader.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

// A missing height or a negative one becomes 0; there is no upper limit short of the int range. A
// stored -20 reads as 0, and 150 stays 150.
int readContentHeight(const QJsonObject &object)
{
    return TOptionValueReader::freshInt(object, ContentHeight, 0, 0, std::numeric_limits<int>::max());
}

// Anything but an array gives an empty list. Three names with an unknown one in the middle give
// two values, the first and the third, and repeated names are kept as repeated values.
std::vector<int> readNames(const QJsonValue &array, const TTwoWayNameTable &table)
{
    std::vector<int> values;
    for (const QJsonValue &element : array.toArray()) {
        if (const auto value = table.findValue(element.toString())) {
            values.push_back(*value);
        }
    }
    return values;
}

// A template because callers pass different containers, among them a vector of EWidgetType, whose
// elements convert to int in the loop. A value without a name is skipped, so the array can be
// shorter than `values`.
template <typename TContainer> QJsonArray writeNames(const TContainer &values, const TTwoWayNameTable &table)
{
    QJsonArray names;
    for (int value : values) {
        if (const auto name = table.findName(value)) {
            names.append(*name);
        }
    }
    return names;
}

} // namespace

TNpcTradeOptions TSidebarOptionsJson::readNpcTrade(const QJsonObject &object)
{
    TNpcTradeOptions options;
    options.m_AllowSellingEquippedItems = TOptionValueReader::freshBool(object, AllowSellingEquippedItems, false);
    options.m_IgnoreCapacityWhenBuying = TOptionValueReader::freshBool(object, IgnoreCapacityWhenBuying, false);
    options.m_PurchaseShoppingBagWhenBuying =
        TOptionValueReader::freshBool(object, PurchaseShoppingBagWhenBuying, false);
    // A missing or unknown name falls back to sorting by name here and by amount for selling
    // below, in line with the defaults of TNpcTradeOptions.
    options.m_SortFieldWhenBuying =
        optionvalues::TradeSortFields.findValue(object.value(SortFieldWhenBuying).toString())
            .value_or(optionvalues::TradeSortFieldName);
    options.m_SortFieldWhenSelling =
        optionvalues::TradeSortFields.findValue(object.value(SortFieldWhenSelling).toString())
            .value_or(optionvalues::TradeSortFieldAmount);
    return options;
}

QJsonObject TSidebarOptionsJson::writeNpcTrade(const TNpcTradeOptions &options)
{
    return QJsonObject{
        {AllowSellingEquippedItems, options.m_AllowSellingEquippedItems},
        {IgnoreCapacityWhenBuying, options.m_IgnoreCapacityWhenBuying},
        {PurchaseShoppingBagWhenBuying, options.m_PurchaseShoppingBagWhenBuying},
        {SortFieldWhenBuying, optionvalues::TradeSortFields.nameOf(options.m_SortFieldWhenBuying)},
        {SortFieldWhenSelling, optionvalues::TradeSortFields.nameOf(options.m_SortFieldWhenSelling)},
    };
}

TSkillsWidgetOptions TSidebarOptionsJson::readSkillsWidget(const QJsonObject &object)
{
    TSkillsWidgetOptions options;
    for (int skill : readNames(object.value(InvisibleProgressBars), optionvalues::Skills)) {
        options.m_InvisibleProgressBars.insert(skill);
    }
    options.m_ContentHeight = readContentHeight(object);
    return options;
}

QJsonObject TSidebarOptionsJson::writeSkillsWidget(const TSkillsWidgetOptions &options)
{
    return QJsonObject{
        {InvisibleProgressBars, writeNames(options.m_InvisibleProgressBars, optionvalues::Skills)},
        {ContentHeight, options.m_ContentHeight},
    };
}

TVipWidgetOptions TSidebarOptionsJson::readVipWidget(const QJsonObject &object)
{
    TVipWidgetOptions options;
    // No default order is put in: a missing list leaves the order empty, unlike the battle list
    // below.
    options.m_VipSortOrder = readNames(object.value(VipSortOrder), optionvalues::VipSortOrders);
    options.m_HideOfflineVips = TOptionValueReader::freshBool(object, HideOfflineVips, false);
    options.m_ShowGrouped = TOptionValueReader::freshBool(object, ShowGrouped, false);
    options.m_ContentHeight = readContentHeight(object);
    return options;
}

QJsonObject TSidebarOptionsJson::writeVipWidget(const TVipWidgetOptions &options)
{
    return QJsonObject{
        {VipSortOrder, writeNames(options.m_VipSortOrder, optionvalues::VipSortOrders)},
        {HideOfflineVips, options.m_HideOfflineVips},
        {ShowGrouped, options.m_ShowGrouped},
        {ContentHeight, options.m_ContentHeight},
    };
}

TBattleListWidgetOptions TSidebarOptionsJson::readBattleListWidget(const QJsonObject &object)
{
    TBattleListWidgetOptions options;
    const std::vector<int> keys = readNames(object.value(BattleListSortOrder), optionvalues::BattleListSortOrders);
    // Only the first known key is taken from the file; the second is always age ascending. Stored
    // keys A, B, C give A and age ascending, and a list with no known key gives age ascending
    // twice.
    options.m_BattleListSortOrder = {keys.empty() ? optionvalues::BattleListSortByAgeAscending : keys.front(),
                                     optionvalues::BattleListSortByAgeAscending};
    // These switches default to true, unlike those of the VIP and trade groups, so a missing
    // member counts as on.
    options.m_ShowFilters = TOptionValueReader::freshBool(object, ShowFilters, true);
    options.m_ShowPlayers = TOptionValueReader::freshBool(object, ShowPlayers, true);
    options.m_ShowNPCs = TOptionValueReader::freshBool(object, ShowNPCs, true);
    options.m_ShowMonsters = TOptionValueReader::freshBool(object, ShowMonsters, true);
    options.m_ShowNonSkulledPlayers = TOptionValueReader::freshBool(object, ShowNonSkulledPlayers, true);
    options.m_ShowPartyMembers = TOptionValueReader::freshBool(object, ShowPartyMembers, true);
    options.m_ContentHeight = readContentHeight(object);
    return options;
}

QJsonObject TSidebarOptionsJson::writeBattleListWidget(const TBattleListWidgetOptions &options)
{
    return QJsonObject{
        {BattleListSortOrder, writeNames(options.m_BattleListSortOrder, optionvalues::BattleListSortOrders)},
        {ShowFilters, options.m_ShowFilters},
        {ShowPlayers, options.m_ShowPlayers},
        {ShowNPCs, options.m_ShowNPCs},
        {ShowMonsters, options.m_ShowMonsters},
        {ShowNonSkulledPlayers, options.m_ShowNonSkulledPlayers},
        {ShowPartyMembers, options.m_ShowPartyMembers},
        {ContentHeight, options.m_ContentHeight},
    };
}

TPreyWidgetOptions TSidebarOptionsJson::readPreyWidget(const QJsonObject &object)
{
    TPreyWidgetOptions options;
    options.m_ContentHeight = readContentHeight(object);
    return options;
}

QJsonObject TSidebarOptionsJson::writePreyWidget(const TPreyWidgetOptions &options)
{
    return QJsonObject{{ContentHeight, options.m_ContentHeight}};
}

TSidebarWidgetsManagerOptions TSidebarOptionsJson::readSidebarWidgetsManager(const QJsonObject &object)
{
    TSidebarWidgetsManagerOptions options;
    for (const QJsonValue &sidebar : object.value(OpenWidgetsOrderPerSidebar).toArray()) {
        std::vector<EWidgetType> widgets;
        for (int widget : readNames(sidebar, optionvalues::WidgetTypes)) {
            widgets.push_back(static_cast<EWidgetType>(widget));
        }
        // Pushed even when empty, because the position in the outer list identifies the sidebar:
        // if the first holds only unknown names, the second must still land at index 1.
        options.m_OpenWidgetsOrderPerSidebar.push_back(std::move(widgets));
    }
    return options;
}

QJsonObject TSidebarOptionsJson::writeSidebarWidgetsManager(const TSidebarWidgetsManagerOptions &options)
{
    QJsonArray sidebars;
    for (const std::vector<EWidgetType> &widgets : options.m_OpenWidgetsOrderPerSidebar) {
        // An empty sidebar becomes an empty array, so the positions survive writing as well.
        sidebars.append(writeNames(widgets, optionvalues::WidgetTypes));
    }
    return QJsonObject{{OpenWidgetsOrderPerSidebar, sidebars}};
}

TSidebarPanelsManagerOptions TSidebarOptionsJson::readSidebarPanelsManager(const QJsonObject &object)
{
    TSidebarPanelsManagerOptions options;
    // Unknown panels are dropped and missing ones are not added, so the result may list fewer
    // panels than the table holds.
    options.m_PanelsOrder = readNames(object.value(PanelsOrder), optionvalues::PanelTypes);
    return options;
}

QJsonObject TSidebarOptionsJson::writeSidebarPanelsManager(const TSidebarPanelsManagerOptions &options)
{
    return QJsonObject{{PanelsOrder, writeNames(options.m_PanelsOrder, optionvalues::PanelTypes)}};
}

} // namespace velmo::config
