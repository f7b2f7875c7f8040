#pragma once
#include <memory>
#include <optional>
#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QString>
#include "velmoshared/TTutorialSessiondumpData.h"
class QImage;
class QSettings;
namespace velmo::shared {
class TCoordinate;
class TFileSystemHelper;

/// Knows where every file of the client lives, below the base folder (the parent of the
/// program's folder). Folders are created when asked for; every file operation goes through
/// the shared TFileSystemHelper.
class TVelmoFileSystemHelper
{
public:
    /// Raises std::invalid_argument when the base folder does not exist.
    TVelmoFileSystemHelper(QDir baseDirectory, std::shared_ptr<TFileSystemHelper> fileSystemHelper);
    virtual ~TVelmoFileSystemHelper() = default;

    /// The folder everything else lies below.
    QDir getBaseDirectory() const { return m_BaseDirectory; }
    virtual QDir getAssetsDirectory();
    virtual QDir getLogDirectory();
    virtual QDir getMapDirectory();
    virtual QDir getMinimapDirectory();
    virtual QDir getCrashdumpDirectory();
    virtual QDir getThirdPartyLicencesDirectory();
    /// Removes "*.dmp" and "*.dmp.json" from the crash-dump folder; other files stay.
    virtual void deleteCrashdumps();
    /// The first "*.dmp" by name, case-insensitively; a null string when there is none.
    virtual QString getCrashdumpFilePath();
    virtual QByteArray readFileIfReadable(const QString &path);
    /// The "<dump>.json" beside a dump; empty when missing.
    virtual QByteArray readCrashMetadata(const QString &dumpPath);
    virtual QDir getStoreImagesDirectory();
    /// `<base>/conf/<name>`; never creates the folder.
    virtual QString getConfFilePath(const QString &fileName);
    virtual QString getLegacyConfigFile();
    virtual QString getLegacyAutomapDirectory();
    /// The user's config.ini, or the built-in one when the user has none.
    virtual std::shared_ptr<QSettings> getConfigSettings();
    /// Null when the file is missing or empty; raises when it is not valid JSON.
    virtual QJsonDocument loadClientOptions();
    virtual QJsonDocument loadTutorialClientOptions();
    virtual TTutorialSessiondumpData loadTutorialSessiondump();
    virtual QByteArray readTutorialResource(const QString &fileName);
    virtual std::shared_ptr<QImage> loadMinimapColorImage(const TCoordinate &tile);
    virtual std::shared_ptr<QImage> loadMinimapWaypointCostImage(const TCoordinate &tile);
    virtual void saveMinimapColorImage(const TCoordinate &tile, const QImage &image);
    virtual void saveMinimapWaypointCostImage(const TCoordinate &tile, const QImage &image);
    /// Appends to the log text file of the name (getLogTextFilePath); the file's path, or a
    /// null string when nothing could be written.
    virtual QString appendToLogTextFile(const QString &name, const QString &text);
    virtual QByteArray readMinimapMarkers();
    virtual void writeMinimapMarkers(const QByteArray &data);
    /// Keeps a marker file that could not be read whole as "minimapmarkers.bin.bak" beside it.
    virtual void writeMinimapMarkersBackup(const QByteArray &data);
    virtual void writeSystemSurvey(const QString &text);
    virtual void writeClientOptions(const QJsonDocument &document);
    /// Copies the client options file to "<file><suffix>" beside it; the copy's path, or a null
    /// string when there is no file or the copy failed.
    virtual QString keepCopyOfClientOptions(const QString &suffix);
    /// Whether the marker left by createForcePatchMarker is there.
    virtual bool hasForcePatchMarker();
    /// Every licence text, joined by blank lines.
    virtual QString readThirdPartyLicences();
    virtual QString getApplicationDirectory();
    virtual QString getTranslationFileName();
    virtual void checkBaseDirectory();
    virtual QString getMinimapColorImagePath(const TCoordinate &tile);
    virtual QString getMinimapWaypointCostImagePath(const TCoordinate &tile);
    /// "<log folder>/<name>.txt" with the name made one safe file name (toSafeFileName); a null
    /// string should the result still lie outside the log folder.
    virtual QString getLogTextFilePath(const QString &name);
    virtual QString getMinimapMarkersFilePath();

    /// A name from elsewhere (a chat channel's, say) as one file-name component: separators,
    /// control characters and those Windows forbids become "_", leading dots and blanks go, the
    /// length is limited, and an empty result becomes "unnamed".
    static QString toSafeFileName(const QString &name);
    /// The parent of the program's folder.
    static QDir getDefaultBaseDirectory();
    /// The program's folder moved into "angle_v1" or "angle_current"; unmoved when missing.
    static QDir getAngleDirectory(bool useVersion1);
    /// Leaves the empty marker that makes the next start patch the client.
    static void createForcePatchMarker();
    /// Starts the launcher found in or above the program's folder, detached, with the
    /// arguments of the start mode; false when none was found or it did not start.
    static bool startLauncher(int startMode, const QString &argument);
    /// The launcher's argument list for a start mode.
    static QStringList launcherArguments(int startMode, const QString &argument);
    /// The folder in or above `startFolder` holding a launcher we may run, if there is one.
    static std::optional<QDir> findLauncherDirectory(const QString &startFolder);
    /// Starts the launcher found from `startFolder`; the testable core of startLauncher.
    static bool startLauncherFrom(const QString &startFolder, int startMode, const QString &argument);

private:
    QDir subdirectory(const QString &name);
    QString pathInBase(const QString &folder, const QString &name);

    QDir m_BaseDirectory;
    std::shared_ptr<TFileSystemHelper> m_pFileSystemHelper;
};

} // namespace velmo::shared
