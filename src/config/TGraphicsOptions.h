#pragma once
#include <tuple>
#include <QtGlobal>
namespace velmo::config {

/// Graphics settings; the renderer applies from the next start.
struct TGraphicsOptions
{
    int m_Renderer = 0;                                ///< EQtRenderer 0 to 5
    bool m_RendererChangeConfirmationRequired = false; ///< a renderer change waits for confirmation after the restart
    bool m_LightEffects = true;
    float m_AmbientLight = 0.25f;  ///< 0 to 1
    float m_LevelSeparator = 0.8f; ///< 0 to 1
    bool m_Antialiasing = false;
    bool m_GameWindowFixedSize = false;   ///< map window not stretched
    quint8 m_FrameRateLimit = 50;         ///< frames per second when limited, 10 to 200
    bool m_FrameRateLimitEnabled = false; ///< stored inverted in the file
    bool m_VSync = true;
    bool m_BorderlessWindow = false;

    auto tie() const
    {
        return std::tie(m_Renderer, m_RendererChangeConfirmationRequired, m_LightEffects, m_AmbientLight,
                        m_LevelSeparator, m_Antialiasing, m_GameWindowFixedSize, m_FrameRateLimit,
                        m_FrameRateLimitEnabled, m_VSync, m_BorderlessWindow);
    }
    bool operator==(const TGraphicsOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TGraphicsOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
