#pragma once
#include <QJsonObject>
#include <QStringList>
#include "config/THotkeyOptions.h"
namespace velmo::config {

/// Reads and writes the "hotkeyOptions" group of clientoptions.json; the built-in hotkey sets
/// and the first options migration use the same layout.
class THotkeyOptionsJson
{
public:
    /// Malformed bindings are skipped silently. A binding whose chat text is too long is
    /// skipped too, but logged and reported in `problems` as "<key sequence>: <reason>", so
    /// one bad hotkey costs neither the user's other hotkeys nor the groups read after them.
    static THotkeyOptions read(const QJsonObject &object, QStringList &problems);
    static QJsonObject write(const THotkeyOptions &options);
    /// One set as {"chatOff": [...], "chatOn": [...]}, bindings in key-sequence order.
    static QJsonObject writeSet(const THotkeySet &set);

    /// Raises std::runtime_error "Hotkey chat text is too long." beyond 255 characters.
    static THotkeyActionSetting readActionSetting(const QJsonObject &object);
    static QJsonObject writeActionSetting(const THotkeyActionSetting &setting);

    static constexpr int MaximumChatTextLength = 255;
};

} // namespace velmo::config
