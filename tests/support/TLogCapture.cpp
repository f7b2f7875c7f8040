/*
 * Replaces Qt's message handler and gathers texts in lists shared by the whole process. Since
 * messages may come from any thread, one mutex guards the lists, and the getters return copies.
 * The handler does not pass messages on to the previous one.
 */
#include "TLogCapture.h"
#include <mutex>

namespace velmo::testsupport {
namespace {
std::mutex s_Mutex;
QStringList s_Messages;
QStringList s_Warnings;
QStringList s_Criticals;

void captureHandler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Messages.append(text);
    if (type == QtWarningMsg) {
        s_Warnings.append(text);
    } else if (type == QtCriticalMsg) {
        s_Criticals.append(text);
    }
}
} // namespace

TLogCapture::TLogCapture()
{
    // Starting a capture empties the shared lists, including what an enclosing capture had
    // gathered.
    std::lock_guard<std::mutex> lock(s_Mutex);
    s_Messages.clear();
    s_Warnings.clear();
    s_Criticals.clear();
    m_Previous = qInstallMessageHandler(captureHandler);
}

TLogCapture::~TLogCapture()
{
    // Captures must end in reverse order of their start for the right handler to return.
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

QStringList TLogCapture::criticals() const
{
    std::lock_guard<std::mutex> lock(s_Mutex);
    return s_Criticals;
}

} // namespace velmo::testsupport
