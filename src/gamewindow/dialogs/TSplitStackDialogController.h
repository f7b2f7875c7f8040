#pragma once
#include <memory>
#include <QtGlobal>
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game {
class IGameSession;
}
namespace velmo::input {
class IGameAction;
class TGameActionMoveObject;
} // namespace velmo::input
namespace velmo::gamewindow {

/// Asks how many pieces of a dropped stack to move. The confirmed amount goes into the move,
/// which is then published; cancelling publishes nothing. A new request while the dialog is
/// open takes the place of the old one in the same view.
class TSplitStackDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    TSplitStackDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TSplitStackDialogController() override;

    void closeDialog() override;
    void createDialogItem() override;
    /// Keeps the session for the preview and closes the dialog: a move of the old session must
    /// not reach the new one.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    /// The move waiting for the player's choice; empty while the dialog is closed.
    std::shared_ptr<input::TGameActionMoveObject> getMoveObjectGameAction() const { return m_pMoveObjectGameAction; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

public Q_SLOTS:
    void onShowSplitStackDialog(std::shared_ptr<velmo::input::TGameActionMoveObject> pMoveObjectGameAction);
    /// Opens the dialog for the action that asks for a split; ignores every other action.
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onSplitStackValueChanged(int NewValue);
    void onSplitStackConfirmed(int Value);
    void onSplitStackCanceled();

private:
    /// The view's slider should keep to this already; a value from outside it would move no
    /// piece at all or, cut to 8 bits, some other number of pieces.
    int boundedCount(int Value) const;
    void updatePreview(int Amount);

    shared::RUrConnectionManager m_ViewConnections;
    std::shared_ptr<input::TGameActionMoveObject> m_pMoveObjectGameAction;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    quint8 m_StackCount = 0;
};

} // namespace velmo::gamewindow
