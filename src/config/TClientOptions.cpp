/*
 * Holds the client's option records in memory and moves them to and from JSON. Construction loads
 * the options file, passes it through the migrator, spreads its groups over the records and then
 * adds missing global shortcuts. The setters of the option groups store a value first and then
 * emit the group's signal, if it has one, and clientOptionsChanged. Saving gathers the records
 * into one document again and writes it only when the file holds something else; in tutorial mode
 * nothing is saved.
 */
#include "TClientOptions.h"
#include <stdexcept>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonObject>
#include "shared/TextHelpers.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/ClientOptionsKeys.h"
#include "velmoshared/HotkeySetNames.h"
#include "velmoshared/TVelmoFileSystemHelper.h"
#include "config/DefaultHotkeySets.h"
#include "config/TBehaviourOptionsJson.h"
#include "config/TClientOptionsMigrator.h"
#include "config/TCommunicationOptionsJson.h"
#include "config/TGraphicsWindowOptionsJson.h"
#include "config/THotkeyOptionsJson.h"
#include "config/TSidebarOptionsJson.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

// Reports whether the value differed, so that callers emit signals only for real changes. It needs
// copy assignment, which the general, messages and status records lack as QObjects; their setters
// compare and assign through the record's own functions instead.
template <typename T> bool storeIfChanged(T &member, const T &value)
{
    if (member == value) {
        return false;
    }
    member = value;
    return true;
}

} // namespace

// The parameter is moved into the member, so the loading code must use m_pFileSystemHelper. It may
// be null, in which case nothing is loaded or saved.
TClientOptions::TClientOptions(std::shared_ptr<shared::TVelmoFileSystemHelper> fileSystemHelper, QObject *parent)
    : QObject(parent), m_pFileSystemHelper(std::move(fileSystemHelper))
{
    loadFromJsonFile();
}

void TClientOptions::loadFromJsonFile()
{
    QStringList problems;
    // Reset for each load, together with the path of the kept copy, so that both describe the
    // latest attempt.
    m_LoadFellBackToDefaults = false;
    m_KeptCopyOfUnreadableFile.clear();
    try {
        // Without a helper the document is empty: no group is found and no problem is reported.
        const QJsonDocument document = m_pFileSystemHelper ? m_pFileSystemHelper->loadClientOptions() : QJsonDocument();
        // Migration has to come first, because the group readers work on its result.
        problems = readFromJsonDocument(QJsonDocument(TClientOptionsMigrator::migrate(document.object())));
    } catch (const std::runtime_error &error) {
        problems.append(QString::fromLocal8Bit(error.what()));
        m_LoadFellBackToDefaults = true;
        // An empty document overwrites no record. When the file fails to parse during
        // construction, the records still have their initial values, and these become the defaults
        // in use.
        readFromJsonDocument(QJsonDocument());
    }
    // Entered also for a file that parsed but had faulty hotkey entries, since
    // readFromJsonDocument returns those; m_LoadFellBackToDefaults then stays false.
    if (!problems.isEmpty()) {
        noteLoadProblems(problems);
        keepUnreadableFile();
    }
    // Must follow the reading, because the hotkey group replaces m_HotkeyOptions as a whole and
    // would throw away anything added earlier.
    addMissingGlobalShortcuts();
}

void TClientOptions::noteLoadProblems(const QStringList &problems)
{
    loadFailed = true;
    // One problem per line, as a single load can report several.
    m_LoadErrorText = problems.join(QLatin1Char('\n'));
    qWarning().noquote() << "Client options could not be read whole:" << m_LoadErrorText;
}

void TClientOptions::keepUnreadableFile()
{
    // The next save writes the options in memory over the file; keep the user's version so
    // hotkeys and layout that could not be read are not lost for good.
    if (!m_pFileSystemHelper) {
        return;
    }
    // The suffix goes down to milliseconds, so two failed loads within one second get different
    // names.
    const QString copyPath = m_pFileSystemHelper->keepCopyOfClientOptions(
        QStringLiteral(".broken-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")));
    if (!copyPath.isEmpty()) {
        qWarning().noquote() << "The unreadable client options were copied to" << copyPath;
        m_KeptCopyOfUnreadableFile = copyPath;
    }
}

void TClientOptions::applyDefaultControlScheme()
{
    // A detached record carries the other general options over, so the single assign below changes
    // just the scheme.
    TGeneralOptions options;
    options.assign(m_GeneralOptions);
    // The record stores a position in the scheme list, not the EControlScheme number, hence the
    // lookup.
    options.setControlSchemeIndex(TGeneralOptions::findControlSchemeListModelIndex(ControlSchemeLeftSmartClick));
    // No signal here: the callers announce all changes together afterwards.
    const QSignalBlocker blocker(m_GeneralOptions);
    m_GeneralOptions.assign(options);
}

// Fills the same records from the tutorial document, without migration, added shortcuts or a kept
// copy. Groups the document lacks keep the values loaded before. This method emits none of the
// class's own signals; emitAllChangedSignals can announce the result.
void TClientOptions::loadTutorialOptions()
{
    try {
        const QJsonDocument document =
            m_pFileSystemHelper ? m_pFileSystemHelper->loadTutorialClientOptions() : QJsonDocument();
        if (!readFromJsonDocument(document).isEmpty()) {
            loadFailed = true;
        }
    } catch (const std::runtime_error &error) {
        qWarning() << "Tutorial client options could not be read:" << error.what();
        loadFailed = true;
        readFromJsonDocument(QJsonDocument());
    }
}

// For use after several records changed at once. Game window and network options have no signal of
// their own and are covered by clientOptionsChanged. That signal comes first here but last in the
// setters, so a slot must not rely on its place among the group signals.
void TClientOptions::emitAllChangedSignals()
{
    Q_EMIT clientOptionsChanged();
    Q_EMIT graphicsOptionsChanged();
    Q_EMIT generalOptionsChanged();
    Q_EMIT messagesOptionsChanged();
    Q_EMIT playerOptionsChanged();
    Q_EMIT panelOptionsChanged();
    Q_EMIT statusOptionsChanged();
    Q_EMIT hotkeyOptionsChanged();
    Q_EMIT npcTradeOptionsChanged();
    Q_EMIT skillsWidgetOptionsChanged();
    Q_EMIT vipWidgetOptionsChanged();
    Q_EMIT battleListWidgetOptionsChanged();
    Q_EMIT preyWidgetOptionsChanged();
    Q_EMIT sidebarWidgetManagerOptionsChanged();
    Q_EMIT sidebarPanelsManagerOptionChanged();
    Q_EMIT chatOptionsChanged();
    Q_EMIT whiteBlacklistOptionsChanged();
    Q_EMIT surveyInvitationOptionsChanged();
}

// Shows the pattern of the group setters: store, group signal, general signal. A slot that reads
// the options back already sees the new value, and setting an equal value emits nothing.
void TClientOptions::setGraphicsOptions(const TGraphicsOptions &options)
{
    if (storeIfChanged(m_GraphicsOptions, options)) {
        Q_EMIT graphicsOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setGeneralOptions(const TGeneralOptions &options)
{
    if (m_GeneralOptions != options) {
        // The member stays the same object, so connections to its own signals remain intact.
        m_GeneralOptions.assign(options);
        Q_EMIT generalOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setMessagesOptions(const TMessagesOptions &options)
{
    if (m_MessagesOptions != options) {
        m_MessagesOptions.assign(options);
        Q_EMIT messagesOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

// Emits without comparing, so setting the same height again still announces a change. The other
// game window options are untouched.
void TClientOptions::setMapWindowHeight(quint16 height)
{
    m_GameWindowOptions.m_MapWindowHeight = height;
    Q_EMIT clientOptionsChanged();
}

void TClientOptions::setGameWindowOptions(const TGameWindowOptions &options)
{
    if (storeIfChanged(m_GameWindowOptions, options)) {
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setPlayerOptions(const TPlayerOptions &options)
{
    if (storeIfChanged(m_PlayerOptions, options)) {
        Q_EMIT playerOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setPanelOptions(const TPanelOptions &options)
{
    if (storeIfChanged(m_PanelOptions, options)) {
        Q_EMIT panelOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setStatusOptions(const TStatusOptions &options)
{
    if (m_StatusOptions != options) {
        // The status record's assign is silent, so the two signals below are what announces the
        // change.
        m_StatusOptions.assign(options);
        Q_EMIT statusOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

// Replaces the hotkey sets as a whole, so even a change to one binding arrives as a complete set
// of options.
void TClientOptions::setHotkeyOptions(const THotkeyOptions &options)
{
    if (storeIfChanged(m_HotkeyOptions, options)) {
        Q_EMIT hotkeyOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setNpcTradeOptions(const TNpcTradeOptions &options)
{
    if (storeIfChanged(m_NpcTradeOptions, options)) {
        Q_EMIT npcTradeOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setSkillsWidgetOptions(const TSkillsWidgetOptions &options)
{
    if (storeIfChanged(m_SkillsWidgetOptions, options)) {
        Q_EMIT skillsWidgetOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setVipWidgetOptions(const TVipWidgetOptions &options)
{
    if (storeIfChanged(m_VipWidgetOptions, options)) {
        Q_EMIT vipWidgetOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

// The order of the sort keys counts: 0, 6 and 6, 0 compare unequal, so a new priority is
// announced.
void TClientOptions::setBattleListWidgetOptions(const TBattleListWidgetOptions &options)
{
    if (storeIfChanged(m_BattleListWidgetOptions, options)) {
        Q_EMIT battleListWidgetOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setPreyWidgetOptions(const TPreyWidgetOptions &options)
{
    if (storeIfChanged(m_PreyWidgetOptions, options)) {
        Q_EMIT preyWidgetOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

// The signal says WidgetManager where the type says WidgetsManager; connections must use the
// signal's spelling.
void TClientOptions::setSidebarWidgetsManagerOptions(const TSidebarWidgetsManagerOptions &options)
{
    if (storeIfChanged(m_SidebarWidgetsManagerOptions, options)) {
        Q_EMIT sidebarWidgetManagerOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

// This signal ends in OptionChanged, without the s of the other group signals.
void TClientOptions::setSidebarPanelsManagerOptions(const TSidebarPanelsManagerOptions &options)
{
    if (storeIfChanged(m_SidebarPanelsManagerOptions, options)) {
        Q_EMIT sidebarPanelsManagerOptionChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setChatOptions(const TChatOptions &options)
{
    if (storeIfChanged(m_ChatOptions, options)) {
        Q_EMIT chatOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setWhiteBlacklistOptions(const TWhiteBlacklistOptions &options)
{
    if (storeIfChanged(m_WhiteBlacklistOptions, options)) {
        Q_EMIT whiteBlacklistOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

// No signal is emitted; the flag reaches the file with the next save that writes.
void TClientOptions::setConvertedLegacyConfiguration(bool converted)
{
    m_ConvertedLegacyConfiguration = converted;
}

void TClientOptions::setSurveyInvitationOptions(const TSurveyInvitationOptions &options)
{
    if (storeIfChanged(m_SurveyInvitationOptions, options)) {
        Q_EMIT surveyInvitationOptionsChanged();
        Q_EMIT clientOptionsChanged();
    }
}

void TClientOptions::setNetworkOptions(const TNetworkOptions &options)
{
    if (storeIfChanged(m_NetworkOptions, options)) {
        Q_EMIT clientOptionsChanged();
    }
}

// Spreads the root object's groups over the records and returns the problems found, which come
// from the hotkey reader alone. Readers that also take the current record merge into it; those
// given only the object build a new record that replaces the old one. A document without an object
// at its root reads as empty and changes nothing.
QStringList TClientOptions::readFromJsonDocument(const QJsonDocument &document)
{
    const QJsonObject root = document.object();
    QStringList problems;
    // Each group is read only when present as an object; anything else keeps the record.
    auto group = [&root](const QString &key, auto &&read) {
        // A missing key gives an undefined value, which is not an object either.
        const QJsonValue value = root.value(key);
        if (value.isObject()) {
            read(value.toObject());
        }
    };
    group(GraphicsOptions,
          [this](const QJsonObject &o) { m_GraphicsOptions = TGraphicsWindowOptionsJson::readGraphics(o); });
    group(GeneralOptions, [this](const QJsonObject &o) { TBehaviourOptionsJson::readGeneral(o, m_GeneralOptions); });
    group(MessagesOptions, [this](const QJsonObject &o) { TBehaviourOptionsJson::readMessages(o, m_MessagesOptions); });
    group(GameWindowOptions, [this](const QJsonObject &o) {
        m_GameWindowOptions = TGraphicsWindowOptionsJson::readGameWindow(o, m_GameWindowOptions);
    });
    group(PlayerOptions,
          [this](const QJsonObject &o) { m_PlayerOptions = TBehaviourOptionsJson::readPlayer(o, m_PlayerOptions); });
    group(PanelOptions,
          [this](const QJsonObject &o) { m_PanelOptions = TBehaviourOptionsJson::readPanel(o, m_PanelOptions); });
    group(StatusOptions, [this](const QJsonObject &o) { TBehaviourOptionsJson::readStatus(o, m_StatusOptions); });
    group(HotkeyOptions,
          [this, &problems](const QJsonObject &o) { m_HotkeyOptions = THotkeyOptionsJson::read(o, problems); });
    group(NpcTradeOptions, [this](const QJsonObject &o) { m_NpcTradeOptions = TSidebarOptionsJson::readNpcTrade(o); });
    group(SkillsWidgetOptions,
          [this](const QJsonObject &o) { m_SkillsWidgetOptions = TSidebarOptionsJson::readSkillsWidget(o); });
    group(VipWidgetOptions,
          [this](const QJsonObject &o) { m_VipWidgetOptions = TSidebarOptionsJson::readVipWidget(o); });
    group(BattleListWidgetOptions,
          [this](const QJsonObject &o) { m_BattleListWidgetOptions = TSidebarOptionsJson::readBattleListWidget(o); });
    group(PreyWidgetOptions,
          [this](const QJsonObject &o) { m_PreyWidgetOptions = TSidebarOptionsJson::readPreyWidget(o); });
    group(SidebarWidgetsMangerOptions, [this](const QJsonObject &o) {
        m_SidebarWidgetsManagerOptions = TSidebarOptionsJson::readSidebarWidgetsManager(o);
    });
    group(SidebarPanelsMangerOptions, [this](const QJsonObject &o) {
        m_SidebarPanelsManagerOptions = TSidebarOptionsJson::readSidebarPanelsManager(o);
    });
    group(ChatOptions, [this](const QJsonObject &o) { m_ChatOptions = TCommunicationOptionsJson::readChat(o); });
    group(WhiteBlacklistOptions,
          [this](const QJsonObject &o) { m_WhiteBlacklistOptions = TCommunicationOptionsJson::readWhiteBlacklist(o); });
    // A single bool, not a group, so it bypasses the helper; a value of another type keeps the
    // flag.
    const QJsonValue converted = root.value(ConvertedLegacyConfiguration);
    if (converted.isBool()) {
        m_ConvertedLegacyConfiguration = converted.toBool();
    }
    group(Survey,
          [this](const QJsonObject &o) { m_SurveyInvitationOptions = TCommunicationOptionsJson::readSurvey(o); });
    group(NetworkOptions,
          [this](const QJsonObject &o) { m_NetworkOptions = TCommunicationOptionsJson::readNetwork(o); });
    return problems;
}

// Builds the document from the records alone, so root keys of the loaded file that are not listed
// here are not carried over. A new group needs an entry here as well as a reader in
// readFromJsonDocument. The version is the migrator's current one, matching the layout written.
QJsonDocument TClientOptions::writeToJsonDocument() const
{
    return QJsonDocument(QJsonObject{
        {GraphicsOptions, TGraphicsWindowOptionsJson::writeGraphics(m_GraphicsOptions)},
        {GeneralOptions, TBehaviourOptionsJson::writeGeneral(m_GeneralOptions)},
        {MessagesOptions, TBehaviourOptionsJson::writeMessages(m_MessagesOptions)},
        {GameWindowOptions, TGraphicsWindowOptionsJson::writeGameWindow(m_GameWindowOptions)},
        {PlayerOptions, TBehaviourOptionsJson::writePlayer(m_PlayerOptions)},
        {PanelOptions, TBehaviourOptionsJson::writePanel(m_PanelOptions)},
        {StatusOptions, TBehaviourOptionsJson::writeStatus(m_StatusOptions)},
        {HotkeyOptions, THotkeyOptionsJson::write(m_HotkeyOptions)},
        {NpcTradeOptions, TSidebarOptionsJson::writeNpcTrade(m_NpcTradeOptions)},
        {SkillsWidgetOptions, TSidebarOptionsJson::writeSkillsWidget(m_SkillsWidgetOptions)},
        {VipWidgetOptions, TSidebarOptionsJson::writeVipWidget(m_VipWidgetOptions)},
        {BattleListWidgetOptions, TSidebarOptionsJson::writeBattleListWidget(m_BattleListWidgetOptions)},
        {PreyWidgetOptions, TSidebarOptionsJson::writePreyWidget(m_PreyWidgetOptions)},
        {SidebarWidgetsMangerOptions, TSidebarOptionsJson::writeSidebarWidgetsManager(m_SidebarWidgetsManagerOptions)},
        {SidebarPanelsMangerOptions, TSidebarOptionsJson::writeSidebarPanelsManager(m_SidebarPanelsManagerOptions)},
        {ChatOptions, TCommunicationOptionsJson::writeChat(m_ChatOptions)},
        {WhiteBlacklistOptions, TCommunicationOptionsJson::writeWhiteBlacklist(m_WhiteBlacklistOptions)},
        {ConvertedLegacyConfiguration, m_ConvertedLegacyConfiguration},
        {Survey, TCommunicationOptionsJson::writeSurvey(m_SurveyInvitationOptions)},
        {NetworkOptions, TCommunicationOptionsJson::writeNetwork(m_NetworkOptions)},
        {ClientOptionsVersion, TClientOptionsMigrator::CurrentVersion},
    });
}

// Changes memory only; shortcuts added here reach the file with the next save, which finds the
// documents different.
void TClientOptions::addMissingGlobalShortcuts()
{
    m_HotkeyOptions.addMissingBindings(defaultHotkeySet(shared::hotkeysets::GlobalShortcuts));
}

// Needs a helper; saveToJsonFile checks for null before calling. Parsed documents are compared, so
// whitespace and key order in the file make no difference.
bool TClientOptions::fileHolds(const QJsonDocument &document) const
{
    try {
        return m_pFileSystemHelper->loadClientOptions() == document;
    } catch (const std::exception &error) {
        // Unreadable or not JSON: the save replaces it.
        qDebug() << "The client options file is rewritten:" << error.what();
        return false;
    }
}

void TClientOptions::saveToJsonFile()
{
    // In tutorial mode the records hold the tutorial's values, which must not replace the player's
    // file.
    if (!m_pFileSystemHelper || isTutorialMode()) {
        return;
    }
    // A slot: nothing may escape to the event loop. A writer that meets a value without a
    // name raises std::out_of_range, which fails the save like a disk error does.
    try {
        // Every session change and every close of the options dialog saves; most find nothing new.
        // The file itself is asked, not a memory of it: it may have been removed or edited since.
        const QJsonDocument document = writeToJsonDocument();
        if (fileHolds(document)) {
            return;
        }
        m_pFileSystemHelper->writeClientOptions(document);
    } catch (const std::exception &error) {
        QString reason = QString::fromLocal8Bit(error.what());
        qWarning().noquote() << "Could not save the client options:" << reason;
        // The player reads it as the end of a sentence.
        if (!reason.endsWith(QLatin1Char('.'))) {
            // Added only when absent: "Disk full" gains a full stop, "Access denied." stays as it
            // is.
            reason += QLatin1Char('.');
        }
        // The save at start-up runs before the translations are loaded.
        Q_EMIT failedToSaveClientOptions(shared::fillOrAppend(qtTrId("options_write_error"), reason));
    }
}

} // namespace velmo::config
