/*
 * Wraps Qt's file, folder, image, JSON and settings classes behind one set of calls. Whole-file
 * reads meet in readFileImpl(), whose flag decides whether a file that cannot be opened throws or
 * gives empty bytes; JSON and image loading take the lenient way. saveImage() passes its bytes to
 * writeFile(), which replaces the target in one step. Errors of the device are turned into
 * exceptions by checkDevice() and raiseIoError(), while copying and the two text writers do not
 * throw for them.
 */
#include "TFileSystemHelper.h"
#include <stdexcept>
#include <QBuffer>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "shared/TReadOnlyMemoryBlob.h"

namespace velmo::shared {
namespace {

const QString s_CompressedSuffix = QStringLiteral(".lzma");

[[noreturn]] void raiseIoError(const QString &fileName, const QString &reason)
{
    // Some of Qt's reasons name the file themselves ("Existing file ... is not writable").
    if (reason.contains(fileName)) {
        throw std::runtime_error(reason.toStdString());
    }
    throw std::runtime_error(("I/O error on file " + fileName + ": " + reason).toStdString());
}

// Qt's file calls keep a failure in the device's error state instead of throwing, so this is
// called after a step and before its result is relied on.
void checkDevice(const QFileDevice &device)
{
    if (device.error() != QFileDevice::NoError) {
        raiseIoError(device.fileName(), device.errorString());
    }
}

} // namespace

std::shared_ptr<TReadOnlyMemoryBlob> TFileSystemHelper::getReadOnlyMemoryBlob(const QString &path)
{
    // An exact match wins over a compressed sibling: "a.bin" is taken if it exists, otherwise
    // "a.bin.lzma". The suffix test is case-sensitive, so "a.LZMA" is opened as a plain file.
    if (fileExists(path)) {
        if (path.endsWith(s_CompressedSuffix, Qt::CaseSensitive)) {
            return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(path);
        }
        return std::make_shared<TReadOnlyMemoryBlob>(path);
    }
    const QString compressedPath = path + s_CompressedSuffix;
    if (fileExists(compressedPath)) {
        return std::make_shared<TLZMACompressedReadOnlyMemoryBlob>(compressedPath);
    }
    return std::make_shared<TReadOnlyMemoryBlob>(path); // raises the I/O error of the missing file
}

QByteArray TFileSystemHelper::readFileImpl(const QString &path, bool emptyWhenUnopenable) const
{
    QFile file(path);
    // Only OpenError becomes empty bytes. Other open errors, and errors while reading or closing,
    // still throw, so a half-read file does not pass for an empty one.
    if (!file.open(QIODevice::ReadOnly) && emptyWhenUnopenable && file.error() == QFileDevice::OpenError) {
        return {};
    }
    checkDevice(file);
    const QByteArray data = file.readAll();
    checkDevice(file);
    file.close();
    checkDevice(file);
    return data;
}

QByteArray TFileSystemHelper::readFile(const QString &path)
{
    return readFileImpl(path, false);
}

QByteArray TFileSystemHelper::readFileIfReadable(const QString &path)
{
    return readFileImpl(path, true);
}

void TFileSystemHelper::writeFile(const QString &path, const QByteArray &data)
{
    // Written beside the target and renamed over it: a crash or a full disk mid-write must
    // not leave a truncated options or marker file behind.
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    checkDevice(file);
    // Throwing before commit() makes QSaveFile discard its temporary file, which leaves the old
    // target untouched. The second raise covers a short write for which the device reports no
    // error.
    if (file.write(data) != data.size()) {
        checkDevice(file);
        raiseIoError(file.fileName(), QStringLiteral("Could not write all data to disk."));
    }
    if (!file.commit()) {
        checkDevice(file);
        raiseIoError(file.fileName(), file.errorString());
    }
}

void TFileSystemHelper::writeTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        // The temporary stream flushes in its destructor at the end of this statement, while the
        // file is still open.
        QTextStream(&file) << text;
    }
}

bool TFileSystemHelper::appendTextFile(const QString &path, const QString &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        return false;
    }
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    // The order matters: stream.flush() has handed the text to QFile, file.flush() then pushes
    // QFile's buffer to the system, and only after that can error() show a failed write.
    return stream.status() == QTextStream::Ok && file.flush() && file.error() == QFileDevice::NoError;
}

bool TFileSystemHelper::deleteFile(const QString &path)
{
    // QFile::remove() also fails for a file that is not there, so deleting a missing file throws.
    // If the call returns, the result is true.
    if (!QFile::remove(path)) {
        throw std::runtime_error(("Failed to delete file " + path).toStdString());
    }
    return true;
}

bool TFileSystemHelper::copyFile(const QString &from, const QString &to)
{
    return QFile::copy(from, to);
}

QDir TFileSystemHelper::createDirectory(const QString &path)
{
    QDir dir(path);
    // mkpath(".") creates the folder itself along with its parents and also succeeds when it
    // already exists.
    if (!dir.mkpath(QStringLiteral("."))) {
        // Named, so that a start-up ended by a read-only base folder says which one to mend.
        throw std::runtime_error(("Failed to create folder " + QDir::toNativeSeparators(dir.absolutePath())).toStdString());
    }
    dir.refresh();
    return dir;
}

void TFileSystemHelper::forEachFile(const QString &folder, const std::function<void(const TLocalFileInfo &)> &callback)
{
    // The listing is complete before the first callback runs, so a callback may delete or add
    // files without disturbing the loop.
    for (const TLocalFileInfo &info : listDirectory(folder)) {
        callback(info);
    }
}

std::vector<TLocalFileInfo> TFileSystemHelper::listDirectory(const QString &folder)
{
    std::vector<TLocalFileInfo> result;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System, QDir::Unsorted);
    result.reserve(static_cast<size_t>(entries.size()));
    for (const QFileInfo &entry : entries) {
        result.emplace_back(entry.absoluteFilePath(), entry.size());
    }
    return result;
}

bool TFileSystemHelper::fileExists(const QString &path)
{
    // Also true for a folder, because QFileInfo::exists() does not look at the type.
    return QFileInfo::exists(path);
}

bool TFileSystemHelper::directoryExists(const QString &path)
{
    return QDir(path).exists();
}

QString TFileSystemHelper::joinPath(const std::vector<QString> &components)
{
    QString joined;
    for (const QString &component : components) {
        // Each component gets a leading slash and mid(1) drops the first one: "a", "b" becomes
        // "/a/b" and then "a/b". An absolute first component keeps its own slash, and an empty
        // list gives an empty path.
        joined += QLatin1Char('/') + component;
    }
    return QDir::toNativeSeparators(joined.mid(1));
}

QDir TFileSystemHelper::createSubdirectory(const QString &folder, const QString &name)
{
    if (!directoryExists(folder)) {
        throw std::runtime_error("Directory doesn't exist");
    }
    QDir dir(folder);
    // mkdir() runs only when cd() finds no such subfolder; the second cd() then enters the new
    // one, so the result points at the subfolder either way. Unlike createDirectory(), this needs
    // the parent to exist.
    if (!dir.cd(name) && !(dir.mkdir(name) && dir.cd(name))) {
        throw std::runtime_error("Failed to create subdirectory.");
    }
    return dir;
}

std::shared_ptr<QSettings> TFileSystemHelper::getSettings(const QString &iniPath)
{
    return std::make_shared<QSettings>(iniPath, QSettings::IniFormat);
}

QJsonDocument TFileSystemHelper::readJsonFileAsQJsonDocument(const QString &path, bool &error) const
{
    // Calls readFileImpl() directly, so overriding readFileIfReadable() does not change what is
    // parsed here, whereas loadImage() does go through the override.
    const QByteArray bytes = readFileImpl(path, true);
    QJsonParseError parseError{};
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    // Qt reports empty input as a parse error too; the isEmpty() test keeps a missing or empty
    // file from counting as damaged.
    if (!bytes.isEmpty() && parseError.error != QJsonParseError::NoError) {
        qWarning() << "Json parse error in file" << path << ": " << parseError.errorString() << "at offset"
                   << parseError.offset;
        error = true;
        return {};
    }
    error = false;
    return document;
}

std::shared_ptr<QImage> TFileSystemHelper::loadImage(const QString &path, const char *format, const QSize &maximumSize)
{
    QByteArray bytes = readFileIfReadable(path);
    if (bytes.isEmpty()) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A damaged header can announce a picture of gigabytes; it is refused before any pixel
    // memory is taken for it.
    const QSize size = reader.size();
    // An invalid maximumSize, the default, switches the limit off. Either side alone is enough to
    // refuse: with 4096 x 4096 allowed, 5000 x 10 is rejected for its width.
    if (maximumSize.isValid() && (size.width() > maximumSize.width() || size.height() > maximumSize.height())) {
        qWarning().noquote() << "Ignoring image" << path << "of" << size.width() << "x" << size.height()
                             << "pixels: larger than" << maximumSize.width() << "x" << maximumSize.height();
        return {};
    }
    auto image = std::make_shared<QImage>(reader.read());
    if (image->isNull()) {
        return {};
    }
    return image;
}

void TFileSystemHelper::saveImage(const QImage &image, const QString &path, const char *format)
{
    // Encoded in memory first, so that the file itself is replaced through writeFile() and its
    // temporary file.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    writeFile(path, bytes);
}

} // namespace velmo::shared
