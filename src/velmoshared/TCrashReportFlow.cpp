/*
 * Carries one crash dump from discovery to the user's answer. offerPendingCrashReport has to run
 * first: it stores the sender and the dump path that onSendCrashReportRequested works with. A null
 * path means that nothing is pending, and exceptions derived from std::exception end as a warning
 * in either step.
 */
#include "TCrashReportFlow.h"
#include <exception>
#include <QDebug>
#include "shared/TCrashReportData.h"
#include "shared/TCrashReportSender.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

namespace velmo::shared {

TCrashReportFlow::TCrashReportFlow(std::shared_ptr<TVelmoFileSystemHelper> fileSystemHelper, QUrl crashReportUrl,
                                   QObject *parent)
    : QObject(parent), m_pFileSystemHelper(std::move(fileSystemHelper)), m_CrashReportUrl(std::move(crashReportUrl))
{
}

TCrashReportFlow::~TCrashReportFlow() = default;

bool TCrashReportFlow::offerPendingCrashReport()
{
    try {
        const QString dumpPath = m_pFileSystemHelper->getCrashdumpFilePath();
        if (dumpPath.isNull()) {
            return false;
        }
        auto crashData = std::make_shared<TCrashReportData>(m_pFileSystemHelper->readCrashMetadata(dumpPath));
        m_pSender = std::make_unique<TCrashReportSender>(dumpPath, crashData);
        // Sender and path are both set before the signal, because a directly connected receiver
        // may answer while it is still being emitted.
        m_PendingDumpPath = dumpPath;
        Q_EMIT crashReportOffered(crashData);
        return true;
    } catch (const std::exception &error) {
        qWarning() << "Could not offer the crash report:" << error.what();
        return false;
    }
}

void TCrashReportFlow::onSendCrashReportRequested(bool sendReport)
{
    if (m_PendingDumpPath.isNull()) {
        return;
    }
    try {
        if (sendReport) {
            const QByteArray dumpBytes = m_pFileSystemHelper->readFileIfReadable(m_PendingDumpPath);
            // An unreadable or empty dump is not sent, yet it is still deleted below.
            if (dumpBytes.isEmpty()) {
                qWarning() << "Crash report not sent, the dump could not be read:" << m_PendingDumpPath;
            } else {
                m_pSender->sendCrashReport(dumpBytes, m_CrashReportUrl);
            }
        }
        // Cleared before the deletion, so a second answer does nothing even if deleting throws. If
        // the upload throws, the path and the dumps both stay.
        m_PendingDumpPath.clear();
        m_pFileSystemHelper->deleteCrashdumps();
    } catch (const std::exception &error) {
        qWarning() << "Crash report handling failed:" << error.what();
    }
}

} // namespace velmo::shared
