/*
 * Fills and reads a temporary folder laid out like an installation, with paths taken relative to
 * it; the loopback config goes through the same writeFile as the tests' own files.
 */
#include "TTempBaseLayout.h"
#include "LoopbackConfig.h"
#include <QFile>
#include <QFileInfo>

namespace velmo::testsupport {

TTempBaseLayout::TTempBaseLayout()
{
    QDir(m_Dir.path()).mkpath(QStringLiteral("bin"));
}

QString TTempBaseLayout::writeFile(const QString &relative, const QByteArray &content) const
{
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile file(full);
    // A short write counts as a failure too, and qFatal ends the program instead of returning.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size()) {
        qFatal("TTempBaseLayout: cannot write %s", qPrintable(full));
    }
    return full;
}

QByteArray TTempBaseLayout::readFile(const QString &relative) const
{
    QFile file(path(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TTempBaseLayout::writeLoopbackConfig() const
{
    writeFile(QStringLiteral("conf/config.ini"), loopbackConfigIni());
}

} // namespace velmo::testsupport
