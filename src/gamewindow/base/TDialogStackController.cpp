#include "gamewindow/base/TDialogStackController.h"
#include <algorithm>
#include "gamewindow/base/TDialogControllerBase.h"
#include "input/TEventFilterManager.h"
namespace velmo::gamewindow {

TDialogStackController::TDialogStackController(std::shared_ptr<input::TEventFilterManager> eventFilterManager)
    : m_pEventFilterManager(std::move(eventFilterManager))
{
}

void TDialogStackController::pushDialog(TDialogControllerBase *dialog)
{
    removeDialog(dialog);
    m_Dialogs.push_back(dialog);
    updateDialogVisibility();
}

void TDialogStackController::removeDialog(TDialogControllerBase *dialog)
{
    m_Dialogs.erase(std::remove(m_Dialogs.begin(), m_Dialogs.end(), dialog), m_Dialogs.end());
}

void TDialogStackController::updateDialogVisibility()
{
    if (m_pEventFilterManager) {
        // Also moves the keyboard focus: requestDialogFocus or releaseDialogFocus.
        m_pEventFilterManager->setDialogOpen(!m_Dialogs.empty());
    }
    // A copy: showing or hiding a view may run QML that opens or closes another dialog.
    const std::vector<TDialogControllerBase *> dialogs = m_Dialogs;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
        dialogs[i]->setDialogItemsVisible(i + 1 == dialogs.size());
    }
}

} // namespace velmo::gamewindow
