#pragma once
#include <functional>
#include <QObject>
#include <QStringList>
#include "config/EQtRenderer.h"
#include "config/TGraphicsOptions.h"
namespace velmo::gamewindow {

/// Which renderers this machine offers and which one the client started with; the application
/// decides both before the first window.
struct TRendererAvailability
{
    config::EQtRenderer m_ActiveRenderer = config::EQtRenderer::Automatic;
    std::function<bool(config::EQtRenderer)> m_IsSupported;
};

/// The options dialog's working copy of the graphics options as the graphics page shows it:
/// light values in percent, the renderer as a position in the list of the renderers this
/// machine supports, and the measured frame rate. Every write that changes the copy emits
/// changed().
class TVelmoGraphicOptionsQmlWrapper : public QObject
{
    Q_OBJECT
    /// True while the client runs on the software renderer, which has no light and no vSync.
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    /// Position of the copy's renderer in rendererListModel (0 when not listed).
    Q_PROPERTY(uint rendererIndex READ rendererIndex WRITE setRendererIndex NOTIFY changed)
    /// Translated names of the supported renderers: automatic, OpenGL, the two ANGLEs, software.
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed)
    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed)
    Q_PROPERTY(double ambientLight READ ambientLight WRITE setAmbientLight NOTIFY changed)     ///< percent
    Q_PROPERTY(double levelSeparator READ levelSeparator WRITE setLevelSeparator NOTIFY changed) ///< percent
    Q_PROPERTY(bool antialiasing READ antialiasing WRITE setAntialiasing NOTIFY changed)
    /// The game window drawn without scaling.
    Q_PROPERTY(bool mapWindowUnscaled READ mapWindowUnscaled WRITE setMapWindowUnscaled NOTIFY changed)
    /// Frames per second, 10 to 200.
    Q_PROPERTY(uint frameRateLimit READ frameRateLimit WRITE setFrameRateLimit NOTIFY changed)
    Q_PROPERTY(bool isFrameRateLimitSet READ isFrameRateLimitSet WRITE setIsFrameRateLimitSet NOTIFY changed)
    /// The measured frames per second, two decimals.
    Q_PROPERTY(QString currentFrameRate READ currentFrameRate NOTIFY frameRateChanged)
    Q_PROPERTY(bool vsync READ vsync WRITE setVsync NOTIFY changed)
    /// Why the choice differs from what runs, and which renderers this machine lacks; or empty.
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed)
    Q_PROPERTY(bool borderlessWindow READ borderlessWindow WRITE setBorderlessWindow NOTIFY changed)

public:
    static constexpr uint MinimumFrameRateLimit = 10;
    static constexpr uint MaximumFrameRateLimit = 200;

    explicit TVelmoGraphicOptionsQmlWrapper(TRendererAvailability Renderers, QObject *parent = nullptr);

    const config::TGraphicsOptions &getOptions() const { return m_Options; }
    /// Emits changed() when the record differs.
    void setOptions(const config::TGraphicsOptions &Options);
    /// Emits frameRateChanged() when the rate differs.
    void setCurrentFrameRate(double Rate);

    bool rendererLimitationsActive() const;
    uint rendererIndex() const;
    void setRendererIndex(uint Index);
    QStringList rendererListModel() const;
    bool lightEffects() const;
    void setLightEffects(bool Enabled);
    double ambientLight() const;
    void setAmbientLight(double Percent);
    double levelSeparator() const;
    void setLevelSeparator(double Percent);
    bool antialiasing() const { return m_Options.m_Antialiasing; }
    void setAntialiasing(bool Enabled);
    bool mapWindowUnscaled() const { return m_Options.m_GameWindowFixedSize; }
    void setMapWindowUnscaled(bool Unscaled);
    uint frameRateLimit() const { return m_Options.m_FrameRateLimit; }
    void setFrameRateLimit(uint Limit);
    bool isFrameRateLimitSet() const { return m_Options.m_FrameRateLimitEnabled; }
    void setIsFrameRateLimitSet(bool Set);
    QString currentFrameRate() const;
    bool vsync() const;
    void setVsync(bool Enabled);
    QString tooltipTextDisabledRenderers() const;
    bool borderlessWindow() const { return m_Options.m_BorderlessWindow; }
    void setBorderlessWindow(bool Borderless);

Q_SIGNALS:
    void changed();
    void frameRateChanged();

private:
    bool isSupported(config::EQtRenderer Renderer) const;
    template <typename F> void edit(F &&Change)
    {
        config::TGraphicsOptions options = m_Options;
        Change(options);
        setOptions(options);
    }

    TRendererAvailability m_Renderers;
    config::TGraphicsOptions m_Options;
    double m_CurrentFrameRate = 0;
};

} // namespace velmo::gamewindow
