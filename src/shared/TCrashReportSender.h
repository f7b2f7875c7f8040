#pragma once
#include <memory>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
class QHttpMultiPart;
class QNetworkAccessManager;
class QNetworkReply;
namespace velmo::shared {
class TCrashReportData;

/// Uploads one crash dump with its crash data as multipart form data: first the dump as
/// "minidump.dmp", then one text part per crash-data key in key order. Fire and forget: a
/// failure is logged, nothing is retried.
class TCrashReportSender : public QObject
{
    Q_OBJECT
public:
    TCrashReportSender(const QString &dumpPath, std::shared_ptr<TCrashReportData> crashData);
    ~TCrashReportSender() override;

    void sendCrashReport(const QByteArray &dumpBytes, const QUrl &crashReportUrl);

private Q_SLOTS:
    void onCrashReportSendingFinished(QNetworkReply *pServerReply);

private:
    /// The form body for these dump bytes; the caller owns it.
    QHttpMultiPart *buildBody(const QByteArray &dumpBytes) const;

    QNetworkAccessManager *m_pNetworkAccessManager;
    QString m_DumpPath;
    std::shared_ptr<TCrashReportData> m_pCrashData;
};

} // namespace velmo::shared
