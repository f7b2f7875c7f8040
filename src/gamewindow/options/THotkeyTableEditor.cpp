/*
 * Turns the key bindings of a preset into table rows and back. rebuildRows() reads one chat mode's
 * bindings from m_Options into new row objects; storeRows() empties that same table and fills it
 * from the rows. Row edits are unknown to m_Options until they are stored, so code that switches
 * the preset or the mode stores before the switch and rebuilds after it. Replaced rows wait in
 * m_RetiredRows until releaseRetiredRows() posts their deletion.
 */
#include "THotkeyTableEditor.h"
#include <algorithm>
#include <QQmlEngine>
#include "config/DefaultHotkeySets.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"

namespace velmo::gamewindow {
namespace {

using TRow = TVelmoHotkeyActionSettingQmlWrapper;

const QString s_GlobalShortcuts = QStringLiteral("GlobalShortcuts");

// Fewer keys first, then key by key on the key code with its modifiers.
bool keySequenceLess(const QKeySequence &A, const QKeySequence &B)
{
    // The count goes before the keys: the single Z sorts ahead of the two-step A, B.
    if (A.count() != B.count()) {
        return A.count() < B.count();
    }
    for (int i = 0; i < A.count(); ++i) {
        if (A[i] != B[i]) {
            return A[i] < B[i];
        }
    }
    return false;
}

bool rowLess(const TRow &A, const TRow &B, bool StaticFirst)
{
    // Static rows are ordered by their text alone, so assigning a key does not move them within
    // their group.
    if (A.isStaticAction() && B.isStaticAction()) {
        return A.descriptionText() < B.descriptionText();
    }
    if (A.isStaticAction()) {
        return StaticFirst;
    }
    if (B.isStaticAction()) {
        return !StaticFirst;
    }
    // Equal first keys, including two empty ones, leave the decision to the second key. This test
    // also keeps the two isEmpty() checks below consistent, since at most one side can be empty
    // there.
    if (A.getFirstKeySequence() == B.getFirstKeySequence()) {
        return keySequenceLess(A.getSecondKeySequence(), B.getSecondKeySequence());
    }
    // A row without a first key goes behind the rows that have one.
    if (A.getFirstKeySequence().isEmpty()) {
        return false;
    }
    if (B.getFirstKeySequence().isEmpty()) {
        return true;
    }
    return keySequenceLess(A.getFirstKeySequence(), B.getFirstKeySequence());
}

// `Set` with the bindings of one chat mode taken from `Source` (none when `Source` is null).
config::THotkeySet withTable(const config::THotkeySet &Set, bool ChatModeOn, const config::THotkeySet *Source)
{
    // The result starts empty, so a binding of the replaced chat mode that Source lacks is gone
    // afterwards, while the other mode's bindings are copied unchanged.
    config::THotkeySet result;
    for (const config::THotkeyBinding &binding : Set.getBindings(!ChatModeOn)) {
        result.setBinding(!ChatModeOn, binding.m_KeySequence, binding.m_ActionSetting);
    }
    if (Source) {
        for (const config::THotkeyBinding &binding : Source->getBindings(ChatModeOn)) {
            result.setBinding(ChatModeOn, binding.m_KeySequence, binding.m_ActionSetting);
        }
    }
    return result;
}

TRow *findRow(const QList<QObject *> &Rows, const config::THotkeyActionSetting &Setting)
{
    for (QObject *object : Rows) {
        auto *row = static_cast<TRow *>(object);
        if (row->getSetting() == Setting) {
            return row;
        }
    }
    return nullptr;
}

} // namespace

THotkeyTableEditor::THotkeyTableEditor(QStringList StaticActionNames)
    : m_StaticActionNames(std::move(StaticActionNames))
{
}

THotkeyTableEditor::~THotkeyTableEditor()
{
    // The view may outlive the editor by a turn of the event loop, and goes first.
    releaseRetiredRows();
    for (QObject *row : qAsConst(m_Rows)) {
        row->deleteLater();
    }
}

TVelmoHotkeyActionSettingQmlWrapper *THotkeyTableEditor::rowAt(int Index) const
{
    return Index >= 0 && Index < m_Rows.size() ? static_cast<TRow *>(m_Rows.at(Index)) : nullptr;
}

void THotkeyTableEditor::replaceRows(QList<QObject *> Rows)
{
    // Appended rather than assigned, because several rebuilds can happen while the same view is
    // open.
    m_RetiredRows.append(m_Rows);
    m_Rows = std::move(Rows);
    // The editor owns its rows: a row the view's script got hold of is not the script's to
    // collect while the editor and the table still use it.
    for (QObject *row : qAsConst(m_Rows)) {
        QQmlEngine::setObjectOwnership(row, QQmlEngine::CppOwnership);
    }
}

void THotkeyTableEditor::releaseRetiredRows()
{
    // Posted after the view's own deletion, so they go after it.
    for (QObject *row : qAsConst(m_RetiredRows)) {
        row->deleteLater();
    }
    m_RetiredRows.clear();
}

void THotkeyTableEditor::rebuildRows()
{
    // The local copy keeps the set alive for as long as bindings may refer into it.
    const config::THotkeySet set = m_Options.getHotkeySet(m_Options.getCurrentHotkeySetName());
    const config::THotkeyBindings &bindings = set.getBindings(m_ChatModeOn);
    QList<QObject *> rows;
    for (const QString &name : qAsConst(m_StaticActionNames)) {
        config::THotkeyActionSetting setting;
        setting.setActionName(name);
        auto *row = new TRow(setting);
        // Only two keys fit a row: a third binding of the action is not shown, and the next
        // store drops it.
        for (const config::THotkeyBinding &binding : bindings) {
            if (binding.m_ActionSetting != setting) {
                continue;
            }
            if (row->getFirstKeySequence().isEmpty()) {
                row->setFirstKeySequence(binding.m_KeySequence);
            } else if (row->getSecondKeySequence().isEmpty()) {
                row->setSecondKeySequence(binding.m_KeySequence);
            }
        }
        rows.append(row);
    }
    for (const config::THotkeyBinding &binding : bindings) {
        // Bindings with an action name belong to the static rows built above; the rest get a row
        // per distinct setting.
        if (!binding.m_ActionSetting.getActionName().isEmpty()) {
            continue;
        }
        if (TRow *row = findRow(rows, binding.m_ActionSetting)) {
            row->setSecondKeySequence(binding.m_KeySequence);
        } else {
            auto *newRow = new TRow(binding.m_ActionSetting);
            newRow->setFirstKeySequence(binding.m_KeySequence);
            rows.append(newRow);
        }
    }
    // The empty row offers a place for a new hotkey. It has no key, so it sorts behind the dynamic
    // rows that have one, and storeRows() skips it while its setting is empty.
    rows.append(new TRow(config::THotkeyActionSetting()));
    const bool staticFirst = m_Options.getShowStaticHotkeysFirst();
    // The sort is stable so that rows comparing equal keep the order in which they were built and
    // do not jump about between rebuilds.
    std::stable_sort(rows.begin(), rows.end(), [staticFirst](const QObject *A, const QObject *B) {
        return rowLess(*static_cast<const TRow *>(A), *static_cast<const TRow *>(B), staticFirst);
    });
    replaceRows(std::move(rows));
}

void THotkeyTableEditor::storeRows()
{
    const QString &name = m_Options.getCurrentHotkeySetName();
    if (name.isEmpty()) {
        return; // options without a preset: nothing to write into
    }
    // Clearing the table first is what makes a removed key disappear, as the loop below just adds
    // bindings.
    m_Options.setHotkeySet(name, withTable(m_Options.getHotkeySet(name), m_ChatModeOn, nullptr));
    for (QObject *object : qAsConst(m_Rows)) {
        const auto *row = static_cast<const TRow *>(object);
        if (row->getSetting().isEmpty()) {
            continue;
        }
        for (const QKeySequence &keySequence : {row->getFirstKeySequence(), row->getSecondKeySequence()}) {
            if (!keySequence.isEmpty()) {
                m_Options.setHotkey(name, m_ChatModeOn, keySequence, row->getSetting());
            }
        }
    }
}

QList<QKeySequence> THotkeyTableEditor::occupiedKeySequences(const QKeySequence &Except) const
{
    QList<QKeySequence> occupied;
    for (const QObject *object : m_Rows) {
        const auto *row = static_cast<const TRow *>(object);
        for (const QKeySequence &keySequence : {row->getFirstKeySequence(), row->getSecondKeySequence()}) {
            if (!keySequence.isEmpty() && keySequence != Except) {
                occupied.append(keySequence);
            }
        }
    }
    return occupied;
}

void THotkeyTableEditor::assignKey(const QKeySequence &Old, TVelmoHotkeyActionSettingQmlWrapper *Row,
                                   const QKeySequence &New)
{
    if (!Row || !m_Rows.contains(Row)) {
        return; // the table was rebuilt while the key was recorded
    }
    // An empty New means the key is being removed, and then no other row has to give anything up.
    if (!New.isEmpty()) {
        for (QObject *object : qAsConst(m_Rows)) {
            auto *other = static_cast<TRow *>(object);
            if (other == Row) {
                continue;
            }
            if (other->getFirstKeySequence() == New) {
                other->setFirstKeySequence(QKeySequence());
            }
            if (other->getSecondKeySequence() == New) {
                other->setSecondKeySequence(QKeySequence());
            }
        }
    }
    // An empty Old picks the first free place: with F1 as first key and no second, F1 does not
    // match, the empty second does, and New goes there.
    if (Row->getFirstKeySequence() == Old) {
        Row->setFirstKeySequence(New);
    } else if (Row->getSecondKeySequence() == Old) {
        Row->setSecondKeySequence(New);
    }
    // The store has to come first, since rebuildRows() reads m_Options and would otherwise bring
    // back the old keys.
    storeRows();
    rebuildRows();
}

void THotkeyTableEditor::addPreset(const QString &Name)
{
    // The rows still belong to the preset that is current now; stored after the switch, they would
    // overwrite the new preset's table.
    storeRows();
    m_Options.setHotkeySet(Name, config::defaultHotkeySet(s_GlobalShortcuts));
    m_Options.setCurrentHotkeySetName(Name);
    rebuildRows();
}

void THotkeyTableEditor::clonePreset(const QString &Name)
{
    // Storing first also brings the edits still held in the rows into the copy.
    storeRows();
    m_Options.setHotkeySet(Name, m_Options.getHotkeySet(m_Options.getCurrentHotkeySetName()));
    m_Options.setCurrentHotkeySetName(Name);
    rebuildRows();
}

bool THotkeyTableEditor::renamePreset(const QString &Name)
{
    if (Name.isEmpty()) {
        return false;
    }
    storeRows();
    const QString current = m_Options.getCurrentHotkeySetName();
    const config::THotkeySet set = m_Options.getHotkeySet(current);
    // Removed before the set is written under its new name: with Name equal to the current one,
    // the reverse order would delete the preset. The name and the set are copied above so that
    // they survive the removal.
    m_Options.removeHotkeySet(current);
    m_Options.setHotkeySet(Name, set);
    m_Options.setCurrentHotkeySetName(Name);
    rebuildRows();
    return true;
}

bool THotkeyTableEditor::removeCurrentPreset()
{
    // Without a preset left the hotkeys would have no table at all.
    if (m_Options.getHotkeySets().size() < 2) {
        return false;
    }
    // The rows are not stored here, as they belong to the preset that goes.
    const QString removed = m_Options.getCurrentHotkeySetName();
    m_Options.removeHotkeySet(removed);
    const QStringList names = m_Options.getSortedHotkeySetNames();
    // Picks the first remaining name that does not sort before the removed one. From A, B, C,
    // removing B selects C; removing C finds none and selects the last, B. The size check above
    // leaves at least one name for last().
    const auto next = std::find_if(names.begin(), names.end(), [&removed](const QString &N) { return !(N < removed); });
    m_Options.setCurrentHotkeySetName(next != names.end() ? *next : names.last());
    rebuildRows();
    return true;
}

void THotkeyTableEditor::resetCurrentPreset()
{
    static const QStringList s_VocationSets = {QStringLiteral("Knight"), QStringLiteral("Paladin"),
                                               QStringLiteral("Sorcerer"), QStringLiteral("Druid")};
    const QString &name = m_Options.getCurrentHotkeySetName();
    // A preset with any other name than these four falls back to the global shortcuts.
    const config::THotkeySet builtIn = config::defaultHotkeySet(s_VocationSets.contains(name) ? name : s_GlobalShortcuts);
    m_Options.setHotkeySet(name, withTable(m_Options.getHotkeySet(name), m_ChatModeOn, &builtIn));
    rebuildRows();
}

bool THotkeyTableEditor::selectPreset(const QString &Name)
{
    // Runs even when the call then returns false, so edits reach m_Options though the selection
    // stays the same.
    storeRows();
    if (Name.isEmpty() || Name == m_Options.getCurrentHotkeySetName()) {
        return false;
    }
    if (m_Options.hasHotkeySet(Name)) {
        m_Options.setCurrentHotkeySetName(Name);
    }
    rebuildRows();
    return true;
}

} // namespace velmo::gamewindow
