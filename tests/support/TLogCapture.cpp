#include "TLogCapture.h"
#include <mutex>

namespace velmo::testsupport {
namespace {
std::mutex s_Mutex;
QStringList s_Messages;
QStringList s_Warnings;

void captureHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Messages.append(text);
    if (type == QtWarningMsg) {
        s_Warnings.append(text);
    }
}
} // namespace

TLogCapture::TLogCapture()
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Messages.clear();
    s_Warnings.clear();
    m_Previous = qInstallMessageHandler(captureHandler);
}

TLogCapture::~TLogCapture()
{
    qInstallMessageHandler(m_Previous);
}

QStringList TLogCapture::warnings() const
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Warnings;
}

QStringList TLogCapture::messages() const
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Messages;
}

} // namespace velmo::testsupport
