#pragma once
#include <QByteArray>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
namespace velmo::testsupport {

/// A throw-away client installation: `<tmp>` is the base folder, `<tmp>/bin` holds the
/// program, as the client's own layout expects.
class TTempBaseLayout
{
public:
    TTempBaseLayout();

    QDir baseDirectory() const { return QDir(m_Dir.path()); }
    QString basePath() const { return m_Dir.path(); }
    QString binPath() const { return m_Dir.path() + QStringLiteral("/bin"); }
    /// Path below the base folder.
    QString path(const QString &relative) const { return m_Dir.path() + QLatin1Char('/') + relative; }
    /// Writes a file below the base folder, creating its folders.
    QString writeFile(const QString &relative, const QByteArray &content) const;
    QByteArray readFile(const QString &relative) const;
    /// Writes conf/config.ini with every web address on a closed loopback port.
    void writeLoopbackConfig() const;

private:
    QTemporaryDir m_Dir;
};

} // namespace velmo::testsupport
