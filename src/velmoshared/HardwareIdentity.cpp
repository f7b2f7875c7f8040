/*
 * Derives a repeatable id for the machine and sorts the platform into one of four types. Each job
 * is split in two: a function that works only on its arguments, and a wrapper that feeds it live
 * values from Qt. The only state is the cached id inside hardwareId, guarded by its own mutex.
 */
#include "HardwareIdentity.h"
#include <mutex>
#include <QCryptographicHash>
#include <QNetworkInterface>
#include <QSysInfo>

namespace velmo::shared {
namespace {
// Seeds the hardware id so that it does not equal a plain hash of the machine's addresses.
const QString HardwareIdSeed = QStringLiteral("5d1c7e42-9a3b-4f60-8e27-c4b19a0f6d35");
} // namespace

QString hardwareIdFor(const QStringList &hardwareAddresses)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    // The seed goes in first and the addresses follow back to back without a separator, so their
    // order changes the digest while an empty address adds nothing to it.
    hash.addData(HardwareIdSeed.toLocal8Bit());
    for (const QString &address : hardwareAddresses) {
        hash.addData(address.toLocal8Bit());
    }
    return QString::fromLatin1(hash.result().toHex());
}

QString hardwareId()
{
    static std::mutex s_Mutex;
    static QString s_HardwareId;
    std::lock_guard<std::mutex> lock(s_Mutex);
    // A digest is never empty, so an empty string can stand for "not computed yet".
    if (s_HardwareId.isEmpty()) {
        QStringList addresses;
        const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
        for (const QNetworkInterface &networkInterface : interfaces) {
            addresses.append(networkInterface.hardwareAddress());
        }
        s_HardwareId = hardwareIdFor(addresses);
    }
    return s_HardwareId;
}

EOperatingSystemType operatingSystemTypeFor(const QString &productType, const QString &kernelType)
{
    if (productType == QLatin1String("windows")) {
        return EOperatingSystemType::Windows;
    }
    if (productType == QLatin1String("osx") || productType == QLatin1String("darwin")) {
        return EOperatingSystemType::MacOs;
    }
    // On Linux the product type names the distribution, so the kernel type decides.
    if (kernelType == QLatin1String("linux")) {
        return EOperatingSystemType::Linux;
    }
    return EOperatingSystemType::Unknown;
}

EOperatingSystemType operatingSystemType()
{
    return operatingSystemTypeFor(QSysInfo::productType(), QSysInfo::kernelType());
}

} // namespace velmo::shared
