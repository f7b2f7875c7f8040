#pragma once
#include <functional>
#include <memory>
#include <QByteArray>
#include <QDir>
#include <QString>
namespace velmo::shared { class TFileSystemHelper; class TReadOnlyMemoryBlob; }
namespace velmo::assets {
class TAsset;

/// The asset folder below the client's base folder. Every file operation goes through the
/// shared file-system helper; all but the first two create the folder when it is missing.
class TAssetFileSystemHelper
{
public:
    TAssetFileSystemHelper(QDir baseDirectory, QString assetFolderName,
                           std::shared_ptr<shared::TFileSystemHelper> fileSystemHelper);
    virtual ~TAssetFileSystemHelper() = default;

    virtual QDir getBaseDirectory() const;
    /// The folder's path; nothing is created.
    virtual QDir getAssetDirectory() const;
    virtual void deleteAssetFile(const QString &name);
    /// Throws std::runtime_error "Failed to create folder <path>" when it cannot.
    virtual QDir createAssetDirectory();
    /// Deletes every file of the folder whose name the predicate rejects.
    virtual void deleteAssetFilesExcept(const std::function<bool(QString)> &keep);
    virtual void deleteAsset(const TAsset &asset);
    virtual QByteArray readAsset(const TAsset &asset);
    /// A "*.lzma" file (or the file with ".lzma" appended, when only that exists) is unpacked
    /// on access. A missing file throws on opening.
    virtual std::shared_ptr<shared::TReadOnlyMemoryBlob> getAssetBlob(const TAsset &asset);
    /// Returns the path written.
    virtual QString writeAsset(const TAsset &asset, const QByteArray &bytes);

private:
    QString assetPath(const TAsset &asset);

    QDir m_BaseDirectory;
    QString m_AssetFolderName;
    std::shared_ptr<shared::TFileSystemHelper> m_pFileSystemHelper;
};

} // namespace velmo::assets
