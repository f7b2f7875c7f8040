/*
 * Maps catalog file names to paths in the asset folder and passes the work to the shared
 * file-system helper. Reading, writing and opening a blob get their path from assetPath, which
 * creates the folder first; deletion by name builds the path without creating anything. Both
 * routes check the name with insideAssetFolder before the helper sees it.
 */
#include "TAssetFileSystemHelper.h"
#include <stdexcept>
#include <QRegularExpression>
#include "assets/TAsset.h"
#include "shared/TFileSystemHelper.h"
#include "shared/TReadOnlyMemoryBlob.h"

namespace velmo::assets {
namespace {

/// File names come from the catalog on disk: they must not reach outside the asset folder.
const QString &insideAssetFolder(const QString &name)
{
    // cleanPath folds inner steps first: "a/../b" becomes "b" and passes, while "../b" keeps its
    // ".." and throws. Splitting at both kinds of slash also finds ".." between backslashes, and a
    // name such as "a..b" passes because no whole part equals "..".
    if (name.isEmpty() || QDir::isAbsolutePath(name) ||
        QDir::cleanPath(name).split(QRegularExpression(QStringLiteral("[/\\\\]"))).contains(QStringLiteral(".."))) {
        throw std::runtime_error(("Asset file name outside the asset folder: " + name).toStdString());
    }
    return name;
}

} // namespace

TAssetFileSystemHelper::TAssetFileSystemHelper(QDir baseDirectory, QString assetFolderName,
                                               std::shared_ptr<shared::TFileSystemHelper> fileSystemHelper)
    : m_BaseDirectory(std::move(baseDirectory)),
      m_AssetFolderName(std::move(assetFolderName)),
      m_pFileSystemHelper(std::move(fileSystemHelper))
{
}

QDir TAssetFileSystemHelper::getBaseDirectory() const
{
    return m_BaseDirectory;
}

QDir TAssetFileSystemHelper::getAssetDirectory() const
{
    return QDir(m_BaseDirectory.path() + QDir::separator() + m_AssetFolderName);
}

void TAssetFileSystemHelper::deleteAssetFile(const QString &name)
{
    m_pFileSystemHelper->deleteFile(getAssetDirectory().filePath(insideAssetFolder(name)));
}

QDir TAssetFileSystemHelper::createAssetDirectory()
{
    return m_pFileSystemHelper->createDirectory(getAssetDirectory().path());
}

void TAssetFileSystemHelper::deleteAssetFilesExcept(const std::function<bool(QString)> &keep)
{
    m_pFileSystemHelper->forEachFile(createAssetDirectory().absolutePath(), [&](const shared::TLocalFileInfo &file) {
        if (!keep(file.getFileName())) {
            // Goes through deleteAssetFile, so the name check applies here too; a throw would
            // leave the remaining files unvisited.
            deleteAssetFile(file.getFileName());
        }
    });
}

void TAssetFileSystemHelper::deleteAsset(const TAsset &asset)
{
    deleteAssetFile(asset.getFileName());
}

QByteArray TAssetFileSystemHelper::readAsset(const TAsset &asset)
{
    return m_pFileSystemHelper->readFile(assetPath(asset));
}

std::shared_ptr<shared::TReadOnlyMemoryBlob> TAssetFileSystemHelper::getAssetBlob(const TAsset &asset)
{
    return m_pFileSystemHelper->getReadOnlyMemoryBlob(assetPath(asset));
}

QString TAssetFileSystemHelper::writeAsset(const TAsset &asset, const QByteArray &bytes)
{
    // Resolved once, so the path returned is exactly the one written.
    const QString path = assetPath(asset);
    m_pFileSystemHelper->writeFile(path, bytes);
    return path;
}

QString TAssetFileSystemHelper::assetPath(const TAsset &asset)
{
    return createAssetDirectory().filePath(insideAssetFolder(asset.getFileName()));
}

} // namespace velmo::assets
