#pragma once
#include <memory>
#include <QDateTime>
#include <QStringList>
#include "gamewindow/base/TDialogControllerBase.h"
#include "reporting/TRuleViolationReason.h"
#include "reporting/TRuleViolationReportSubject.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::shared { class IClockService; }
namespace velmo::gamewindow {

/// Reports another character to the staff for its name, a chat statement or using a bot.
/// A new report is refused until the server confirmed the last one or 600 seconds passed.
class TReportViolationController : public TDialogControllerBase
{
    Q_OBJECT
    /// "name", "statement" or "bot".
    Q_PROPERTY(QString dialogType READ dialogType CONSTANT)
    /// The captions of the reasons the report type offers, in list order.
    Q_PROPERTY(QStringList ruleViolationReasons READ ruleViolationReasons CONSTANT)
    Q_PROPERTY(QString selectedReportReasonDescription READ selectedReportReasonDescription NOTIFY
                   selectedReportReasonChanged)
    Q_PROPERTY(QString selectedReportReasonName READ selectedReportReasonName NOTIFY selectedReportReasonChanged)
    Q_PROPERTY(QString reportedCharacterName READ reportedCharacterName CONSTANT)
    Q_PROPERTY(QString reportedStatement READ reportedStatement CONSTANT)

public:
    TReportViolationController(std::shared_ptr<shared::IClockService> pClock, QQmlEngine *engine,
                               QQuickItem *parentItem, QObject *parent = nullptr);

    void connectToGameSession(std::shared_ptr<game::IGameSession> session);
    /// Opens the dialog for the report actions 127, 128 and 129; ignores every other code.
    void handleGameAction(std::shared_ptr<input::IGameAction> pGameAction);
    /// A report type outside 0 to 2 raises std::invalid_argument "Invalid enumeration value".
    void showReportDialog(int ReportType, const reporting::TRuleViolationReportSubject &Subject);
    void createDialogItem() override;

    QString dialogType() const;
    QStringList ruleViolationReasons() const;
    QString selectedReportReasonDescription() const { return m_SelectedReason.m_Example; }
    QString selectedReportReasonName() const { return m_SelectedReason.m_Caption; }
    QString reportedCharacterName() const { return m_CharacterName; }
    QString reportedStatement() const { return m_Statement; }
    int getReportType() const { return m_ReportType; }
    int getSelectedReasonCode() const { return m_SelectedReason.m_ReasonCode; }

    /// Sends the report with the selected reason; refused (the dialog stays open) while no
    /// reason is selected.
    Q_INVOKABLE void submitReport(QString Comment, QString Translation);
    Q_INVOKABLE void cancelReport();
    /// An index outside the reason list changes nothing.
    Q_INVOKABLE void selectReportReason(int ModelIndex);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    void selectedReportReasonChanged();

private Q_SLOTS:
    void onRuleViolationReportConfirmedByServer();

private:
    void sendReport(const QString &Comment, const QString &Translation);
    void refuseTooSoon();

    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    int m_ReportType = 0;
    QString m_CharacterName;
    quint32 m_StatementId = 0;
    QString m_Statement;
    reporting::TRuleViolationReason m_SelectedReason;
    QDateTime m_LastReportTime;
};

} // namespace velmo::gamewindow
