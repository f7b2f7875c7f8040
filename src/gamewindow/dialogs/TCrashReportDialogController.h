#pragma once
#include <memory>
#include <QString>
#include "gamewindow/base/TDialogControllerBase.h"
#include "shared/TCrashReportData.h"
namespace velmo::gamewindow {

/// Asks whether the report of an earlier crash may be sent, showing what it carries and
/// taking a comment of the user's. The answer goes out through requestSendCrashReport.
class TCrashReportDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString submittedInformation READ getSubmittedInformation CONSTANT)
public:
    /// The entry that carries the user's comment.
    static constexpr const char *CommentKey = "Comment";

    TCrashReportDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);

    void createDialogItem() override;
    /// One "key: value" line per entry, in key order.
    QString getSubmittedInformation() const;

    Q_INVOKABLE void closeButtonClicked();
    Q_INVOKABLE void sendButtonClicked(QString PlayerComment);

public Q_SLOTS:
    void showDialog(std::shared_ptr<velmo::shared::TCrashReportData> CrashReportData);

Q_SIGNALS:
    void requestSendCrashReport(bool SendReport);

private:
    std::shared_ptr<shared::TCrashReportData> m_pCrashReportData;
};

} // namespace velmo::gamewindow
