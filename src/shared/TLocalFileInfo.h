#pragma once
#include <QString>
#include <QtGlobal>
namespace velmo::shared {

/// One file of a folder listing: its absolute path and size.
class TLocalFileInfo
{
public:
    TLocalFileInfo() = default;
    TLocalFileInfo(QString path, qint64 size) : m_Path(std::move(path)), m_Size(size) {}
    virtual ~TLocalFileInfo() = default;

    const QString &getPath() const { return m_Path; }
    /// Last path component.
    QString getFileName() const;
    qint64 getSize() const { return m_Size; }

private:
    QString m_Path;
    qint64 m_Size = 0;
};

} // namespace velmo::shared
