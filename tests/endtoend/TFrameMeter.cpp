/*
 * Measures by difference: the counter preloaded into the program gets a file in the meter's own
 * temporary folder, start() keeps one reading of that file and of /proc, and figures() subtracts
 * it from a fresh one. The environment must be set before the program starts.
 */
#include "TFrameMeter.h"
#include <unistd.h>
#include <QFile>
#include <QStringList>
#include "SwapCounterFile.h"

namespace velmo::endtoend {

TFrameMeter::TFrameMeter(bool compareFrames) : m_Compare(compareFrames) {}

QStringList TFrameMeter::environment() const
{
    // The folder is deleted with the meter, so the meter has to outlive the measuring.
    return {QStringLiteral("LD_PRELOAD=") + QStringLiteral(VELMO_SWAP_COUNTER_LIBRARY),
            QStringLiteral("VELMO_SWAP_COUNTER_FILE=") + m_Folder.filePath(QStringLiteral("swaps")),
            QStringLiteral("VELMO_SWAP_COUNTER_COMPARE=") + (m_Compare ? QStringLiteral("1") : QStringLiteral("0"))};
}

void TFrameMeter::start(qint64 processId)
{
    // Set before read(), which builds the /proc path from it.
    m_ProcessId = processId;
    m_Start = read();
    m_Since.start();
}

TFrameFigures TFrameMeter::figures() const
{
    const TReading now = read();
    TFrameFigures figures;
    figures.m_Seconds = static_cast<double>(m_Since.nsecsElapsed()) / 1e9;
    figures.m_Frames = now.m_Frames - m_Start.m_Frames;
    figures.m_Repeated = now.m_Repeated - m_Start.m_Repeated;
    figures.m_CpuSeconds = now.m_CpuSeconds - m_Start.m_CpuSeconds;
    return figures;
}

TFrameMeter::TReading TFrameMeter::read() const
{
    TReading reading;
    QFile counts(m_Folder.filePath(QStringLiteral("swaps")));
    TSwapCounts swaps;
    // A missing or short file leaves both counts at zero.
    if (counts.open(QIODevice::ReadOnly) && counts.read(reinterpret_cast<char *>(&swaps), sizeof(swaps)) == sizeof(swaps)) {
        reading.m_Frames = swaps.m_Swapped;
        reading.m_Repeated = swaps.m_Repeated;
    }
    // /proc/<pid>/stat: the 14th and 15th fields, user and system time of all threads in ticks;
    // the command name in parentheses may hold blanks, so count from its closing parenthesis.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_ProcessId));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray line = stat.readAll();
        // The cut drops pid and name, so index 0 is the third field and the 14th and 15th are at
        // 11 and 12.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 12) {
            const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
            reading.m_CpuSeconds = (fields.at(11).toDouble() + fields.at(12).toDouble()) / ticks;
        }
    }
    return reading;
}

} // namespace velmo::endtoend
