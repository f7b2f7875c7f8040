/*
 * Converts graphics and game window options to and from JSON under two different reading rules.
 * Graphics are read into a new struct with fallbacks given here, while window options start as a
 * copy of the current ones and mostly change only where the object has a member. Fractions and the
 * zoom exponent travel as whole percentages, and the frame rate limit flag is stored negated, so
 * reads and writes must apply opposite conversions. No state is kept between calls.
 */
#include "TGraphicsWindowOptionsJson.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include "velmoshared/ClientOptionsKeys.h"
#include "config/TOptionValueReader.h"

namespace velmo::config {

using namespace shared::optionkeys;

namespace {

// Valid renderer numbers are 0 to 5; this must grow when a renderer is added.
constexpr int s_RendererCount = 6;

// Fractions are stored as whole percentages; rounding is half away from zero.
int toPercent(float value)
{
    // A plain cast would cut off: 0.29f is slightly below 0.29, so it would give 28 where rounding
    // gives 29.
    return static_cast<int>(std::lround(static_cast<double>(value) * 100.0));
}

// Reverses toPercent(), so 25 gives 0.25. The fallback is 0, not the struct's own default.
float percentOf(const QJsonObject &object, const QString &key, int minimum, int maximum)
{
    return static_cast<float>(TOptionValueReader::freshInt(object, key, 0, minimum, maximum)) / 100.0f;
}

quint16 nonNegative16Bit(const QJsonObject &object, const QString &key)
{
    // toInt() gives 0 for a missing member. Negative numbers are raised to 0 before the cast,
    // which would otherwise turn -1 into 65535.
    return static_cast<quint16>(std::max(0, object.value(key).toInt()));
}

} // namespace

TGraphicsOptions TGraphicsWindowOptionsJson::readGraphics(const QJsonObject &object)
{
    TGraphicsOptions options;
    // The upper bound is left open on purpose of the check below: an unknown renderer such as 9
    // must arrive as it is to be replaced by 0. A bound of 5 would turn it into renderer 5
    // instead.
    options.m_Renderer = TOptionValueReader::freshInt(object, Renderer, 0, 0, std::numeric_limits<int>::max());
    if (options.m_Renderer >= s_RendererCount) {
        options.m_Renderer = 0;
    }
    options.m_RendererChangeConfirmationRequired =
        TOptionValueReader::freshBool(object, RendererChangeConfirmationRequired, false);
    // The fallback is false here, although a default-constructed struct has light effects on.
    options.m_LightEffects = TOptionValueReader::freshBool(object, LightEffects, false);
    options.m_AmbientLight = percentOf(object, AmbientLight, 0, 100);
    options.m_LevelSeparator = percentOf(object, LevelSeparator, 0, 100);
    options.m_Antialiasing = TOptionValueReader::freshBool(object, Antialiasing, false);
    options.m_GameWindowFixedSize = TOptionValueReader::freshBool(object, GameWindowFixedSize, false);
    // The range 10 to 200 fits into quint8, so the cast loses nothing.
    options.m_FrameRateLimit = static_cast<quint8>(TOptionValueReader::freshInt(object, FrameRateLimit, 50, 10, 200));
    // The file says "no limit", hence the negation. With the fallback false, an object without
    // this member switches the limit on, while a default-constructed struct has it off.
    options.m_FrameRateLimitEnabled = !TOptionValueReader::freshBool(object, NoFrameRateLimit, false);
    options.m_VSync = TOptionValueReader::freshBool(object, VSync, true);
    options.m_BorderlessWindow = TOptionValueReader::freshBool(object, BorderlessWindow, false);
    return options;
}

QJsonObject TGraphicsWindowOptionsJson::writeGraphics(const TGraphicsOptions &options)
{
    return QJsonObject{
        {Renderer, options.m_Renderer},
        {RendererChangeConfirmationRequired, options.m_RendererChangeConfirmationRequired},
        {LightEffects, options.m_LightEffects},
        {AmbientLight, toPercent(options.m_AmbientLight)},
        {LevelSeparator, toPercent(options.m_LevelSeparator)},
        {Antialiasing, options.m_Antialiasing},
        {GameWindowFixedSize, options.m_GameWindowFixedSize},
        {FrameRateLimit, options.m_FrameRateLimit},
        {NoFrameRateLimit, !options.m_FrameRateLimitEnabled},
        {VSync, options.m_VSync},
        {BorderlessWindow, options.m_BorderlessWindow},
    };
}

TGameWindowOptions TGraphicsWindowOptionsJson::readGameWindow(const QJsonObject &object,
                                                              const TGameWindowOptions &current)
{
    // Starting from a copy is what keeps the current value wherever a member is missing.
    TGameWindowOptions options = current;
    int number = 0;
    if (TOptionValueReader::keepInt(object, MapWindowHeight, number)) {
        options.m_MapWindowHeight = static_cast<quint16>(std::max(MinimumMapWindowHeight, number));
        // The split is read as one: a map height without a lower pane height comes from a file
        // written before the lower pane was stored (or the tutorial's), and goes with its window.
        options.m_LowerPaneHeight = 0;
    }
    // Must come after the map height, which resets the lower pane to 0. An object with both
    // heights keeps its own lower pane height, one with only a map height ends at 0, and one with
    // neither keeps the current split.
    if (TOptionValueReader::keepInt(object, LowerPaneHeight, number)) {
        // 0xFFFF is the largest quint16. Without the clamp 70000 would wrap to 4464 rather than
        // stop at 65535.
        options.m_LowerPaneHeight = static_cast<quint16>(std::clamp(number, 0, 0xFFFF));
    }
    TOptionValueReader::keepString(object, ClientWindowScreenName, options.m_ClientWindowScreenName);
    // With all four members missing this is QRect(0, 0, 0, 0), the null rectangle that stands for
    // a geometry not yet known.
    options.m_ClientWindowGeometry =
        QRect(nonNegative16Bit(object, ClientWindowPositionX), nonNegative16Bit(object, ClientWindowPositionY),
              nonNegative16Bit(object, ClientWindowWidth), nonNegative16Bit(object, ClientWindowHeight));
    TOptionValueReader::keepBool(object, ClientWindowIsMaximized, options.m_ClientWindowIsMaximized);
    if (TOptionValueReader::keepInt(object, MinimapZoomLevel, number)) {
        // Limits the exponent to -1.0 to 2.0, which is a scale from one half to four.
        options.m_MinimapZoomLevel = static_cast<float>(std::clamp(number, -100, 200)) / 100.0f;
    }
    return options;
}

QJsonObject TGraphicsWindowOptionsJson::writeGameWindow(const TGameWindowOptions &options)
{
    // Width and height are stored instead of right() and bottom(), which in QRect are one less
    // than position plus size: a window at x 10 with width 800 has right() 809. A null rectangle
    // is written as four zeros and reads back as null.
    const QRect &geometry = options.m_ClientWindowGeometry;
    return QJsonObject{
        {MapWindowHeight, options.m_MapWindowHeight},
        {LowerPaneHeight, options.m_LowerPaneHeight},
        {ClientWindowScreenName, options.m_ClientWindowScreenName},
        {ClientWindowPositionX, geometry.left()},
        {ClientWindowPositionY, geometry.top()},
        {ClientWindowWidth, geometry.width()},
        {ClientWindowHeight, geometry.height()},
        {ClientWindowIsMaximized, options.m_ClientWindowIsMaximized},
        {MinimapZoomLevel, toPercent(options.m_MinimapZoomLevel)},
    };
}

} // namespace velmo::config
