/*
 * Turns the client's folder and file names into paths and leaves the disk work largely to the
 * injected TFileSystemHelper. Paths in the data folders come from subdirectory and pathInBase,
 * which request the folder's creation on the way; getConfFilePath only joins names. Option and
 * hint loaders turn a reported error into an exception, whereas path lookups answer with a null
 * string. The launcher search and the force-patch marker start from the application's own folder
 * and ignore the base directory given to the constructor.
 */
#include "TVelmoFileSystemHelper.h"
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include "shared/TCoordinate.h"
#include "shared/TFileSystemHelper.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/LicenceText.h"

namespace velmo::shared {
namespace {

const QString s_MinimapColorPattern = QStringLiteral("Minimap_Color_%1_%2_%3.png");
const QString s_MinimapWaypointCostPattern = QStringLiteral("Minimap_WaypointCost_%1_%2_%3.png");
// A minimap tile is 256 x 256 fields, one pixel each.
const QSize s_MinimapTileImageSize(256, 256);
const char *const s_PngFormat = "PNG";

// Each arg call fills the lowest placeholder left, so the calls must stay in the order x, y, z.
// Tile (1, 2, 7) with the colour pattern gives "Minimap_Color_1_2_7.png".
QString tileName(const QString &pattern, const TCoordinate &tile)
{
    return pattern.arg(tile.getX()).arg(tile.getY()).arg(tile.getZ());
}

// A launcher someone else could have planted or replaced is never started.
bool isTrustedExecutable(const QString &path)
{
    struct stat info {};
    // stat follows symbolic links, so the type, owner and mode checked here are those of the
    // link's target. A missing file fails here too.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    // The file must belong to the current user or to root.
    const bool ownerOk = info.st_uid == ::getuid() || info.st_uid == 0;
    // One write bit for group or others is enough to refuse: mode 0755 passes, 0775 does not.
    const bool writableByOthers = (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    const bool executable = (info.st_mode & S_IXUSR) != 0;
    return ownerOk && !writableByOthers && executable;
}

} // namespace

TVelmoFileSystemHelper::TVelmoFileSystemHelper(QDir baseDirectory, std::shared_ptr<TFileSystemHelper> fileSystemHelper)
    : m_BaseDirectory(std::move(baseDirectory)), m_pFileSystemHelper(std::move(fileSystemHelper))
{
    // A null helper skips the check of the base directory. The methods that go through the helper
    // use it without testing it, so they need a non-null one.
    if (m_pFileSystemHelper) {
        checkBaseDirectory();
    }
}

// Goes through createDirectory on every call, so the folder getters built on it are not pure
// lookups and may change the disk.
QDir TVelmoFileSystemHelper::subdirectory(const QString &name)
{
    return m_pFileSystemHelper->createDirectory(m_pFileSystemHelper->joinPath({m_BaseDirectory.path(), name}));
}

QString TVelmoFileSystemHelper::pathInBase(const QString &folder, const QString &name)
{
    return m_pFileSystemHelper->joinPath({subdirectory(folder).path(), name});
}

QDir TVelmoFileSystemHelper::getAssetsDirectory()
{
    return subdirectory(filenames::AssetsFolder);
}

QDir TVelmoFileSystemHelper::getLogDirectory()
{
    return subdirectory(filenames::LogFolder);
}

QDir TVelmoFileSystemHelper::getMapDirectory()
{
    return subdirectory(filenames::MapFolder);
}

QDir TVelmoFileSystemHelper::getMinimapDirectory()
{
    return subdirectory(filenames::MinimapFolder);
}

QDir TVelmoFileSystemHelper::getCrashdumpDirectory()
{
    return subdirectory(filenames::CrashdumpFolder);
}

QDir TVelmoFileSystemHelper::getThirdPartyLicencesDirectory()
{
    return subdirectory(filenames::ThirdPartyLicencesFolder);
}

QDir TVelmoFileSystemHelper::getStoreImagesDirectory()
{
    return subdirectory(filenames::StoreImagesFolder);
}

void TVelmoFileSystemHelper::deleteCrashdumps()
{
    QDir folder = getCrashdumpDirectory();
    // "*.dmp" does not match "a.dmp.json", so the metadata needs a pattern of its own. Hidden
    // files are included, and files with other endings stay in the folder.
    const QStringList dumps =
        folder.entryList({QStringLiteral("*.dmp"), QStringLiteral("*.dmp.json")}, QDir::Files | QDir::Hidden);
    for (const QString &name : dumps) {
        m_pFileSystemHelper->deleteFile(folder.filePath(name));
    }
}

QString TVelmoFileSystemHelper::getCrashdumpFilePath()
{
    QDir folder = getCrashdumpDirectory();
    // Sorting by name without regard to case makes the choice repeatable: with "B.dmp" and "a.dmp"
    // present, "a.dmp" is returned.
    const QStringList dumps =
        folder.entryList({QStringLiteral("*.dmp")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    if (dumps.isEmpty()) {
        // This is a null string, which is what the crash report flow tests for with isNull.
        return {};
    }
    return m_pFileSystemHelper->joinPath({folder.path(), dumps.first()});
}

QByteArray TVelmoFileSystemHelper::readFileIfReadable(const QString &path)
{
    return m_pFileSystemHelper->readFileIfReadable(path);
}

QByteArray TVelmoFileSystemHelper::readCrashMetadata(const QString &dumpPath)
{
    // The suffix is added to the full name, so "a.dmp" leads to "a.dmp.json", the name under which
    // the crash handler writes its metadata.
    return m_pFileSystemHelper->readFileIfReadable(dumpPath + QStringLiteral(".json"));
}

QString TVelmoFileSystemHelper::getConfFilePath(const QString &fileName)
{
    // Does not create the conf folder, so whoever writes to this path has to create it first, as
    // writeClientOptions does.
    return m_pFileSystemHelper->joinPath({m_BaseDirectory.path(), filenames::ConfFolder, fileName});
}

QString TVelmoFileSystemHelper::getLegacyConfigFile()
{
    // The application data folder takes precedence; the old folder in the home directory is tried
    // only when no file is found here. locate returns an empty string when it finds nothing.
    const QString appData =
        QStandardPaths::locate(QStandardPaths::AppDataLocation, filenames::LegacyConfigFile, QStandardPaths::LocateFile);
    if (!appData.isEmpty() && m_pFileSystemHelper->fileExists(appData)) {
        return appData;
    }
    const QString homeFolder =
        QStandardPaths::locate(QStandardPaths::HomeLocation, filenames::LegacyHomeFolder, QStandardPaths::LocateDirectory);
    if (!homeFolder.isEmpty()) {
        const QString candidate = m_pFileSystemHelper->joinPath({homeFolder, filenames::LegacyConfigFile});
        if (m_pFileSystemHelper->fileExists(candidate)) {
            return candidate;
        }
    }
    return {};
}

QString TVelmoFileSystemHelper::getLegacyAutomapDirectory()
{
    // The order of the list is the order of preference, and the first folder that exists wins.
    // Entries that locate could not find are empty and get skipped.
    const QStringList candidates = {
        QStandardPaths::locate(QStandardPaths::AppDataLocation, filenames::LegacyAutomapFolder,
                               QStandardPaths::LocateDirectory),
        QStandardPaths::locate(QStandardPaths::HomeLocation,
                               filenames::LegacyHomeFolder + QLatin1Char('/') + filenames::LegacyAutomapFolder,
                               QStandardPaths::LocateDirectory),
    };
    for (const QString &candidate : candidates) {
        if (!candidate.isEmpty() && m_pFileSystemHelper->directoryExists(candidate)) {
            return candidate;
        }
    }
    return {};
}

std::shared_ptr<QSettings> TVelmoFileSystemHelper::getConfigSettings()
{
    const QString userFile = getConfFilePath(filenames::ConfigIni);
    // The user's file replaces the built-in one as a whole; the two are not merged here.
    if (m_pFileSystemHelper->fileExists(userFile)) {
        return m_pFileSystemHelper->getSettings(userFile);
    }
    // Plain concatenation instead of joinPath, so the folder constant has to bring its own
    // trailing separator.
    return m_pFileSystemHelper->getSettings(filenames::BuiltInConfigFolder + filenames::ConfigIni);
}

QJsonDocument TVelmoFileSystemHelper::loadClientOptions()
{
    bool error = false;
    QJsonDocument document =
        m_pFileSystemHelper->readJsonFileAsQJsonDocument(getConfFilePath(filenames::ClientOptionsJson), error);
    // The helper reports failure through the flag, and it becomes an exception here so that a
    // caller cannot mistake a failed read for valid options.
    if (error) {
        throw std::runtime_error("Unable to load client options, file might be corrupted");
    }
    return document;
}

QJsonDocument TVelmoFileSystemHelper::loadTutorialClientOptions()
{
    bool error = false;
    QJsonDocument document = m_pFileSystemHelper->readJsonFileAsQJsonDocument(
        m_pFileSystemHelper->joinPath({filenames::TutorialResourceFolder, filenames::ClientOptionsJson}), error);
    if (error) {
        throw std::runtime_error("Unable to load client options for tutorial, file might be corrupted");
    }
    return document;
}

TTutorialSessiondumpData TVelmoFileSystemHelper::loadTutorialSessiondump()
{
    TTutorialSessiondumpData data;
    data.m_Sessiondump = readTutorialResource(filenames::TutorialSessiondump);
    bool error = false;
    data.m_Hints = m_pFileSystemHelper->readJsonFileAsQJsonDocument(
        m_pFileSystemHelper->joinPath({filenames::TutorialResourceFolder, filenames::TutorialHints}), error);
    // Throwing here means that a caller never receives the recording without its hints.
    if (error) {
        throw std::runtime_error("Unable to load tutorial sessiondump hints");
    }
    return data;
}

QByteArray TVelmoFileSystemHelper::readTutorialResource(const QString &fileName)
{
    return m_pFileSystemHelper->readFile(m_pFileSystemHelper->joinPath({filenames::TutorialResourceFolder, fileName}));
}

std::shared_ptr<QImage> TVelmoFileSystemHelper::loadMinimapColorImage(const TCoordinate &tile)
{
    // The expected tile size is passed along only when loading; the save methods hand over the
    // image as it is.
    return m_pFileSystemHelper->loadImage(getMinimapColorImagePath(tile), s_PngFormat, s_MinimapTileImageSize);
}

std::shared_ptr<QImage> TVelmoFileSystemHelper::loadMinimapWaypointCostImage(const TCoordinate &tile)
{
    return m_pFileSystemHelper->loadImage(getMinimapWaypointCostImagePath(tile), s_PngFormat, s_MinimapTileImageSize);
}

void TVelmoFileSystemHelper::saveMinimapColorImage(const TCoordinate &tile, const QImage &image)
{
    m_pFileSystemHelper->saveImage(image, getMinimapColorImagePath(tile), s_PngFormat);
}

void TVelmoFileSystemHelper::saveMinimapWaypointCostImage(const TCoordinate &tile, const QImage &image)
{
    m_pFileSystemHelper->saveImage(image, getMinimapWaypointCostImagePath(tile), s_PngFormat);
}

// Returns the path written to, or a null string when the name was rejected or the append failed.
QString TVelmoFileSystemHelper::appendToLogTextFile(const QString &name, const QString &text)
{
    const QString path = getLogTextFilePath(name);
    if (path.isEmpty() || !m_pFileSystemHelper->appendTextFile(path, text)) {
        return QString();
    }
    return path;
}

QByteArray TVelmoFileSystemHelper::readMinimapMarkers()
{
    return m_pFileSystemHelper->readFileIfReadable(getMinimapMarkersFilePath());
}

void TVelmoFileSystemHelper::writeMinimapMarkers(const QByteArray &data)
{
    m_pFileSystemHelper->writeFile(getMinimapMarkersFilePath(), data);
}

void TVelmoFileSystemHelper::writeMinimapMarkersBackup(const QByteArray &data)
{
    // Writes the bytes it is given beside the marker file; it does not copy the current file
    // itself, so the caller has to supply the contents to keep.
    m_pFileSystemHelper->writeFile(getMinimapMarkersFilePath() + QStringLiteral(".bak"), data);
}

void TVelmoFileSystemHelper::writeSystemSurvey(const QString &text)
{
    m_pFileSystemHelper->writeTextFile(
        m_pFileSystemHelper->joinPath({getLogDirectory().absolutePath(), filenames::SystemSurveyTxt}), text);
}

void TVelmoFileSystemHelper::writeClientOptions(const QJsonDocument &document)
{
    // A fresh installation has no conf folder; without it the user's options would be lost.
    m_pFileSystemHelper->createDirectory(m_pFileSystemHelper->joinPath({m_BaseDirectory.path(), filenames::ConfFolder}));
    m_pFileSystemHelper->writeFile(getConfFilePath(filenames::ClientOptionsJson), document.toJson(QJsonDocument::Indented));
}

QString TVelmoFileSystemHelper::readThirdPartyLicences()
{
    QStringList texts;
    // The callback captures locals by reference and the texts are joined right afterwards, so the
    // visit has to finish before forEachFile returns. Each file is unwrapped by itself, which
    // keeps paragraphs from running across two licences.
    m_pFileSystemHelper->forEachFile(getThirdPartyLicencesDirectory().path(), [&](const TLocalFileInfo &info) {
        texts.append(unwrapLicenceText(QString::fromUtf8(m_pFileSystemHelper->readFileIfReadable(info.getPath()))));
    });
    return texts.join(QStringLiteral("\n\n"));
}

QString TVelmoFileSystemHelper::getApplicationDirectory()
{
    return QCoreApplication::applicationDirPath();
}

QString TVelmoFileSystemHelper::getTranslationFileName()
{
    return filenames::TranslationFile;
}

void TVelmoFileSystemHelper::checkBaseDirectory()
{
    // Called from the constructor, so a missing base directory prevents the object from being
    // created.
    if (!m_BaseDirectory.exists()) {
        throw std::invalid_argument(
            QStringLiteral("base directory '%1' does not exist").arg(m_BaseDirectory.path()).toLocal8Bit().toStdString());
    }
}

QString TVelmoFileSystemHelper::getMinimapColorImagePath(const TCoordinate &tile)
{
    return pathInBase(filenames::MinimapFolder, tileName(s_MinimapColorPattern, tile));
}

QString TVelmoFileSystemHelper::getMinimapWaypointCostImagePath(const TCoordinate &tile)
{
    return pathInBase(filenames::MinimapFolder, tileName(s_MinimapWaypointCostPattern, tile));
}

// Builds the path from a cleaned name, then checks independently that the result lies inside the
// log folder. A null string tells appendToLogTextFile to write nothing.
QString TVelmoFileSystemHelper::getLogTextFilePath(const QString &name)
{
    const QString path = pathInBase(filenames::LogFolder, QStringLiteral("%1.txt").arg(toSafeFileName(name)));
    // The trailing slash makes the prefix test stop at a folder boundary: without it
    // "/x/log2/a.txt" would count as being inside "/x/log".
    const QString folder = QDir::cleanPath(getLogDirectory().absolutePath()) + QLatin1Char('/');
    // cleanPath resolves ".." in the text of both paths before they are compared; it does not
    // follow symbolic links.
    if (!QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(folder)) {
        qWarning().noquote() << "A log file name leads out of the log folder:" << name;
        return QString();
    }
    return path;
}

// Replaces, trims and shortens, in that order: "../a:b" becomes ".._a_b" and then "_a_b".
// Different names can end up the same, as "a:b" and "a?b" both give "a_b" and so share one log
// file.
QString TVelmoFileSystemHelper::toSafeFileName(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    constexpr int MaximumLength = 100;
    QString safe;
    safe.reserve(name.size());
    for (const QChar c : name) {
        // The category test also covers the control characters from 0x7F to 0x9F, which the
        // comparison misses.
        const bool control = c.unicode() < 0x20 || c.category() == QChar::Other_Control;
        safe.append(control || forbidden.contains(c) ? QLatin1Char('_') : c);
    }
    int start = 0;
    // Leading dots would make the file hidden on Unix. The end needs no such trimming, because the
    // caller appends ".txt".
    while (start < safe.size() && (safe.at(start) == QLatin1Char('.') || safe.at(start).isSpace())) {
        ++start;
    }
    // The limit counts UTF-16 units and excludes the extension, so the cut can fall between the
    // two halves of a surrogate pair.
    safe = safe.mid(start, MaximumLength);
    if (!safe.isEmpty() && QChar(safe.back()).isHighSurrogate()) {
        safe.chop(1); // never half a character
    }
    // A name that is empty or holds only dots and spaces has nothing left at this point.
    return safe.isEmpty() ? QStringLiteral("unnamed") : safe;
}

QString TVelmoFileSystemHelper::getMinimapMarkersFilePath()
{
    return pathInBase(filenames::MinimapFolder, filenames::MinimapMarkersBin);
}

QDir TVelmoFileSystemHelper::getDefaultBaseDirectory()
{
    QDir dir(QCoreApplication::applicationDirPath());
    // The base is the parent of the executable's folder: "/opt/app/bin" gives "/opt/app".
    dir.cdUp();
    return dir;
}

QDir TVelmoFileSystemHelper::getAngleDirectory(bool useVersion1)
{
    QDir dir(QCoreApplication::applicationDirPath());
    // A failed cd leaves the directory unchanged, so the caller then receives the application
    // folder, not an empty result.
    if (!dir.cd(useVersion1 ? filenames::AngleV1Folder : filenames::AngleCurrentFolder)) {
        qWarning() << "Could not find Google ANGLE subdirectory in:" << dir.canonicalPath();
    }
    return dir;
}

// Returns a null string both when there is nothing to copy and when copying fails; only the
// failure is logged. The suffix goes after the complete file name.
QString TVelmoFileSystemHelper::keepCopyOfClientOptions(const QString &suffix)
{
    const QString path = getConfFilePath(filenames::ClientOptionsJson);
    if (!m_pFileSystemHelper->fileExists(path)) {
        return {};
    }
    const QString copyPath = path + suffix;
    if (!m_pFileSystemHelper->copyFile(path, copyPath)) {
        qWarning().noquote() << "Could not copy the client options" << path << "to" << copyPath;
        return {};
    }
    return copyPath;
}

bool TVelmoFileSystemHelper::hasForcePatchMarker()
{
    // Looks in the default base directory, not in m_BaseDirectory; createForcePatchMarker uses the
    // same place, and the two have to agree.
    return m_pFileSystemHelper->fileExists(getDefaultBaseDirectory().filePath(filenames::ForcePatchMarker));
}

void TVelmoFileSystemHelper::createForcePatchMarker()
{
    QFile marker(getDefaultBaseDirectory().filePath(filenames::ForcePatchMarker));
    // Opening for writing is enough to create the file. It stays empty, since only its existence
    // is tested.
    if (marker.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        marker.close();
    }
}

// Only mode 4 uses the argument, and passes it as a separate list element, so spaces in it need no
// quoting. An unlisted mode starts the launcher without arguments.
QStringList TVelmoFileSystemHelper::launcherArguments(int startMode, const QString &argument)
{
    switch (startMode) {
    case 1:
        return {QStringLiteral("--first-launch")};
    case 2:
        return {QStringLiteral("--skip-selfupdate")};
    case 3:
        return {QStringLiteral("--show-ui")};
    case 4:
        return {QStringLiteral("--patch"), argument};
    default:
        return {};
    }
}

// Searches the start folder and then each parent: from "/opt/app/bin" it looks there, then in
// "/opt/app", "/opt" and "/". The nearest acceptable launcher wins.
std::optional<QDir> TVelmoFileSystemHelper::findLauncherDirectory(const QString &startFolder)
{
    QDir dir(startFolder);
    while (true) {
        const QString candidate = dir.absoluteFilePath(filenames::LauncherExecutable);
        if (QFileInfo::exists(candidate)) {
            // A refused file is logged and the search goes on upwards, so it does not hide a
            // launcher higher up.
            if (isTrustedExecutable(candidate)) {
                return dir;
            }
            qWarning() << "Skipping launcher that is not a trusted executable:" << candidate;
        }
        // cdUp fails at the root, which is what ends the loop.
        if (!dir.cdUp()) {
            return std::nullopt;
        }
    }
}

bool TVelmoFileSystemHelper::startLauncherFrom(const QString &startFolder, int startMode, const QString &argument)
{
    const std::optional<QDir> launcherDirectory = findLauncherDirectory(startFolder);
    if (!launcherDirectory) {
        return false;
    }
    // The launcher runs detached, so it can outlive this process, and gets its own folder as
    // working directory. The result tells whether it started, not how it ended.
    return QProcess::startDetached(launcherDirectory->absoluteFilePath(filenames::LauncherExecutable),
                                   launcherArguments(startMode, argument), launcherDirectory->absolutePath());
}

bool TVelmoFileSystemHelper::startLauncher(int startMode, const QString &argument)
{
    return startLauncherFrom(QCoreApplication::applicationDirPath(), startMode, argument);
}

} // namespace velmo::shared
