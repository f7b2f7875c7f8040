#pragma once
#include <functional>
#include <memory>
#include <QSize>
#include <vector>
#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QString>
#include "shared/TLocalFileInfo.h"
class QImage;
class QSettings;
namespace velmo::shared {
class TReadOnlyMemoryBlob;

/// The one place through which the client touches files and folders. Stateless; every
/// operation is virtual so a test double can stand in for the file system. Failures raise
/// std::runtime_error with the file's name and the device's error text.
class TFileSystemHelper
{
public:
    TFileSystemHelper() = default;
    virtual ~TFileSystemHelper() = default;

    /// A mapped file, or the unpacking variant for "*.lzma" (also when only "<path>.lzma" exists).
    virtual std::shared_ptr<TReadOnlyMemoryBlob> getReadOnlyMemoryBlob(const QString &path);
    virtual QByteArray readFile(const QString &path);
    /// As readFile, but a file that cannot be opened gives empty bytes.
    virtual QByteArray readFileIfReadable(const QString &path);
    /// Replaces the file whole, through a temporary file, so a failed write leaves the old one.
    virtual void writeFile(const QString &path, const QByteArray &data);
    /// Best effort: errors are not reported.
    virtual void writeTextFile(const QString &path, const QString &text);
    /// Creates the file when missing; false when it could not be opened or written whole.
    virtual bool appendTextFile(const QString &path, const QString &text);
    virtual bool deleteFile(const QString &path);
    /// False when the source is missing or the target exists or cannot be written.
    virtual bool copyFile(const QString &from, const QString &to);
    /// Creates the folder with all missing parents; throws std::runtime_error "Failed to create
    /// folder <path>" when it cannot.
    virtual QDir createDirectory(const QString &path);
    virtual void forEachFile(const QString &folder, const std::function<void(const TLocalFileInfo &)> &callback);
    /// The folder's files (no sub-folders), unsorted.
    virtual std::vector<TLocalFileInfo> listDirectory(const QString &folder);
    virtual bool fileExists(const QString &path);
    virtual bool directoryExists(const QString &path);
    /// Components joined with native separators; components are not cleaned.
    virtual QString joinPath(const std::vector<QString> &components);
    virtual QDir createSubdirectory(const QString &folder, const QString &name);
    virtual std::shared_ptr<QSettings> getSettings(const QString &iniPath);
    /// A missing or empty file gives a null document and no error; a syntax error is logged,
    /// sets the flag and gives a null document.
    virtual QJsonDocument readJsonFileAsQJsonDocument(const QString &path, bool &error) const;
    /// Empty when the file is missing or does not decode, or (with a valid maximum size) when its
    /// header announces a larger picture, which is then not decoded at all.
    virtual std::shared_ptr<QImage> loadImage(const QString &path, const char *format,
                                              const QSize &maximumSize = QSize());
    virtual void saveImage(const QImage &image, const QString &path, const char *format);

private:
    QByteArray readFileImpl(const QString &path, bool emptyWhenUnopenable) const;
};

} // namespace velmo::shared
