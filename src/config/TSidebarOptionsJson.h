#pragma once
#include <QJsonObject>
#include "config/TBattleListWidgetOptions.h"
#include "config/TNpcTradeOptions.h"
#include "config/TPreyWidgetOptions.h"
#include "config/TSidebarPanelsManagerOptions.h"
#include "config/TSidebarWidgetsManagerOptions.h"
#include "config/TSkillsWidgetOptions.h"
#include "config/TVipWidgetOptions.h"
namespace velmo::config {

/// The fresh-record groups of the sidebar widgets, the sidebar managers and NPC trade.
/// Enumerations are stored by name; unknown names are skipped.
class TSidebarOptionsJson
{
public:
    static TNpcTradeOptions readNpcTrade(const QJsonObject &object);
    /// Raises std::out_of_range for a sort field without a name.
    static QJsonObject writeNpcTrade(const TNpcTradeOptions &options);
    static TSkillsWidgetOptions readSkillsWidget(const QJsonObject &object);
    static QJsonObject writeSkillsWidget(const TSkillsWidgetOptions &options);
    static TVipWidgetOptions readVipWidget(const QJsonObject &object);
    static QJsonObject writeVipWidget(const TVipWidgetOptions &options);
    /// The sort order becomes the first known key followed by "byAgeAscending" as tie-break.
    static TBattleListWidgetOptions readBattleListWidget(const QJsonObject &object);
    static QJsonObject writeBattleListWidget(const TBattleListWidgetOptions &options);
    static TPreyWidgetOptions readPreyWidget(const QJsonObject &object);
    static QJsonObject writePreyWidget(const TPreyWidgetOptions &options);
    static TSidebarWidgetsManagerOptions readSidebarWidgetsManager(const QJsonObject &object);
    static QJsonObject writeSidebarWidgetsManager(const TSidebarWidgetsManagerOptions &options);
    static TSidebarPanelsManagerOptions readSidebarPanelsManager(const QJsonObject &object);
    static QJsonObject writeSidebarPanelsManager(const TSidebarPanelsManagerOptions &options);
};

} // namespace velmo::config
