#pragma once
#include <QString>
// The client's version and the keys of the data written with a crash dump.
namespace velmo::shared::version {

inline const QString ClientVersion = QStringLiteral("11.10");
inline const QString BuildNumber = QStringLiteral("4445");
inline const QString ProductName = QStringLiteral("Velmo Client");

/// "11.10.4445", or just the version when the build number is empty.
inline QString versionText(const QString &version = ClientVersion, const QString &build = BuildNumber)
{
    return build.isEmpty() ? version : version + QLatin1Char('.') + build;
}

} // namespace velmo::shared::version

namespace velmo::shared::crashkeys {

inline const QString ProductName = QStringLiteral("ProductName");
inline const QString Version = QStringLiteral("Version");
inline const QString HardwareID = QStringLiteral("HardwareID");
inline const QString OperatingSystem = QStringLiteral("OperatingSystem");
inline const QString EngineID = QStringLiteral("EngineID");
inline const QString Timestamp = QStringLiteral("Timestamp");
inline const QString Character = QStringLiteral("Character");
inline const QString Server = QStringLiteral("Server");
inline const QString Position = QStringLiteral("Position");
inline const QString VersionPattern = QStringLiteral("%1.%2");
inline const QString PositionPattern = QStringLiteral("[%1,%2,%3]");

} // namespace velmo::shared::crashkeys
