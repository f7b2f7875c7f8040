/*
 * Stores hotkey sets in a map ordered by name and remembers the current one by its name. Selector
 * positions are worked out from the sorted names on each call, so adding or removing other sets
 * can shift the position but not the selection. Default shortcuts are merged into the stored sets
 * without replacing what the user bound.
 */
#include "THotkeyOptions.h"
#include <set>

namespace velmo::config {

void THotkeyOptions::setHotkey(const QString &setName, bool chatModeOn, const QKeySequence &keySequence,
                               const THotkeyActionSetting &setting)
{
    m_HotkeySets[setName].setBinding(chatModeOn, keySequence, setting);
}

THotkeySet THotkeyOptions::getHotkeySet(const QString &setName) const
{
    // Uses find() because operator[] would insert an empty set for an unknown name, and is not
    // available in a const method.
    const auto set = m_HotkeySets.find(setName);
    return set == m_HotkeySets.end() ? THotkeySet() : set->second;
}

void THotkeyOptions::setHotkeySet(const QString &setName, const THotkeySet &set)
{
    m_HotkeySets[setName] = set;
}

void THotkeyOptions::removeHotkeySet(const QString &setName)
{
    // An unknown name is ignored. The current name is left alone, so after removing the current
    // set getCurrentHotkeySetIndex() returns -1 until another is selected.
    m_HotkeySets.erase(setName);
}

std::set<QString> THotkeyOptions::getHotkeySetNames() const
{
    std::set<QString> names;
    for (const auto &entry : m_HotkeySets) {
        names.insert(entry.first);
    }
    return names;
}

QStringList THotkeyOptions::getSortedHotkeySetNames() const
{
    // The map is ordered by QString's operator<, which is the ordering the selector shows.
    QStringList names;
    for (const auto &entry : m_HotkeySets) {
        names.append(entry.first);
    }
    return names;
}

void THotkeyOptions::setCurrentHotkeySetIndex(int index)
{
    const QStringList names = getSortedHotkeySetNames();
    if (index >= 0 && index < names.size()) {
        m_CurrentHotkeySetName = names.at(index);
    }
}

int THotkeyOptions::getCurrentHotkeySetIndex() const
{
    // With sets A, B and C and B current this gives 1; once A is removed it gives 0, still meaning
    // B.
    return getSortedHotkeySetNames().indexOf(m_CurrentHotkeySetName);
}

void THotkeyOptions::addMissingBindings(const THotkeySet &shortcuts)
{
    // Bound by reference, so the additions reach the stored sets and not copies.
    for (auto &[name, set] : m_HotkeySets) {
        for (bool chatModeOn : {false, true}) {
            // Collected once, before adding: a user's own key, or the user's binding of the same
            // action to another key, is never overridden.
            std::set<QKeySequence> boundKeys;
            // Text and object bindings put an empty name in here, which has no effect, as
            // shortcuts without an action are skipped below.
            std::set<QString> boundActions;
            for (const THotkeyBinding &binding : set.getBindings(chatModeOn)) {
                boundKeys.insert(binding.m_KeySequence);
                boundActions.insert(binding.m_ActionSetting.getActionName());
            }
            for (const THotkeyBinding &binding : shortcuts.getBindings(chatModeOn)) {
                const QString &action = binding.m_ActionSetting.getActionName();
                // If the user has F1 on action X, a shortcut F2 for X is skipped because of the
                // action, and a shortcut F1 for Y because of the key. Additions do not update the
                // two collections, so two shortcuts for one action the user has not bound can both
                // be added, each on its own free key.
                if (!action.isEmpty() && boundKeys.count(binding.m_KeySequence) == 0 &&
                    boundActions.count(action) == 0) {
                    set.setBinding(chatModeOn, binding.m_KeySequence, binding.m_ActionSetting);
                }
            }
        }
    }
}

bool THotkeyOptions::operator==(const THotkeyOptions &other) const
{
    return m_CurrentHotkeySetName == other.m_CurrentHotkeySetName &&
           m_AutoSwitchHotkeyPreset == other.m_AutoSwitchHotkeyPreset &&
           m_ShowStaticHotkeysFirst == other.m_ShowStaticHotkeysFirst && m_HotkeySets == other.m_HotkeySets;
}

} // namespace velmo::config
