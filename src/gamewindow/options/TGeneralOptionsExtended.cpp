/*
 * Answers which general options may be changed, from a session and a premium storage that can each
 * be null, and announces changes through settingsChanged(). The inline setters for those two
 * pointers emit nothing, so their caller has to emit the signal for the view to read the answers
 * again.
 */
#include "TGeneralOptionsExtended.h"
#include "game/IGameSession.h"
#include "game/TPremiumTimeStorage.h"

namespace velmo::gamewindow {

TGeneralOptionsExtended::TGeneralOptionsExtended(QObject *parent) : config::TGeneralOptions(parent) {}

TGeneralOptionsExtended::~TGeneralOptionsExtended() = default;

bool TGeneralOptionsExtended::canChangePvPFrameSetting() const
{
    return !m_pGameSession || m_pGameSession->canChangePvPFrameSetting();
}

bool TGeneralOptionsExtended::canChangeShowPremiumPanel() const
{
    return m_pGameSession && premiumPanelMayBeSwitched();
}

bool TGeneralOptionsExtended::premiumPanelMayBeSwitched() const
{
    // A free account that never had premium keeps the panel: it is where premium is offered.
    return !m_pPremiumTimeStorage || m_pPremiumTimeStorage->hasPremiumData();
}

void TGeneralOptionsExtended::setDesiredIsPremiumPanelVisibleIfAllowed(bool Visible)
{
    // Checked again here because a view can write the property whatever
    // canChangeShowPremiumPanel() reports.
    if (!premiumPanelMayBeSwitched() || Visible == desiredIsPremiumPanelVisible()) {
        return;
    }
    setDesiredIsPremiumPanelVisible(Visible); // emits changed()
    Q_EMIT settingsChanged();
}

void TGeneralOptionsExtended::setIsPremiumPanelVisible(bool Visible)
{
    if (m_IsPremiumPanelVisible != Visible) {
        m_IsPremiumPanelVisible = Visible;
        Q_EMIT settingsChanged();
    }
}

} // namespace velmo::gamewindow
