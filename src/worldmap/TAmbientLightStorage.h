#pragma once
#include <memory>
#include <QColor>
#include "shared/TimeUnits.h"
#include "worldmap/IAmbientLightStorage.h"
#include "worldmap/TAmbientLight.h"
namespace velmo::worldmap {

/// The ambient light the server announces (daylight, night, darkness underground). A new value
/// is not shown at once: the displayed light fades towards it by one unit of intensity and of
/// each colour component every 40 ms, so a full fade takes 10.2 seconds.
class TAmbientLightStorage : public IAmbientLightStorage
{
public:
    TAmbientLightStorage() = default;
    ~TAmbientLightStorage() override;

    /// Advances the fade to FrameTime; a gap between frames counts at most 10.2 seconds.
    virtual void updateForNextFrame(shared::TMilliseconds FrameTime);
    /// The first light is shown at once; later ones are faded to.
    void setAmbientLight(const TAmbientLight &Light) override;
    /// The displayed light.
    virtual TAmbientLight getAmbientLight() const { return m_Current; }
    /// The displayed colour scaled by the displayed intensity, opaque.
    virtual QColor getAmbientColour() const;

private:
    TAmbientLight m_Current;
    std::unique_ptr<TAmbientLight> m_pTarget;
    qint64 m_AccumulatedFadingTime = 0;
    qint64 m_LastFrameTime = 0;
};

} // namespace velmo::worldmap
