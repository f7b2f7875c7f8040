#pragma once
#include <QString>
#include <QStringList>
// Identity of the machine, as sent with crash reports, FPS history and the login.
namespace velmo::shared {

enum class EOperatingSystemType
{
    Unknown = 0,
    Windows = 1,
    MacOs = 2,
    Linux = 3,
};

/// 40 lower-case hex digits: SHA-1 over the program's fixed GUID and the hardware address of
/// every network interface. Computed on first use, then kept for the process.
QString hardwareId();
/// The same digest over the given hardware addresses, in their order.
QString hardwareIdFor(const QStringList &hardwareAddresses);

EOperatingSystemType operatingSystemType();
/// From `QSysInfo::productType` and `QSysInfo::kernelType`.
EOperatingSystemType operatingSystemTypeFor(const QString &productType, const QString &kernelType);

} // namespace velmo::shared
