#pragma once
#include <boost/multi_index/member.hpp>
#include <boost/multi_index/ordered_index.hpp>
#include <boost/multi_index_container.hpp>
#include <QKeySequence>
#include "config/THotkeyActionSetting.h"
namespace velmo::config {

/// One key bound to one action setting.
struct THotkeyBinding
{
    QKeySequence m_KeySequence;
    THotkeyActionSetting m_ActionSetting;

    bool operator==(const THotkeyBinding &other) const
    {
        return m_KeySequence == other.m_KeySequence && m_ActionSetting == other.m_ActionSetting;
    }
};

/// The bindings of one chat mode: one per key sequence, iterated in key-sequence order.
using THotkeyBindings = boost::multi_index_container<
    THotkeyBinding, boost::multi_index::indexed_by<boost::multi_index::ordered_unique<
                        boost::multi_index::member<THotkeyBinding, QKeySequence, &THotkeyBinding::m_KeySequence>>>>;

/// A named hotkey preset: separate bindings for chat mode off (false) and on (true).
class THotkeySet
{
public:
    const THotkeyBindings &getBindings(bool chatModeOn) const { return m_Bindings[chatModeOn ? 1 : 0]; }
    /// Replaces any binding of the same sequence; an empty setting is stored too.
    void setBinding(bool chatModeOn, const QKeySequence &keySequence, const THotkeyActionSetting &setting);
    /// Null when the sequence is not bound in that mode.
    const THotkeyActionSetting *findBinding(bool chatModeOn, const QKeySequence &keySequence) const;

    bool operator==(const THotkeySet &other) const;
    bool operator!=(const THotkeySet &other) const { return !(*this == other); }

private:
    THotkeyBindings m_Bindings[2];
};

} // namespace velmo::config
