#include "FirstInstanceTester.h"
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace velmo::shared {

const QString FirstInstanceTester::MarkerName = QStringLiteral("Velmo-52f3fb16-0d45-45d4-978a-149b5692b074");

FirstInstanceTester::FirstInstanceTester(const QString &folder)
{
    QString base = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    if (base.isEmpty()) {
        base = QDir::tempPath();
    }
    m_Path = QDir(base).filePath(MarkerName);
    const QByteArray native = QFile::encodeName(m_Path);
    m_Descriptor = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_Descriptor < 0) {
        throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(errno).toStdString());
    }
    // Every running client holds a shared lock; an exclusive one is only to be had when no
    // other client holds the marker.
    m_ExistedBefore = ::flock(m_Descriptor, LOCK_EX | LOCK_NB) != 0;
    ::flock(m_Descriptor, LOCK_SH);
}

FirstInstanceTester::~FirstInstanceTester()
{
    if (m_Descriptor >= 0) {
        ::close(m_Descriptor);
    }
}

} // namespace velmo::shared
