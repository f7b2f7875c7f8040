/*
 * Keeps a working copy of the graphics options and translates it to and from the units a settings
 * page shows. Getters compute their value from the copy and from the renderer availability given
 * at construction. Setters build a changed copy through edit(), which hands it to setOptions(),
 * the one place that replaces the record and emits changed(). The renderer travels as a list
 * position, matched by its translated name. The measured frame rate is kept apart from the options
 * and has its own signal.
 */
#include "TVelmoGraphicOptionsQmlWrapper.h"
#include <algorithm>
#include <cmath>

namespace velmo::gamewindow {
namespace {

using config::EQtRenderer;

/// The order in which the page lists the renderers.
constexpr EQtRenderer s_ListedRenderers[] = {EQtRenderer::Automatic, EQtRenderer::DesktopOpenGL,
                                             EQtRenderer::AngleCurrent, EQtRenderer::AngleV1,
                                             EQtRenderer::Software};

QString translatedRendererName(EQtRenderer Renderer)
{
    // qtTrId() returns the id itself when no translation is loaded, so the result then is the
    // untranslated renderer name. The temporary byte array lives until the end of the full
    // expression, long enough for the call.
    return qtTrId(config::rendererName(Renderer).toUtf8().constData());
}

/// Percent from a stored fraction, without the float's noise in the last digits.
double percentOf(float Fraction)
{
    // Rounds to two decimals of a percent. A stored 0.35f is about 0.34999999 as a double; times
    // 10000 it rounds to 3500, and the result is 35.0.
    return std::round(static_cast<double>(Fraction) * 10000.0) / 100.0;
}

} // namespace

TVelmoGraphicOptionsQmlWrapper::TVelmoGraphicOptionsQmlWrapper(TRendererAvailability Renderers, QObject *parent)
    : QObject(parent), m_Renderers(std::move(Renderers))
{
}

void TVelmoGraphicOptionsQmlWrapper::setOptions(const config::TGraphicsOptions &Options)
{
    // Writing back an equal record stays silent, so a view that answers changed() by setting the
    // same value does not start a loop. The copy is replaced before the signal, so slots already
    // read the new values.
    if (m_Options != Options) {
        m_Options = Options;
        Q_EMIT changed();
    }
}

void TVelmoGraphicOptionsQmlWrapper::setCurrentFrameRate(double Rate)
{
    // A new measurement notifies only the frame rate text, so the option properties are not
    // evaluated again each time the rate moves.
    if (m_CurrentFrameRate != Rate) {
        m_CurrentFrameRate = Rate;
        Q_EMIT frameRateChanged();
    }
}

bool TVelmoGraphicOptionsQmlWrapper::isSupported(EQtRenderer Renderer) const
{
    // An empty std::function throws when called, so it is tested first; without a predicate no
    // renderer counts as supported and the list is empty.
    return m_Renderers.m_IsSupported && m_Renderers.m_IsSupported(Renderer);
}

bool TVelmoGraphicOptionsQmlWrapper::rendererLimitationsActive() const
{
    // Looks at the renderer the client runs on, not at the one chosen in the copy: choosing
    // another one on the page does not lift the limits.
    return m_Renderers.m_ActiveRenderer == EQtRenderer::Software;
}

QStringList TVelmoGraphicOptionsQmlWrapper::rendererListModel() const
{
    QStringList names;
    for (EQtRenderer renderer : s_ListedRenderers) {
        if (isSupported(renderer)) {
            names.append(translatedRendererName(renderer));
        }
    }
    return names;
}

uint TVelmoGraphicOptionsQmlWrapper::rendererIndex() const
{
    // With only Automatic, DesktopOpenGL and Software supported, a stored Software gives 2. A
    // stored renderer this machine lacks is not found, and the -1 becomes 0.
    const int index =
        rendererListModel().indexOf(translatedRendererName(static_cast<EQtRenderer>(m_Options.m_Renderer)));
    return index < 0 ? 0 : static_cast<uint>(index);
}

void TVelmoGraphicOptionsQmlWrapper::setRendererIndex(uint Index)
{
    const QStringList names = rendererListModel();
    // Stays Automatic when the index lies past the end of the list or no candidate's name matches.
    int renderer = static_cast<int>(EQtRenderer::Automatic);
    if (Index < static_cast<uint>(names.size())) {
        // The list holds names; the renderer is the one whose name is at that position.
        for (int candidate = 0; candidate <= static_cast<int>(EQtRenderer::AngleCurrent); ++candidate) {
            if (translatedRendererName(static_cast<EQtRenderer>(candidate)) == names.at(static_cast<int>(Index))) {
                renderer = candidate;
                break;
            }
        }
    }
    edit([renderer](config::TGraphicsOptions &options) { options.m_Renderer = renderer; });
}

bool TVelmoGraphicOptionsQmlWrapper::lightEffects() const
{
    // The stored choice is masked, not overwritten: the page shows the effect as off under the
    // software renderer while getOptions() still carries what the player chose.
    return m_Options.m_LightEffects && !rendererLimitationsActive();
}

void TVelmoGraphicOptionsQmlWrapper::setLightEffects(bool Enabled)
{
    // Ignored under the software renderer, so the forced "off" the page shows cannot be written
    // over the stored choice.
    if (!rendererLimitationsActive()) {
        edit([Enabled](config::TGraphicsOptions &options) { options.m_LightEffects = Enabled; });
    }
}

double TVelmoGraphicOptionsQmlWrapper::ambientLight() const
{
    return percentOf(m_Options.m_AmbientLight);
}

void TVelmoGraphicOptionsQmlWrapper::setAmbientLight(double Percent)
{
    // The inverse of percentOf(): 35 percent is stored as the float nearest to 0.35. The range is
    // not checked here.
    edit([Percent](config::TGraphicsOptions &options) { options.m_AmbientLight = static_cast<float>(Percent * 0.01); });
}

double TVelmoGraphicOptionsQmlWrapper::levelSeparator() const
{
    return percentOf(m_Options.m_LevelSeparator);
}

void TVelmoGraphicOptionsQmlWrapper::setLevelSeparator(double Percent)
{
    edit([Percent](config::TGraphicsOptions &options) {
        options.m_LevelSeparator = static_cast<float>(Percent * 0.01);
    });
}

void TVelmoGraphicOptionsQmlWrapper::setAntialiasing(bool Enabled)
{
    edit([Enabled](config::TGraphicsOptions &options) { options.m_Antialiasing = Enabled; });
}

void TVelmoGraphicOptionsQmlWrapper::setMapWindowUnscaled(bool Unscaled)
{
    edit([Unscaled](config::TGraphicsOptions &options) { options.m_GameWindowFixedSize = Unscaled; });
}

void TVelmoGraphicOptionsQmlWrapper::setFrameRateLimit(uint Limit)
{
    // Clamped rather than cut to 8 bits: 300 must not become 44.
    const uint limit = std::clamp(Limit, MinimumFrameRateLimit, MaximumFrameRateLimit);
    // The cast to quint8 loses nothing because the upper bound of 200 fits in 8 bits. A limit of
    // 300 is stored as 200, one of 5 as 10.
    edit([limit](config::TGraphicsOptions &options) { options.m_FrameRateLimit = static_cast<quint8>(limit); });
}

void TVelmoGraphicOptionsQmlWrapper::setIsFrameRateLimitSet(bool Set)
{
    edit([Set](config::TGraphicsOptions &options) { options.m_FrameRateLimitEnabled = Set; });
}

QString TVelmoGraphicOptionsQmlWrapper::currentFrameRate() const
{
    return QString::number(m_CurrentFrameRate, 'f', 2);
}

bool TVelmoGraphicOptionsQmlWrapper::vsync() const
{
    return m_Options.m_VSync && !rendererLimitationsActive();
}

void TVelmoGraphicOptionsQmlWrapper::setVsync(bool Enabled)
{
    // Same rule as for the light effects: the stored vSync choice survives a session on the
    // software renderer.
    if (!rendererLimitationsActive()) {
        edit([Enabled](config::TGraphicsOptions &options) { options.m_VSync = Enabled; });
    }
}

void TVelmoGraphicOptionsQmlWrapper::setBorderlessWindow(bool Borderless)
{
    edit([Borderless](config::TGraphicsOptions &options) { options.m_BorderlessWindow = Borderless; });
}

QString TVelmoGraphicOptionsQmlWrapper::tooltipTextDisabledRenderers() const
{
    QString text;
    // Also true when the copy says Automatic and the client runs on a concrete renderer; the text
    // then names the one in use.
    if (static_cast<int>(m_Renderers.m_ActiveRenderer) != m_Options.m_Renderer) {
        text = qtTrId("graphicoptions_engine_tooltip_auto").arg(translatedRendererName(m_Renderers.m_ActiveRenderer));
    }
    QStringList missing;
    for (EQtRenderer renderer : s_ListedRenderers) {
        if (!isSupported(renderer)) {
            missing.append(translatedRendererName(renderer));
        }
    }
    if (!missing.isEmpty()) {
        // The blank line separates the two parts and is left out when the list of missing
        // renderers stands alone.
        if (!text.isEmpty()) {
            text += QStringLiteral("\n\n");
        }
        text += qtTrId("graphicoptions_engine_tooltip_disabled") + QStringLiteral("\n");
        for (const QString &name : missing) {
            text += QStringLiteral("\n") + name;
        }
    }
    return text;
}

} // namespace velmo::gamewindow
