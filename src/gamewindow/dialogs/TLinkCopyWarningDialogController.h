#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
#include "gamewindow/base/TMessageDialogController.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::game {
class IGameSession;
}
namespace velmo::input {
class IGameAction;
}
namespace velmo::gamewindow {

/// Asks before a text that holds a link goes to the clipboard; only yes copies it. A second
/// request while the question is open replaces the text that yes would copy.
class TLinkCopyWarningDialogController : public QObject
{
    Q_OBJECT
public:
    TLinkCopyWarningDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    TMessageDialogController &getMessageDialog() { return m_MessageDialog; }
    QString getPendingText() const { return m_PendingText; }
    /// The question is about a text of the session that ends: it goes with it, unanswered.
    void connectToGameSession(const std::shared_ptr<game::IGameSession> &pSession);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void onButtonClicked(velmo::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);
    void onYesClicked();
    void onNoClicked();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    TMessageDialogController m_MessageDialog;
    QString m_PendingText;
};

} // namespace velmo::gamewindow
