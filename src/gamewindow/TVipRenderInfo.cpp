/*
 * Holds what one row of the VIP list shows and briefly highlights a VIP who logs in. Both a state
 * change and the end of the highlight are announced with the character id, not a row.
 */
#include "gamewindow/TVipRenderInfo.h"

namespace velmo::gamewindow {

TVipRenderInfo::TVipRenderInfo(const creatures::TVipData &vipData, const QString &groupName, bool isPrimaryRow)
    : m_CharacterId(vipData.characterId)
    , m_Name(vipData.name)
    , m_IconId(vipData.iconId)
    , m_State(vipData.state)
    , m_GroupIds(vipData.groupIds)
    , m_GroupName(groupName)
    , m_IsPrimaryRow(isPrimaryRow)
{
}

// Returns false and emits nothing if the state is the same. Only the step from Offline to Online
// starts a highlight.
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
        // Created at the first login and then reused, so the timeout is connected just once.
        if (!m_pHighlightTimer) {
            m_pHighlightTimer = std::make_unique<QTimer>();
            m_pHighlightTimer->setSingleShot(true);
            m_pHighlightTimer->setInterval(HighlightDurationMs);
            connect(m_pHighlightTimer.get(), &QTimer::timeout, this, &TVipRenderInfo::onHighlightedTimerTimeout);
        }
        m_pHighlightTimer->start();
    }
    // Set before the signal, so listeners read the new state and highlight together.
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
