#pragma once
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QStringList>
#include "config/THotkeyOptions.h"
namespace velmo::gamewindow {
class TVelmoHotkeyActionSettingQmlWrapper;

/// The hotkey page's working copy of the presets and the rows of the table it shows: one
/// chat mode's bindings of the current preset, with up to two key sequences per action.
/// Every change of preset, key or chat mode writes the rows into the working copy first and
/// builds them anew; rows that are replaced are kept until the view is gone, as a table may
/// still finish a row over one of them after it has the new rows. The preset operations
/// rebuild the rows.
class THotkeyTableEditor
{
public:
    /// The named actions get a row of their own each, in the list's order before sorting.
    explicit THotkeyTableEditor(QStringList StaticActionNames = {});
    ~THotkeyTableEditor();
    THotkeyTableEditor(const THotkeyTableEditor &) = delete;
    THotkeyTableEditor &operator=(const THotkeyTableEditor &) = delete;

    void setStaticActionNames(QStringList Names) { m_StaticActionNames = std::move(Names); }
    config::THotkeyOptions &getOptions() { return m_Options; }
    const config::THotkeyOptions &getOptions() const { return m_Options; }
    bool isChatModeOn() const { return m_ChatModeOn; }
    /// Only picks the table; the caller stores and rebuilds around it.
    void setChatModeOn(bool ChatModeOn) { m_ChatModeOn = ChatModeOn; }

    const QList<QObject *> &getRows() const { return m_Rows; }
    /// Null outside the rows.
    TVelmoHotkeyActionSettingQmlWrapper *rowAt(int Index) const;
    /// Replaces the rows by those of the current preset's table of the current chat mode.
    void rebuildRows();
    /// Writes the rows back as that table; rows with an empty setting bind nothing.
    void storeRows();
    /// The view that showed the replaced rows is being deleted: they go after it.
    void releaseRetiredRows();

    /// Every key sequence of the rows but `Except`: what a new key for a row would take away.
    QList<QKeySequence> occupiedKeySequences(const QKeySequence &Except) const;
    /// Replaces `Old` of `Row` by `New`; `New` leaves whichever other row had it. Stores and
    /// rebuilds.
    void assignKey(const QKeySequence &Old, TVelmoHotkeyActionSettingQmlWrapper *Row, const QKeySequence &New);

    /// A new preset, a copy of the built-in global shortcuts, becomes current (an existing
    /// preset of that name is replaced).
    void addPreset(const QString &Name);
    /// A copy of the current preset under `Name` becomes current.
    void clonePreset(const QString &Name);
    /// False (and nothing changed) for an empty name.
    bool renamePreset(const QString &Name);
    /// False when it is the only preset. The next name in order becomes current, else the last.
    bool removeCurrentPreset();
    /// The current chat mode's table of the current preset becomes that of the built-in set of
    /// the same vocation name, or of the global shortcuts; unstored row edits are dropped.
    void resetCurrentPreset();
    /// Stores the rows; a non-empty other name that is a preset becomes current. True when the
    /// rows were rebuilt (for any non-empty other name).
    bool selectPreset(const QString &Name);

private:
    void replaceRows(QList<QObject *> Rows);

    QStringList m_StaticActionNames;
    config::THotkeyOptions m_Options;
    bool m_ChatModeOn = false;
    QList<QObject *> m_Rows;
    QList<QObject *> m_RetiredRows;
};

} // namespace velmo::gamewindow
