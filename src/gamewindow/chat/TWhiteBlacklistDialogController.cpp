/*
 * Runs the dialog for the player's black and white lists on copies of the filter's data. Opening
 * loads the switches and turns each stored entry into a row object, which the view receives
 * through the item's two source properties. Adding or removing a row changes the controller's list
 * and then publishes that list again, while a row takes edits through its own properties. OK has
 * to write the copies back before it closes, because closing throws the rows away; Cancel closes
 * and emits abort.
 */
#include "gamewindow/chat/TWhiteBlacklistDialogController.h"
#include <QQmlEngine>
#include <QQuickItem>
#include "chat/TWhiteBlacklist.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/chat/TWhiteBlacklistQmlEntry.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
#include "velmoshared/DisplayTexts.h"

namespace velmo::gamewindow {
namespace {

const char *const BlacklistSource = "blacklistSource";
const char *const WhitelistSource = "whitelistSource";

/// The view may still be bound to the rows until its next update, so they go on the next turn
/// of the event loop.
void discardRows(QList<TWhiteBlacklistQmlEntry *> &rows)
{
    while (!rows.isEmpty()) {
        rows.takeLast()->deleteLater();
    }
}

/// The controller owns its rows; the view only reads them.
TWhiteBlacklistQmlEntry *makeRow(const QString &name, bool permanently, bool editmodeEnabled)
{
    auto *row = new TWhiteBlacklistQmlEntry(name, permanently, editmodeEnabled);
    // The rows have no parent, so the controller must free them itself. Without this call the QML
    // engine could claim a row as its own and collect it while a list still points to it.
    QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
    return row;
}

QList<TWhiteBlacklistQmlEntry *> rowsOf(const chat::TWhiteBlacklist::TEntryList &entries)
{
    QList<TWhiteBlacklistQmlEntry *> rows;
    for (const auto &entry : entries) {
        rows.append(makeRow(entry.name, entry.isPermanent, false));
    }
    return rows;
}

/// Rows the player left without a name of their own are not entries.
chat::TWhiteBlacklist::TEntryList entriesOf(const QList<TWhiteBlacklistQmlEntry *> &rows)
{
    // Rows named "Bob", "" and the placeholder give the single entry "Bob". The test is exact, so
    // a name made of blanks is kept, and order and duplicates pass through unchanged.
    chat::TWhiteBlacklist::TEntryList entries;
    for (const TWhiteBlacklistQmlEntry *row : rows) {
        const QString name = row->getName();
        if (name.isEmpty() || name == shared::texts::NewListEntry) {
            continue;
        }
        entries.push_back({name, row->isPermanently()});
    }
    return entries;
}

} // namespace

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(
    QQmlEngine *engine, QQuickItem *parentItem, std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
    : TDialogControllerBase(engine, parentItem), m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
}

// Rows dropped earlier have already left both lists and wait in the event loop for their deletion,
// so no row is deleted twice here.
TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController()
{
    qDeleteAll(m_BlacklistEntries);
    qDeleteAll(m_WhitelistEntries);
}

void TWhiteBlacklistDialogController::createDialogItem()
{
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml")));
}

void TWhiteBlacklistDialogController::showDialog()
{
    if (!m_pWhiteBlacklist) {
        return;
    }
    m_BlacklistActive = m_pWhiteBlacklist->isBlacklistActive();
    m_WhitelistActive = m_pWhiteBlacklist->isWhitelistActive();
    m_IgnoreYelling = m_pWhiteBlacklist->isIgnoringYelling();
    m_IgnorePrivateMessages = m_pWhiteBlacklist->isIgnoringPrivateMessages();
    m_AllowVips = m_pWhiteBlacklist->areVipsAllowed();
    Q_EMIT displayDataChanged();
    // The item has to exist before the rows go out, as publishRows does nothing without one.
    createDialogItem();
    // The list holds the pointers through which the old rows are freed, so it is emptied before
    // new rows replace it.
    discardRows(m_BlacklistEntries);
    m_BlacklistEntries = rowsOf(m_pWhiteBlacklist->blacklist());
    publishRows(m_BlacklistEntries, BlacklistSource);
    discardRows(m_WhitelistEntries);
    m_WhitelistEntries = rowsOf(m_pWhiteBlacklist->whitelist());
    publishRows(m_WhitelistEntries, WhitelistSource);
    displayDialog();
}

void TWhiteBlacklistDialogController::closeDialog()
{
    discardRows(m_BlacklistEntries);
    discardRows(m_WhitelistEntries);
    if (m_pDialogItem) {
        m_pDialogItem->setProperty(BlacklistSource, QVariant::fromValue<QObject *>(nullptr));
        // The list was emptied above, so this hands the view an empty one and leaves it no
        // pointers to rows awaiting deletion.
        publishRows(m_WhitelistEntries, WhitelistSource);
    }
    TDialogControllerBase::closeDialog();
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    addNewEntry(m_BlacklistEntries, BlacklistSource);
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    addNewEntry(m_WhitelistEntries, WhitelistSource);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    removeEntryAtIndex(m_BlacklistEntries, BlacklistSource, RowIndex);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    removeEntryAtIndex(m_WhitelistEntries, WhitelistSource, RowIndex);
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    runDialogSlot("Storing the white and black list", [this] { apply(); });
    closeDialog();
}

// The switches keep their rejected values after closing; showDialog overwrites them from the
// filter at the next opening.
void TWhiteBlacklistDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    destroyDialogItem();
}

void TWhiteBlacklistDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == input::GameActionTypeShowIgnorelist) {
        runDialogSlot("Opening the white and black list", [this] { showDialog(); });
    }
}

// The five switch properties share one notify signal. Staying silent on an equal value keeps a
// two-way binding in QML from setting itself off again.
void TWhiteBlacklistDialogController::setSwitch(bool &member, bool value)
{
    if (member != value) {
        member = value;
        Q_EMIT displayDataChanged();
    }
}

void TWhiteBlacklistDialogController::addNewEntry(TRows &rows, const char *sourceProperty)
{
    // Leaves the row appended below as the one row in edit mode.
    for (TWhiteBlacklistQmlEntry *row : rows) {
        row->setEditmodeEnabled(false);
    }
    // The name a fresh row carries until the player types one; a row still carrying it is never
    // stored.
    rows.append(makeRow(shared::texts::NewListEntry, false, true));
    publishRows(rows, sourceProperty);
}

void TWhiteBlacklistDialogController::removeEntryAtIndex(TRows &rows, const char *sourceProperty, int RowIndex)
{
    // With three rows the indexes 0 to 2 pass, while -1 and 3 change nothing.
    if (RowIndex < 0 || RowIndex >= rows.size()) {
        return;
    }
    // The view may use this row until the shorter list is published below, so the row must outlive
    // this call.
    rows.takeAt(RowIndex)->deleteLater();
    publishRows(rows, sourceProperty);
}

void TWhiteBlacklistDialogController::publishRows(const TRows &rows, const char *sourceProperty)
{
    if (!m_pDialogItem) {
        return;
    }
    // QML accepts a list of QObject pointers as a model, hence the conversion from the row type.
    // Such a list does not announce insertions or removals, so it is sent whole after each change.
    QList<QObject *> objects;
    objects.reserve(rows.size());
    for (TWhiteBlacklistQmlEntry *row : rows) {
        objects.append(row);
    }
    m_pDialogItem->setProperty(sourceProperty, QVariant::fromValue(objects));
}

void TWhiteBlacklistDialogController::apply()
{
    if (!m_pWhiteBlacklist) {
        return;
    }
    m_pWhiteBlacklist->setBlacklistActive(m_BlacklistActive);
    m_pWhiteBlacklist->setWhitelistActive(m_WhitelistActive);
    m_pWhiteBlacklist->setIgnoreYelling(m_IgnoreYelling);
    m_pWhiteBlacklist->setIgnorePrivateMessages(m_IgnorePrivateMessages);
    m_pWhiteBlacklist->setAllowVips(m_AllowVips);
    // Both arguments have the same type, so the compiler would not notice a swap: the white list
    // comes first.
    m_pWhiteBlacklist->setLists(entriesOf(m_WhitelistEntries), entriesOf(m_BlacklistEntries));
}

} // namespace velmo::gamewindow
