#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include <QUrl>
namespace velmo::shared {
class TCrashReportData;
class TCrashReportSender;
class TVelmoFileSystemHelper;

/// Offers the crash dump left by an earlier run: finds it, reads its crash data and asks
/// for consent through crashReportOffered; on the answer it uploads the dump or not, and
/// deletes every dump either way. Only the first dump by name is offered.
class TCrashReportFlow : public QObject
{
    Q_OBJECT
public:
    TCrashReportFlow(std::shared_ptr<TVelmoFileSystemHelper> fileSystemHelper, QUrl crashReportUrl,
                     QObject *parent = nullptr);
    ~TCrashReportFlow() override;

    /// True when a dump was found and offered.
    bool offerPendingCrashReport();

Q_SIGNALS:
    /// The user is to be asked; the answer goes to onSendCrashReportRequested.
    void crashReportOffered(std::shared_ptr<velmo::shared::TCrashReportData> crashData);

public Q_SLOTS:
    void onSendCrashReportRequested(bool sendReport);

private:
    std::shared_ptr<TVelmoFileSystemHelper> m_pFileSystemHelper;
    QUrl m_CrashReportUrl;
    QString m_PendingDumpPath;
    std::unique_ptr<TCrashReportSender> m_pSender;
};

} // namespace velmo::shared
