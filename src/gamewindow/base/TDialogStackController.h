#pragma once
#include <memory>
#include <vector>
namespace velmo::input { class TEventFilterManager; }
namespace velmo::gamewindow {
class TDialogControllerBase;

/// The process-wide stack of open dialogs: the top one is visible, those below wait hidden,
/// and while any is open the game's hotkeys rest and the chat input gives up the focus.
class TDialogStackController
{
public:
    explicit TDialogStackController(std::shared_ptr<input::TEventFilterManager> eventFilterManager);

    void pushDialog(TDialogControllerBase *dialog);
    void removeDialog(TDialogControllerBase *dialog);
    void updateDialogVisibility();
    const std::vector<TDialogControllerBase *> &getDialogs() const { return m_Dialogs; }

private:
    std::vector<TDialogControllerBase *> m_Dialogs;
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager;
};

} // namespace velmo::gamewindow
