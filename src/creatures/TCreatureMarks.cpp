/*
 * Decides which of a creature's three frames show and collects their colours. Each frame needs the
 * general switch and its own state, the PvP frame a second switch as well.
 */
#include "TCreatureMarks.h"
#include "velmoshared/ClientColors.h"
#include "creatures/CreatureMarkSettings.h"

namespace velmo::creatures {

bool TCreatureMarks::isMarkFrameVisible() const
{
    return instances::ShowFrames && m_FrameColor.alpha() > 0;
}

bool TCreatureMarks::isPvpFrameVisible() const
{
    return instances::ShowFrames && instances::ShowFramesPvp && m_MarkColor.alpha() > 0;
}

bool TCreatureMarks::isTimedMarkShown() const
{
    // Goes by the flag that TCreature::updateAnimation() keeps up to date, not by the colour's
    // alpha.
    return instances::ShowFrames && m_TimedMarkVisible;
}

QList<QColor> TCreatureMarks::collectFrameColors(bool skipHighlight) const
{
    QList<QColor> colors;
    // The highlight is recognised by its colour alone, so a frame of another colour stays in the
    // list.
    if (isMarkFrameVisible() && !(skipHighlight && m_FrameColor == shared::colors::FrameHighlight)) {
        colors.append(m_FrameColor);
    }
    if (isPvpFrameVisible()) {
        colors.append(m_MarkColor);
    }
    if (isTimedMarkShown()) {
        colors.append(m_TimedMarkColor);
    }
    return colors;
}

QList<QColor> TCreatureMarks::getFrameColorsExceptHighlight() const
{
    // While the mouse highlight is switched on, the map draws that frame by its own means.
    return collectFrameColors(instances::HighlightMouseTarget);
}

} // namespace velmo::creatures
