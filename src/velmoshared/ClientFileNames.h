#pragma once
#include <QString>
// Folder and file names of the client's installation and data folders.
namespace velmo::shared::filenames {

inline const QString AssetsFolder = QStringLiteral("assets");
inline const QString MapFolder = QStringLiteral("map");
inline const QString MinimapFolder = QStringLiteral("minimap");
inline const QString TutorialResourceFolder = QStringLiteral(":/tutorial");
inline const QString ConfFolder = QStringLiteral("conf");
inline const QString LogFolder = QStringLiteral("log");
inline const QString CrashdumpFolder = QStringLiteral("crashdump");
inline const QString StoreImagesFolder = QStringLiteral("storeimages");
inline const QString ThirdPartyLicencesFolder = QStringLiteral("3rdpartylicences");
inline const QString AngleV1Folder = QStringLiteral("angle_v1");
inline const QString AngleCurrentFolder = QStringLiteral("angle_current");
inline const QString ConfigIni = QStringLiteral("config.ini");
inline const QString ClientLog = QStringLiteral("client.log");
inline const QString ClientOptionsJson = QStringLiteral("clientoptions.json");
inline const QString GpuBlacklistJson = QStringLiteral("gpublacklist.json");
inline const QString MinimapMarkersBin = QStringLiteral("minimapmarkers.bin");
inline const QString SystemSurveyTxt = QStringLiteral("systemsurvey.txt");
/// The launcher beside (or above) the client program. This platform's executables carry no suffix.
inline const QString LauncherExecutable = QStringLiteral("Velmo");
inline const QString TranslationFile = QStringLiteral("client.en");
inline const QString TutorialSessiondump = QStringLiteral("tutorial-sessiondump.dmp");
inline const QString TutorialHints = QStringLiteral("tutorial-sessiondump.hints");
inline const QString ForcePatchMarker = QStringLiteral("FORCE_PATCH");
/// Built-in configuration, read when the user has none.
inline const QString BuiltInConfigFolder = QStringLiteral(":/conf/");
/// The older client's files, imported once.
inline const QString LegacyConfigFile = QStringLiteral("Velmo.cfg");
inline const QString LegacyHomeFolder = QStringLiteral(".velmo");
inline const QString LegacyAutomapFolder = QStringLiteral("Automap");

} // namespace velmo::shared::filenames
