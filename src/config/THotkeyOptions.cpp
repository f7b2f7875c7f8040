#include "THotkeyOptions.h"

namespace velmo::config {

void THotkeyOptions::setHotkey(const QString &setName, bool chatModeOn, const QKeySequence &keySequence,
                               const THotkeyActionSetting &setting)
{
    m_HotkeySets[setName].setBinding(chatModeOn, keySequence, setting);
}

THotkeySet THotkeyOptions::getHotkeySet(const QString &setName) const
{
    const auto set = m_HotkeySets.find(setName);
    return set == m_HotkeySets.end() ? THotkeySet() : set->second;
}

void THotkeyOptions::setHotkeySet(const QString &setName, const THotkeySet &set)
{
    m_HotkeySets[setName] = set;
}

void THotkeyOptions::removeHotkeySet(const QString &setName)
{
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
    return getSortedHotkeySetNames().indexOf(m_CurrentHotkeySetName);
}

bool THotkeyOptions::operator==(const THotkeyOptions &other) const
{
    return m_CurrentHotkeySetName == other.m_CurrentHotkeySetName &&
           m_AutoSwitchHotkeyPreset == other.m_AutoSwitchHotkeyPreset &&
           m_ShowStaticHotkeysFirst == other.m_ShowStaticHotkeysFirst && m_HotkeySets == other.m_HotkeySets;
}

} // namespace velmo::config
