#pragma once
#include "appearances/TEffectInstance.h"
namespace velmo::appearances {

/// A magic effect playing on one field until its counted loops have run.
class TFieldEffectInstance : public TEffectInstance
{
public:
    TFieldEffectInstance(const TAppearanceType *pType, const worldmap::TWorldMapCoordinate &coordinate,
                         quint8 elevation, qint64 startTime);

    worldmap::TWorldMapSubfieldCoordinate getSubfieldCoordinate() const override { return m_Position; }
    /// An effect without animation has nothing left to play.
    bool isFinished() const override;

private:
    worldmap::TWorldMapSubfieldCoordinate m_Position;
};

} // namespace velmo::appearances
