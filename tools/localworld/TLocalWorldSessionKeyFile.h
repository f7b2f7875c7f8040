#pragma once
#include <optional>
#include <QByteArray>
#include <QString>
namespace velmo::tools {

/// The file in which the local world keeps the session key it hands out, so that a restarted
/// world takes it again. Anyone who reads the key can enter the world as the demo account, so
/// the file is readable by its owner alone from its creation on, and the world uses no file
/// at that path that another user could have put there or pointed elsewhere: a symbolic link,
/// something other than a plain file, or a file of another user is refused.
class TLocalWorldSessionKeyFile
{
public:
    /// The key kept at the path: empty when there is no file yet, none when the file is refused
    /// or cannot be read (`error` says why).
    static std::optional<QByteArray> read(const QString &path, QString &error);
    /// Replaces the file with one that holds the key; false when refused or failed (`error`).
    static bool write(const QString &path, const QByteArray &key, QString &error);
};

} // namespace velmo::tools
