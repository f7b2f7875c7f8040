#pragma once
#include <optional>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
namespace velmo::tools {

/// A file from which the local world takes the delay of its line while it runs, so that a player
/// can make the line slower or faster during a session: the file holds a whole number of
/// milliseconds. It is read a few times a second; only a change of what it holds counts, and a
/// missing file changes nothing.
class TLocalWorldDelayFile : public QObject
{
    Q_OBJECT
public:
    /// Beyond a minute each way the client would take the server for gone.
    static constexpr int LongestMs = 60000;
    /// A whole number of milliseconds from 0 to LongestMs, as an option or the file gives it.
    static std::optional<int> millisecondsOf(const QString &text);

    explicit TLocalWorldDelayFile(QString path, QObject *parent = nullptr);

Q_SIGNALS:
    /// The file holds a new delay.
    void delayRead(int milliseconds);
    /// A line for the tool's output about what the file holds.
    void event(const QString &line);

private:
    void read();

    QString m_Path;
    QTimer m_Timer;
    std::optional<QByteArray> m_Contents; ///< none while there is no file
};

} // namespace velmo::tools
