#pragma once
#include "appearances/TPatternObjectAppearanceInstance.h"
#include "effects/IEffectInstance.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::appearances {

/// An effect or a missile: it has a position in sub-fields and ends by itself.
class TEffectInstance : public TPatternObjectAppearanceInstance, public effects::IEffectInstance
{
public:
    using TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance;

    virtual worldmap::TWorldMapSubfieldCoordinate getSubfieldCoordinate() const = 0;
    bool isFinished() const override = 0;

    using TPatternObjectAppearanceInstance::updateAnimation;
    void updateAnimation(shared::TMilliseconds frameTime) override { updateAnimation(frameTime.count()); }
    worldmap::TSubfieldPosition getSubfieldPosition() const override;
    /// Only tutorial markers can be stopped; other effects end by themselves.
    void stop() override {}

    /// A field seen at an elevation: drawn up and to the left by the elevation.
    static worldmap::TWorldMapSubfieldCoordinate subfieldPositionOf(const worldmap::TWorldMapCoordinate &field,
                                                                    qint32 elevation);
};

} // namespace velmo::appearances
