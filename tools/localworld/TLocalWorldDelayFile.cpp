#include "TLocalWorldDelayFile.h"
#include <utility>
#include <QFile>

namespace velmo::tools {
namespace {

constexpr int ReadIntervalMs = 200;
/// A number of milliseconds and a line end take a few bytes; the rest of a longer file is not read.
constexpr qint64 LongestContents = 32;

} // namespace

std::optional<int> TLocalWorldDelayFile::millisecondsOf(const QString &text)
{
    bool isNumber = false;
    const int milliseconds = text.trimmed().toInt(&isNumber);
    if (!isNumber || milliseconds < 0 || milliseconds > LongestMs) {
        return std::nullopt;
    }
    return milliseconds;
}

TLocalWorldDelayFile::TLocalWorldDelayFile(QString path, QObject *parent) : QObject(parent), m_Path(std::move(path))
{
    m_Timer.setInterval(ReadIntervalMs);
    connect(&m_Timer, &QTimer::timeout, this, &TLocalWorldDelayFile::read);
    m_Timer.start();
    // What the file holds when the world starts counts too: it is read at the first turn of the
    // event loop, once the caller has connected to the signals.
    QTimer::singleShot(0, this, &TLocalWorldDelayFile::read);
}

void TLocalWorldDelayFile::read()
{
    QFile file(m_Path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_Contents.reset();
        return;
    }
    const QByteArray contents = file.read(LongestContents);
    if (m_Contents == contents) {
        return;
    }
    m_Contents = contents;
    if (contents.trimmed().isEmpty()) {
        return; // caught between the truncation and the write of a new number
    }
    const std::optional<int> delay = millisecondsOf(QString::fromLatin1(contents));
    if (!delay) {
        Q_EMIT event(QStringLiteral("%1 holds no delay (a whole number of milliseconds from 0 to %2)")
                         .arg(m_Path)
                         .arg(LongestMs));
        return;
    }
    Q_EMIT delayRead(*delay);
}

} // namespace velmo::tools
