/*
 * Stores and looks up bindings in two containers, index 0 for chat mode off and 1 for on.
 */
#include "THotkeySet.h"

namespace velmo::config {

void THotkeySet::setBinding(bool chatModeOn, const QKeySequence &keySequence, const THotkeyActionSetting &setting)
{
    THotkeyBindings &bindings = m_Bindings[chatModeOn ? 1 : 0];
    // The index is unique, so insert would refuse a duplicate and keep the old setting; erasing
    // first makes the new one win.
    bindings.erase(keySequence);
    bindings.insert(THotkeyBinding{keySequence, setting});
}

const THotkeyActionSetting *THotkeySet::findBinding(bool chatModeOn, const QKeySequence &keySequence) const
{
    const THotkeyBindings &bindings = getBindings(chatModeOn);
    const auto binding = bindings.find(keySequence);
    return binding == bindings.end() ? nullptr : &binding->m_ActionSetting;
}

bool THotkeySet::operator==(const THotkeySet &other) const
{
    return m_Bindings[0] == other.m_Bindings[0] && m_Bindings[1] == other.m_Bindings[1];
}

} // namespace velmo::config
