#pragma once
#include "appearances/TFieldEffectInstance.h"
namespace velmo::appearances {

/// A field marker of the tutorial: it loops until the tutorial stops it.
class TTutorialFieldEffectInstance : public TFieldEffectInstance
{
public:
    TTutorialFieldEffectInstance(const TAppearanceType *pType, const worldmap::TWorldMapCoordinate &coordinate,
                                 quint8 elevation, qint64 startTime);

    bool isFinished() const override;
    void stop() override { m_Stopped = true; }

private:
    bool m_Stopped = false;
};

} // namespace velmo::appearances
