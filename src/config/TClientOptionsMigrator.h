#pragma once
#include <QJsonObject>
namespace velmo::config {

/// Rewrites a clientoptions.json object of an older layout, step by step, into the current one.
class TClientOptionsMigrator
{
public:
    static constexpr int CurrentVersion = 5;

    /// Runs every step from the document's version up to the current one. Raises
    /// std::runtime_error when the built-in global shortcuts cannot be read (first step only).
    static QJsonObject migrate(QJsonObject root);
    /// "clientOptionsVersion" as a whole number; -1 when missing or not one.
    static int readVersion(const QJsonObject &root);

private:
    static void migrateHotkeySetsAndControlScheme(QJsonObject &root);
    static void migrateMouseTargetHighlight(QJsonObject &root);
    static void migrateStatusOptions(QJsonObject &root);
    static void migrateMessagesOptions(QJsonObject &root);
    static void migrateWidgetsPerSidebar(QJsonObject &root);
};

} // namespace velmo::config
