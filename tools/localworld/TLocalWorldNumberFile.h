#pragma once
#include <optional>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
namespace velmo::tools {

/// A file from which the local world takes a figure while it runs (the delay of its line, the
/// player's speed), so that a player can change it during a session: the file holds a whole
/// number. It is read a few times a second; only a change of what it holds counts, and a missing
/// file changes nothing.
class TLocalWorldNumberFile : public QObject
{
    Q_OBJECT
public:
    /// The numbers a file or an option may give, and what they are.
    struct TRange
    {
        int m_Lowest;
        int m_Highest;
        /// What a number is, as the line about a file that holds none names it.
        const char *m_What;

        std::optional<int> numberOf(const QString &text) const;
    };
    /// A delay: beyond a minute each way the client would take the server for gone.
    static constexpr TRange Milliseconds{0, 60000, "milliseconds"};
    /// The player's speed, as the world's creature speed message carries it.
    static constexpr TRange Speed{0, 65535, "speed"};

    TLocalWorldNumberFile(QString path, TRange range, QObject *parent = nullptr);

Q_SIGNALS:
    /// The file holds a new number.
    void numberRead(int number);
    /// A line for the tool's output about what the file holds.
    void event(const QString &line);

private:
    void read();

    QString m_Path;
    TRange m_Range;
    QTimer m_Timer;
    std::optional<QByteArray> m_Contents; ///< none while there is no file
};

} // namespace velmo::tools
