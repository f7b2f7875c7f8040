/*
 * Reads machine facts from the files the Linux kernel publishes, below a configurable root. The
 * member readers list numbered folders and fetch single values through readTrimmed, whose empty
 * result for a missing file turns into a 0, a skipped entry or a fallback. The physical memory is
 * the exception: it comes from a system call and does not depend on the root path.
 */
#include "TLinuxSystemFacts.h"
#include <algorithm>
#include <set>
#include <utility>
#include <sys/sysinfo.h>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velmo::systemsurvey {
namespace {

// Relative on purpose: QDir::filePath returns an absolute path unchanged, which would bypass the
// root path.
const QString CpuFolder = QStringLiteral("sys/devices/system/cpu");

/// Sub-folders whose whole name is the prefix and a number ("cpu3", "node0", "card1").
QStringList numberedEntries(const QString &folder, const QString &prefix)
{
    // The anchors keep out neighbours such as "cpufreq" beside "cpu0", or the connector
    // "card0-DP-1" beside "card0".
    const QRegularExpression pattern(QStringLiteral("^%1[0-9]+$").arg(prefix));
    // The order is by text, so "cpu10" comes before "cpu2". Links to folders are listed too, which
    // matters because the DRM cards are links.
    QStringList entries = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                                 [&](const QString &name) { return !pattern.match(name).hasMatch(); }),
                  entries.end());
    return entries;
}

} // namespace

TLinuxSystemFacts::TLinuxSystemFacts(QString rootPath) : m_RootPath(std::move(rootPath)) {}

QString TLinuxSystemFacts::path(const QString &relative) const
{
    return QDir(m_RootPath).filePath(relative);
}

QByteArray TLinuxSystemFacts::readTrimmed(const QString &relative) const
{
    QFile file(path(relative));
    // Callers cannot tell an unreadable file from an empty one; both give empty bytes.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll().trimmed();
}

void TLinuxSystemFacts::logicalProcessorCounts(int &numaNodeCount, int &packageCount, int &coreCount,
                                               int &logicalProcessorCount) const
{
    numaNodeCount = numberedEntries(path(QStringLiteral("sys/devices/system/node")), QStringLiteral("node")).size();
    std::set<QByteArray> packages;
    // Core ids can repeat in another package, so only the pair identifies a core. Two packages
    // with cores 0 and 1 and two threads each give 8 logical processors, 4 pairs and 2 packages.
    std::set<std::pair<QByteArray, QByteArray>> cores;
    logicalProcessorCount = 0;
    for (const QString &cpu : numberedEntries(path(CpuFolder), QStringLiteral("cpu"))) {
        // An offline processor has no topology folder.
        const QString topology = CpuFolder + QLatin1Char('/') + cpu + QStringLiteral("/topology/");
        const QByteArray package = readTrimmed(topology + QStringLiteral("physical_package_id"));
        if (package.isEmpty()) {
            continue;
        }
        ++logicalProcessorCount;
        packages.insert(package);
        cores.insert({package, readTrimmed(topology + QStringLiteral("core_id"))});
    }
    packageCount = static_cast<int>(packages.size());
    coreCount = static_cast<int>(cores.size());
}

double TLinuxSystemFacts::highestProcessorMhz() const
{
    double highest = 0.0;
    for (const QString &cpu : numberedEntries(path(CpuFolder), QStringLiteral("cpu"))) {
        const QByteArray kilohertz = readTrimmed(CpuFolder + QLatin1Char('/') + cpu +
                                                 QStringLiteral("/cpufreq/cpuinfo_max_freq"));
        // cpufreq states kilohertz: 3600000 becomes 3600 MHz. A missing file converts to 0 and so
        // never raises the maximum.
        highest = std::max(highest, kilohertz.toDouble() / 1000.0);
    }
    if (highest > 0.0) {
        return highest;
    }
    const QList<QByteArray> lines = readTrimmed(QStringLiteral("proc/cpuinfo")).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("cpu MHz")) {
            // The number follows the colon: "cpu MHz : 2400.000" gives 2400. Without a colon the
            // whole line is converted, which yields 0.
            highest = std::max(highest, line.mid(line.indexOf(':') + 1).trimmed().toDouble());
        }
    }
    return highest;
}

QList<TGraphicsAdapterInfo> TLinuxSystemFacts::graphicsAdapters() const
{
    QList<TGraphicsAdapterInfo> adapters;
    const QString drmFolder = QStringLiteral("sys/class/drm/");
    for (const QString &card : numberedEntries(path(drmFolder), QStringLiteral("card"))) {
        const QString device = drmFolder + card + QStringLiteral("/device/");
        TGraphicsAdapterInfo adapter;
        QByteArray driver;
        for (const QByteArray &line : readTrimmed(device + QStringLiteral("uevent")).split('\n')) {
            if (line.startsWith("DRIVER=")) {
                // 7 is the length of "DRIVER=".
                driver = line.mid(7);
            }
        }
        // Without a driver the folder name, such as "card0", serves as the name.
        adapter.m_Name = driver.isEmpty() ? card : QString::fromUtf8(driver);
        // The ids are hexadecimal text; base 16 accepts the "0x" prefix, so "0x1234" gives 4660.
        // Missing or malformed text gives 0.
        adapter.m_VendorId = readTrimmed(device + QStringLiteral("vendor")).toInt(nullptr, 16);
        adapter.m_DeviceId = readTrimmed(device + QStringLiteral("device")).toInt(nullptr, 16);
        adapter.m_MemoryBytes = readTrimmed(device + QStringLiteral("mem_info_vram_total")).toULongLong();
        // The driver name is part of the version path, so there is nothing to look up without it.
        // A module without a version file leaves the text empty.
        if (!driver.isEmpty()) {
            adapter.m_DriverVersion =
                QString::fromUtf8(readTrimmed(QStringLiteral("sys/module/%1/version").arg(QString::fromUtf8(driver))));
        }
        adapters.append(adapter);
    }
    return adapters;
}

quint64 readTotalPhysicalMemory()
{
    // The struct keyword is needed because the function sysinfo hides the type of the same name.
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) {
        return 0;
    }
    // totalram counts units of mem_unit bytes. Widening first keeps the product in 64 bits:
    // 2,000,000 units of 4096 bytes are 8,192,000,000 bytes, more than 32 bits hold.
    return static_cast<quint64>(info.totalram) * info.mem_unit;
}

} // namespace velmo::systemsurvey
