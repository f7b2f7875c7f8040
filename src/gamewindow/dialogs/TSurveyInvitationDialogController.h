#pragma once
#include <memory>
#include <QString>
#include "authentication/TSurveyInformation.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "input/actions/IGameAction.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::gamewindow {

/// Invites the user to the survey of the login answer. What the user answered is kept with the
/// survey's id in the client options: 0 not answered yet, 1 to be asked later, 2 answered.
/// "Ask later" is offered only while the survey has not been answered at all.
class TSurveyInvitationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString invitationText READ getInvitationText NOTIFY contentChanged)
    Q_PROPERTY(QString dateString READ getDateString NOTIFY contentChanged)
    Q_PROPERTY(bool showAskLater READ getShowAskLater NOTIFY contentChanged)
public:
    enum ESurveyStatus
    {
        SurveyNotAnswered = 0,
        SurveyAskLater = 1,
        SurveyAnswered = 2,
    };

    TSurveyInvitationDialogController(std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine *engine,
                                      QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    void setSurveyInvitation(const authentication::TSurveyInformation &survey);
    void showDialog();
    /// Keeps the status with the survey id the options hold.
    void storeSurveyAnswer(int status);

    QString getInvitationText() const { return m_InvitationText; }
    QString getDateString() const;
    bool getShowAskLater() const { return m_ShowAskLater; }

public Q_SLOTS:
    void onYesClicked();
    void onNoClicked();
    void onAskLaterClicked();

Q_SIGNALS:
    void contentChanged();
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void dialogClosed();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    quint32 m_SurveyId = 0;
    QString m_InvitationText;
    QString m_SurveyUrl;
    qint64 m_Date = 0;
    bool m_ShowAskLater = false;
};

} // namespace velmo::gamewindow
