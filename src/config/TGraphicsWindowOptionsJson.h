#pragma once
#include <QJsonObject>
#include "config/TGameWindowOptions.h"
#include "config/TGraphicsOptions.h"
namespace velmo::config {

/// The "graphicsOptions" and "gameWindowOptions" groups of clientoptions.json.
class TGraphicsWindowOptionsJson
{
public:
    /// A fresh record: missing members take the file's defaults, not the constructor's.
    static TGraphicsOptions readGraphics(const QJsonObject &object);
    static QJsonObject writeGraphics(const TGraphicsOptions &options);
    /// Keeps `current` where a member is missing, except the window geometry, which is always
    /// rebuilt from its four members.
    static TGameWindowOptions readGameWindow(const QJsonObject &object, const TGameWindowOptions &current);
    static QJsonObject writeGameWindow(const TGameWindowOptions &options);

    static constexpr int MinimumMapWindowHeight = 176;
};

} // namespace velmo::config
