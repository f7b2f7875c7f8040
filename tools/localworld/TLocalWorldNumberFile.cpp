#include "TLocalWorldNumberFile.h"
#include <utility>
#include <QFile>

namespace velmo::tools {
namespace {

constexpr int ReadIntervalMs = 200;
/// A number and a line end take a few bytes; the rest of a longer file is not read.
constexpr qint64 LongestContents = 32;

} // namespace

std::optional<int> TLocalWorldNumberFile::TRange::numberOf(const QString &text) const
{
    bool isNumber = false;
    const int number = text.trimmed().toInt(&isNumber);
    if (!isNumber || number < m_Lowest || number > m_Highest) {
        return std::nullopt;
    }
    return number;
}

TLocalWorldNumberFile::TLocalWorldNumberFile(QString path, TRange range, QObject *parent)
    : QObject(parent), m_Path(std::move(path)), m_Range(range)
{
    m_Timer.setInterval(ReadIntervalMs);
    connect(&m_Timer, &QTimer::timeout, this, &TLocalWorldNumberFile::read);
    m_Timer.start();
    // What the file holds when the world starts counts too: it is read at the first turn of the
    // event loop, once the caller has connected to the signals.
    QTimer::singleShot(0, this, &TLocalWorldNumberFile::read);
}

void TLocalWorldNumberFile::read()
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
    const std::optional<int> number = m_Range.numberOf(QString::fromLatin1(contents));
    if (!number) {
        Q_EMIT event(QStringLiteral("%1 holds no %2 (a whole number from %3 to %4)")
                         .arg(m_Path, QString::fromLatin1(m_Range.m_What))
                         .arg(m_Range.m_Lowest)
                         .arg(m_Range.m_Highest));
        return;
    }
    Q_EMIT numberRead(*number);
}

} // namespace velmo::tools
