/*
 * Keeps the data of one VIP row together with a login highlight that a timer ends. showInstead
 * replaces the whole row without a signal, while setState and the timeout emit
 * vipRenderInfoChanged with the character id. The sort key is derived from the name and has to be
 * replaced whenever the name is.
 */
#include "gamewindow/sidebar/TVipRenderInfo.h"

namespace velmo::gamewindow {

TVipRenderInfo::TVipRenderInfo(const creatures::TVipData &vipData, const QString &groupName, bool isPrimaryRow)
{
    showInstead(vipData, groupName, isPrimaryRow);
}

void TVipRenderInfo::showInstead(const creatures::TVipData &vipData, const QString &groupName, bool isPrimaryRow)
{
    // Otherwise the old VIP's timeout would later emit a change under the new character's id.
    if (m_pHighlightTimer) {
        m_pHighlightTimer->stop();
    }
    m_CharacterId = vipData.characterId;
    m_Name = vipData.name;
    m_NameSortKey = nameSortKey(vipData.name);
    m_IconId = vipData.iconId;
    m_State = vipData.state;
    m_IsHighlighted = false;
    m_GroupIds = vipData.groupIds;
    m_GroupName = groupName;
    m_IsPrimaryRow = isPrimaryRow;
}

std::u32string TVipRenderInfo::nameSortKey(const QString &name)
{
    // Folded unit by unit like the case-insensitive compare: a low surrogate stands for its whole
    // folded code point, a high one for itself. ASCII, most names, folds without the tables.
    std::u32string key(static_cast<size_t>(name.size()), U'\0');
    // Zero is not a high surrogate, so a low surrogate at the very start folds as a lone unit.
    char16_t previous = 0;
    for (int i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (unit < 0x80) {
            key[static_cast<size_t>(i)] = unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
        } else {
            // U+10400 is stored as D801 DC00: the key gets D801, then 10428, and stays as long as
            // the name.
            const uint codePoint = QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(previous)
                                       ? QChar::surrogateToUcs4(previous, unit)
                                       : unit;
            key[static_cast<size_t>(i)] = static_cast<char32_t>(QChar::toCaseFolded(codePoint));
        }
        previous = unit;
    }
    return key;
}

bool TVipRenderInfo::setState(creatures::EVipState newState)
{
    if (newState == m_State) {
        return false;
    }
    // A highlight already on stays on until a later login's second has passed.
    if (m_pHighlightTimer) {
        m_pHighlightTimer->stop();
    }
    if (m_State == creatures::EVipState::Offline && newState == creatures::EVipState::Online) {
        m_IsHighlighted = true;
        // The timer is kept for later logins and connected only once; a second connection would
        // emit twice per timeout.
        if (!m_pHighlightTimer) {
            m_pHighlightTimer = std::make_unique<QTimer>();
            m_pHighlightTimer->setSingleShot(true);
            m_pHighlightTimer->setInterval(HighlightDurationMs);
            connect(m_pHighlightTimer.get(), &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
        }
        m_pHighlightTimer->start();
    }
    // Stored before the signal, so a slot that calls getState sees the new state.
    m_State = newState;
    Q_EMIT vipRenderInfoChanged(m_CharacterId);
    return true;
}

void TVipRenderInfo::onHighlightedTimerTimeout()
{
    m_IsHighlighted = false;
    Q_EMIT vipRenderInfoChanged(m_CharacterId);
}

} // namespace velmo::gamewindow
