#pragma once
#include <memory>
#include <QStringList>
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/RUrConnectionManager.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::gamewindow {

/// Reports a bug: a map problem at a field, a typo in a text, a technical problem or anything
/// else. Refuses to open while the server has not allowed bug reports.
class TBugReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    /// The position of the dialog's category in the classification list.
    Q_PROPERTY(int preselectedClassificationIndex READ preselectedClassificationIndex CONSTANT)
    Q_PROPERTY(QStringList classifications READ classifications CONSTANT)

public:
    TBugReportDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void connectToGameSession(std::shared_ptr<game::IGameSession> session);
    /// Opens the dialog for the actions 141, 142 and 143; ignores every other code.
    void handleGameAction(std::shared_ptr<input::IGameAction> pGameAction);
    void createDialogItem() override;

    int preselectedClassificationIndex() const;
    QStringList classifications() const;
    int getCategory() const { return m_Category; }
    bool canReportBugs() const { return m_CanReportBugs; }

    Q_INVOKABLE void requestClose();
    /// An index outside the classification list reports "other".
    Q_INVOKABLE void requestSendBugReport(int ClassificationIndex, QString Comment);

public Q_SLOTS:
    void showReportOtherDialog();
    void showReportMapBugDialog(velmo::worldmap::TWorldMapCoordinate ReportedCoordinate);
    void showReportTypoDialog(QString SpeakerName, QString Text);
    void closeDialog() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

protected Q_SLOTS:
    void onCanReportBugsSettingReceived(bool CanReportBugs);

private:
    void openDialog();
    void sendBugReport(int ClassificationIndex, const QString &Comment);
    worldmap::TWorldMapCoordinate reportCoordinate() const;

    std::shared_ptr<game::IGameSession> m_pGameSession;
    int m_Category;
    worldmap::TWorldMapCoordinate m_Coordinate;
    QString m_TypoSpeakerName;
    QString m_TypoText;
    shared::RUrConnectionManager m_SessionConnections;
    bool m_CanReportBugs = false;
};

} // namespace velmo::gamewindow
