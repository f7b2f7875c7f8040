#include "TLocalWorldSessionKeyFile.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QFile>

namespace velmo::tools {
namespace {

/// Why the world does not use what lies at the path, or an empty text when it may.
QString refusal(const QString &path, const struct stat &status)
{
    if (S_ISLNK(status.st_mode)) {
        return QStringLiteral("%1 is a symbolic link; the session key is kept only in a plain file of your own")
            .arg(path);
    }
    if (!S_ISREG(status.st_mode)) {
        return QStringLiteral("%1 is not a plain file").arg(path);
    }
    if (status.st_uid != geteuid()) {
        return QStringLiteral("%1 belongs to another user; the session key is kept only in a file of your own")
            .arg(path);
    }
    return {};
}

QString systemError(const QString &what, const QString &path)
{
    return QStringLiteral("cannot %1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

std::optional<QByteArray> TLocalWorldSessionKeyFile::read(const QString &path, QString &error)
{
    const QByteArray name = QFile::encodeName(path);
    // Opened without following a link (and without waiting on a pipe), and judged by what was
    // opened: nothing can be swapped in between the check and the read.
    const int file = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status = {};
    if (file < 0) {
        if (errno == ENOENT) {
            return QByteArray();
        }
        const bool looked = ::lstat(name.constData(), &status) == 0;
        error = looked ? refusal(path, status) : QString();
        if (error.isEmpty()) {
            error = systemError(QStringLiteral("read"), path);
        }
        return std::nullopt;
    }
    error = ::fstat(file, &status) == 0 ? refusal(path, status) : systemError(QStringLiteral("read"), path);
    QByteArray key;
    ssize_t count = 0;
    // A key is a few bytes; more is not a key file of this world.
    char buffer[256];
    while (error.isEmpty() && key.size() < 4096 && (count = ::read(file, buffer, sizeof buffer)) > 0) {
        key.append(buffer, static_cast<int>(count));
    }
    if (count < 0) {
        error = systemError(QStringLiteral("read"), path);
    }
    ::close(file);
    return error.isEmpty() ? std::optional<QByteArray>(key.trimmed()) : std::nullopt;
}

bool TLocalWorldSessionKeyFile::write(const QString &path, const QByteArray &key, QString &error)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status = {};
    if (::lstat(name.constData(), &status) == 0) {
        error = refusal(path, status);
        if (!error.isEmpty()) {
            return false;
        }
    } else if (errno != ENOENT) {
        error = systemError(QStringLiteral("look at"), path);
        return false;
    }
    // A new file beside it, created readable by the owner alone (mkostemp's mode 0600, which no
    // umask widens), then renamed over the path: a rename replaces a link put there meanwhile rather
    // than writing where it points.
    QByteArray temporary = name + ".XXXXXX";
    const int file = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (file < 0) {
        error = systemError(QStringLiteral("create a file beside"), path);
        return false;
    }
    bool written = true;
    for (int done = 0; written && done < key.size();) {
        const ssize_t count = ::write(file, key.constData() + done, static_cast<size_t>(key.size() - done));
        written = count > 0;
        done += written ? static_cast<int>(count) : 0;
    }
    written = ::close(file) == 0 && written;
    if (!written || ::rename(temporary.constData(), name.constData()) != 0) {
        error = systemError(QStringLiteral("write"), path);
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

} // namespace velmo::tools
