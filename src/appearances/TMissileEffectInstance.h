#pragma once
#include <memory>
#include "appearances/TEffectInstance.h"
namespace velmo::animation { class TWorldMapLinearMovementTween; }
namespace velmo::appearances {

/// A missile flying from one field to another, pointing where it flies.
class TMissileEffectInstance : public TEffectInstance
{
public:
    /// flyDelayMs: the flight time per square root of a field of distance.
    TMissileEffectInstance(const TAppearanceType *pType, const worldmap::TWorldMapCoordinate &from,
                           quint8 fromElevation, const worldmap::TWorldMapCoordinate &to, quint8 toElevation,
                           qint64 startTime, qint64 flyDelayMs);

    using TEffectInstance::updateAnimation;
    void updateAnimation(qint64 time) override;
    worldmap::TWorldMapSubfieldCoordinate getSubfieldCoordinate() const override;
    bool isFinished() const override;
    /// 0 to 8 of the 3 x 3 grid of pictures around the centre (4, never chosen).
    int getDirectionCode() const { return m_DirectionCode; }

private:
    std::shared_ptr<animation::TWorldMapLinearMovementTween> m_pFlight;
    int m_DirectionCode = 1;
};

} // namespace velmo::appearances
