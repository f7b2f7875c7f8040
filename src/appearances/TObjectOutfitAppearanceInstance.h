#pragma once
#include "appearances/TOutfitAppearanceInstance.h"
namespace velmo::appearances {

/// A creature that looks like an object: it neither turns nor walks.
class TObjectOutfitAppearanceInstance : public TOutfitAppearanceInstance
{
public:
    TObjectOutfitAppearanceInstance(const TAppearanceType *pObjectType, qint64 startTime);

    void setPattern(quint8, quint8, bool, bool) override {}
    void updateFrontViewSpriteInfo() override;
};

} // namespace velmo::appearances
