#pragma once
#include <memory>
#include <QStringList>
#include "game/TServerModalDialogData.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game {
class IGameSession;
}
namespace velmo::gamewindow {

/// Shows a dialog that the server defined and answers it with the server's ids of the button
/// and the choice that the player took. A new server dialog replaces the shown one unanswered.
class TServerModalDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString dialogTitle READ getDialogTitle CONSTANT)
    Q_PROPERTY(QString dialogText READ getDialogText CONSTANT)
    Q_PROPERTY(QStringList selectionList READ getSelectionList CONSTANT)
    Q_PROPERTY(QStringList answerButtons READ getAnswerButtons CONSTANT)
    Q_PROPERTY(int defaultEnterButtonIndex READ getDefaultEnterButtonIndex CONSTANT)
    Q_PROPERTY(int defaultEscapeButtonIndex READ getDefaultEscapeButtonIndex CONSTANT)
public:
    /// Sent for a button or choice that does not exist, such as the choice of a dialog
    /// without choices.
    static constexpr quint32 NoSelection = 255;

    TServerModalDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    /// A logout closes any but a persistent dialog; a session that directly replaces the old
    /// one leaves every dialog open. A dialog is answered only to the session that sent it;
    /// after that session it just closes.
    void connectToGameSession(std::shared_ptr<game::IGameSession> session);
    void createDialogItem() override;

    QString getDialogTitle() const { return m_ModalDialogData.m_Title; }
    QString getDialogText() const { return m_ModalDialogData.m_Text; }
    QStringList getSelectionList() const;
    QStringList getAnswerButtons() const;
    /// The server's default button for Return (and Escape), as sent: the view answers with it as
    /// a position in answerButtons.
    int getDefaultEnterButtonIndex() const;
    int getDefaultEscapeButtonIndex() const;

    /// Indexes are positions in answerButtons and selectionList; out of range answers 255.
    Q_INVOKABLE void answerButtonClicked(int ButtonIndex, int SelectionIndex);

public Q_SLOTS:
    void showDialog(velmo::game::TServerModalDialogData ModalDialogData);

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    game::TServerModalDialogData m_ModalDialogData;
    /// The session that sent the shown dialog; its answer goes nowhere else.
    std::weak_ptr<game::IGameSession> m_pDialogSession;
};

} // namespace velmo::gamewindow
