#pragma once
#include <map>
#include <set>
#include <QKeySequence>
#include <QString>
#include <QStringList>
#include "config/THotkeySet.h"
namespace velmo::config {

/// The user's hotkey presets by name, which one is current, and two display flags.
class THotkeyOptions
{
public:
    /// Creates the set when missing and replaces any binding of the sequence in that mode.
    void setHotkey(const QString &setName, bool chatModeOn, const QKeySequence &keySequence,
                   const THotkeyActionSetting &setting);
    /// A copy; an empty set for an unknown name.
    THotkeySet getHotkeySet(const QString &setName) const;
    void setHotkeySet(const QString &setName, const THotkeySet &set);
    void removeHotkeySet(const QString &setName);
    bool hasHotkeySet(const QString &setName) const { return m_HotkeySets.count(setName) != 0; }
    const std::map<QString, THotkeySet> &getHotkeySets() const { return m_HotkeySets; }
    std::set<QString> getHotkeySetNames() const;
    /// The model of the set selector.
    QStringList getSortedHotkeySetNames() const;
    /// Selects by position in the sorted names; positions outside the list are ignored.
    void setCurrentHotkeySetIndex(int index);
    /// -1 when no set has the current name.
    int getCurrentHotkeySetIndex() const;
    /// Adds to every set, per chat mode, each action binding of `shortcuts` whose key is free
    /// and whose action the set does not bind to another key yet.
    void addMissingBindings(const THotkeySet &shortcuts);

    const QString &getCurrentHotkeySetName() const { return m_CurrentHotkeySetName; }
    void setCurrentHotkeySetName(const QString &name) { m_CurrentHotkeySetName = name; }
    bool getAutoSwitchHotkeyPreset() const { return m_AutoSwitchHotkeyPreset; }
    void setAutoSwitchHotkeyPreset(bool value) { m_AutoSwitchHotkeyPreset = value; }
    bool getShowStaticHotkeysFirst() const { return m_ShowStaticHotkeysFirst; }
    void setShowStaticHotkeysFirst(bool value) { m_ShowStaticHotkeysFirst = value; }

    bool operator==(const THotkeyOptions &other) const;
    bool operator!=(const THotkeyOptions &other) const { return !(*this == other); }

private:
    QString m_CurrentHotkeySetName;
    bool m_AutoSwitchHotkeyPreset = true;
    bool m_ShowStaticHotkeysFirst = true;
    std::map<QString, THotkeySet> m_HotkeySets;
};

} // namespace velmo::config
