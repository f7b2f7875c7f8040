#pragma once
#include <memory>
#include <QList>
#include <QObject>
#include "gamewindow/base/TDialogControllerBase.h"
#include "questlog/TQuestLine.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// The quest log dialog: opening it asks the server for the quest log, choosing a quest line
/// asks for its parts. Shows the quest lines and the chosen line's parts sorted by name.
class TQuestLogController : public TDialogControllerBase
{
    Q_OBJECT
    /// TQmlQuestLine objects, owned by the controller.
    Q_PROPERTY(QList<QObject *> questLines READ questLines NOTIFY questLinesChanged)
    /// TQmlQuestLinePart objects of the selected quest line, owned by the controller.
    Q_PROPERTY(QList<QObject *> selectedQuestLineParts READ selectedQuestLineParts NOTIFY selectedQuestLinePartsChanged)
public:
    TQuestLogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TQuestLogController() override;

    void createDialogItem() override;

    /// Closes the dialog and forgets what the previous session showed; an empty session is allowed.
    void connectToGameSession(std::shared_ptr<game::IGameSession> session);
    /// Opens the dialog on the "show quest log" action; every other action is ignored.
    void handleGameAction(std::shared_ptr<input::IGameAction> pGameAction);

    QList<QObject *> questLines() const { return m_QuestLines; }
    QList<QObject *> selectedQuestLineParts() const { return m_SelectedQuestLineParts; }
    int selectedQuestLineId() const { return m_SelectedQuestLineId; }

    Q_INVOKABLE void closeButtonPressed();
    /// Empties the parts shown at once and asks the server for the quest line's parts.
    Q_INVOKABLE void questLineDetailsRequest(int QuestLineID);

public Q_SLOTS:
    /// Opens the dialog with an empty list and asks the server for the quest log.
    void showDialog();

Q_SIGNALS:
    void questLinesChanged();
    void selectedQuestLinePartsChanged();

private Q_SLOTS:
    void onQuestLinesChanged();
    void onQuestLinePartsChanged(velmo::questlog::TQuestLine UpdatedQuestLine);

private:
    void requestQuestLog();
    void clearQuestLines();
    void clearSelectedQuestLineParts();

    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    int m_SelectedQuestLineId = 0;
    QList<QObject *> m_QuestLines;
    QList<QObject *> m_SelectedQuestLineParts;
};

} // namespace velmo::gamewindow
