#pragma once
#include <QJsonObject>
#include "config/TPanelOptions.h"
#include "config/TPlayerOptions.h"
namespace velmo::config {
class TGeneralOptions;
class TMessagesOptions;
class TStatusOptions;

/// The keep-current groups "generalOptions", "messagesOptions", "statusOptions",
/// "playerOptions" and "panelOptions". The three QObject records are updated in place and
/// emit their `changed()` once when anything read differs.
class TBehaviourOptionsJson
{
public:
    static void readGeneral(const QJsonObject &object, TGeneralOptions &options);
    static QJsonObject writeGeneral(const TGeneralOptions &options);
    static void readMessages(const QJsonObject &object, TMessagesOptions &options);
    static QJsonObject writeMessages(const TMessagesOptions &options);
    static void readStatus(const QJsonObject &object, TStatusOptions &options);
    /// "playerHudStyle" is left out when the style has no name.
    static QJsonObject writeStatus(const TStatusOptions &options);
    static TPlayerOptions readPlayer(const QJsonObject &object, const TPlayerOptions &current);
    static QJsonObject writePlayer(const TPlayerOptions &options);
    static TPanelOptions readPanel(const QJsonObject &object, const TPanelOptions &current);
    static QJsonObject writePanel(const TPanelOptions &options);
};

} // namespace velmo::config
