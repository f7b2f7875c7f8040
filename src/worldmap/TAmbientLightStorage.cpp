/*
 * Fades the displayed ambient light towards the last announced one in fixed time steps.
 * setAmbientLight only replaces the target, apart from the first call, which also sets the
 * displayed light; updateForNextFrame then turns elapsed frame time into whole steps and carries
 * the remainder over. The getters read the displayed light, so they change only as frames are
 * advanced.
 */
#include "TAmbientLightStorage.h"
#include <algorithm>

namespace velmo::worldmap {
namespace {

// In milliseconds; a multiple of 255, so the division below gives exactly 40 without rounding.
constexpr qint64 MaximumFadeDuration = 10200;
/// One unit of 255 per step, so a full fade lasts MaximumFadeDuration.
constexpr qint64 FadeStepDuration = MaximumFadeDuration / 255;
constexpr qint64 MaximumStepsThatChangeAnything = 255;

int stepTowards(int Value, int Target)
{
    return Value < Target ? Value + 1 : (Value > Target ? Value - 1 : Value);
}

/// The wire carries 8 bits; anything wider would make the colour arithmetic overflow 255.
TAmbientLight clampedToEightBits(const TAmbientLight &Light)
{
    return {std::min<quint32>(Light.m_Intensity, 255), Light.m_Color};
}

} // namespace

TAmbientLightStorage::~TAmbientLightStorage() = default;

void TAmbientLightStorage::updateForNextFrame(shared::TMilliseconds FrameTime)
{
    // A frame time earlier than the last one counts as no time passed, so the fade never runs
    // backwards.
    const qint64 delta = std::clamp<qint64>(FrameTime.count() - m_LastFrameTime, 0, MaximumFadeDuration);
    m_AccumulatedFadingTime += delta;
    if (m_pTarget) {
        // With 100 ms accumulated, two steps are taken and 20 ms wait for the next frame.
        const qint64 steps = m_AccumulatedFadingTime / FadeStepDuration;
        // After 255 steps every component has arrived, so further ones would change nothing.
        const qint64 effectiveSteps = std::min(steps, MaximumStepsThatChangeAnything);
        int intensity = static_cast<int>(m_Current.m_Intensity);
        int red = m_Current.m_Color.red();
        int green = m_Current.m_Color.green();
        int blue = m_Current.m_Color.blue();
        const int targetIntensity = static_cast<int>(m_pTarget->m_Intensity);
        // Each component moves on its own and rests once it arrives: from 10 to 12 takes two
        // steps, whatever the others still need.
        for (qint64 step = 0; step < effectiveSteps; ++step) {
            intensity = stepTowards(intensity, targetIntensity);
            red = stepTowards(red, m_pTarget->m_Color.red());
            green = stepTowards(green, m_pTarget->m_Color.green());
            blue = stepTowards(blue, m_pTarget->m_Color.blue());
        }
        if (effectiveSteps > 0) {
            m_Current.m_Intensity = static_cast<quint32>(intensity);
            m_Current.m_Color = QColor(red, green, blue);
        }
        // Whole steps are used up even when the light is already at its target; otherwise the time
        // spent at rest would pile up and make the next fade jump.
        m_AccumulatedFadingTime -= steps * FadeStepDuration;
    }
    m_LastFrameTime = FrameTime.count();
}

void TAmbientLightStorage::setAmbientLight(const TAmbientLight &Light)
{
    const TAmbientLight light = clampedToEightBits(Light);
    if (!m_pTarget) {
        m_pTarget = std::make_unique<TAmbientLight>(light);
        m_Current = light;
    }
    *m_pTarget = light;
}

QColor TAmbientLightStorage::getAmbientColour() const
{
    const int intensity = static_cast<int>(m_Current.m_Intensity);
    const QColor &colour = m_Current.m_Color;
    // Multiplying before dividing keeps the precision of integers: intensity 128 and red 200 give
    // 25600 / 255 = 100.
    return QColor::fromRgb(intensity * colour.red() / 255, intensity * colour.green() / 255,
                           intensity * colour.blue() / 255, 255);
}

} // namespace velmo::worldmap
