/*
 * Brings an options object of any older layout up to the current one by running small steps in
 * sequence, each lifting the document by exactly one version. The stored version number picks the
 * first step, and the loop stamps the new number after each one, so a step may rely on the layout
 * its predecessor left. Steps edit the root object in place. Since Qt's JSON objects are values,
 * each step takes a copy of a group, changes it and must insert it back for the change to count.
 */
#include "TClientOptionsMigrator.h"
#include <QJsonArray>
#include "shared/TJsonValueValidator.h"
#include "velmoshared/ClientOptionsKeys.h"
#include "velmoshared/HotkeySetNames.h"
#include "config/DefaultHotkeySets.h"
#include "config/TGeneralOptions.h"
#include "config/THotkeyOptionsJson.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

// Members of older layouts; only the migration still knows them.
const QString s_ClassicControl = QStringLiteral("classicControl");
const QString s_HighlightObjectUnderMouse = QStringLiteral("highlightObjectUnderMouse");
const QString s_ConsoleOptions = QStringLiteral("consoleOptions");
const QString s_OpenWidgetsOrder = QStringLiteral("openWidgetsOrder");

// One row of a rename table: the old member name and the key it moves to. The target is held by
// reference, so it must outlive the table.
struct TMove
{
    const char *m_From;
    const QString &m_To;
};

// Moves a bool member to one or more new places; anything that is not a JSON bool stays
// where it is. `from` and `to` may be the same object.
void moveBool(QJsonObject &from, const QString &oldKey, QJsonObject &to, std::initializer_list<QString> newKeys)
{
    // The value is copied out before the removal, and the removal comes before the inserts, so the
    // move also works within one object. A value already stored under a new key is overwritten.
    const QJsonValue value = from.value(oldKey);
    if (value.isBool()) {
        from.remove(oldKey);
        for (const QString &newKey : newKeys) {
            to.insert(newKey, value.toBool());
        }
    }
}

} // namespace

int TClientOptionsMigrator::readVersion(const QJsonObject &root)
{
    shared::TJsonValueValidator version(root.value(ClientOptionsVersion), true);
    return version.isInteger().isValid() ? version.getValue().toInt() : -1;
}

QJsonObject TClientOptionsMigrator::migrate(QJsonObject root)
{
    using TStep = void (*)(QJsonObject &);
    // The index is the version a step starts from, so the order is fixed. Raising CurrentVersion
    // without adding a step here would leave a null pointer that the loop calls.
    static const TStep s_Steps[CurrentVersion] = {
        &migrateHotkeySetsAndControlScheme,
        &migrateMouseTargetHighlight,
        &migrateStatusOptions,
        &migrateMessagesOptions,
        &migrateWidgetsPerSidebar,
    };
    // The version is read again on each pass because the previous step has just changed it. A
    // document at version 3 skips steps 0 to 2, runs 3 and 4 and ends at 5; one at version 7
    // matches no step and comes back unchanged.
    for (int step = 0; step < CurrentVersion; ++step) {
        int version = readVersion(root);
        // A document without a usable version number counts as the oldest layout and goes through
        // every step.
        if (version == -1) {
            version = 0;
        }
        if (version == step) {
            s_Steps[step](root);
            root.insert(ClientOptionsVersion, step + 1);
        }
    }
    return root;
}

void TClientOptionsMigrator::migrateHotkeySetsAndControlScheme(QJsonObject &root)
{
    // Version 0 kept one table per set for both chat modes. The global shortcuts go first so
    // that the user's binding of the same key, read later, replaces the global one.
    const QJsonObject global = THotkeyOptionsJson::writeSet(defaultHotkeySet(shared::hotkeysets::GlobalShortcuts));
    QJsonObject hotkeyOptions = root.value(HotkeyOptions).toObject();
    const QJsonObject oldSets = hotkeyOptions.value(HotkeySets).toObject();
    QJsonObject newSets;
    for (auto set = oldSets.begin(); set != oldSets.end(); ++set) {
        // Each set starts from its own fresh copy of the global shortcuts, so bindings of one set
        // do not leak into the next.
        QJsonArray chatOff = global.value(ChatOff).toArray();
        QJsonArray chatOn = global.value(ChatOn).toArray();
        const QJsonObject bindings = set.value().toObject();
        for (auto binding = bindings.begin(); binding != bindings.end(); ++binding) {
            // The key sequence used to be the member name and now becomes a field beside the
            // action. A set with 2 bindings adds 2 entries to both chat lists.
            const QJsonObject converted{{Keysequence, binding.key()}, {Actionsetting, binding.value().toObject()}};
            chatOff.append(converted);
            chatOn.append(converted);
        }
        newSets.insert(set.key(), QJsonObject{{ChatOff, chatOff}, {ChatOn, chatOn}});
    }
    hotkeyOptions.insert(HotkeySets, newSets);
    root.insert(HotkeyOptions, hotkeyOptions);

    QJsonObject generalOptions = root.value(GeneralOptions).toObject();
    if (generalOptions.contains(s_ClassicControl)) {
        const bool classic = generalOptions.value(s_ClassicControl).toBool();
        // The scheme is stored as its index in the control scheme list model, not as the enum
        // value. A classicControl that is not a bool reads as false and so selects the legacy
        // scheme.
        generalOptions.insert(ControlScheme, static_cast<int>(TGeneralOptions::findControlSchemeListModelIndex(
                                                 classic ? ControlSchemeClassic : ControlSchemeLegacy)));
        generalOptions.remove(s_ClassicControl);
        root.insert(GeneralOptions, generalOptions);
    }
}

void TClientOptionsMigrator::migrateMouseTargetHighlight(QJsonObject &root)
{
    QJsonObject generalOptions = root.value(GeneralOptions).toObject();
    moveBool(generalOptions, s_HighlightObjectUnderMouse, generalOptions, {HighlightMouseTarget});
    // This creates an empty group when there was none, so a document that passed this step always
    // has general options in the steps after it.
    root.insert(GeneralOptions, generalOptions);
}

void TClientOptionsMigrator::migrateStatusOptions(QJsonObject &root)
{
    // Can only apply to a document that enters at version 2, as the step before always writes this
    // group. The version still advances after the early return.
    if (!root.contains(GeneralOptions)) {
        return;
    }
    QJsonObject generalOptions = root.value(GeneralOptions).toObject();
    QJsonObject statusOptions = root.value(StatusOptions).toObject();
    moveBool(generalOptions, QStringLiteral("showCreatureFrames"), statusOptions, {ShowFrames});
    moveBool(generalOptions, QStringLiteral("showCreaturePvpFrames"), statusOptions, {ShowFramesPvp});
    // One old switch covered players and creatures alike, so its value goes to both: false turns
    // off both health bars.
    moveBool(generalOptions, QStringLiteral("showCreatureHealthBars"), statusOptions,
             {PlayerShowHealth, CreatureShowHealth});
    moveBool(generalOptions, QStringLiteral("showCreatureManaBars"), statusOptions, {PlayerShowMana});
    moveBool(generalOptions, QStringLiteral("showCreatureMarks"), statusOptions, {PlayerShowMarks, CreatureShowMarks});
    moveBool(generalOptions, QStringLiteral("showCreatureNames"), statusOptions, {PlayerShowName, CreatureShowName});
    moveBool(generalOptions, QStringLiteral("showNpcIcons"), statusOptions, {NpcShowIcon});
    root.insert(GeneralOptions, generalOptions);
    root.insert(StatusOptions, statusOptions);
}

void TClientOptionsMigrator::migrateMessagesOptions(QJsonObject &root)
{
    if (!root.contains(GeneralOptions)) {
        return;
    }
    QJsonObject generalOptions = root.value(GeneralOptions).toObject();
    QJsonObject consoleOptions = root.value(s_ConsoleOptions).toObject();
    QJsonObject messagesOptions = root.value(MessagesOptions).toObject();
    // These keep their names and only change group.
    for (const QString &key : {ShowTextualEffects, ShowMessagesInGameWindow, ShowPrivateMessagesInGameWindow}) {
        moveBool(generalOptions, key, messagesOptions, {key});
    }
    static const TMove s_ConsoleMoves[] = {
        {"showInfoMessages", ShowInfoMessagesInConsole},
        {"showEventMessages", ShowEventMessagesInConsole},
        {"showStatusMessages", ShowStatusMessagesInConsole},
        {"showStatusMessagesOfOthers", ShowStatusMessagesOfOthersInConsole},
        {"showTimestamps", ShowTimestampsInConsole},
        {"showLevels", ShowLevelsInConsole},
        {"showLinkCopyWarning", ShowLinkCopyWarning},
    };
    for (const TMove &move : s_ConsoleMoves) {
        moveBool(consoleOptions, QString::fromLatin1(move.m_From), messagesOptions, {move.m_To});
    }
    root.insert(GeneralOptions, generalOptions);
    // The whole group goes, including members that the table does not move.
    root.remove(s_ConsoleOptions);
    root.insert(MessagesOptions, messagesOptions);
}

void TClientOptionsMigrator::migrateWidgetsPerSidebar(QJsonObject &root)
{
    if (!root.contains(SidebarWidgetsMangerOptions)) {
        return;
    }
    QJsonObject managerOptions = root.value(SidebarWidgetsMangerOptions).toObject();
    const QJsonValue openWidgets = managerOptions.value(s_OpenWidgetsOrder);
    if (openWidgets.isArray()) {
        // The single sidebar of older layouts becomes sidebar 0.
        managerOptions.remove(s_OpenWidgetsOrder);
        // Wraps the old list as the first element of an outer list: ["a","b"] becomes [["a","b"]].
        // A value that is not an array stays under its old key.
        managerOptions.insert(OpenWidgetsOrderPerSidebar, QJsonArray{openWidgets});
    }
    root.insert(SidebarWidgetsMangerOptions, managerOptions);
}

} // namespace velmo::config
