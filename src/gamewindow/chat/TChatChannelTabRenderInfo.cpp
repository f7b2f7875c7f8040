/*
 * Moves a tab's highlight between its four states and times the flash. setHighlight decides
 * whether a requested state is allowed, and the single-shot timer feeds HighlightUpdated back into
 * it when the flash runs out.
 */
#include "TChatChannelTabRenderInfo.h"
#include "chat/TChatChannelIdentifierBase.h"

namespace velmo::gamewindow {

TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
    m_FlashTimer.setInterval(FlashDurationMilliseconds);
    m_FlashTimer.setSingleShot(true);
    connect(&m_FlashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

TChatChannelTabRenderInfo::~TChatChannelTabRenderInfo() = default;

void TChatChannelTabRenderInfo::setHighlight(int NewHighlight)
{
    int highlight = m_Highlight;
    if (NewHighlight == HighlightCurrent) {
        highlight = HighlightCurrent;
    } else if (m_Highlight == HighlightCurrent) {
        if (NewHighlight == HighlightNone) {
            highlight = HighlightNone;
        }
    } else if (NewHighlight == HighlightFlashing || NewHighlight == HighlightUpdated) {
        highlight = NewHighlight;
    }
    if (highlight != m_Highlight) {
        m_Highlight = highlight;
        m_FlashTimer.stop();
        Q_EMIT tabHighlightChanged(m_pIdentifier);
    }
    // Every new line keeps a background tab flashing for another second.
    if (NewHighlight == HighlightFlashing) {
        // The request starts the timer, not the resulting state, so it runs on the current tab
        // too; the HighlightUpdated that follows is refused there, and leaving HighlightCurrent
        // stops the timer.
        m_FlashTimer.start();
    }
}

void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    setHighlight(HighlightUpdated);
}

} // namespace velmo::gamewindow
